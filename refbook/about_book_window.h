#pragma once
// The information window of the reference: what the library is, and notes to the table on
// display.

#include <QWidget>

class QPlainTextEdit;
class QTabWidget;

class TFormAboutBook : public QWidget {
    Q_OBJECT
public:
    explicit TFormAboutBook(QWidget* owner);

    // Clears the notes and fills them with those of the table; none for -1.
    void ShowTableNotes(int table);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    QWidget* BuildAboutTab();

    QTabWidget* PageConEdIzm;
    QPlainTextEdit* MemoFree;
    QPlainTextEdit* MemoDop;
};
