#pragma once
// Texts of the small windows, kept as UTF-8 files compiled in as resources.

#include <QString>
#include <QStringList>

namespace qel::dialogs {

// The lines of a resource text (":/dialogs/<name>"), without the final empty line.
QStringList resourceLines(const QString& name);

}  // namespace qel::dialogs
