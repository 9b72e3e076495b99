#include "handbook_grid.h"

#include "ui/header_text_width.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

namespace soleva {
namespace {

// Lets the user type into a cell but never stores the text: every keystroke is reported and
// the editor is put back to the cell's text.
class RevertingDelegate final : public QStyledItemDelegate {
public:
    using Report = std::function<void(int row, int column, const QString& text)>;
    RevertingDelegate(Report report, QObject* parent)
        : QStyledItemDelegate(parent), report_(std::move(report)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const QPersistentModelIndex cell(index);
            connect(line, &QLineEdit::textEdited, line, [this, line, cell](const QString& text) {
                report_(cell.row(), cell.column(), text);
                line->setText(cell.data().toString());
            });
        }
        return editor;
    }
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    Report report_;
};

void shapeHeaders(QTableView* view, const QFont& font) {
    view->setFont(font);
    view->horizontalHeader()->setFont(font);
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(HandbookGrid::kRowHeight);
    view->verticalHeader()->setDefaultSectionSize(HandbookGrid::kRowHeight);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setFixedHeight(HandbookGrid::kRowHeight);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setMinimumSectionSize(4);
    view->setWordWrap(false);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

}  // namespace

HandbookGrid::HandbookGrid(const QFont& font, QWidget* parent)
    : QTableWidget(parent), fixedView_(new QTableView(this)) {
    shapeHeaders(this, font);
    setHorizontalScrollMode(ScrollPerPixel);
    setSelectionMode(SingleSelection);
    // A table narrower than its grid gives the room to its last column.
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setItemDelegate(new RevertingDelegate(
        [this](int row, int column, const QString& text) { emit cellTyped(row, column, text); },
        this));

    // The fixed columns are a second view of the same cells laid over the left edge.
    shapeHeaders(fixedView_, font);
    fixedView_->setModel(model());
    fixedView_->setSelectionModel(selectionModel());
    fixedView_->setFocusPolicy(Qt::NoFocus);
    fixedView_->setEditTriggers(NoEditTriggers);
    fixedView_->setFrameShape(QFrame::NoFrame);
    fixedView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixedView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->stackUnder(fixedView_);
    fixedView_->hide();

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column < fixedColumns_) {
                    fixedView_->setColumnWidth(column, size);
                    placeFixedColumns();
                }
            });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixedView_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(fixedView_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
}

void HandbookGrid::setFixedColumns(int count) {
    fixedColumns_ = count;
    for (int column = 0; column < columnCount(); ++column) {
        fixedView_->setColumnHidden(column, column >= count);
        if (column < count) fixedView_->setColumnWidth(column, columnWidth(column));
    }
    fixedView_->setVisible(count > 0);
    placeFixedColumns();
}

void HandbookGrid::fitColumnsToHeaders() {
    for (int column = 0; column < columnCount(); ++column)
        if (const QTableWidgetItem* header = horizontalHeaderItem(column))
            if (const int needed = qel::ui::headerTextWidth(horizontalHeader(), header->text());
                columnWidth(column) < needed)
                setColumnWidth(column, needed);
}

int HandbookGrid::fixedWidth() const {
    int width = 0;
    for (int column = 0; column < fixedColumns_ && column < columnCount(); ++column)
        width += columnWidth(column);
    return width;
}

void HandbookGrid::placeFixedColumns() {
    fixedView_->setGeometry(frameWidth(), frameWidth(), fixedWidth(),
                            viewport()->height() + horizontalHeader()->height());
    fixedView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void HandbookGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placeFixedColumns();
}

// A cell brought into view must not end up under the fixed columns.
void HandbookGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    if (index.column() < fixedColumns_) return;
    const int hidden = columnViewportPosition(index.column()) - fixedWidth();
    if (hidden < 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + hidden);
}

}  // namespace soleva
