// Takes pictures of the main window for a look at its layout: every show mode, mode 1 and 2
// with the micro-calculator, and a selected calculation. Run on demand (under Xvfb):
//   app_screenshots <output folder>
// The current directory is the start folder.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTreeWidget>

#include "app/main_window.h"
#include "app/program.h"
#include "engine/topic_tree.h"

namespace {

void Save(TFormFace& face, const QString& folder, const QString& name) {
    QTest::qWait(150);
    face.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    qel::app::SetUpApplication(application);
    qel::app::Program program;
    TFormFace& face = program.mainWindow();
    if (!QTest::qWaitForWindowExposed(&face))
        return 1;
    for (int mode : {1, 2, 3, 4, 0}) {
        face.setShowMode(mode);
        Save(face, folder, QStringLiteral("mode-%1").arg(mode));
    }
    face.setShowMode(1);
    face.selectTopic(qel::AbsoluteIndexOfCode(1006));
    face.TViewTipDblClick();
    face.setLineText(QStringLiteral("[12000] [500]"));
    face.BBtnVichislClick();
    face.findChild<QTreeWidget*>(QStringLiteral("TViewTip"))->scrollToItem(
        face.findChild<QTreeWidget*>(QStringLiteral("TViewTip"))->currentItem());
    Save(face, folder, QStringLiteral("selected-calculation"));
    face.setShowMicroCalculator(true);
    for (int mode : {1, 2, 3}) {
        face.setShowMode(mode);
        Save(face, folder, QStringLiteral("micro-calculator-mode-%1").arg(mode));
    }
    face.setSettingsChanged(false);
    return 0;
}
