#include "app/dialogs/widget_colors.h"

#include <QApplication>
#include <QPalette>

namespace qel::dialogs {

void PaintBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window,
                     color.isValid() ? color : QApplication::palette().color(QPalette::Window));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor BackgroundOf(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

}  // namespace qel::dialogs
