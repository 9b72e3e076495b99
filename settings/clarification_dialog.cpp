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
    connect(BBtnContin, &QPushButton::clicked, this, &TVopros::BBtnContinClick);
    connect(BBtnAbort, &QPushButton::clicked, this, &TVopros::BBtnAbortClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BBtnContin);
    buttons->addWidget(BBtnAbort);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MemoSoob);
    layout->addWidget(GroupBoxHist);
    layout->addLayout(buttons);
    setMinimumWidth(460);
    prepare(LoadSettings);
}

void TVopros::prepare(int mode) {
    mode_ = mode >= 1 && mode <= 4 ? mode : 1;
    const ModeTexts& texts = kModes[mode_ - 1];
    MemoSoob->setPlainText(texts.message);
    GroupBoxHist->setTitle(texts.group);
    RButtonClear->setText(texts.first);
    RButtonAdd->setText(texts.second);
    RButtonNo->setText("Не менять");
    RButtonNo->setVisible(mode_ == LoadSettings);

    // Mode 4 has no memory of its own: it offers what mode 1 remembers.
    const int remembered = rememberedChoice(mode_ == CopyMemoryToList ? LoadSettings : mode_);
    if (remembered == 1)
        RButtonClear->setChecked(true);
    else if (remembered == 3 && mode_ == LoadSettings)
        RButtonNo->setChecked(true);
    else
        RButtonAdd->setChecked(true);
}

int TVopros::ask(int mode) {
    prepare(mode);
    exec();
    return answer_;
}

int TVopros::rememberedChoice(int mode) const {
    return mode >= 1 && mode <= 3 ? remembered_[mode - 1] : 0;
}

void TVopros::showEvent(QShowEvent* event) {
    answer_ = FirstOption;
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

void TVopros::BBtnContinClick() {
    const bool remembers = mode_ >= 1 && mode_ <= 3;
    if (RButtonClear->isChecked()) {
        if (remembers)
            remembered_[mode_ - 1] = 1;
        answer_ = FirstOption;
    } else if (RButtonAdd->isChecked()) {
        if (remembers)
            remembered_[mode_ - 1] = 2;
        answer_ = SecondOption;
    } else if (RButtonNo->isChecked()) {
        remembered_[0] = 3;
        answer_ = KeepHistory;
    }
    done(QDialog::Accepted);
}

void TVopros::BBtnAbortClick() {
    answer_ = Cancel;
    done(QDialog::Rejected);
}

void TVopros::reject() {
    BBtnAbortClick();
}
