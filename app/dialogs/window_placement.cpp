#include "app/dialogs/window_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace qel::dialogs {

QRect desktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 800, 600);
}

int desktopArea() {
    const QRect desktop = desktopRect();
    return desktop.width() * desktop.height();
}

void centerOnDesktop(QWidget* window) {
    window->adjustSize();
    const QRect desktop = desktopRect();
    window->move(desktop.x() + (desktop.width() - window->width()) / 2,
                 desktop.y() + (desktop.height() - window->height()) / 2);
}

}  // namespace qel::dialogs
