#include "prompts.h"

#include <QFileDialog>
#include <QFontDialog>

namespace qel::ui {

QString messageTitle(MessageKind kind) {
    switch (kind) {
    case MessageKind::Error: return QStringLiteral("Ошибка");
    case MessageKind::Warning: return QStringLiteral("Предупреждение");
    case MessageKind::Information: return QStringLiteral("Информация");
    case MessageKind::Confirmation: return QStringLiteral("Подтверждение");
    }
    return {};
}

ForeignChange askAboutForeignChange(Prompts& prompts, QWidget* parent, const QString& path,
                                    ForeignChangeSubject subject) {
    const bool list = subject == ForeignChangeSubject::ExpressionList;
    const QString text =
        (list ? QStringLiteral("Файл изменён другой программой после того, как список был "
                               "открыт или сохранён здесь:\r")
              : QStringLiteral("Файл изменён другой программой после того, как настройки были "
                               "прочитаны или сохранены здесь:\r")) +
        path +
        (list ? QStringLiteral("\r\rЗаписать этот список поверх него?\r«Да» — перезаписать файл, "
                               "«Нет» — оставить версию другой программы и не сохранять список, "
                               "«Отмена» — вернуться к списку.")
              : QStringLiteral("\r\rЗаписать текущие настройки поверх него?\r«Да» — перезаписать "
                               "файл, «Нет» — оставить версию другой программы и не сохранять "
                               "настройки, «Отмена» — вернуться к работе."));
    switch (prompts.message(parent, MessageKind::Warning, text,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            QMessageBox::Cancel)) {
    case QMessageBox::Yes: return ForeignChange::Overwrite;
    case QMessageBox::No: return ForeignChange::KeepTheirs;
    default: return ForeignChange::Cancel;
    }
}

Button DialogPrompts::message(QWidget* parent, MessageKind kind, const QString& text,
                              Buttons buttons, Button defaultButton) {
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Warning,
                                                  QMessageBox::Information, QMessageBox::Question};
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    QMessageBox box(icons[static_cast<int>(kind)], messageTitle(kind), shown, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    return static_cast<Button>(box.exec());
}

QString DialogPrompts::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter, const QString& defaultSuffix,
                                    QString* chosenFilter) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (chosenFilter && !chosenFilter->isEmpty()) dialog.selectNameFilter(*chosenFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

bool DialogPrompts::chooseFont(QWidget* parent, QFont& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (ok) font = chosen;
    return ok;
}

}  // namespace qel::ui
