#pragma once
// When the desktop session ends or the program is stopped from a terminal (SIGTERM, SIGINT,
// SIGHUP), КЕЛ closes its main window as if the user had chosen "Выход", so that "Qel.ini" is
// written as at every exit instead of the process simply vanishing.

class QWidget;

namespace qel::app {

void closeOnTerminationSignals(QWidget& mainWindow);

}  // namespace qel::app
