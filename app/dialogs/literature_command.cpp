#include "app/dialogs/literature_command.h"

#include <QDir>

#include "app/dialogs/literature_references.h"
#include "ui/prompts.h"

namespace qel::dialogs {

void ShowLiteratureReferences(QWidget* parent, ui::Prompts& prompts, const QString& startFolder,
                              int code) {
    const QString path = QDir(startFolder).filePath(kLiteratureFileName);
    const LiteratureReferences references = ReadLiteratureReferences(path.toStdString(), code);
    using Outcome = LiteratureReferences::Outcome;
    if (references.outcome == Outcome::WrongMark)
        prompts.message(parent, ui::MessageKind::Error, kNotLiteratureFileText);
    else if (references.outcome == Outcome::Message)
        prompts.message(parent, ui::MessageKind::Information,
                        QString::fromStdString(references.message));
}

}  // namespace qel::dialogs
