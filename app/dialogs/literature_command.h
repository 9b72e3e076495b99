#pragma once
// The command "Литература...": shows the literature references of a calculation code from the
// file "Qel.lit" in the start folder.

#include <QString>

class QWidget;

namespace qel::ui {
class Prompts;
}

namespace qel::dialogs {

// Nothing happens when the file is missing or holds no list for the code; a file that is not
// a literature file gives an error box; otherwise the references show in an information box.
void showLiteratureReferences(QWidget* parent, ui::Prompts& prompts, const QString& startFolder,
                              int code);

}  // namespace qel::dialogs
