#include "library_loader.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "prompts.h"

#include "companion/library_check.h"

namespace qel::ui {

LibraryLoader::LibraryLoader(LibraryDescription description, QString programFolder, QString version,
                             Prompts& prompts)
    : description_(std::move(description)),
      programFolder_(std::move(programFolder)),
      version_(std::move(version)),
      prompts_(prompts) {
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
}

QString LibraryLoader::libraryPath() const {
    return QDir(programFolder_).filePath(description_.fileName);
}

bool LibraryLoader::show(QObject* owner, QWidget* dialogParent) {
    const QString path = libraryPath();
    entry_ = nullptr;
    // A full path keeps the dynamic loader from searching anywhere else.
    library_.setFileName(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo::exists(path)) {
        prompts_.message(dialogParent, MessageKind::Warning,
                         QStringLiteral("Файл библиотеки (%1):\r").arg(description_.title) + path +
                             QStringLiteral("\r") + QStringLiteral(" не найден...\r\r") +
                             QStringLiteral("Его можно скопировать по адресу:\r") +
                             QString::fromUtf8(kLibraryCopySource) + QStringLiteral("\r"));
        return false;
    }
    const QString loadError =
        QStringLiteral("Ошибка загрузки библиотеки  ") + description_.fileName;
    const QString missingExport =
        QStringLiteral("В библиотеке  %1  нет функции %2")
            .arg(description_.fileName, QString::fromLatin1(description_.exportName));
    // Loading maps and runs the file, so a damaged one is refused before it can crash the
    // program. A library loaded once stays mapped as it was checked: later uses skip the read.
    const companion::LibraryFault fault =
        library_.isLoaded()
            ? companion::LibraryFault::None
            : companion::checkLibrary(QFile::encodeName(library_.fileName()).toStdString(),
                                      description_.exportName.toStdString());
    if (fault == companion::LibraryFault::NoExport) {
        prompts_.message(dialogParent, MessageKind::Error, missingExport);
        return false;
    }
    if (fault != companion::LibraryFault::None) {
        prompts_.message(dialogParent, MessageKind::Error,
                         loadError + QStringLiteral("\r") +
                             QString::fromStdString(companion::describeLibraryFault(fault)));
        return false;
    }
    if (!library_.load()) {
        prompts_.message(dialogParent, MessageKind::Error, loadError);
        return false;
    }
    entry_ = reinterpret_cast<companion::EntryPoint>(
        library_.resolve(description_.exportName.constData()));
    if (entry_ == nullptr) {
        prompts_.message(dialogParent, MessageKind::Error, missingExport);
        return false;
    }
    const QByteArray token = companion::callerToken(version_);
    entry_(owner, reinterpret_cast<const unsigned char*>(token.constData()));
    return true;
}

}  // namespace qel::ui
