#include "refbook/string_grid.h"

#include "refbook/core/table_catalogue.h"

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

void StyleHeader(QHeaderView* header) {
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    header->setFixedHeight(fendra::kDefaultRowHeight + 1);
}

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent), fixedView_(new QTableView(this)) {
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fendra::kDefaultRowHeight);
    horizontalHeader()->setDefaultSectionSize(fendra::kDefaultColWidth);
    StyleHeader(horizontalHeader());
    setHorizontalScrollMode(ScrollPerPixel);
    setSelectionMode(SingleSelection);
    setWordWrap(false);

    fixedView_->setModel(model());
    fixedView_->setSelectionModel(selectionModel());
    fixedView_->setFocusPolicy(Qt::NoFocus);
    fixedView_->setEditTriggers(NoEditTriggers);
    fixedView_->verticalHeader()->hide();
    fixedView_->verticalHeader()->setMinimumSectionSize(1);
    fixedView_->verticalHeader()->setDefaultSectionSize(fendra::kDefaultRowHeight);
    StyleHeader(fixedView_->horizontalHeader());
    fixedView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedView_->setVerticalScrollMode(verticalScrollMode());
    fixedView_->setWordWrap(false);
    QPalette fixedPalette = fixedView_->palette();
    fixedPalette.setColor(QPalette::Base, fixedPalette.color(QPalette::Button));
    fixedView_->setPalette(fixedPalette);
    viewport()->stackUnder(fixedView_);
    fixedView_->hide();

    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixedView_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixedView_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int width) {
                fixedView_->setColumnWidth(col, width);
                updateFixedView();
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
    const QTableWidgetItem* cellItem =
        row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return cellItem ? cellItem->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text) {
    ProgrammaticChange change(programmaticChanges_);
    if (row == 0) {
        if (QTableWidgetItem* header = horizontalHeaderItem(col))
            header->setText(text);
        else
            setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    if (QTableWidgetItem* existing = item(row - 1, col)) {
        existing->setText(text);
        return;
    }
    auto* created = new QTableWidgetItem(text);
    if (col < fixedCols_)
        created->setFlags(created->flags() & ~Qt::ItemIsEditable);
    setItem(row - 1, col, created);
}

void StringGrid::setEditableByColumn(int col) {
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem* cellItem = item(row, col)) {
            const Qt::ItemFlags flags = cellItem->flags();
            cellItem->setFlags(col < fixedCols_ ? flags & ~Qt::ItemIsEditable
                                                : flags | Qt::ItemIsEditable);
        }
    }
}

void StringGrid::setFixedCols(int count) {
    ProgrammaticChange change(programmaticChanges_);
    const int before = fixedCols_;
    fixedCols_ = count;
    for (int col = std::min(before, count); col < std::max(before, count); ++col)
        setEditableByColumn(col);
    updateFixedView();
}

int StringGrid::cellsLeft() const {
    return viewport()->geometry().left();
}

void StringGrid::updateFixedView() {
    const int shown = std::min(fixedCols_, columnCount());
    fixedView_->setVisible(shown > 0);
    if (shown == 0)
        return;
    int width = 0;
    for (int col = 0; col < columnCount(); ++col) {
        fixedView_->setColumnHidden(col, col >= shown);
        fixedView_->setColumnWidth(col, columnWidth(col));
        if (col < shown)
            width += columnWidth(col);
    }
    const QRect cells = viewport()->geometry();
    fixedView_->setGeometry(cells.left() - fixedView_->frameWidth(),
                            cells.top() - horizontalHeader()->height() - fixedView_->frameWidth(),
                            width + 2 * fixedView_->frameWidth(),
                            cells.height() + horizontalHeader()->height() +
                                2 * fixedView_->frameWidth());
    fixedView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void StringGrid::selectCell(int col, int row) {
    if (row < 1 || row > rowCount() || col < 0 || col >= columnCount())
        return;
    setCurrentCell(row - 1, col);
    pendingTopRow_ = row - 1;
    scrollToPendingRow();
}

void StringGrid::scrollToPendingRow() {
    if (pendingTopRow_ < 0 || viewport()->height() <= 0)
        return;
    scrollTo(model()->index(pendingTopRow_, 0), PositionAtTop);
    if (rowAt(0) == pendingTopRow_ || verticalScrollBar()->value() == verticalScrollBar()->maximum())
        pendingTopRow_ = -1;
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint inGrid = static_cast<QWidget*>(watched)->mapTo(this, press->position().toPoint());
        emit headerPressed(press->button(), inGrid - QPoint(cellsLeft(), frameWidth()));
    }
    return QTableWidget::eventFilter(watched, event);
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    updateFixedView();
    scrollToPendingRow();
}

bool StringGrid::viewportEvent(QEvent* event) {
    // The viewport moves when a scroll bar appears or goes; the overlay follows it.
    if (event->type() == QEvent::Resize)
        updateFixedView();
    return QTableWidget::viewportEvent(event);
}
