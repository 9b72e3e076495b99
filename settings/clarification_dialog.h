#pragma once
// The clarification dialog "Уточнение...": asks what to do with data a command would overwrite
// (the expression history when a settings file is loaded, the settings when it is closed, the
// open list when another list file is opened, a non-empty list when the memory is copied into
// it). It remembers the last choice per question and offers it again the next time.

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TVopros : public QDialog {
    Q_OBJECT

public:
    enum Mode { LoadSettings = 1, CloseSettings = 2, OpenList = 3, CopyMemoryToList = 4 };
    enum Answer { Cancel = 0, FirstOption = 1, SecondOption = 2, KeepHistory = 3 };

    explicit TVopros(QWidget* parent = nullptr);

    // Sets the question, the captions and the preselected option for a mode (1..4).
    void prepare(int mode);
    // prepare, show modally, and give the answer.
    int ask(int mode);

    int mode() const { return mode_; }
    int answer() const { return answer_; }
    // The remembered choice of mode 1, 2 or 3.
    int rememberedChoice(int mode) const;

public slots:
    void BBtnContinClick();
    void BBtnAbortClick();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Esc and the window frame count as "Выход"

private:
    QPlainTextEdit* MemoSoob;
    QGroupBox* GroupBoxHist;
    QRadioButton* RButtonClear;
    QRadioButton* RButtonAdd;
    QRadioButton* RButtonNo;
    QPushButton* BBtnContin;
    QPushButton* BBtnAbort;

    int mode_ = 1;
    int answer_ = 1;
    int remembered_[3] = {2, 1, 1};  // modes 1, 2, 3
};
