#pragma once
// The six physical constants of the options dialog: how the dialog and the user settings files
// name them, and the validation and repair of their texts.

#include <array>
#include <string>
#include <string_view>

#include "engine/physical_constants.h"

namespace qel::settings {

using qel::kPhysicalConstantCount;
using qel::PhysicalConstant;
using qel::PhysicalConstantTexts;

struct PhysicalConstantInfo {
    const char* caption;
    const char* symbol;
    const char* fieldName;  // objectName of the edit field
    const char* unit;
    const char* fileKey;  // key in section Const of a user settings file
};

// In the order of PhysicalConstant, which is the order of the invalid-input index (1..6).
inline constexpr std::array<PhysicalConstantInfo, kPhysicalConstantCount> kPhysicalConstants{{
    {"Плотность воды:", "ρ =", "EditPlotnVoda", "кг/м3", "Ro-Voda"},
    {"Теплоемкость воды (массовая):", "Cm =", "EditTeplMVoda", "кДж/(кг °С)", "Cm-Voda"},
    {"Теплоемкость воздуха (массовая):", "Cm =", "EditTeplMVozd", "кДж/(кг °С)", "Cm-Vozd"},
    {"Теплоемкость воздуха (объемная):", "Cv =", "EditTeplVVozd", "кДж/(м3 °С)", "Cv-Vozd"},
    {"Плотность материала труб:", "m =", "EditPlotnMatTr", "кг/м3", "RoMatTrub"},
    {"Характеристика шумомера:", "Δ =", "EditHaraktShum", "дБА", "HaraktShumomer"},
}};

// The constant at a place of the table above (0..5).
inline PhysicalConstant physicalConstantAt(int index) {
    return static_cast<PhysicalConstant>(index);
}
// The designed text of a constant.
std::string defaultTextOf(PhysicalConstant constant);

// A text the platform's number reader accepts whole: optional leading blanks, an optional sign,
// digits with an optional "." (at least one digit), an optional exponent "E"/"e" with an
// optional sign and digits. Nothing may follow; a comma is no decimal point.
bool isNumberText(std::string_view text);

// Exactly eight number texts separated by blanks.
bool isValidNoiseCharacteristic(std::string_view text);
// Empty: the default text. Otherwise every token that is empty or no number becomes the default
// of its place written with one decimal (-26.2, 0.0, 1.0); the text changes only when some
// token was replaced.
std::string repairedNoiseCharacteristic(std::string_view text);

// 0 when every field is valid, else the place (1..6) of the first invalid one.
int firstInvalidPhysicalConstant(const PhysicalConstantTexts& texts);

// After a user settings file was read: a field that is no number gets its default, an invalid
// noise characteristic is repaired, and the working values follow the texts. No message.
WorkingValues loadPhysicalConstants(PhysicalConstantTexts& texts);

}  // namespace qel::settings
