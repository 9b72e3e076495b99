#pragma once
// Names and addresses the encyclopedia shows about itself.

namespace soleva {

inline constexpr const char* kFullTitle = "Маленькая техническая энциклопедия";
inline constexpr const char* kLibraryFile = "libsoleva.so";
inline constexpr const char* kMakerName = "Разработчики программы КЕЛ";
inline constexpr const char* kMakerEmail = "qel@example.org";
inline constexpr const char* kMakerWeb = "https://example.org/qel/";

}  // namespace soleva
