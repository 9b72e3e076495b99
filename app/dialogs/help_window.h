#pragma once
// The help document: in the desktop's browser when one can be started, else in a window of the
// program's own. Without the document it says where it was looked for.

#include <QStringList>

#include <functional>

class QWidget;

namespace qel::ui {
class Prompts;
}

namespace qel::dialogs {

// The help document's names, tried in order in each folder.
inline constexpr const char* kHelpFileNames[] = {"Qel.htm", "Qel.html"};

// The first help document found in `folders`, or empty.
QString findHelpDocument(const QStringList& folders);

// How the help was shown.
enum class HelpShown { Browser, OwnWindow, NotFound };

using BrowserOpener = std::function<bool(const QString& path)>;

// Hands the file to the desktop's web browser; false when the desktop names none for HTML or
// the opener cannot be started.
bool openInDesktopBrowser(const QString& path);

// `openInBrowser` is openInDesktopBrowser in the program and a stand-in in tests.
HelpShown showHelp(QWidget* parent, ui::Prompts& prompts, const QStringList& folders,
                   const BrowserOpener& openInBrowser);

}  // namespace qel::dialogs
