#pragma once
// The width a header section needs to show its text whole: the text and the style's margins on
// both sides. Grids never make a column narrower than this, and the tests measure with it.

#include <QHeaderView>
#include <QStyle>

namespace qel::ui {

inline int headerTextWidth(const QHeaderView* header, const QString& text) {
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

}  // namespace qel::ui
