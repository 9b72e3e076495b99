// The built libsoleva.so loaded the way the host loads it: from the program folder, the export
// looked up by name and called with an owner and the caller token.

#include <QApplication>
#include <QLibrary>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

using ShowEncycEntry = void (*)(QObject* owner, const unsigned char* token);

QWidget* encyclopediaWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("TFormEncikl")) return widget;
    return nullptr;
}

}  // namespace

class EncyclopediaLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void theExportOpensAWindowThatGoesWithItsOwner() {
        const QString folder = qEnvironmentVariable("QEL_PROGRAM_DIR");
        QVERIFY(!folder.isEmpty());
        QLibrary library(folder + QStringLiteral("/libsoleva.so"));
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto entry = reinterpret_cast<ShowEncycEntry>(library.resolve("ShowEncyc"));
        QVERIFY(entry);

        auto* owner = new QObject;
        const QByteArray token = QByteArray(1, char(9)) + "QEL-1.0.0";
        entry(owner, reinterpret_cast<const unsigned char*>(token.constData()));
        const QPointer<QWidget> window = encyclopediaWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()),
                 QStringLiteral("TFormEncikl"));

        delete owner;
        QVERIFY(window.isNull());
        QVERIFY(!encyclopediaWindow());
    }
};

QTEST_MAIN(EncyclopediaLibraryTest)
#include "library_test.moc"
