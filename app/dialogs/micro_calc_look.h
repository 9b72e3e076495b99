#pragma once
// The micro-calculator look (kept by the main window and the settings file as
// qel::settings::MicroCalcLook: font name, style flags, Windows colour integers, option string)
// turned into fonts and colours, and back.

#include <QColor>
#include <QFont>

#include "settings/program_settings.h"

namespace qel::dialogs {

using settings::MicroCalcLook;

// The five option flags, in the order of the option string.
enum class LookFlag {
    SimpleType,        // "Тип: простой"
    FlatButtons,       // "Кнопки без границ"
    DigitGrouping,     // "Группировать разряды"
    CloseAfterResult,  // "После вычисления закрыть"
    SelectResult,      // "Защита результата"
};
inline constexpr int kLookFlagCount = 5;

// A flag is on exactly when its character of the option string is "1".
bool lookOption(const MicroCalcLook& look, LookFlag flag);

// The look's font at a size; an empty font name is the designed (application) font.
QFont lookFont(const MicroCalcLook& look, int pointSize);
// Takes name and style from a font; its size is not part of the look. The name is kept as it
// was when the font shows the same family (so an empty designed name stays empty).
void takeFont(MicroCalcLook& look, const QFont& font);

// Colours as the settings files keep them: 0x00BBGGRR, or a system colour 0x800000nn taken
// from the current palette.
QColor colorFromWindowsValue(int value);
int windowsValueFromColor(const QColor& color);
// Sets a colour value unless it already shows that colour (a system colour stays a system one).
void takeColor(int& value, const QColor& color);

}  // namespace qel::dialogs
