// The yardstick for scripts/measure_startup.sh: the smallest Qt Widgets program that shows a
// main window of the calculator's size, built with the same compiler and optimisation.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("minimal_window"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.setFixedSize(592, 330);
    window.show();
    return QApplication::exec();
}
