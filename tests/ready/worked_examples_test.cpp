// Worked examples of every topic group: the inputs in the units the captions ask for, the
// expected figure from the textbook formula or the published table, not from the catalogue. The
// tolerance is the rounding of the source or the difference between its coefficients and the
// exact physical constants.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/ready_calculations.h"
#include "engine/result_format.h"

namespace qel {
namespace {

constexpr double kGravity = 9.80665;                 // m/s2
constexpr double kAirGasConstant = 287.05;           // J/(kg K), dry air
constexpr double kStefanBoltzmann = 5.670374419e-8;  // W/(m2 K4)
constexpr double kKelvin = 273.15;

double airDensity(double pascals, double celsius) {
    return pascals / (kAirGasConstant * (celsius + kKelvin));
}

long double computed(int code, const std::string& text, EvaluationContext context = {}) {
    context.calculationCode = code;
    long double value = 0.0L;
    EXPECT_TRUE(evaluateReadyCalculation(text, context, value)) << code << " " << text;
    return value;
}

struct Example {
    int code;
    std::string inputs;
    double expected;
    double relativeTolerance;
};

void check(std::initializer_list<Example> examples, const EvaluationContext& context = {}) {
    for (const Example& e : examples) {
        SCOPED_TRACE(std::to_string(e.code) + " " + e.inputs);
        EXPECT_NEAR(static_cast<double>(computed(e.code, e.inputs, context)), e.expected,
                    std::fabs(e.expected) * e.relativeTolerance);
    }
}

TEST(WorkedExamples, Acoustics) {
    // Energy summation of levels, the addition table of the building acoustics handbooks
    // ("Защита от шума", СП 51.13330): 90 and 85 dB give 91.2, with 80 dB 91.5 dB.
    // A flat 60 dB spectrum weighted by the A corrections of the octave bands 63..8000 Hz of
    // ГОСТ 17187 "Шумомеры": 10 lg of the sum of 10^((60 + ΔA)/10).
    const double aCorrections[] = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};
    double sum = 0;
    for (double c : aCorrections) sum += std::pow(10.0, (60 + c) / 10);
    check({
        {5002, "[80] [85] [90]", 91.5, 0.001},
        {5001, "[60] [60] [60] [60] [60] [60] [60] [60]", 10 * std::log10(sum), 1e-12},
    });
    // One band, the 63 Hz correction typed as -26.2: the shown figure is the plain difference.
    EvaluationContext context;
    context.calculationCode = 5001;
    EXPECT_EQ(formatForDisplay(computed(5001, "[60]"), context), "33.8");
}

TEST(WorkedExamples, Aerodynamics) {
    // "Справочник проектировщика. Вентиляция и кондиционирование воздуха": v = L/(3600 F);
    // F = Q/(ρ c Δt v); Δp = ζ ρ v²/2; the air density from the gas law at 101325 Па.
    const double density20 = airDensity(101325, 20);
    check({
        {1006, "[1000] [200]", 1000.0 / 3600 / (M_PI * 0.2 * 0.2 / 4), 1e-12},
        {1046, "[10] [5] [10] [20]", 10 / (density20 * 1.005 * 10 * 5), 0.001},
        {3012, "[1.5] [10] [20]", 1.5 * density20 * 10 * 10 / 2, 0.001},
        {1001, "[-20]", airDensity(101325, -20), 0.001},
    });
}

TEST(WorkedExamples, Hydraulics) {
    // Friction by the Altshul formula of the hydraulic handbooks, λ = 0.11 (kэ/d + 68/Re)^0.25,
    // Re = v d/ν; water at 20 °С (ν = 1.006e-6 м2/с, ρ = 998 кг/м3) at 1 м/с in a 100 мм steel
    // pipe with kэ = 0.2 мм: R = λ ρ v²/(2 d), about 125 Па/м.
    const double reynolds = 1.0 * 0.1 / 1.006e-6;
    const double lambda = 0.11 * std::pow(0.2 / 100 + 68 / reynolds, 0.25);
    check({
        {71, "[1.006E-06] [0.2] [100] [1]", lambda, 1e-9},
        {72, "[1.006E-06] [0.2] [100] [1] [998]", lambda * 998 * 1 / (2 * 0.1), 1e-9},
        {1, "[36] [100]", 36.0 / 3600 / (M_PI * 0.01 / 4), 1e-12},
    });
}

TEST(WorkedExamples, Heating) {
    // "Справочник проектировщика. Отопление": elevator with network water 150/70 °С and 95 °С
    // in the heating system: u = (150 - 95)/(95 - 70) = 2.2; with 1.5 м lost in the system the
    // head before it is 1.4 h (1 + u)² = 21.5 м. Heat exchangers: the mean logarithmic
    // difference of 60 and 20 °С is 40/ln 3 = 36.4 °С.
    check({
        {4021, "[150] [70] [95]", 2.2, 1e-12},
        {4024, "[1.5] [2.2]", 21.504, 1e-12},
        {4030, "[60] [20]", 40 / std::log(3.0), 1e-12},
    });
    // Heat carried by 1 м3/ч of water cooled by 25 °С: Q = V ρ c Δt, 983.2 кг/м3 and 4.19 кДж/(кг
    // °С) at 60 °С, 28.6 кВт.
    EvaluationContext water;
    water.workingValues.waterDensity = 983.2L;
    water.workingValues.waterHeatCapacity = 4.19L;
    check({{151, "[1] [25]", 1 * 983.2 * 4.19 * 25 / 3600, 1e-12}}, water);
}

TEST(WorkedExamples, Ventilation) {
    // Radiation from a surface at 100 °С to a room at 20 °С with the reduced emissivity 0.9:
    // α = ε σ (T1⁴ - T2⁴)/(T1 - T2) in kelvins, 7.66 Вт/(м2 °С) ("Теплотехника", the heat
    // transfer chapters; the handbook's 5.67 is σ·10^8 rounded).
    const auto radiation = [](double emissivity, double hot, double cold) {
        return emissivity * kStefanBoltzmann *
               (std::pow(hot + kKelvin, 4) - std::pow(cold + kKelvin, 4)) / (hot - cold);
    };
    // Natural draught of a 10 м shaft with -20 °С outside and 18 °С inside: g h (ρн - ρв).
    // Fan shaft power: 1000 Па, 3600 м3/ч, efficiency 0.8 give 1.25 кВт.
    check({
        {3057, "[0.9] [100] [20]", radiation(0.9, 100, 20), 1e-4},
        {3057, "[0.8] [20] [-10]", radiation(0.8, 20, -10), 1e-4},
        {3025, "[10] [-20] [18]",
         kGravity * 10 * (airDensity(101325, -20) - airDensity(101325, 18)), 0.001},
        {3005, "[1000] [3600] [0.8]", 1.25, 1e-12},
    });
}

TEST(WorkedExamples, AirConditioning) {
    // Tables of saturated water vapour: 17.54 мм рт.ст. at 20 °С. The barometric formula
    // p = 760 exp(-g z/(R T)): 1 км at 15 °С gives 675 мм рт.ст. Moisture content at
    // 101325 Па, 20 °С (2339 Па saturated) and 50 %: d = 622 φ pн/(B - φ pн), 7.26 г/кг.
    // Enthalpy of air at 20 °С with 10 г/кг: h = 1.005 t + (2500 + 1.8 t) d/1000, 45.5 кДж/кг
    // ("Справочник проектировщика. Вентиляция и кондиционирование воздуха").
    check({
        {7051, "[20]", 17.54, 0.003},
        {7023, "[1] [15]", 760 * std::exp(-1000 * kGravity / (kAirGasConstant * (15 + kKelvin))),
         0.002},
        {7056, "[101325] [2339] [50]", 622 * 0.5 * 2339 / (101325 - 0.5 * 2339), 1e-9},
        {7024, "[20] [10]", 1.005 * 20 + (2500 + 1.8 * 20) * 10 / 1000, 0.001},
        {7010, "[-40]", -40, 1e-12},
    });
}

TEST(WorkedExamples, WaterSupply) {
    // СП 30.13330 "Внутренний водопровод и канализация зданий", the table of α by NP: 0.343 at
    // NP = 0.1 and 0.969 at NP = 1; q = 5 q0 α: 0.3 л/с fixtures at NP = 1 give 1.45 л/с.
    check({
        {6011, "[0.1]", 0.343, 0.002},
        {6011, "[1]", 0.969, 0.001},
        {6002, "[0.3] [0.969]", 1.4535, 1e-12},
        {6003, "[12] [0.3] [90]", 5 * 0.3 * 0.969, 0.001},  // 12·90/(3600·0.3) = NP = 1
    });
}

TEST(WorkedExamples, HeatPlants) {
    // Fuel for 1 Гкал/ч at 90 % with gas of 8000 ккал/нм3: B = Q 10^6/(Qн η), 138.9 нм3/ч.
    // "Аэродинамический расчет котельных установок (нормативный метод)": the chimney height is
    // the draught over g (ρ air - ρ gas), the densities from the gas law at the local pressure:
    // 200 Па with 99300 Па, 20 °С outside and 200 °С in the stack need 45.4 м. The mouth area
    // is the gas volume at its temperature over the velocity: 500 кг/ч of fuel, 12 нм3/кг,
    // 150 °С and 10 м/с need 0.258 м2.
    const double draught = 200, pressure = 99300;
    check({
        {8011, "[8000] [1] [90] [0]", 1e6 / (8000 * 0.9), 1e-12},
        {8021, "[99300] [200] [20] [200]",
         draught / (kGravity * (airDensity(pressure, 20) - airDensity(pressure, 200))), 0.005},
        {8022, "[500] [12] [150] [0] [10]", 500 * 12 * ((150 + kKelvin) / kKelvin) / 3600 / 10,
         0.001},
    });
}

TEST(WorkedExamples, EngineeringGeometry) {
    // ГОСТ 8732 "Трубы стальные бесшовные горячедеформированные. Сортамент": 108×4 weighs
    // 10.26 кг per metre at 7850 кг/м3. A 400×200 duct has the equivalent diameter 2ab/(a+b)
    // = 266.7 мм; a 100 мм pipe is 0.00785 м2 in section.
    EvaluationContext steel;
    steel.workingValues.pipeMaterialDensity = 7850.0L;
    check({{2021, "[108] [4] [1]", 10.26, 0.001}}, steel);
    check({
        {2002, "[400] [200]", 800.0 / 3, 1e-12},
        {2010, "[100]", 0.00785, 0.001},
        {2026, "[108] [10]", M_PI * 0.108 * 10, 1e-12},
    });
}

TEST(WorkedExamples, Mathematics) {
    // School geometry: the 3-4-5 triangle has the area 6 and, with the right angle between 3
    // and 4, the third side 5; C(10, 3) = 120; halfway between (1, 10) and (3, 30) lies 20.
    EvaluationContext degrees;
    degrees.angleUnit = AngleUnit::Degrees;
    check(
        {
            {50026, "[3] [4] [5]", 6, 1e-12},
            {50031, "[3] [4] [90]", 5, 1e-12},
            {50201, "[10] [3]", 120, 1e-12},
            {50001, "[1] [10] [3] [30] [2]", 20, 1e-12},
            {50118, "[1]", 4 * M_PI / 3, 1e-12},
        },
        degrees);
}

}  // namespace
}  // namespace qel
