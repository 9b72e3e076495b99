// The builders of the reference window's eight tables.

#include "refbook/core/table_catalogue.h"
#include "refbook/edizm_window.h"
#include "refbook/reference_data.h"
#include "refbook/string_grid.h"
#include "refbook/tree_combo.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

using Rows = std::vector<std::vector<QString>>;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The chosen columns of a resource table.
Rows Columns(const QString& fileName, std::initializer_list<std::size_t> columns) {
    Rows rows;
    for (const auto& line : ReferenceTable(fileName)) {
        auto& row = rows.emplace_back();
        for (const std::size_t col : columns)
            row.push_back(col < line.size() ? FromUtf8(line[col]) : QString());
    }
    return rows;
}

}  // namespace

int TFormEdIzm::CurrentTableNumber() const {
    return fendra::TableNumberOfText(fcTreeCombo1->currentText().toStdString());
}

void TFormEdIzm::ShowCurrentTable() {
    BitBtnRefresh->hide();
    BitBtnRefresh->setEnabled(false);
    switch (const int table = CurrentTableNumber()) {
    case 0: FillConstants(); break;
    case 1:
    case 2:
    case 3: FillWaterGasPipes(table); break;
    case 4: FillWeldedPipes(); break;
    case 5: FillDuctSizes(); break;
    case fendra::kCircularDuctTable: ComputeCircularDucts(); break;
    case fendra::kRectangularDuctTable: ComputeRectangularDucts(); break;
    default: return;
    }
}

void TFormEdIzm::LayOutGrid(int table) {
    const fendra::TableLayout& layout = fendra::LayoutOfTable(table);
    StrGridConst->setFixedCols(0);
    StrGridConst->setGridSize(layout.colCount, layout.rowCount);
    StrGridConst->setFixedCols(layout.fixedCols);
    if (layout.scrollBars != fendra::ScrollBars::Unchanged)
        StrGridConst->setHorizontalScrollBarPolicy(layout.scrollBars == fendra::ScrollBars::Both
                                                       ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
    const auto widths = layout.widths();
    for (std::size_t col = 0; col < widths.size(); ++col)
        StrGridConst->setColWidth(static_cast<int>(col), widths[col]);
    const auto headers = layout.headerTexts();
    for (std::size_t col = 0; col < headers.size(); ++col)
        StrGridConst->setCell(static_cast<int>(col), 0, FromView(headers[col]));
    EditTitle->setText(FromView(layout.title));
    EditTitle->setCursorPosition(0);
    tableCaption_ = FromView(layout.tabCaption);
    ShowTableCaption();
}

// The tables' tab takes what the other tabs leave of the tab bar; a caption longer than that is
// cut there and read whole in the tab's tool tip, so the other tabs always show their names.
void TFormEdIzm::ShowTableCaption() {
    if (tableCaption_.isEmpty())
        return;
    // Uncut tabs are as wide as their text and the style's padding around it.
    const QTabBar* bar = PageConEdIzm->tabBar();
    int others = 0;
    for (int tab = 0; tab < bar->count(); ++tab)
        if (tab != 5)
            others += bar->tabRect(tab).width();
    const QFontMetrics metrics = bar->fontMetrics();
    const int padding = bar->tabRect(0).width() - metrics.horizontalAdvance(bar->tabText(0));
    const int room = PageConEdIzm->width() - others - padding - 4;
    PageConEdIzm->setTabText(5, metrics.elidedText(tableCaption_, Qt::ElideRight, std::max(room, 0)));
    PageConEdIzm->setTabToolTip(5, tableCaption_);
}

void TFormEdIzm::FillFixedTable(int table, const Rows& rows) {
    if (FullLayout)
        LayOutGrid(table);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t col = 0; col < rows[row].size(); ++col)
            StrGridConst->setCell(static_cast<int>(col), static_cast<int>(row) + 1, rows[row][col]);
}

