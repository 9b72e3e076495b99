// How long building the rectangular duct table (49 rows by 39 velocities) takes: the figures
// alone, and the whole table as the window builds it when the table is chosen.

#include "refbook/core/duct_calculation.h"
#include "refbook/core/table_catalogue.h"
#include "refbook/edizm_window.h"
#include "refbook/fendra_prompts.h"
#include "refbook/reference_data.h"
#include "refbook/tree_combo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class SilentPrompts final : public FendraPrompts {
public:
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&,
                                        QMessageBox::StandardButtons) override {
        return QMessageBox::Yes;
    }
};

void rectangularFigures(benchmark::State& state) {
    const auto& defaults = referenceTable(QStringLiteral("rectangular_ducts.tsv"));
    for (auto _ : state) {
        for (const auto& row : defaults)
            benchmark::DoNotOptimize(
                fendra::evaluateDuctRow(fendra::DuctShape::Rectangular, {row[0], row[1], "40"}));
    }
}
BENCHMARK(rectangularFigures)->Unit(benchmark::kMillisecond);

void rectangularTableInWindow(benchmark::State& state) {
    SilentPrompts prompts;
    TFormEdIzm window(prompts);
    auto* selector = window.findChild<TreeCombo*>(QStringLiteral("fcTreeCombo1"));
    const auto text = fendra::layoutOfTable(fendra::kRectangularDuctTable).selectorText;
    const QString table7 = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (auto _ : state) selector->chooseLeaf(table7);
}
BENCHMARK(rectangularTableInWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;  // the window reads its settings from the current folder
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
