#pragma once
// The main window's micro-calculator: an edit of at most 20 characters with a button that
// drops down a small calculator (digits, point, the four operations, equals and clear; the
// full type adds clear-entry, erase and sign change). Its look comes from MicroCalcLook.

#include <QFrame>

#include "app/dialogs/micro_calc_look.h"
#include "app/dialogs/pocket_calculator.h"

class QGridLayout;
class QLineEdit;
class QToolButton;

class MicroCalcEdit : public QFrame {
    Q_OBJECT
public:
    explicit MicroCalcEdit(QWidget* parent = nullptr);

    // Font, colours and option flags of the look; the font keeps the current point size.
    void applyLook(const qel::dialogs::MicroCalcLook& look);
    // The look as it stands now (at construction: the designed look, options "00000").
    qel::dialogs::MicroCalcLook look() const { return look_; }

    // The main window sizes the font by show mode (11 or 10 points).
    void setFontPointSize(int pointSize);
    int fontPointSize() const { return pointSize_; }

    QString text() const;
    QLineEdit* edit() const { return edit_; }
    QWidget* popup() const { return popup_; }

    void showPopup();
    void hidePopup();
    // A key of the calculator, as its buttons and the keyboard give them (see PocketCalculator).
    void pressKey(char key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildKeys();
    void showCalculatorText();

    QLineEdit* edit_ = nullptr;
    QToolButton* dropButton_ = nullptr;
    QFrame* popup_ = nullptr;
    QGridLayout* keys_ = nullptr;
    qel::dialogs::PocketCalculator calculator_;
    qel::dialogs::MicroCalcLook look_;
    int pointSize_ = 11;
};