void TFormEdIzm::FillConstants() {
    FillFixedTable(0, Columns(QStringLiteral("constants.tsv"), {0, 1, 2, 3}));
}

void TFormEdIzm::FillWaterGasPipes(int kind) {
    // Bore and outer diameter are shared; wall, inner diameter and mass follow per kind.
    const std::size_t first = 2 + 3 * static_cast<std::size_t>(kind - 1);
    FillFixedTable(kind, Columns(QStringLiteral("water_gas_pipes.tsv"),
                                 {0, 1, first, first + 1, first + 2}));
}

void TFormEdIzm::FillWeldedPipes() {
    FillFixedTable(4, Columns(QStringLiteral("welded_pipes.tsv"), {0, 1, 2, 3, 4}));
}

void TFormEdIzm::FillDuctSizes() {
    FillFixedTable(5, Columns(QStringLiteral("duct_sizes.tsv"), {0, 1, 2, 3, 4}));
}

void TFormEdIzm::ComputeCircularDucts() {
    ComputeDucts(fendra::DuctShape::Circular, fendra::kCircularDuctTable);
}

void TFormEdIzm::ComputeRectangularDucts() {
    ComputeDucts(fendra::DuctShape::Rectangular, fendra::kRectangularDuctTable);
}

void TFormEdIzm::ComputeDucts(fendra::DuctShape shape, int table) {
    constexpr int kFirstFigureCol = 4;
    constexpr int kFirstFlowCol = 9;
    const fendra::TableLayout& layout = fendra::LayoutOfTable(table);
    const int dataRows = layout.rowCount - 1;
    if (FullLayout) {
        LayOutGrid(table);
        const Rows defaults = Columns(shape == fendra::DuctShape::Circular
                                          ? QStringLiteral("circular_ducts.tsv")
                                          : QStringLiteral("rectangular_ducts.tsv"),
                                      {0, 1});
        for (int row = 1; row <= dataRows; ++row) {
            StrGridConst->setCell(0, row, QStringLiteral("%1.").arg(row));
            if (static_cast<std::size_t>(row) <= defaults.size()) {
                StrGridConst->setCell(1, row, defaults[row - 1][0]);
                StrGridConst->setCell(2, row, defaults[row - 1][1]);
            }
            StrGridConst->setCell(3, row, QStringLiteral("40"));
        }
    }
    StrGridConst->setGridSize(kFirstFlowCol, layout.rowCount);
    GProcess->setRange(0, dataRows);
    GProcess->setValue(0);
    fcTreeCombo1->hide();
    GProcess->show();
    const auto& velocities = fendra::AirVelocities();
    for (int row = 1; row <= dataRows; ++row) {
        GProcess->setValue(row);
        if (row == 1) {
            StrGridConst->setGridSize(kFirstFlowCol + static_cast<int>(velocities.size()),
                                      layout.rowCount);
            for (std::size_t v = 0; v < velocities.size(); ++v)
                StrGridConst->setCell(kFirstFlowCol + static_cast<int>(v), 0,
                                      FromUtf8(fendra::VelocityHeader(velocities[v])));
        }
        const fendra::DuctRowFigures result = fendra::EvaluateDuctRow(
            shape, {StrGridConst->cell(1, row).toStdString(),
                    StrGridConst->cell(2, row).toStdString(),
                    StrGridConst->cell(3, row).toStdString()});
        if (result.figures)
            for (std::size_t i = 0; i < result.figures->size(); ++i)
                StrGridConst->setCell(kFirstFigureCol + static_cast<int>(i), row,
                                      FromUtf8((*result.figures)[i]));
        for (std::size_t v = 0; v < result.flows.size(); ++v)
            StrGridConst->setCell(kFirstFlowCol + static_cast<int>(v), row,
                                  FromUtf8(result.flows[v]));
    }
    GProcess->hide();
    fcTreeCombo1->show();
    BitBtnRefresh->setEnabled(true);
}
