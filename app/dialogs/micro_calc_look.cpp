#include "app/dialogs/micro_calc_look.h"

#include <QApplication>
#include <QPalette>

namespace qel::dialogs {

bool lookOption(const MicroCalcLook& look, LookFlag flag) {
    const auto position = static_cast<std::size_t>(flag);
    return position < look.options.size() && look.options[position] == '1';
}

QFont lookFont(const MicroCalcLook& look, int pointSize) {
    QFont font(look.fontName.empty() ? QApplication::font().family()
                                     : QString::fromStdString(look.fontName));
    font.setPointSize(pointSize);
    // Style flags shorter than four characters count as "0000".
    const std::string& style = look.fontStyle.size() < 4 ? std::string("0000") : look.fontStyle;
    font.setBold(style[0] == '1');
    font.setItalic(style[1] == '1');
    font.setUnderline(style[2] == '1');
    font.setStrikeOut(style[3] == '1');
    return font;
}

namespace {

std::string styleFlags(const QFont& font) {
    std::string flags;
    for (const bool on : {font.bold(), font.italic(), font.underline(), font.strikeOut()})
        flags += on ? '1' : '0';
    return flags;
}

}  // namespace

void takeFont(MicroCalcLook& look, const QFont& font) {
    const QFont current = lookFont(look, font.pointSize());
    if (font.family() != current.family()) look.fontName = font.family().toStdString();
    if (styleFlags(font) != styleFlags(current)) look.fontStyle = styleFlags(font);
}

QColor colorFromWindowsValue(int value) {
    const auto bits = static_cast<unsigned int>(value);
    if (bits & 0x80000000u) {
        // The system colours the program's files are likely to hold; others read as the face.
        const QPalette palette = QApplication::palette();
        switch (bits & 0xFF) {
        case 5: return palette.color(QPalette::Base);  // window
        case 8: return palette.color(QPalette::Text);  // window text
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 18: return palette.color(QPalette::ButtonText);
        case 23: return palette.color(QPalette::ToolTipText);
        case 24: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

int windowsValueFromColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void takeColor(int& value, const QColor& color) {
    if (colorFromWindowsValue(value) != color) value = windowsValueFromColor(color);
}

}  // namespace qel::dialogs
