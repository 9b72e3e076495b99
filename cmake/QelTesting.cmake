# Helpers that register test executables with CTest. Every test gets a timeout so that a stuck
# dialog fails the run instead of hanging it, and a fixed, predictable environment.
find_package(GTest REQUIRED)
include(GoogleTest)

set(QEL_TEST_ENV "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;QEL_PROGRAM_DIR=${QEL_PROGRAM_DIR}")

# qel_add_gtest(NAME SOURCES ... LIBS ...): a GoogleTest executable, each test case registered.
function(qel_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${QEL_TEST_ENV}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# qel_add_qttest(NAME SOURCES ... LIBS ...): a Qt Test executable run offscreen as one CTest test.
function(qel_add_qttest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 180)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${QEL_TEST_ENV}")
endfunction()
