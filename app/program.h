#pragma once
// The running program: the application set-up and every window, created once in their order
// (main window, options dialog, expression list window, clarification dialog, memory window,
// formula insertion dialog) and wired together; the main window is shown as soon as it exists.
// main() and the start-up test both use it.

#include <memory>

class QApplication;
class TFormFace;

namespace qel::app {

// The application's name and Qt's Russian translation and locale (standard buttons read
// Да/Нет/Отмена/ОК, file dialogs in Russian).
void setUpApplication(QApplication& application);

class Program {
public:
    Program();
    ~Program();

    TFormFace& mainWindow();

private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
};

}  // namespace qel::app
