#include "lists/expression_list.h"
#include "reports/list_reports.h"
#include "reports/report_renderer.h"

#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void listPdf(benchmark::State& state) {
    qel::lists::ExpressionList list;
    const int rows = static_cast<int>(state.range(0));
    list.resize(rows);
    for (int r = 1; r <= rows; ++r)
        list.setRow(
            r, {"sqrt(" + std::to_string(r) + ")*1.5+[" + std::to_string(r > 1 ? r - 1 : 1) + "]",
                std::to_string(r * 1.2345), r % 10 == 0 ? "#" : "",
                "расход теплоносителя по стояку " + std::to_string(r) +
                    " с учётом потерь в магистральных трубопроводах"});
    const QString path = QDir::temp().filePath(QStringLiteral("qelreports_bench.pdf"));
    for (auto _ : state) {
        QString error;
        const auto document = qel::reports::listReport(list, "bench.sl", "01.01.2027");
        if (qel::reports::writeReportPdf(document, path, {}, error) !=
            qel::reports::RenderOutcome::Done)
            state.SkipWithError("the PDF was not written");
    }
    // The last PDF written stays in the temporary folder to be looked at.
}
BENCHMARK(listPdf)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
