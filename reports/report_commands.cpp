#include "reports/report_commands.h"

#include "reports/report_renderer.h"
#include "ui/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QToolBar>

static void initReportResources() { Q_INIT_RESOURCE(reports); }

namespace qel::reports {

namespace {

// Rows below this many paint without a progress dialog.
constexpr int kRowsWorthAProgressDialog = 500;

// A progress dialog with "Отмена" while a long report is painted.
class PaintProgress {
public:
    PaintProgress(QWidget* parent, const ReportDocument& document, const QString& what) {
        if (document.rowCount() < kRowsWorthAProgressDialog) return;
        dialog_ = std::make_unique<QProgressDialog>(what, QStringLiteral("Отмена"), 0,
                                                    document.rowCount(), parent);
        dialog_->setWindowTitle(QStringLiteral("Подготовка документа"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(300);
    }
    ProgressHook hook() {
        if (!dialog_) return {};
        return [this](int done, int) {
            dialog_->setValue(done);
            return !dialog_->wasCanceled();
        };
    }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

void setUpPrinter(QPrinter& printer, const ReportDocument& document) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    printer.setCreator(QString::fromStdString(producerName()));
    printer.setDocName(QString::fromStdString(document.title));
}

}  // namespace

QIcon reportIconFor(ReportIcon icon) {
    initReportResources();
    switch (icon) {
    case ReportIcon::Print: return QIcon(QStringLiteral(":/reports/icons/document-print.png"));
    case ReportIcon::Preview:
        return QIcon(QStringLiteral(":/reports/icons/document-print-preview.png"));
    case ReportIcon::Pdf: return QIcon(QStringLiteral(":/reports/icons/x-office-document.png"));
    }
    return {};
}

void printReport(QWidget* parent, const ReportDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, document);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted) return;
    PaintProgress progress(parent, document, QStringLiteral("Печать..."));
    paintReport(document, printer, progress.hook());
}

void previewReport(QWidget* parent, const ReportDocument& document,
                   const std::function<void()>& savePdf) {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, document);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    if (auto* toolbar = dialog.findChild<QToolBar*>(); toolbar && savePdf) {
        toolbar->addSeparator();
        QAction* pdf = toolbar->addAction(reportIconFor(ReportIcon::Pdf),
                                          QStringLiteral("Сохранить в PDF..."), &dialog, savePdf);
        pdf->setObjectName(QStringLiteral("ActionSavePdf"));
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { paintReport(document, *target); });
    dialog.resize(900, 1000);
    dialog.exec();
}

QString saveReportPdf(QWidget* parent, ui::Prompts& prompts, const ReportDocument& document,
                      const QString& folder, const QString& suggestedName) {
    QString path = prompts.saveFileName(
        parent, QStringLiteral("Сохранение в PDF"), QDir(folder).filePath(suggestedName),
        QStringLiteral("Документы PDF (*.pdf);;Все файлы (*)"), QStringLiteral("pdf"));
    if (path.trimmed().isEmpty()) return {};
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    PaintProgress progress(parent, document, QStringLiteral("Сохранение в PDF..."));
    QString error;
    switch (writeReportPdf(document, path, progress.hook(), error)) {
    case RenderOutcome::Done: return path;
    case RenderOutcome::Cancelled: return {};
    case RenderOutcome::Failed: prompts.message(parent, ui::MessageKind::Error, error); return {};
    }
    return {};
}

}  // namespace qel::reports
