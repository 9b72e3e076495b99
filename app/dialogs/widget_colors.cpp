#include "app/dialogs/widget_colors.h"

#include <QApplication>
#include <QPalette>

namespace qel::dialogs {

void paintBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window,
                     color.isValid() ? color : QApplication::palette().color(QPalette::Window));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor backgroundOf(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

}  // namespace qel::dialogs
