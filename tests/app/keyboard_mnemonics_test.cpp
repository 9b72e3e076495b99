#include "app/keyboard_mnemonics.h"

#include <gtest/gtest.h>

namespace {

using qel::app::mnemonicOf;
using qel::app::withMnemonic;

TEST(KeyboardMnemonics, ReadsTheMarkedLetterNotAnAmpersand) {
    EXPECT_EQ(mnemonicOf(QStringLiteral("&Открыть")), QChar(u'о'));
    EXPECT_EQ(mnemonicOf(QStringLiteral("Сохранить &как...")), QChar(u'к'));
    EXPECT_TRUE(mnemonicOf(QStringLiteral("Тепло && холод")).isNull());
    EXPECT_EQ(mnemonicOf(QStringLiteral("Тепло && &холод")), QChar(u'х'));
    EXPECT_TRUE(mnemonicOf(QStringLiteral("Конец&")).isNull());
}

TEST(KeyboardMnemonics, PrefersAFreeWordStartThenAnyFreeLetter) {
    struct Case {
        const char* caption;
        const char* taken;  // letters other captions hold
        const char* shown;
    };
    const Case cases[] = {
        {"Вставить", "", "&Вставить"},
        {"Вставить формулу", "в", "Вставить &формулу"},
        {"Выход", "в", "В&ыход"},
        {"Тепло && холод", "т", "Тепло && &холод"},  // the ampersand is no letter
        {"X1 (м/с)", "x", "X1 (&м/с)"},
        {"&Да", "д", "&Да"},  // a caption's own letter is kept
        {"Ок", "ок", "Ок"},   // nothing free
        {"12:30", "", "12:30"},
    };
    for (const Case& c : cases) {
        QSet<QChar> taken;
        for (const QChar letter : QString::fromUtf8(c.taken)) taken.insert(letter);
        const QString shown = withMnemonic(QString::fromUtf8(c.caption), taken);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.caption;
        // The letter shown is taken, so no later caption gets it too.
        if (const QChar letter = mnemonicOf(shown); !letter.isNull()) {
            EXPECT_TRUE(taken.contains(letter)) << c.caption;
        }
    }
}

}  // namespace
