#include "ui/library_loader.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ui/scripted_prompts.h"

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
    QString libraryPath() const {
        return programFolder_->filePath(QStringLiteral("libfendra.so"));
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
        const QByteArray token = qel::ui::CallerToken(QStringLiteral("1.7.0.24"));
        QCOMPARE(int(static_cast<unsigned char>(token.at(0))), token.size() - 1);
        QCOMPARE(token.mid(1), QByteArray("QEL-1.7.0.24"));
        const QByteArray longToken = qel::ui::CallerToken(QString(400, QLatin1Char('9')));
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

    void fileThatIsNoLibraryGivesTheLoadError() {
        QFile file(libraryPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a shared library");
        file.close();
        LibraryLoader reference = loader();
        QVERIFY(!reference.show(this, nullptr));
        QCOMPARE(prompts_.lastAsked().kind, MessageKind::Error);
        QCOMPARE(prompts_.lastAsked().text,
                 QStringLiteral("Ошибка загрузки библиотеки  libfendra.so"));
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
        QCOMPARE(reinterpret_cast<Owner>(fake.resolve("FakeLastOwner"))(), static_cast<QObject*>(this));
        QCOMPARE(QByteArray(reinterpret_cast<Token>(fake.resolve("FakeLastToken"))()),
                 QByteArray("QEL-1.7.0.24"));
    }
};

QTEST_MAIN(LibraryLoaderTest)
#include "library_loader_test.moc"
