// КЕЛ: the application, its windows, then the event loop until the main window closes.

#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    qel::app::SetUpApplication(application);
    const qel::app::Program program;
    return QApplication::exec();
}
