#pragma once
// Names the encyclopedia shows about itself. The project publishes no personal name or address;
// the reference library says the same.

namespace soleva {

inline constexpr const char* kFullTitle = "Маленькая техническая энциклопедия";
inline constexpr const char* kLibraryFile = "libsoleva.so";
inline constexpr const char* kMakerName = "Проект КЕЛ";
inline constexpr const char* kMaintainers = "Участники проекта КЕЛ";
inline constexpr const char* kMakerEmail = "не указан";
inline constexpr const char* kMakerWeb = "не указана";
// Where the error box about a wrong call sends the reader for an address.
inline constexpr const char* kMakerEmailNote = "не указан (см. описание проекта КЕЛ)";

}  // namespace soleva
