#pragma once
// Every message box and file dialog of the program goes through this interface, so that the
// windows say what they ask and tests answer as a scripted user. Windows receive a Prompts&
// when they are created; nothing here is global.

#include <QMessageBox>
#include <QString>

class QWidget;
class QFont;
class QColor;

namespace qel::ui {

enum class MessageKind { Error, Warning, Information, Confirmation };

using Button = QMessageBox::StandardButton;
using Buttons = QMessageBox::StandardButtons;

class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box of the stated kind with the stated buttons; gives the button pressed.
    // A "\r" inside the text is a line break.
    virtual Button message(QWidget* parent, MessageKind kind, const QString& text,
                           Buttons buttons = QMessageBox::Ok,
                           Button defaultButton = QMessageBox::NoButton) = 0;

    // File dialogs; an empty result means the user cancelled. A save dialog given
    // `chosenFilter` preselects the filter it holds and gives back the one the user chose (the
    // file type a command writes may depend on it).
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter, const QString& defaultSuffix,
                                 QString* chosenFilter = nullptr) = 0;

    // The font dialog; false when cancelled.
    virtual bool chooseFont(QWidget* parent, QFont& font) = 0;
};

// The real dialogs, in Russian, shown application-modal.
class DialogPrompts final : public Prompts {
public:
    Button message(QWidget* parent, MessageKind kind, const QString& text, Buttons buttons,
                   Button defaultButton) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter, const QString& defaultSuffix,
                         QString* chosenFilter = nullptr) override;
    bool chooseFont(QWidget* parent, QFont& font) override;
};

// A file another program changed since this one read or saved it, about to be written over.
enum class ForeignChange { Overwrite, KeepTheirs, Cancel };
enum class ForeignChangeSubject { ExpressionList, SettingsFile };
// "Файл изменён другой программой…" naming the path: Да writes over it, Нет keeps the other
// program's version and saves nothing, Отмена goes back.
ForeignChange askAboutForeignChange(Prompts& prompts, QWidget* parent, const QString& path,
                                    ForeignChangeSubject subject);

// The window title a message box of this kind carries.
QString messageTitle(MessageKind kind);

}  // namespace qel::ui
