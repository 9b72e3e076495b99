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

    MemoSoob = new QPlainTextEdit(this);
    MemoSoob->setObjectName("MemoSoob");
    MemoSoob->setReadOnly(true);
    MemoSoob->setStyleSheet("QPlainTextEdit { background: #00ff00; color: black; }");
    MemoSoob->setMinimumHeight(110);

    GroupBoxHist = new QGroupBox(this);
    GroupBoxHist->setObjectName("GroupBoxHist");
    RButtonClear = new QRadioButton(GroupBoxHist);
    RButtonClear->setObjectName("RButtonClear");
    RButtonAdd = new QRadioButton(GroupBoxHist);
    RButtonAdd->setObjectName("RButtonAdd");
    RButtonNo = new QRadioButton("Не менять", GroupBoxHist);
    RButtonNo->setObjectName("RButtonNo");
    auto* options = new QVBoxLayout(GroupBoxHist);
    options->addWidget(RButtonClear);
    options->addWidget(RButtonAdd);
    options->addWidget(RButtonNo);

    BBtnContin = new QPushButton("Продолжить", this);
    BBtnContin->setObjectName("BBtnContin");
    BBtnContin->setToolTip("Продолжить команду");
    BBtnContin->setDefault(true);
    BBtnAbort = new QPushButton("Выход", this);
    BBtnAbort->setObjectName("BBtnAbort");
    BBtnAbort->setToolTip("Отменить команду");
    connect(BBtnContin, &QPushButton::clicked, this, &TVopros::bBtnContinClick);
    connect(BBtnAbort, &QPushButton::clicked, this, &TVopros::bBtnAbortClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BBtnContin);
    buttons->addWidget(BBtnAbort);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MemoSoob);
    layout->addWidget(GroupBoxHist);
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
    MemoSoob->setPlainText(texts.message);
    GroupBoxHist->setTitle(texts.group);
    RButtonClear->setText(texts.first);
    RButtonAdd->setText(texts.second);
    RButtonNo->setText("Не менять");
    RButtonNo->setVisible(question == Question::LoadSettings);

    const Answer offered = rememberedChoice(question);
    if (offered == Answer::FirstOption)
        RButtonClear->setChecked(true);
    else if (offered == Answer::KeepHistory && question == Question::LoadSettings)
        RButtonNo->setChecked(true);
    else
        RButtonAdd->setChecked(true);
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
    setPointSize(MemoSoob, 12);
    setPointSize(BBtnContin, 12);
    setPointSize(BBtnAbort, 12);
    setPointSize(GroupBoxHist, 10);
    for (QRadioButton* option : {RButtonClear, RButtonAdd, RButtonNo})
        setPointSize(option, 12);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TVopros::bBtnContinClick() {
    if (RButtonClear->isChecked())
        answer_ = Answer::FirstOption;
    else if (RButtonAdd->isChecked())
        answer_ = Answer::SecondOption;
    else if (RButtonNo->isChecked())
        answer_ = Answer::KeepHistory;
    if (question_ != Question::CopyMemoryToList)
        remembered_[memorySlot(question_)] = answer_;
    done(QDialog::Accepted);
}

void TVopros::bBtnAbortClick() {
    answer_ = Answer::Cancel;
    done(QDialog::Rejected);
}

void TVopros::reject() {
    bBtnAbortClick();
}
