#include "refbook/reference_data.h"

#include <QFile>
#include <QHash>

static void loadFendraResources() {
    // The resources sit in a static library, so they are registered by hand.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(fendra_data);
        return true;
    }();
    Q_UNUSED(loaded);
}

const std::vector<fendra::TsvRow>& referenceTable(const QString& fileName) {
    loadFendraResources();
    static QHash<QString, std::vector<fendra::TsvRow>> tables;
    auto found = tables.find(fileName);
    if (found == tables.end()) {
        QFile file(QStringLiteral(":/fendra/") + fileName);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        found = tables.insert(fileName, fendra::parseTsv(std::string_view(
                                            bytes.constData(), static_cast<size_t>(bytes.size()))));
    }
    return *found;
}
