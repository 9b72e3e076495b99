#pragma once
// Paints a report onto pages: a printer, a print preview or a PDF file. Text stays text, so a
// PDF is searchable and its text can be selected.

#include "reports/report_document.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace qel::reports {

// Called as table rows are painted with the rows done and the rows in all; false cancels.
using ProgressHook = std::function<bool(int done, int total)>;

enum class RenderOutcome { Done, Cancelled, Failed };

// Paints the document onto the device, starting on its current (first) page.
RenderOutcome paintReport(const ReportDocument& document, QPagedPaintDevice& device,
                          const ProgressHook& progress = {});

// Writes the document as an A4 portrait PDF with the program's name and version as its
// creator. The file appears only when it is complete: a cancelled or failed write leaves an
// existing file as it was. On failure `error` says what went wrong.
RenderOutcome writeReportPdf(const ReportDocument& document, const QString& path,
                             const ProgressHook& progress, QString& error);

}  // namespace qel::reports
