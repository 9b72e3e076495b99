#pragma once
// Where the program's dialogs appear: in the middle of the desktop.

class QWidget;
class QRect;

namespace qel::dialogs {

// The desktop the dialogs are placed on (the primary screen).
QRect DesktopRect();

// The desktop's width times its height, the number the windows compare with 480000 to tell a
// small screen from a large one.
int DesktopArea();

// Moves the window so that its frame sits in the middle of the desktop.
void CenterOnDesktop(QWidget* window);

}  // namespace qel::dialogs
