#include "refbook/fendra_prompts.h"

namespace {

QString titleOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical: return QStringLiteral("Ошибка");
    case QMessageBox::Warning: return QStringLiteral("Предупреждение");
    case QMessageBox::Question: return QStringLiteral("Подтверждение");
    default: return QStringLiteral("Справочник для Калькулятора КЕЛ");
    }
}

}  // namespace

QMessageBox::StandardButton BoxPrompts::message(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    QMessageBox box(icon, titleOf(icon), shown, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
