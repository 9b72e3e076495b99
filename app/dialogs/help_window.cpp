#include "app/dialogs/help_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "ui/prompts.h"

namespace qel::dialogs {

QString findHelpDocument(const QStringList& folders) {
    for (const QString& folder : folders) {
        for (const char* name : kHelpFileNames) {
            const QFileInfo file(QDir(folder).filePath(QString::fromLatin1(name)));
            if (file.isFile()) return file.absoluteFilePath();
        }
    }
    return {};
}

bool openInDesktopBrowser(const QString& path) {
    // The desktop's opener starts even when nothing will show the file, so ask it first which
    // program takes HTML.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    if (!query.waitForFinished(3000) || query.exitCode() != 0 ||
        query.readAllStandardOutput().trimmed().isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

HelpShown showHelp(QWidget* parent, ui::Prompts& prompts, const QStringList& folders,
                   const BrowserOpener& openInBrowser) {
    const QString path = findHelpDocument(folders);
    if (path.isEmpty()) {
        QStringList looked;
        for (const QString& folder : folders) looked << QDir::toNativeSeparators(folder);
        prompts.message(parent, ui::MessageKind::Error,
                        QStringLiteral("Файл помощи «Qel.html» не найден. Искали в папках:\n%1")
                            .arg(looked.join(QLatin1Char('\n'))),
                        QMessageBox::Ok);
        return HelpShown::NotFound;
    }
    if (openInBrowser != nullptr && openInBrowser(path)) return HelpShown::Browser;
    // One help window for the whole run; it follows the links of the document itself.
    static QPointer<QTextBrowser> window;
    if (window == nullptr) {
        window = new QTextBrowser(parent);
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setWindowFlags(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Помощь"));
        window->setOpenExternalLinks(true);
        window->resize(760, 600);
        new QShortcut(QKeySequence(Qt::Key_Escape), window.data(), window.data(), &QWidget::close);
    }
    window->setSource(QUrl::fromLocalFile(path));
    window->show();
    window->raise();
    window->activateWindow();
    return HelpShown::OwnWindow;
}

}  // namespace qel::dialogs
