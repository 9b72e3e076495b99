#include "app/dialogs/resource_text.h"

#include <QFile>

namespace qel::dialogs {

QStringList resourceLines(const QString& name) {
    QFile file(":/dialogs/" + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace qel::dialogs
