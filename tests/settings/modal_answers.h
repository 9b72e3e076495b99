#pragma once
// Answers the clarification dialog (TVopros) that the next modal loop shows.

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace qel::settings::testing {

// An option then "Продолжить", or "Выход" for BBtnAbort.
inline void answerModal(const QString& option) {
    QTimer::singleShot(0, [option] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        if (option == "BBtnAbort") {
            dialog->findChild<QAbstractButton*>(option)->click();
            return;
        }
        dialog->findChild<QRadioButton*>(option)->setChecked(true);
        dialog->findChild<QAbstractButton*>("BBtnContin")->click();
    });
}

}  // namespace qel::settings::testing
