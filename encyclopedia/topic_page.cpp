#include "topic_page.h"

#include "encyclopedia/handbook_grid.h"
#include "encyclopedia/topic_content.h"
#include "encyclopedia/topic_layout.h"
#include "encyclopedia/window_font.h"

#include <algorithm>

#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

namespace soleva {
namespace {

// A row is 20 pixels plus the grid line under it; widths likewise get their grid line.
constexpr int kRowHeight = HandbookGrid::kRowHeight;
constexpr int kPanelHeight = 22;
constexpr int kStackGap = 10;
constexpr int kNotesHeight = 200;
const QColor kLime(0, 255, 0);

// The item of a cell, row 0 being the header row; created on first use.
QTableWidgetItem* cellItem(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item =
        row == 0 ? grid->horizontalHeaderItem(column) : grid->item(row - 1, column);
    if (!item) {
        item = new QTableWidgetItem;
        if (row == 0)
            grid->setHorizontalHeaderItem(column, item);
        else
            grid->setItem(row - 1, column, item);
    }
    return item;
}

}  // namespace

TopicPage::TopicPage(QWidget* parent)
    : QScrollArea(parent), content_(new QWidget), notes_(new QTextEdit(content_)) {
    setObjectName(QStringLiteral("ScrollBoxTabls"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setWidget(content_);
    const QFont gridFont = handbookFont(11);
    const QFont panelFont = handbookFont(10);
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        auto* grid = new HandbookGrid(gridFont, content_);
        grid->setObjectName(QStringLiteral("StrGrid%1").arg(i + 1));
        const int gridIndex = static_cast<int>(i);
        connect(grid, &HandbookGrid::cellTyped, this,
                [this, gridIndex](int row, int column, const QString& text) {
                    emit cellEdited(gridIndex, row + 1, column, text);
                });
        grid->hide();
        grids_[i] = grid;

        auto* panel = new QLabel(content_);
        panel->setObjectName(QStringLiteral("PanelTab%1").arg(i + 1));
        panel->setFont(panelFont);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        panel->hide();
        panels_[i] = panel;
    }
    notes_->setObjectName(QStringLiteral("RichEdit1"));
    notes_->setReadOnly(true);
    notes_->setFont(gridFont);
    notes_->hide();
}

void TopicPage::layOut(int topic) {
    layout_ = &topicLayout(topic);
    const bool panelsAreCaptions =
        layout_->kind == LayoutKind::Stacked || layout_->kind == LayoutKind::SideBySide;
    for (int i = 0; i < kMaxGrids; ++i) {
        HandbookGrid* grid = grids_[static_cast<std::size_t>(i)];
        QLabel* panel = panels_[static_cast<std::size_t>(i)];
        const GridLayout& shape = layout_->grids[static_cast<std::size_t>(i)];
        const bool used = i < layout_->gridCount;
        grid->setVisible(used);
        if (used) {
            grid->setColumnCount(shape.columns);
            grid->setRowCount(shape.rows - 1);
            for (int column = 0; column < shape.columns; ++column)
                grid->setColumnWidth(column, shape.widths[static_cast<std::size_t>(column)] + 1);
            grid->setFixedColumns(shape.fixedColumns);
        }
        const char* footnote = i < 2 ? layout_->footnotes[static_cast<std::size_t>(i)] : nullptr;
        const QString panelText = panelsAreCaptions && used ? QString::fromUtf8(shape.caption)
                                  : footnote                ? QString::fromUtf8(footnote)
                                                            : QString();
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Window,
                         panelsAreCaptions ? kLime : palette().color(QPalette::Window));
        panel->setPalette(colours);
        panel->setAlignment(panelsAreCaptions ? Qt::AlignCenter
                                              : (Qt::AlignLeft | Qt::AlignVCenter));
        panel->setText(panelText);
        panel->setVisible(!panelText.isEmpty());
    }
    notes_->setVisible(layout_->kind == LayoutKind::Notes);
    placeWidgets();
    rewind();
}

void TopicPage::writeCells(int topic) {
    const TopicLayout& shape = topicLayout(topic);
    for (int i = 0; i < shape.gridCount; ++i) {
        HandbookGrid* grid = grids_[static_cast<std::size_t>(i)];
        const int fixed = shape.grids[static_cast<std::size_t>(i)].fixedColumns;
        const TableText table = topicTable(topic, i + 1);
        for (int row = 0; row <= grid->rowCount(); ++row) {
            const QStringList cells = row < table.size() ? table[row] : QStringList();
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QString text = column < cells.size() ? cells[column] : QString();
                QTableWidgetItem* item = cellItem(grid, row, column);
                if (row > 0) {
                    const bool isFixed = column < fixed;
                    item->setFlags(
                        isFixed ? Qt::ItemIsEnabled
                                : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
                    item->setBackground(isFixed ? palette().brush(QPalette::Window) : QBrush());
                }
                item->setText(text);
                item->setToolTip(text);
            }
        }
        grid->fitColumnsToHeaders();
    }
    if (shape.kind == LayoutKind::Notes) {
        notes_->clear();
        notes_->setPlainText(topicNotes().join(QChar('\n')));
    }
}

void TopicPage::rewind() {
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        HandbookGrid* grid = grids_[i];
        if (grid->rowCount() == 0) continue;
        const int fixed = layout_ ? layout_->grids[i].fixedColumns : 0;
        grid->setCurrentCell(0, fixed < grid->columnCount() ? fixed : 0);
        grid->scrollToTop();
        grid->horizontalScrollBar()->setValue(0);
    }
    verticalScrollBar()->setValue(0);
}

