// What the windows do when a file or a long run goes wrong: broken pictures never replace the
// picture shown, an unwritable "Qel.ini" is reported once and the program still exits, and a
// compute-all of 10,000 rows stopped half-way leaves every row in place.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/main_window.h"
#include "engine/topic_tree.h"
#include "lists/list_window.h"
#include "lists/memory_model.h"
#include "settings/clarification_dialog.h"
#include "settings/options_dialog.h"
#include "settings/settings_file_commands.h"
#include "tests/settings/fake_target.h"
#include "ui/scripted_prompts.h"

using qel::ui::MessageKind;

class GuiReliabilityTest : public QObject {
    Q_OBJECT

    static void putBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void brokenPicturesNeverReplaceTheShownOne_data() {
        QTest::addColumn<QByteArray>("bytes");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        QByteArray garbage(64 * 1024, '\0');
        for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919) % 251);

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text, not a JPEG") << QByteArray("[Program]\r\nName=QEL\r\n");
        QTest::newRow("binary garbage") << garbage;
        QTest::newRow("JPEG header only") << jpeg.left(20);
        QTest::newRow("JPEG cut in half") << jpeg.left(jpeg.size() / 2);
        QTest::newRow("50 MB of garbage") << QByteArray(50 * 1024 * 1024, '\x5A');
    }
    void brokenPicturesNeverReplaceTheShownOne() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir startFolder;
        QVERIFY(QDir::setCurrent(startFolder.path()));
        QDir(startFolder.path()).mkpath(QStringLiteral("Pict"));
        const qel::TopicNode* node = qel::nodeAt(qel::absoluteIndexOfCode(1));
        QVERIFY(node != nullptr);
        putBytes(startFolder.filePath(
                     QStringLiteral("Pict/%1.jpg").arg(QString::fromStdString(node->picture))),
                 bytes);
        {
            qel::ui::ScriptedPrompts prompts;
            qel::lists::MemoryModel memory;
            TFormFace face(prompts, memory);
            const QSize before = face.findChild<QLabel*>(QStringLiteral("ImageF"))->pixmap().size();
            face.selectTopic(qel::absoluteIndexOfCode(1));
            const QSize after = face.findChild<QLabel*>(QStringLiteral("ImageF"))->pixmap().size();
            // A cut JPEG may still decode as far as it goes, at its own size.
            QVERIFY(after == before || after == QSize(64, 48));
            QVERIFY(prompts.asked.isEmpty());
        }
        QDir::setCurrent(QDir::tempPath());
    }

    void exitWithAnUnwritableQelIniReportsOnceAndStillExits() {
        QTemporaryDir startFolder;
        // A folder where the file should be: no user and no permission can write it.
        QVERIFY(QDir(startFolder.path()).mkdir(QStringLiteral("Qel.ini")));
        qel::settings::testing::FakeTarget target;
        qel::ui::ScriptedPrompts prompts;
        qel::settings::Settings model;
        TFormOptions options(model, target, prompts);
        TVopros clarification;
        qel::settings::SettingsFileCommands commands(model, target, options, clarification, prompts,
                                                     startFolder.path());
        QVERIFY(commands.confirmExit());
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.lastAsked().kind, MessageKind::Error);
        QVERIFY2(prompts.lastAsked().text.contains(startFolder.filePath(QStringLiteral("Qel.ini"))),
                 qPrintable(prompts.lastAsked().text));
    }

    void computeAllOf10000RowsStoppedHalfWayKeepsEveryRow() {
        constexpr int kRows = 10000;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.sl"));
        // Written here rather than by the list writer, which takes long for so many rows.
        QByteArray file = "[Program]\r\nName=QEL (ver 1.7.0.24)\r\n[Strings]\r\nCountStrings=" +
                          QByteArray::number(kRows) + "\r\nstr-1=1//!//!//!first\r\n";
        for (int r = 2; r <= kRows; ++r)
            file += "str-" + QByteArray::number(r) + "=[" + QByteArray::number(r - 1) +
                    "]+1//!//!//!\r\n";
        putBytes(path, file);
        const auto expressionOf = [](int r) {
            return r == 1 ? std::string("1") : "[" + std::to_string(r - 1) + "]+1";
        };

        qel::ui::ScriptedPrompts prompts;
        qel::lists::TFormVirStrings window(prompts);
        window.setClarification(
            [](qel::ui::Clarification) { return qel::ui::ClarificationAnswer::FirstOption; });
        int evaluations = 0;
        window.setContextProvider([&] {
            if (++evaluations == kRows / 2) window.speedButtonStopClick();
            return qel::EvaluationContext{};
        });
        prompts.fileAnswers = {path};
        window.spButOpenClick();
        QCOMPARE(window.list().rowCount(), kRows);

        prompts.messageAnswers = {QMessageBox::Yes};
        window.spButVAllClick();
        QVERIFY(!window.isComputing());
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("SpeedButtonStop"))->isHidden());
        const qel::lists::ExpressionList& list = window.list();
        QCOMPARE(list.rowCount(), kRows);
        for (int r = 1; r <= kRows; ++r) {
            QCOMPARE(list.row(r).expression, expressionOf(r));
            QCOMPARE(list.row(r).note, std::string(r == 1 ? "first" : ""));
        }
        QCOMPARE(list.row(kRows / 2).result, std::to_string(kRows / 2));
        QCOMPARE(list.row(kRows / 2 + 2).result, std::string());
        QCOMPARE(list.row(kRows).result, std::string());

        window.spButVAllClick();  // not stopped this time: the whole list
        QCOMPARE(list.row(kRows).result, std::to_string(kRows));
    }
};

QTEST_MAIN(GuiReliabilityTest)
#include "gui_reliability_test.moc"
