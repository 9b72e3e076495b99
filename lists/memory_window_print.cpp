// The memory window's print commands: print and save as PDF of the memory rows.

#include "lists/memory_window.h"
#include "reports/list_reports.h"
#include "reports/report_commands.h"
#include "ui/prompts.h"

#include <QDir>

namespace qel::lists {

bool TFormMem::refuseEmptyReport() {
    if (model_.rowCount() > 1 || !model_.row(1).isBlank()) return false;
    prompts_.message(this, ui::MessageKind::Warning,
                     QStringLiteral("Память калькулятора пуста..."));
    return true;
}

void TFormMem::printMemory() {
    if (!refuseEmptyReport())
        reports::printReport(this, reports::memoryReport(model_, reports::todayText()));
}

QString TFormMem::saveMemoryPdf() {
    if (refuseEmptyReport()) return {};
    return reports::saveReportPdf(this, prompts_,
                                  reports::memoryReport(model_, reports::todayText()),
                                  QDir::currentPath(), QStringLiteral("Память.pdf"));
}

}  // namespace qel::lists
