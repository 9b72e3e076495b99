// Saves pictures of the dialogs for a look at their layout: run under a real X server (Xvfb),
//   dialog_screenshots <folder>
// It writes one PNG per window; nothing is checked.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dialogs/about_window.h"
#include "app/dialogs/functions_window.h"
#include "app/dialogs/inc_func_dialog.h"
#include "app/dialogs/micro_calc_edit.h"
#include "app/dialogs/micro_calc_options_dialog.h"
#include "app/dialogs/window_placement.h"
#include "ui/prompts.h"

namespace {

void save(QWidget* window, const QString& folder, const QString& name) {
    window->show();
    QApplication::processEvents();
    QTimer wait;
    wait.start(200);
    while (wait.remainingTime() > 0) QApplication::processEvents();
    window->grab().save(QDir(folder).filePath(name + ".png"));
}

void saveInsertion(TFormIncFunc& dialog, int code, const QStringList& values, const QString& folder,
                   const QString& name) {
    dialog.prepare(code, QString::fromStdString(qel::dialogTitle(code)),
                   *qel::formulaFor(code, {}));
    for (int k = 0; k < values.size(); ++k)
        dialog.findChild<QComboBox*>(QString("CombDat%1").arg(k + 1))->setEditText(values[k]);
    if (!values.isEmpty()) dialog.bBtnRezClick();
    save(&dialog, folder, name);
    dialog.hide();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : ".";
    qel::ui::DialogPrompts prompts;

    TFormIncFunc insertion(prompts);
    saveInsertion(insertion, 1001, {"20"}, folder, "insert-1-input");
    saveInsertion(insertion, 1006, {"1200", "250"}, folder, "insert-2-inputs");
    saveInsertion(insertion, 8012, {"9500", "4", "88", "1", "665", "100"}, folder,
                  "insert-6-inputs");
    saveInsertion(insertion, 5001, {"62 55 40"}, folder, "insert-no-template");

    TFormFunc functions;
    save(&functions, folder, "functions-list");
    TFormAbout about({"1.7.0.24", "24.08.2007", qel::dialogs::desktopArea()});
    about.timer1Timer();
    save(&about, folder, "about-box");

    MicroCalcEdit designed;
    qel::dialogs::MicroCalcLook look = designed.look();
    look.options = "00101";
    TFormUOptionsMC options(prompts, look, 11);
    save(&options, folder, "micro-calculator-options");
    QComboBox* colors = options.findChild<QComboBox*>("fcColorComboL");
    colors->showPopup();
    QApplication::processEvents();
    const QRect list = colors->view()->window()->frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, list.x(), list.y(), list.width(), list.height())
        .save(QDir(folder).filePath("colour-list.png"));
    colors->hidePopup();

    QWidget host;
    QVBoxLayout* layout = new QVBoxLayout(&host);
    MicroCalcEdit* calc = new MicroCalcEdit(&host);
    calc->setFixedSize(200, 26);
    layout->addWidget(calc);
    layout->addStretch();
    host.resize(260, 300);
    host.move(100, 100);
    save(&host, folder, "micro-calculator-host");
    calc->showPopup();
    calc->pressKey('1');
    calc->pressKey('2');
    calc->pressKey('5');
    save(calc->popup(), folder, "micro-calculator-panel");
    const QRect area = host.frameGeometry().united(calc->popup()->frameGeometry());
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width() + 10, area.height() + 10)
        .save(QDir(folder).filePath("micro-calculator-dropped.png"));
    return 0;
}
