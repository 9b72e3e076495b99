#pragma once
// Where the program's dialogs appear: in the middle of the desktop.

class QWidget;
class QRect;

namespace qel::dialogs {

// The desktop the dialogs are placed on (the primary screen).
QRect desktopRect();

// The desktop's width times its height. Above kLargeDesktopArea (800 x 600) the windows allow
// themselves more room and larger type.
int desktopArea();
inline constexpr int kLargeDesktopArea = 480000;

// Moves the window so that its frame sits in the middle of the desktop.
void centerOnDesktop(QWidget* window);

}  // namespace qel::dialogs
