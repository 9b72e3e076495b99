#include "topic_content.h"

#include <QFile>

// Resources of a static library have to be registered by hand before their first use.
static void registerEncyclopediaResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(encyclopedia);
        return true;
    }();
    (void)registered;
}

namespace soleva {
namespace {

QString resourceText(const QString& name) {
    registerEncyclopediaResources();
    QFile file(QStringLiteral(":/soleva/data/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList lines(const QString& text) {
    QStringList result;
    for (const QStringList& row : parseTable(text)) result.append(row.join(QChar('\t')));
    return result;
}

}  // namespace

TableText parseTable(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (normalised.endsWith(QChar('\n'))) normalised.chop(1);
    TableText rows;
    if (normalised.isEmpty()) return rows;
    for (const QString& line : normalised.split(QChar('\n'))) rows.append(line.split(QChar('\t')));
    return rows;
}

TableText topicTable(int topic, int grid) {
    return parseTable(
        resourceText(QStringLiteral("t%1_%2.tsv").arg(topic, 2, 10, QChar('0')).arg(grid)));
}

QStringList topicNotes() { return lines(resourceText(QStringLiteral("t17_notes.txt"))); }

QStringList literatureLines() { return lines(resourceText(QStringLiteral("literature.txt"))); }

}  // namespace soleva
