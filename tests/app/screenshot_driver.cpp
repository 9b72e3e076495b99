// Takes pictures of the main window for a look at its layout: every show mode, mode 1 and 2
// with the micro-calculator, a selected calculation, and, from the screen (window frame and
// all), the designed size, a labelled ready result, the window maximised and a picture at full
// size. Run on demand under a window manager:
//   app_screenshots <output folder>
// The current directory is the start folder.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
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

// The window with its frame, as the screen shows it.
void SaveFromScreen(const QWidget& window, const QString& folder, const QString& name) {
    QTest::qWait(400);
    QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry();
    screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

void ShowCalculated(TFormFace& face, int code, const QString& line) {
    face.selectTopic(qel::AbsoluteIndexOfCode(code));
    face.TViewTipDblClick();
    face.setLineText(line);
    face.BBtnVichislClick();
    auto* tree = face.findChild<QTreeWidget*>(QStringLiteral("TViewTip"));
    tree->scrollToItem(tree->currentItem());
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
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!scale.isEmpty() && scale != QStringLiteral("1")) {
        ShowCalculated(face, 1, QStringLiteral("[10] [50]"));
        SaveFromScreen(face, folder, QStringLiteral("main-window-scale-%1").arg(scale));
        face.setSettingsChanged(false);
        return 0;
    }
    SaveFromScreen(face, folder, QStringLiteral("main-window-designed"));
    for (int mode : {1, 2, 3, 4, 0}) {
        face.setShowMode(mode);
        Save(face, folder, QStringLiteral("mode-%1").arg(mode));
    }
    face.setShowMode(1);
    ShowCalculated(face, 1006, QStringLiteral("[12000] [500]"));
    Save(face, folder, QStringLiteral("selected-calculation"));
    ShowCalculated(face, 1, QStringLiteral("[10] [50]"));
    SaveFromScreen(face, folder, QStringLiteral("main-window-labelled-result"));
    face.showMaximized();
    QTest::qWait(600);
    SaveFromScreen(face, folder, QStringLiteral("main-window-maximised"));
    face.showNormal();
    QTest::qWait(300);
    if (QAction* fullSize = face.findChild<QAction*>(QStringLiteral("PMFullSizePicture"))) {
        fullSize->trigger();
        if (QWidget* picture = face.findChild<QWidget*>(QStringLiteral("FullSizePicture"))) {
            if (!QTest::qWaitForWindowExposed(picture))
                return 1;
            SaveFromScreen(*picture, folder, QStringLiteral("picture-full-size"));
            picture->close();
        }
    }
    face.setShowMicroCalculator(true);
    for (int mode : {1, 2, 3}) {
        face.setShowMode(mode);
        Save(face, folder, QStringLiteral("micro-calculator-mode-%1").arg(mode));
    }
    face.setSettingsChanged(false);
    return 0;
}
