// КЕЛ: the application, its windows, then the event loop until the main window closes.

#include <QApplication>

#include "app/main_window.h"
#include "app/program.h"
#include "app/termination_signals.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    qel::app::setUpApplication(application);
    qel::app::Program program;
    qel::app::closeOnTerminationSignals(program.mainWindow());
    return QApplication::exec();
}
