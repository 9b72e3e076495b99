# "format" rewrites every C++ file the repository tracks with clang-format and .clang-format;
# "format_check" only reports the files that differ and fails when there is one.
find_program(QEL_CLANG_FORMAT NAMES clang-format clang-format-14)
find_package(Git QUIET)
if(QEL_CLANG_FORMAT AND GIT_FOUND)
  set(list_sources ${GIT_EXECUTABLE} ls-files -z -- "*.cpp" "*.h")
  add_custom_target(format
    COMMAND ${list_sources} | xargs -0 ${QEL_CLANG_FORMAT} -i
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
  add_custom_target(format_check
    COMMAND ${list_sources} | xargs -0 ${QEL_CLANG_FORMAT} --dry-run -Werror
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
endif()
