#include "library_loader.h"

#include <utility>

#include <QDir>
#include <QFileInfo>

#include "prompts.h"

namespace qel::ui {

QByteArray CallerToken(const QString& version) {
    // Only ASCII goes into the token, so Latin-1 gives the same bytes as Windows-1251.
    const QByteArray text = (QStringLiteral("QEL-") + version).toLatin1().left(255);
    QByteArray token;
    token.append(static_cast<char>(static_cast<unsigned char>(text.size())));
    token.append(text);
    return token;
}

LibraryLoader::LibraryLoader(LibraryDescription description, QString programFolder,
                             QString version, Prompts& prompts)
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
                         QStringLiteral("Файл библиотеки (%1):\r").arg(description_.title) +
                             path + QStringLiteral("\r") + QStringLiteral(" не найден...\r\r") +
                             QStringLiteral("Его можно скопировать по адресу:\r") +
                             QString::fromUtf8(kLibraryCopySource) + QStringLiteral("\r"));
        return false;
    }
    if (!library_.load()) {
        prompts_.message(dialogParent, MessageKind::Error,
                         QStringLiteral("Ошибка загрузки библиотеки  ") + description_.fileName);
        return false;
    }
    entry_ = reinterpret_cast<LibraryEntryPoint>(library_.resolve(description_.exportName.constData()));
    if (entry_ == nullptr) {
        prompts_.message(dialogParent, MessageKind::Error,
                         QStringLiteral("В библиотеке  %1  нет функции %2")
                             .arg(description_.fileName, QString::fromLatin1(description_.exportName)));
        return false;
    }
    const QByteArray token = CallerToken(version_);
    entry_(owner, reinterpret_cast<const unsigned char*>(token.constData()));
    return true;
}

}  // namespace qel::ui
