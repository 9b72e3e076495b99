#pragma once
// The table page of the encyclopedia (the scroll box ScrollBoxTabls): four string grids with
// their caption panels, two footnote panels and the notes memo, laid out for one topic.

#include <QScrollArea>

#include <array>

class QLabel;
class QTextEdit;

namespace soleva {

class HandbookGrid;
struct TopicLayout;

class TopicPage final : public QScrollArea {
    Q_OBJECT
public:
    explicit TopicPage(QWidget* parent = nullptr);

    // Shows the grids, panels and memo the topic needs, hides the rest, and sets their sizes,
    // counts, fixed columns, widths and captions.
    void layOut(int topic);
    // Writes every cell of the topic's grids and, for topic 17, refills the notes memo.
    void writeCells(int topic);
    // Row 1 selected in every grid, page scrolled to the top.
    void rewind();

    HandbookGrid* grid(int index) const { return grids_.at(static_cast<std::size_t>(index)); }

signals:
    // Text typed into a cell of a grid (index 0 to 3); the cell itself is left as it was.
    void cellEdited(int gridIndex, int row, int column, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeWidgets();
    int placeGridsUnderPanels(bool sideBySide);
    // A designed width, grown by as much as the window is wider than its designed (smallest) size.
    int grownWidth(int designedWidth) const;
    int placeGridWithFootnotes(int pageHeight);

    QWidget* content_;
    std::array<HandbookGrid*, 4> grids_{};
    std::array<QLabel*, 4> panels_{};  // caption panels above grids, or footnotes below one
    QTextEdit* notes_;
    const TopicLayout* layout_ = nullptr;
};

}  // namespace soleva
