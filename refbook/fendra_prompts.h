#pragma once
// The library's message boxes go through this interface, so that its windows say what they ask
// and tests answer as a scripted user.

#include <QMessageBox>
#include <QString>

class FendraPrompts {
public:
    virtual ~FendraPrompts() = default;
    // A message box of the given icon and buttons; gives the button pressed. A "\r" inside
    // the text is a line break.
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons) = 0;
};

// Real application-modal message boxes with Russian titles.
class BoxPrompts final : public FendraPrompts {
public:
    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) override;
};
