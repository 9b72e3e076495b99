#pragma once
// The encyclopedia's own message boxes. The library links against Qt only, so it carries its
// own small interface; tests answer it in place of a real modal box.

#include <QString>

class QWidget;

namespace soleva {

class EncycPrompts {
public:
    virtual ~EncycPrompts() = default;
    // An error box with the single button OK. A "\r" in the text is a line break.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A confirmation box with Yes and No; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
};

// Real QMessageBox boxes with Russian titles and buttons.
class MessageBoxPrompts final : public EncycPrompts {
public:
    void error(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
};

}  // namespace soleva
