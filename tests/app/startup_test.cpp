// Starts the program as main() does, offscreen, in an empty start folder: the main window
// shows with its title and caption, and the event loop ends when it closes, leaving Qel.ini.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/program.h"

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void programStartsShowsItsMainWindowAndQuits() {
        QTemporaryDir startFolder;
        QVERIFY(QDir::setCurrent(startFolder.path()));
        qel::app::SetUpApplication(*qApp);
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("КЕЛ (calculator)"));
        // Standard buttons read in Russian.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));

        qel::app::Program program;
        TFormFace& face = program.mainWindow();
        QVERIFY(face.isVisible());  // shown as soon as it exists
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        QCOMPARE(face.windowTitle(),
                 QStringLiteral("Калькулятор для проектирования инженерных систем"));
        QCOMPARE(face.findChild<QPushButton*>(QStringLiteral("BBtnVichisl"))->text(),
                 QStringLiteral("Вычислить"));

        QTimer::singleShot(0, &face, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!face.isVisible());
        // Closing wrote the program settings file, with the show mode the window had.
        QFile settings(startFolder.filePath(QStringLiteral("Qel.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("ShowMode=1"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
