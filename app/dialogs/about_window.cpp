#include "app/dialogs/about_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QtGlobal>

#include "app/dialogs/about_pictures.h"
#include "app/dialogs/resource_text.h"
#include "app/dialogs/widget_colors.h"
#include "app/dialogs/window_placement.h"

namespace {

// The colours the stripe cycles through, in order.
const QColor kStripeColors[] = {
    QColor(0x00, 0x00, 0xFF), QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00),
    QColor(0x00, 0x80, 0x80), QColor(0x00, 0x00, 0x00), QColor(0xFF, 0xFF, 0x00),
    QColor(0x00, 0xFF, 0xFF), QColor(0x80, 0x00, 0x00),
};

// A sunken static text in bold 11-point type, as every label and value of the box is.
QLabel* staticText(const QString& text, QWidget* parent) {
    QLabel* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMargin(2);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(11);
    label->setFont(font);
    return label;
}

QPlainTextEdit* readOnlyText(const char* name, const QStringList& lines, int pointSize,
                             int visibleLines, QWidget* parent) {
    QPlainTextEdit* text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setPlainText(lines.join('\n'));
    QFont font = text->font();
    font.setPointSize(pointSize);
    text->setFont(font);
    text->setFixedHeight(QFontMetrics(font).lineSpacing() * visibleLines + 10);
    return text;
}

}  // namespace

TFormAbout::TFormAbout(const AboutInfo& info, QWidget* parent) : QDialog(parent) {
    setObjectName("TFormAbout");
    setWindowTitle("О Программе");

    // The maker's details: neutral words about the project, as there is no one person to name.
    const QList<QPair<QString, QString>> rows = {
        {"Имя:", "КЕЛ  (Калькулятор для проектирования инженерных систем)"},
        {"Версия:", info.version + "  (" + info.versionDate + ");  Файл:  qel"},
        {"Разработка:", "Проект КЕЛ, инженерный калькулятор"},
        {"Платформа:", QString("Linux, Qt ") + qVersion()},
        {"Помощь:", "Файл Qel.html в папке программы (клавиша F1)"},
        {"Условия:", "Программа распространяется бесплатно"},
    };

    QGridLayout* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    QLabel* picture = new QLabel(this);
    picture->setObjectName("ImageCalc");
    picture->setPixmap(qel::dialogs::calculatorPicture(64));
    grid->addWidget(picture, 0, 0, 2, 1, Qt::AlignCenter);
    auto addRow = [&](int row, const QString& caption, QWidget* value) {
        QLabel* label = staticText(caption, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 1, Qt::AlignTop);
        grid->addWidget(value, row, 2);
    };
    addRow(0, rows[0].first, staticText(rows[0].second, this));
    addRow(1, rows[1].first, staticText(rows[1].second, this));
    addRow(
        2, "Назначение:",
        readOnlyText("MemoNazn", qel::dialogs::resourceLines("about_purpose.txt"), 10, 12, this));
    for (int k = 2; k < rows.size(); ++k)
        addRow(k + 1, rows[k].first, staticText(rows[k].second, this));
    const int notesSize = info.screenArea > qel::dialogs::kLargeDesktopArea ? 11 : 10;
    const int notesRow = static_cast<int>(rows.size()) + 1;
    addRow(notesRow, "Примечания:",
           readOnlyText("MemoPrim", qel::dialogs::resourceLines("about_notes.txt"), notesSize, 8,
                        this));
    QLabel* pipework = new QLabel(this);
    pipework->setObjectName("ImagePipe");
    pipework->setPixmap(qel::dialogs::pipeworkPicture(64));
    grid->addWidget(pipework, notesRow, 0, Qt::AlignCenter);
    grid->setColumnMinimumWidth(2, 560);

    QPushButton* close =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "Закрыть", this);
    close->setObjectName("BBtnClose");
    close->setToolTip("Закрыть это окно");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    stripe_ = new QLabel(this);
    stripe_->setObjectName("PanelLine");
    stripe_->setFixedHeight(6);
    qel::dialogs::paintBackground(stripe_, QColor());

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);
    layout->addLayout(grid);
    layout->addWidget(close);
    layout->addWidget(stripe_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    timer_ = new QTimer(this);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &TFormAbout::timer1Timer);
}

void TFormAbout::showModal(QWidget* parent, const AboutInfo& info) {
    TFormAbout window(info, parent);
    qel::dialogs::centerOnDesktop(&window);
    window.exec();
}

void TFormAbout::timer1Timer() {
    qel::dialogs::paintBackground(stripe_, kStripeColors[nextColor_]);
    nextColor_ = (nextColor_ + 1) % static_cast<int>(std::size(kStripeColors));
}

void TFormAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        timer_->start();
    else
        timer_->stop();
}