void TopicPage::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    placeWidgets();
}

void TopicPage::placeWidgets() {
    if (!layout_) return;
    const int pageWidth = viewport()->width();
    const int pageHeight = viewport()->height();
    int bottom = pageHeight;
    switch (layout_->kind) {
    case LayoutKind::Single: {
        const int height = layout_->grids[0].height ? layout_->grids[0].height : pageHeight;
        grids_[0]->setGeometry(0, 0, pageWidth, height);
        bottom = height;
        break;
    }
    case LayoutKind::Stacked: bottom = placeGridsUnderPanels(false); break;
    case LayoutKind::SideBySide: bottom = placeGridsUnderPanels(true); break;
    case LayoutKind::Footnotes:
        bottom = std::max(pageHeight, placeGridWithFootnotes(pageHeight));
        break;
    case LayoutKind::Notes: {
        const GridLayout& shape = layout_->grids[0];
        grids_[0]->setGeometry(0, 0, grownWidth(shape.width), shape.height);
        notes_->setGeometry(0, shape.height, grownWidth(shape.width), kNotesHeight);
        bottom = shape.height + kNotesHeight + kStackGap;
        break;
    }
    }
    content_->resize(pageWidth, bottom);
}

int TopicPage::grownWidth(int designedWidth) const {
    // The window's smallest size is the one the layouts were drawn for.
    const QWidget* frame = window();
    return designedWidth + std::max(0, frame->width() - frame->minimumWidth());
}

// Panels stand 1 pixel from the top, each grid 1 pixel under its panel; stacked grids follow
// 10 pixels apart, side-by-side grids share the top. Gives the bottom of the page.
int TopicPage::placeGridsUnderPanels(bool sideBySide) {
    int top = 1;
    int bottom = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(layout_->gridCount); ++i) {
        const GridLayout& shape = layout_->grids[i];
        const int width = sideBySide ? shape.width : grownWidth(shape.width);
        panels_[i]->setGeometry(shape.left, top, width, kPanelHeight);
        grids_[i]->setGeometry(shape.left, top + kPanelHeight + 1, width, shape.height);
        bottom = std::max(bottom, grids_[i]->geometry().bottom() + 1 + kStackGap);
        if (!sideBySide) top = bottom;
    }
    return bottom;
}

// One grid across the page, as high as asked or as its rows, and the footnotes under it.
int TopicPage::placeGridWithFootnotes(int pageHeight) {
    const GridLayout& shape = layout_->grids[0];
    HandbookGrid* grid = grids_[0];
    const int pageWidth = viewport()->width();
    int height = shape.height;
    if (height == 0) {
        const int frame = 2 * grid->frameWidth();
        int columnsWidth = 0;
        for (int column = 0; column < shape.columns; ++column)
            columnsWidth += grid->columnWidth(column);
        const bool scrollsAcross = columnsWidth + frame > pageWidth;
        height = shape.rows * kRowHeight + frame +
                 (scrollsAcross ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
    }
    grid->setGeometry(0, 0, pageWidth, std::min(height, pageHeight));
    int top = grid->geometry().bottom() + 2;
    for (std::size_t i = 0; i < layout_->footnotes.size(); ++i) {
        if (!layout_->footnotes[i]) continue;
        panels_[i]->setGeometry(layout_->footnoteLeft, top, layout_->footnoteWidth, kPanelHeight);
        top += kPanelHeight + 1;
    }
    return top;
}

}  // namespace soleva
