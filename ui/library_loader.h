#pragma once
// Host side of the two companion libraries (the unit-conversion reference and the
// encyclopedia). A library is taken from the program folder only, never from the current
// folder, loaded with every symbol resolved at once, and its single export is looked up by
// name and called with the owning object and the caller token. Every failure is reported
// through Prompts; nothing is called that was not found.

#include "companion/companion_library.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

class QObject;
class QWidget;

namespace qel::ui {

class Prompts;

struct LibraryDescription {
    QString fileName;       // "libfendra.so"
    QByteArray exportName;  // "ShowFendra"
    QString title;          // "Справочник для КЕЛ", named by the not-found warning
};

class LibraryLoader {
public:
    LibraryLoader(LibraryDescription description, QString programFolder, QString version,
                  Prompts& prompts);

    // Loads the library (again; it is never unloaded), looks up the export and calls it with
    // `owner`. Failures are shown with `dialogParent` as parent. True when the export was called.
    bool show(QObject* owner, QWidget* dialogParent);

    // State of the last use: the library's path and whether it loaded, and the export found.
    QString libraryPath() const;
    bool isLoaded() const { return library_.isLoaded(); }
    qel::companion::EntryPoint entryPoint() const { return entry_; }

private:
    LibraryDescription description_;
    QString programFolder_;
    QString version_;
    Prompts& prompts_;
    QLibrary library_;
    qel::companion::EntryPoint entry_ = nullptr;
};

// Where the not-found warning sends the user for a copy of a library: the libraries travel
// with every build and installation of the program, so no web address is named.
inline constexpr const char* kLibraryCopySource = "папка программы любой сборки или установки КЕЛ";

}  // namespace qel::ui
