#include "textfiles/text_codec.h"
#include "textfiles/text_strings.h"

#include <gtest/gtest.h>

namespace qel::textfiles {
namespace {

// Short Windows-1251 notes made of capitals followed by "№ ё « » — – … ‰ °": every byte pair
// is a well-formed UTF-8 sequence, so a decoder that trusts valid UTF-8 misreads them all.
TEST(TextCodec, Windows1251ThatIsValidUtf8ByAccidentReadsAsWindows1251) {
    const char* const notes[] = {
        "Т№1",     "Ф№12 L=3.5", "К—1 = 15 kW", "Н–2/Н–4", "У«Т»", "Ч… 25",
        "Т°=20 C", "ЛЁ-3",       "Э№7 Ю№8",     "Ж‰ 0.5",  "Щ—Я…", "Ш№2, Мё",
    };
    EXPECT_EQ(encodeFileText("Т№1"),
              "\xD2\xB9"
              "1");
    for (const std::string note : notes) {
        SCOPED_TRACE(note);
        const std::string bytes = encodeFileText(note);
        ASSERT_TRUE(isValidUtf8(bytes)) << "not an accident after all";
        EXPECT_EQ(decodeFileText(bytes), note);
        EXPECT_EQ(encodeFileText(decodeFileText(bytes)), bytes) << "a save keeps the bytes";
    }
}

TEST(TextCodec, DecodesEachEncodingTheProgramMeets) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"Windows-1251",
         "\xCF\xF0\xE8\xEC\xE5\xF0 \xB9"
         "1\r\n",
         "Пример №1\r\n"},
        {"Windows-1251 with ё and quotes", "\xAB\xB8\xBB \x97 \xC5\xB8", "«ё» — Её"},
        {"plain ASCII", "Accuracy=12\r\n", "Accuracy=12\r\n"},
        {"UTF-8 without a mark",
         "Площадь трубы, м² — 0.5 №3 «ё» ≈ π·d²/4 ℃ ₽",
         "Площадь трубы, м² — 0.5 №3 «ё» ≈ π·d²/4 ℃ ₽"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFm\xC2\xB2 日本", "m² 日本"},
        {"broken UTF-8 after a mark", "\xEF\xBB\xBF\xD0", "\xEF\xBF\xBD"},
        {"UTF-8 that is not all Russian text", "\xD0\x9F \xE6\x97\xA5", "Рџ ж—Ґ"},
        {"not UTF-8 after all", "\xD0\x9F\xFF", "Рџя"},
        {"overlong form is no UTF-8", "\xC0\xAF", "АЇ"},
        {"UTF-16 little-endian",
         std::string("\xFF\xFE\x1F\x04=\x00"
                     "1\x00\x3D\xD8\x00\xDE",
                     12),
         "П=1😀"},
        {"UTF-16 big-endian",
         std::string("\xFE\xFF\x04\x1F\x00=\x00"
                     "1",
                     8),
         "П=1"},
        {"UTF-16 cut in a character",
         std::string("\xFF\xFE\x1F\x04\x00\xD8"
                     "a",
                     7),
         "П\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"the byte Windows-1251 leaves undefined",
         "a\x98"
         "b",
         "a\xC2\x98"
         "b"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeFileText(c.bytes), c.utf8);
    }
}

TEST(TextCodec, WritesWindows1251WhenEverythingFitsElseUtf8WithMark) {
    EXPECT_EQ(encodeFileText("[Const]\nRo-Voda=970\r\nПримечание\n"),
              "[Const]\r\nRo-Voda=970\r\n\xCF\xF0\xE8\xEC\xE5\xF7\xE0\xED\xE8\xE5\r\n");
    EXPECT_EQ(encodeFileText("a\xC2\x98"
                             "b"),
              "a\x98"
              "b");
    EXPECT_EQ(chosenEncoding("площадь, м2 №5 «ё» €"), TextEncoding::Windows1251);
    // Texts whose Windows-1251 bytes would read back as something else.
    for (const std::string text : {"Р№1", "яюшка", "пїЅ"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(decodeFileText(encodeFileText(text)), text);
    }
    for (const std::string text : {"площадь m²\n", "x≈1\n", "😀\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(chosenEncoding(text), TextEncoding::Utf8WithBom);
        const std::string bytes = encodeFileText(text);
        EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(decodeFileText(bytes), text.substr(0, text.size() - 1) + "\r\n");
    }
}

}  // namespace
}  // namespace qel::textfiles
