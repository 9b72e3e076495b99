// The entry point of libqelsweep.so: the program loads the module when a sweep is first asked
// for and creates the window through this function.

#include "sweep/sweep_dialog.h"

extern "C" Q_DECL_EXPORT qel::sweep::SweepWindow* CreateSweepWindow(qel::ui::Prompts& prompts,
                                                                    QWidget* parent) {
    return new qel::sweep::TFormSweep(prompts, parent);
}
