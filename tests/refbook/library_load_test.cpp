// Loads the built library from the program folder as the calculator does, opens a reference
// window through its export and checks that the window goes with its owner.

#include <QApplication>
#include <QLibrary>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using ShowFendraEntry = void (*)(QObject* owner, const unsigned char* token);

QWidget* ReferenceWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (QByteArray(widget->metaObject()->className()) == "TFormEdIzm")
            return widget;
    return nullptr;
}

}  // namespace

class LibraryLoadTest : public QObject {
    Q_OBJECT

private slots:
    void exportOpensAWindowOwnedByTheCaller() {
        QTemporaryDir startFolder;  // the window keeps its settings in the current folder
        QVERIFY(QDir::setCurrent(startFolder.path()));
        const QString programDir = qEnvironmentVariable("QEL_PROGRAM_DIR");
        QVERIFY2(!programDir.isEmpty(), "QEL_PROGRAM_DIR names the program folder");

        QLibrary library(programDir + QStringLiteral("/libfendra.so"));
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto entry = reinterpret_cast<ShowFendraEntry>(library.resolve("ShowFendra"));
        QVERIFY(entry);
        QVERIFY(!library.resolve("OpenReferenceWindow"));  // nothing else is exported

        const QByteArray token("\x09QEL-1.0.0", 10);
        auto owner = std::make_unique<QObject>();
        entry(owner.get(), reinterpret_cast<const unsigned char*>(token.constData()));
        QPointer<QWidget> window = ReferenceWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Справочник для Калькулятора КЕЛ"));

        owner.reset();
        QVERIFY(!window);
        QVERIFY(!ReferenceWindow());
    }
};

QTEST_MAIN(LibraryLoadTest)
#include "library_load_test.moc"
