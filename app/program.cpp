#include "app/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/dialogs/inc_func_dialog.h"
#include "app/dialogs/literature_command.h"
#include "app/main_window.h"
#include "lists/memory_model.h"
#include "lists/memory_window.h"
#include "ui/prompts.h"

namespace qel::app {

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("qel"));
    QApplication::setApplicationDisplayName(QStringLiteral("КЕЛ (calculator)"));
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

// Declared in the order of creation; destroyed the other way round, the main window last.
struct Program::Windows {
    ui::DialogPrompts prompts;
    lists::MemoryModel memory;
    TFormFace face{prompts, memory};
    lists::TFormMem memoryWindow{memory, prompts, &face};
    TFormIncFunc formulaDialog{prompts, &face};
};

Program::Program() : windows_(std::make_unique<Windows>()) {
    Windows& w = *windows_;
    TFormFace& face = w.face;
    using C = MainCommand;

    w.memoryWindow.setInputLine({[&face] { return face.lineText(); },
                                 [&face](const QString& text) { face.setLineText(text); },
                                 [&face] { return face.insertionPoint(); }});
    w.memoryWindow.setHistoryRebuilder([&face](const QStringList& expressions) {
        face.clearHistory();
        for (const QString& expression : expressions)
            face.appendHistory(expression);
    });
    face.setCommandHandler(C::Memory, [&face, &w] {
        w.memoryWindow.placeForMainWindow(face.frameGeometry(), face.showMode(),
                                          face.inputLineTop());
        w.memoryWindow.exec();
    });

    w.formulaDialog.setContextProvider([&face] { return face.evaluationContext(); });
    w.formulaDialog.setRecentCalculationRecorder(
        [&face](const QString& text) { face.RecordRecentCalculation(text); });
    const auto literature = [&face, &w] {
        dialogs::ShowLiteratureReferences(&face, w.prompts, face.startFolder(),
                                          face.calculationCode());
    };
    w.formulaDialog.setLiteratureHandler(literature);
    face.setCommandHandler(C::Literature, literature);
    face.setCommandHandler(C::InsertFormula, [&face, &w] {
        if (const auto text = w.formulaDialog.run(face.calculationCode(), {},
                                                  face.timeAdditionMode()))
            face.setLineText(*text);
    });
}

Program::~Program() = default;

TFormFace& Program::mainWindow() {
    return windows_->face;
}

}  // namespace qel::app
