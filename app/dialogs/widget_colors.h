#pragma once
// Painting a panel's background, as the windows of the program do to draw the eye.

#include <QColor>
#include <QWidget>

namespace qel::dialogs {

// The colours the windows draw the eye with.
inline const QColor kLime{0x00, 0xFF, 0x00};
inline const QColor kYellow{0xFF, 0xFF, 0x00};

// Fills the widget's background with the colour; an invalid colour gives back the face colour.
void paintBackground(QWidget* widget, const QColor& color);

// The background colour the widget shows now.
QColor backgroundOf(const QWidget* widget);

}  // namespace qel::dialogs
