// Saves PNGs of the encyclopedia window for a look by eye: the topic page and chosen topics.
// Usage: encyclopedia_screenshots OUTPUT_FOLDER [TOPIC ...]

#include "encyclopedia/encikl_window.h"
#include "encyclopedia/encyc_prompts.h"
#include "encyclopedia/topic_buttons.h"

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) return 2;
    const QString folder = arguments[1];
    soleva::MessageBoxPrompts prompts;
    TFormEncikl window(prompts);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageConEdIzm"));
    auto* buttons = window.findChild<soleva::TopicButtonGroup*>(QStringLiteral("fcButGroupList"));
    QTest::qWait(100);
    window.grab().save(folder + QStringLiteral("/topics.png"));
    for (const QString& argument : arguments.mid(2)) {
        tabs->setCurrentIndex(0);
        if (argument == QStringLiteral("lit") || argument == QStringLiteral("about")) {
            tabs->setCurrentIndex(argument == QStringLiteral("lit") ? 2 : 3);
        } else {
            buttons->selectTopic(argument.toInt());
            tabs->setCurrentIndex(1);
        }
        QTest::qWait(100);
        window.grab().save(folder + QStringLiteral("/topic-%1.png").arg(argument));
        // A grid wider than the page is shown once more scrolled to its right edge.
        auto* grid = window.findChild<QTableWidget*>(QStringLiteral("StrGrid1"));
        if (tabs->currentIndex() == 1 && grid->horizontalScrollBar()->maximum() > 0) {
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            QTest::qWait(100);
            window.grab().save(folder + QStringLiteral("/topic-%1-right.png").arg(argument));
        }
    }
    return 0;
}
