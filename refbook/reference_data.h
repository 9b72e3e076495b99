#pragma once
// The reference tables compiled into the library, read from its resources.

#include "refbook/core/tsv_table.h"

#include <QString>
#include <vector>

// The rows of the resource table with the given file name, such as "constants.tsv".
const std::vector<fendra::TsvRow>& referenceTable(const QString& fileName);

inline QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
