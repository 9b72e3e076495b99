#include "ui/library_loader.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ui/scripted_prompts.h"

#include "companion/library_check.h"

#include <elf.h>

Q_DECLARE_METATYPE(qel::companion::LibraryFault)

using qel::ui::LibraryLoader;
using qel::ui::MessageKind;

class LibraryLoaderTest : public QObject {
    Q_OBJECT

private:
    // A fresh program folder per case: a library once loaded stays loaded under its path.
    std::unique_ptr<QTemporaryDir> programFolder_;
    qel::ui::ScriptedPrompts prompts_;

    LibraryLoader loader() {
        return LibraryLoader({QStringLiteral("libfendra.so"), QByteArrayLiteral("ShowFendra"),
                              QStringLiteral("Справочник для КЕЛ")},
                             programFolder_->path(), QStringLiteral("1.7.0.24"), prompts_);
    }
    QString libraryPath() const { return programFolder_->filePath(QStringLiteral("libfendra.so")); }
    static QByteArray contentsOf(const char* path) {
        QFile file(QString::fromUtf8(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void install(const char* builtLibrary) {
        QVERIFY(QFile::copy(QString::fromUtf8(builtLibrary), libraryPath()));
    }

private slots:
    void init() {
        prompts_.asked.clear();
        programFolder_ = std::make_unique<QTemporaryDir>();
    }

    void callerTokenIsLengthPrefixed() {
        const QByteArray token = qel::companion::callerToken(QStringLiteral("1.7.0.24"));
        QCOMPARE(int(static_cast<unsigned char>(token.at(0))), token.size() - 1);
        QCOMPARE(token.mid(1), QByteArray("QEL-1.7.0.24"));
        const QByteArray longToken = qel::companion::callerToken(QString(400, QLatin1Char('9')));
        QCOMPARE(longToken.size(), 256);
        QCOMPARE(int(static_cast<unsigned char>(longToken.at(0))), 255);
    }

    void missingLibraryWarnsWithTheTriedPath() {
        LibraryLoader reference = loader();
        QVERIFY(!reference.show(this, nullptr));
        QCOMPARE(prompts_.asked.size(), 1);
        QCOMPARE(prompts_.lastAsked().kind, MessageKind::Warning);
        QCOMPARE(prompts_.lastAsked().text,
                 QStringLiteral("Файл библиотеки (Справочник для КЕЛ):\r") + libraryPath() +
                     QStringLiteral("\r не найден...\r\rЕго можно скопировать по адресу:\r") +
                     QString::fromUtf8(qel::ui::kLibraryCopySource) + QStringLiteral("\r"));
        QVERIFY(!reference.isLoaded());
    }

    void builtLibrariesPassTheCheck() {
        using qel::companion::checkLibrary;
        using qel::companion::LibraryFault;
        QCOMPARE(checkLibrary(QEL_REFERENCE_LIBRARY, "ShowFendra"), LibraryFault::None);
        QCOMPARE(checkLibrary(QEL_ENCYCLOPEDIA_LIBRARY, "ShowEncyc"), LibraryFault::None);
        QCOMPARE(checkLibrary(QEL_ENCYCLOPEDIA_LIBRARY, "ShowFendra"), LibraryFault::NoExport);
    }

    // Each of these crashed the program once it was loaded or called; now each is refused
    // before loading, with the reason under the load error.
    void damagedLibraryGetsTheLoadErrorAndStaysUnloaded_data() {
        using qel::companion::LibraryFault;
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<LibraryFault>("fault");
        const QByteArray reference = contentsOf(QEL_REFERENCE_LIBRARY);
        QVERIFY(reference.size() > 100000);
        QTest::newRow("text") << QByteArray("not a shared library") << LibraryFault::NotElf;
        QTest::newRow("empty") << QByteArray() << LibraryFault::NotElf;
        for (const int size : {1000, 4096, 10000, 100000})
            QTest::addRow("cut at %d bytes", size)
                << reference.left(size) << LibraryFault::Truncated;
        QTest::newRow("export is data")
            << contentsOf(QEL_FAKE_LIBRARY_DATA_EXPORT) << LibraryFault::ExportNotFunction;
        QByteArray otherMachine = reference;
        otherMachine[18] = char(otherMachine[18] ^ 0x40);  // e_machine, low byte
        QTest::newRow("other processor") << otherMachine << LibraryFault::OtherMachine;
        QByteArray relocatable = reference;
        relocatable[16] = char(ET_REL);
        QTest::newRow("object file") << relocatable << LibraryFault::NotSharedObject;
    }
    void damagedLibraryGetsTheLoadErrorAndStaysUnloaded() {
        QFETCH(QByteArray, contents);
        QFETCH(qel::companion::LibraryFault, fault);
        QFile file(libraryPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        LibraryLoader reference = loader();
        QVERIFY(!reference.show(this, nullptr));
        QCOMPARE(prompts_.asked.size(), 1);
        QCOMPARE(prompts_.lastAsked().kind, MessageKind::Error);
        QCOMPARE(prompts_.lastAsked().text,
                 QStringLiteral("Ошибка загрузки библиотеки  libfendra.so\r") +
                     QString::fromStdString(qel::companion::describeLibraryFault(fault)));
        QVERIFY(!reference.isLoaded());
    }

    void folderInPlaceOfTheLibraryGetsTheLoadError() {
        QVERIFY(QDir(programFolder_->path()).mkdir(QStringLiteral("libfendra.so")));
        LibraryLoader reference = loader();
        QVERIFY(!reference.show(this, nullptr));
        QVERIFY(prompts_.lastAsked().text.endsWith(QString::fromStdString(
            describeLibraryFault(qel::companion::LibraryFault::Unreadable))));
    }

    void libraryWithoutTheExportIsReportedAndNotCalled() {
        install(QEL_FAKE_LIBRARY_WITHOUT_EXPORT);
        LibraryLoader reference = loader();
        QVERIFY(!reference.show(this, nullptr));
        QCOMPARE(prompts_.lastAsked().kind, MessageKind::Error);
        QVERIFY(prompts_.lastAsked().text.contains(QStringLiteral("ShowFendra")));
        QVERIFY(reference.entryPoint() == nullptr);
    }

    void exportIsCalledWithOwnerAndTokenOnEveryUse() {
        install(QEL_FAKE_LIBRARY);
        LibraryLoader reference = loader();
        QVERIFY(reference.show(this, nullptr));
        QVERIFY(reference.show(this, nullptr));
        QVERIFY(prompts_.asked.isEmpty());
        QLibrary fake(libraryPath());
        using Count = int (*)();
        using Owner = QObject* (*)();
        using Token = const char* (*)();
        QCOMPARE(reinterpret_cast<Count>(fake.resolve("FakeCalls"))(), 2);
        QCOMPARE(reinterpret_cast<Owner>(fake.resolve("FakeLastOwner"))(),
                 static_cast<QObject*>(this));
        QCOMPARE(QByteArray(reinterpret_cast<Token>(fake.resolve("FakeLastToken"))()),
                 QByteArray("QEL-1.7.0.24"));
    }
};

QTEST_MAIN(LibraryLoaderTest)
#include "library_loader_test.moc"
