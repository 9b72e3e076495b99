#pragma once
// A string grid as the encyclopedia shows it: rows 20 pixels high plus the grid line, one
// header row, fixed columns that stay in place while the rest scrolls across, and cells that
// accept typing but never keep it.

#include <QTableWidget>

class QTableView;

namespace soleva {

class HandbookGrid final : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 21;

    explicit HandbookGrid(const QFont& font, QWidget* parent = nullptr);

    // The first count columns stay in place; call again after the column count changes.
    void setFixedColumns(int count);
    int fixedColumns() const { return fixedColumns_; }

    // Widens every column whose header text would be cut; the fixed columns follow.
    void fitColumnsToHeaders();

signals:
    // Text typed into the cell at row (0 is the first row under the header) and column.
    void cellTyped(int row, int column, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void placeFixedColumns();
    int fixedWidth() const;

    QTableView* fixedView_;
    int fixedColumns_ = 0;
};

}  // namespace soleva
