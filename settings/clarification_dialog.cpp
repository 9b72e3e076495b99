#include "clarification_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using Answer = TVopros::Answer;
using Question = TVopros::Question;

struct ModeTexts {
    const char* message;
    const char* group;
    const char* first;
    const char* second;
};

constexpr ModeTexts kModes[4] = {
    {"Сейчас Программа помнит все предыдущие вычисления. При загрузке другой конфигурации "
     "Калькулятора можно выбрать несколько вариантов...",
     "Текущую историю вычислений...", "Заменить", "Добавить"},
    {"Текущий файл с настройками будет сейчас закрыт. Уточните - оставлять ли эти настройки "
     "или вернуть все \"по умолчанию\"?..",
     "Настройки...", "Оставить", "Вернуть все \"по умолчанию\""},
    {"В данный момент какой-то файл с выражениями уже открыт. Уточните - как расположить новый "
     "список.",
     "Открытый список выражений...", "Заменить открываемым", "Добавить из открываемого"},
    {"Список строк выражений (вызывается командой меню \"Файл|Список выражений...\") в данный "
     "момент не пуст. Уточните как следует скопировать в него содержимое памяти "
     "калькулятора...",
     "Список строк...", "Заменить список", "Добавить в конец списка"},
};

void setPointSize(QWidget* widget, int size) {
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

}  // namespace

TVopros::TVopros(QWidget* parent) : QDialog(parent) {
    setObjectName("TVopros");
    setWindowTitle("Уточнение...");
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(true);

    memoSoob_ = new QPlainTextEdit(this);
    memoSoob_->setObjectName("MemoSoob");
    memoSoob_->setReadOnly(true);
    memoSoob_->setStyleSheet("QPlainTextEdit { background: #00ff00; color: black; }");
    memoSoob_->setMinimumHeight(110);

    groupBoxHist_ = new QGroupBox(this);
    groupBoxHist_->setObjectName("GroupBoxHist");
    rButtonClear_ = new QRadioButton(groupBoxHist_);
    rButtonClear_->setObjectName("RButtonClear");
    rButtonAdd_ = new QRadioButton(groupBoxHist_);
    rButtonAdd_->setObjectName("RButtonAdd");
    rButtonNo_ = new QRadioButton("Не менять", groupBoxHist_);
    rButtonNo_->setObjectName("RButtonNo");
    auto* options = new QVBoxLayout(groupBoxHist_);
    options->addWidget(rButtonClear_);
    options->addWidget(rButtonAdd_);
    options->addWidget(rButtonNo_);

    bBtnContin_ = new QPushButton("Продолжить", this);
    bBtnContin_->setObjectName("BBtnContin");
    bBtnContin_->setToolTip("Продолжить команду");
    bBtnContin_->setDefault(true);
    bBtnAbort_ = new QPushButton("Выход", this);
    bBtnAbort_->setObjectName("BBtnAbort");
    bBtnAbort_->setToolTip("Отменить команду");
    connect(bBtnContin_, &QPushButton::clicked, this, &TVopros::bBtnContinClick);
    connect(bBtnAbort_, &QPushButton::clicked, this, &TVopros::bBtnAbortClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bBtnContin_);
    buttons->addWidget(bBtnAbort_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memoSoob_);
    layout->addWidget(groupBoxHist_);
    layout->addLayout(buttons);
    setMinimumWidth(460);
    prepare(Question::LoadSettings);
}

// Copying the memory into the list has no memory of its own: it offers what loading a
// settings file remembers.
int TVopros::memorySlot(Question question) {
    return question == Question::CopyMemoryToList ? 0 : static_cast<int>(question);
}

void TVopros::prepare(Question question) {
    question_ = question;
    const ModeTexts& texts = kModes[static_cast<int>(question)];
    memoSoob_->setPlainText(texts.message);
    groupBoxHist_->setTitle(texts.group);
    rButtonClear_->setText(texts.first);
    rButtonAdd_->setText(texts.second);
    rButtonNo_->setText("Не менять");
    rButtonNo_->setVisible(question == Question::LoadSettings);

    const Answer offered = rememberedChoice(question);
    if (offered == Answer::FirstOption)
        rButtonClear_->setChecked(true);
    else if (offered == Answer::KeepHistory && question == Question::LoadSettings)
        rButtonNo_->setChecked(true);
    else
        rButtonAdd_->setChecked(true);
}

TVopros::Answer TVopros::ask(Question question) {
    prepare(question);
    exec();
    return answer_;
}

TVopros::Answer TVopros::rememberedChoice(Question question) const {
    return remembered_[memorySlot(question)];
}

void TVopros::showEvent(QShowEvent* event) {
    answer_ = Answer::FirstOption;
    setPointSize(memoSoob_, 12);
    setPointSize(bBtnContin_, 12);
    setPointSize(bBtnAbort_, 12);
    setPointSize(groupBoxHist_, 10);
    for (QRadioButton* option : {rButtonClear_, rButtonAdd_, rButtonNo_}) setPointSize(option, 12);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TVopros::bBtnContinClick() {
    if (rButtonClear_->isChecked())
        answer_ = Answer::FirstOption;
    else if (rButtonAdd_->isChecked())
        answer_ = Answer::SecondOption;
    else if (rButtonNo_->isChecked())
        answer_ = Answer::KeepHistory;
    if (question_ != Question::CopyMemoryToList) remembered_[memorySlot(question_)] = answer_;
    done(QDialog::Accepted);
}

void TVopros::bBtnAbortClick() {
    answer_ = Answer::Cancel;
    done(QDialog::Rejected);
}

void TVopros::reject() { bBtnAbortClick(); }
