// The list window's print commands: print, print preview and save as PDF of the list.

#include "lists/list_window.h"
#include "reports/list_reports.h"
#include "reports/report_commands.h"
#include "ui/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace qel::lists {

bool TFormVirStrings::refuseEmptyReport() {
    if (!list_.isEmpty()) return false;
    prompts_.message(this, ui::MessageKind::Warning, QStringLiteral("Список пуст..."));
    return true;
}

reports::ReportDocument TFormVirStrings::report() const {
    return reports::ListReport(list_, listFile_.toStdString(), reports::TodayText());
}

void TFormVirStrings::printList() {
    if (!refuseEmptyReport()) reports::PrintReport(this, report());
}

void TFormVirStrings::previewList() {
    if (!refuseEmptyReport()) reports::PreviewReport(this, report());
}

QString TFormVirStrings::saveListPdf() {
    if (refuseEmptyReport()) return {};
    const QFileInfo file(listFile_);
    const QString name = listFile_.isEmpty() ? QStringLiteral("Список.pdf")
                                             : file.completeBaseName() + QStringLiteral(".pdf");
    return reports::SaveReportPdf(this, prompts_, report(),
                                  listFile_.isEmpty() ? QDir::currentPath() : file.absolutePath(),
                                  name);
}

}  // namespace qel::lists
