#include "refbook/string_grid.h"

#include "refbook/core/table_catalogue.h"
#include "ui/header_text_width.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

namespace {

// Counts a change made by the program, so the edit signal is kept for the user's edits.
class ProgrammaticChange {
public:
    explicit ProgrammaticChange(int& counter) : counter_(counter) { ++counter_; }
    ~ProgrammaticChange() { --counter_; }
    ProgrammaticChange(const ProgrammaticChange&) = delete;
    ProgrammaticChange& operator=(const ProgrammaticChange&) = delete;

private:
    int& counter_;
};

void styleView(QTableView* view) {
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(fendra::kDefaultRowHeight);
    view->setWordWrap(false);
    QHeaderView* header = view->horizontalHeader();
    header->setDefaultSectionSize(fendra::kDefaultColWidth);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    header->setFixedHeight(fendra::kDefaultRowHeight + 1);
}

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent), fixedView_(new QTableView(this)) {
    styleView(this);
    setHorizontalScrollMode(ScrollPerItem);  // whole columns, as a string grid scrolls
    setSelectionMode(SingleSelection);
    // A table narrower than the window gives the room to its last column.
    horizontalHeader()->setStretchLastSection(true);

    styleView(fixedView_);
    fixedView_->setModel(model());
    fixedView_->setSelectionModel(selectionModel());
    fixedView_->setFocusPolicy(Qt::NoFocus);
    fixedView_->setEditTriggers(NoEditTriggers);
    fixedView_->setFrameStyle(QFrame::NoFrame);
    fixedView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette fixedPalette = fixedView_->palette();
    fixedPalette.setColor(QPalette::Base, fixedPalette.color(QPalette::Button));
    fixedView_->setPalette(fixedPalette);
    fixedView_->hide();

    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixedView_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixedView_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    // A fixed column resized with the mouse widens the margin that holds it.
    connect(fixedView_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int width) {
                if (width > 0 && col < fixedCols_) updateFixedView();
            });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { updateFixedView(); });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (programmaticChanges_ == 0)
            emit cellEdited(item->column(), item->row() + 1, item->text());
    });
    horizontalHeader()->viewport()->installEventFilter(this);
    fixedView_->horizontalHeader()->viewport()->installEventFilter(this);
}

void StringGrid::setGridSize(int cols, int rows) {
    ProgrammaticChange change(programmaticChanges_);
    setColumnCount(cols);
    setRowCount(std::max(rows - 1, 0));
    updateFixedView();
}

QString StringGrid::cell(int col, int row) const {
    const QTableWidgetItem* cellItem = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return cellItem ? cellItem->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text) {
    ProgrammaticChange change(programmaticChanges_);
    if (row == 0) {
        QTableWidgetItem* header = horizontalHeaderItem(col);
        if (!header) setHorizontalHeaderItem(col, header = new QTableWidgetItem);
        header->setText(text);
        header->setToolTip(text);
        setColWidth(col, colWidth(col));
    } else if (QTableWidgetItem* existing = item(row - 1, col)) {
        existing->setText(text);
    } else {
        setItem(row - 1, col, new QTableWidgetItem(text));
    }
}

void StringGrid::setFixedCols(int count) {
    fixedCols_ = count;
    updateFixedView();
}

int StringGrid::colWidth(int col) const {
    // A hidden section reports no width; the view that shows the column knows it.
    return isColumnHidden(col) ? fixedView_->columnWidth(col) : columnWidth(col);
}

void StringGrid::setColWidth(int col, int width) {
    // A column is never narrower than its header text.
    if (const QTableWidgetItem* header = horizontalHeaderItem(col)) {
        width = std::max(width, qel::ui::headerTextWidth(horizontalHeader(), header->text()));
    }
    setColumnWidth(col, width);
    fixedView_->setColumnWidth(col, width);
    updateFixedView();
}

void StringGrid::updateFixedView() {
    // Both views keep every width; each hides the columns the other shows.
    const int shown = std::min(fixedCols_, columnCount());
    int margin = 0;
    for (int col = 0; col < columnCount(); ++col) {
        const bool fixed = col < shown;
        const int width = colWidth(col);
        setColumnHidden(col, fixed);
        fixedView_->setColumnHidden(col, !fixed);
        setColumnWidth(col, width);
        fixedView_->setColumnWidth(col, width);
        if (fixed) margin += width;
    }
    // The row header, otherwise unused, holds the place of the fixed columns; the view that
    // shows them lies over it.
    verticalHeader()->setVisible(shown > 0);
    verticalHeader()->setFixedWidth(margin);
    fixedView_->setVisible(shown > 0);
    fixedView_->raise();
    const QRect cells = viewport()->geometry();
    const int headerHeight = horizontalHeader()->height();
    fixedView_->setGeometry(frameWidth(), cells.top() - headerHeight, margin,
                            cells.height() + headerHeight);
    fixedView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void StringGrid::selectCell(int col, int row) {
    if (row < 1 || row > rowCount() || col < fixedCols_ || col >= columnCount()) return;
    setCurrentCell(row - 1, col);
    pendingTopRow_ = row - 1;
    scrollToPendingRow();
}

void StringGrid::scrollToPendingRow() {
    if (pendingTopRow_ < 0 || viewport()->height() <= 0) return;
    scrollTo(model()->index(pendingTopRow_, fixedCols_), PositionAtTop);
    if (rowAt(0) == pendingTopRow_ ||
        verticalScrollBar()->value() == verticalScrollBar()->maximum())
        pendingTopRow_ = -1;
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint inGrid =
            static_cast<QWidget*>(watched)->mapTo(this, press->position().toPoint());
        emit headerPressed(press->button(), inGrid - QPoint(frameWidth(), frameWidth()));
    }
    return QTableWidget::eventFilter(watched, event);
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    updateFixedView();
    scrollToPendingRow();
}

bool StringGrid::viewportEvent(QEvent* event) {
    // The viewport moves when a scroll bar appears or goes; the fixed columns follow it.
    if (event->type() == QEvent::Resize) updateFixedView();
    return QTableWidget::viewportEvent(event);
}
