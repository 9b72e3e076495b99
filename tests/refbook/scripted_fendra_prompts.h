#pragma once
// A scripted user for the reference library's message boxes: it records every box and answers
// with the queued buttons (Yes when nothing is queued).

#include "refbook/fendra_prompts.h"

#include <QList>

class ScriptedFendraPrompts final : public FendraPrompts {
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        shown.append({icon, text, buttons});
        return answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
    }

    QList<QMessageBox::StandardButton> answers;
    QList<Shown> shown;
};
