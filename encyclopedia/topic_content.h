#pragma once
// The texts of the topics, compiled into the library as UTF-8 tables (one per grid) and read
// from its resources. Row 0 of a table is the grid's header row.

#include <QList>
#include <QString>
#include <QStringList>

namespace soleva {

using TableText = QList<QStringList>;

// The cells of grid 1 to 4 of topic 1 to 20, row by row; empty when the topic has no such grid.
TableText topicTable(int topic, int grid);

// The lines of the notes under the table of topic 17.
QStringList topicNotes();

// The lines of the literature list.
QStringList literatureLines();

// Splits tab-separated text into rows of cells; CR LF and LF both end a row, and a final line
// break adds no row.
TableText parseTable(const QString& text);

}  // namespace soleva
