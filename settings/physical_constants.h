#pragma once
// The six physical constants of the options dialog: their texts as typed, their validation and
// repair, and the working values the ready calculations read.

#include <array>
#include <string>
#include <string_view>

#include "engine/evaluation_context.h"

namespace qel::settings {

// In the order of the dialog and of the invalid-input index (1..6).
enum class PhysicalConstant {
    WaterDensity,
    WaterHeatCapacity,
    AirHeatCapacityMass,
    AirHeatCapacityVolume,
    PipeMaterialDensity,
    NoiseCharacteristic,
};
inline constexpr int kPhysicalConstantCount = 6;

struct PhysicalConstantInfo {
    const char* caption;
    const char* symbol;
    const char* fieldName;    // objectName of the edit field
    const char* unit;
    const char* defaultText;
    const char* fileKey;      // key in section Const of a user settings file
};

inline constexpr std::array<PhysicalConstantInfo, kPhysicalConstantCount> kPhysicalConstants{{
    {"Плотность воды:", "ρ =", "EditPlotnVoda", "кг/м3", "970", "Ro-Voda"},
    {"Теплоемкость воды (массовая):", "Cm =", "EditTeplMVoda", "кДж/(кг °С)", "4.18", "Cm-Voda"},
    {"Теплоемкость воздуха (массовая):", "Cm =", "EditTeplMVozd", "кДж/(кг °С)", "1.005",
     "Cm-Vozd"},
    {"Теплоемкость воздуха (объемная):", "Cv =", "EditTeplVVozd", "кДж/(м3 °С)", "1.25",
     "Cv-Vozd"},
    {"Плотность материала труб:", "m =", "EditPlotnMatTr", "кг/м3", "7900", "RoMatTrub"},
    {"Характеристика шумомера:", "Δ =", "EditHaraktShum", "дБА",
     "-26.2 -16.1 -8.6 -3.2 0 1.2 1 -1.1", "HaraktShumomer"},
}};

// The texts of the six fields, in the order above.
using PhysicalConstantTexts = std::array<std::string, kPhysicalConstantCount>;
PhysicalConstantTexts defaultPhysicalConstantTexts();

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

// The working values of valid texts (the noise characteristic valid or repaired; an empty one
// gives the defaults).
WorkingValues workingValuesOf(const PhysicalConstantTexts& texts);

// After a user settings file was read: a field that is no number gets its default, an invalid
// noise characteristic is repaired, and the working values follow the texts. No message.
WorkingValues loadPhysicalConstants(PhysicalConstantTexts& texts);

}  // namespace qel::settings
