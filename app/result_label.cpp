#include "app/result_label.h"

#include "engine/formula_catalogue.h"

namespace qel::app {

QString ResultLabel::sentence(const QString& value) const {
    QString text = title.isEmpty() ? value : title + QStringLiteral(" = ") + value;
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

ResultLabel LabelOfResult(int code) {
    // The titles read "Скорость ...,  м/с": the text after the last comma is the unit when it
    // is short and holds no blank-separated words, as units do ("м3/ч", "Вт/(м2 °С)").
    const QString title = QString::fromStdString(DialogTitle(code)).trimmed();
    const qsizetype comma = title.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return {title, {}};
    const QString unit = title.mid(comma + 1).trimmed();
    const bool looksLikeUnit = !unit.isEmpty() && unit.size() <= 16 && unit.count(QLatin1Char(' ')) <= 1;
    if (!looksLikeUnit)
        return {title, {}};
    return {title.left(comma).trimmed(), unit};
}

}  // namespace qel::app
