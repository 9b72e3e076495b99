#include "app/dialogs/literature_command.h"

#include <QDir>

#include "app/dialogs/literature_references.h"
#include "ui/prompts.h"

namespace qel::dialogs {

void showLiteratureReferences(QWidget* parent, ui::Prompts& prompts, const QString& startFolder,
                              int code) {
    const QString path = QDir(startFolder).filePath(kLiteratureFileName);
    const LiteratureReferences references = readLiteratureReferences(path.toStdString(), code);
    using Outcome = LiteratureReferences::Outcome;
    if (references.outcome == Outcome::NoFile)
        prompts.message(
            parent, ui::MessageKind::Information,
            QStringLiteral("Файл ссылок на литературу «%1» не найден в папке\n%2\n\n"
                           "Чтобы ссылки появились, создайте там текстовый файл «%1» вида\n"
                           "[Program]\nName=QEL\n[LitPoints]\nLP-1=1:25-30/\n"
                           "[Literature]\nLit-01=Автор. Название книги. Город, год.")
                .arg(QString::fromLatin1(kLiteratureFileName),
                     QDir::toNativeSeparators(startFolder)));
    else if (references.outcome == Outcome::WrongMark)
        prompts.message(parent, ui::MessageKind::Error, kNotLiteratureFileText);
    else if (references.outcome == Outcome::Message)
        prompts.message(parent, ui::MessageKind::Information,
                        QString::fromStdString(references.message));
}

}  // namespace qel::dialogs
