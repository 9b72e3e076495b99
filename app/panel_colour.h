#pragma once
// Background colours of the main window's panels (status stripe, hint line, topic caption).

#include <QColor>
#include <QStyle>
#include <QWidget>

namespace qel::app {

inline void paintPanel(QWidget* panel, const QColor& colour) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

// The normal face colour of the style.
inline void paintPanelFace(QWidget* panel) {
    paintPanel(panel, panel->style()->standardPalette().color(QPalette::Window));
}

inline const QColor kLime{0, 255, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kYellow{255, 255, 0};
inline const QColor kNavy{0, 0, 128};

}  // namespace qel::app
