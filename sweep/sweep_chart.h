#pragma once
// The chart of a sweep: the result against the varied input, one line per series, failed
// points left out of the lines and marked on the input axis.

#include <QChartView>
#include <QStringList>

#include "sweep/parameter_sweep.h"

namespace qel::sweep {

class SweepChartView : public QChartView {
    Q_OBJECT
public:
    explicit SweepChartView(QWidget* parent = nullptr);

    // `seriesNames` names each series in the legend (empty when there is one series).
    void showSweep(const std::vector<SweepSeries>& series, const QStringList& seriesNames,
                   const QString& inputTitle, const QString& resultTitle, RangeScale scale);

    // The chart as a picture file: PNG, or SVG when the name ends with ".svg".
    bool saveImage(const QString& path);
};

}  // namespace qel::sweep
