#pragma once
// A string grid addressed as the reference window's tables are written: cell (col, row) with
// the header as row 0 and data from row 1. The first fixedCols() columns stay in view while the
// grid scrolls sideways and cannot be edited: the grid hides them and a second view of the
// same model shows them in their place on the left.

#include <QTableWidget>

class QTableView;

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    // Counts include the header row, as the tables give them.
    void setGridSize(int cols, int rows);
    int gridCols() const { return columnCount(); }
    int gridRows() const { return rowCount() + 1; }

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int count);

    // Selects the cell and scrolls so that its row is the top visible row.
    void selectCell(int col, int row);

    // Column widths, whether the column is fixed or not.
    int colWidth(int col) const;
    void setColWidth(int col, int width);

signals:
    // A cell changed through the user's editing (never through setCell).
    void cellEdited(int col, int row, const QString& text);
    // A mouse press on the header row, at a position in the grid's coordinates.
    void headerPressed(Qt::MouseButton button, QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void updateFixedView();
    void scrollToPendingRow();

    QTableView* fixedView_;
    int fixedCols_ = 0;
    int programmaticChanges_ = 0;
    int pendingTopRow_ = -1;  // a row to scroll to the top once the grid has its size
};
