// The controls of the main window and their placement in the five show modes. The client area
// is 592 pixels wide; each mode fixes its height, which controls are visible, and where they sit.

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "app/clickable_panel.h"
#include "app/dialogs/micro_calc_edit.h"
#include "app/main_window.h"
#include "app/panel_colour.h"

using qel::app::ClickablePanel;
using qel::app::MainCommand;
using qel::app::PaintPanel;

namespace {

constexpr int kClientWidth = 592;
constexpr int kStripeHeight = 5;
constexpr int kToolbarHeight = 30;
constexpr int kWideButton = 120;
constexpr int kNarrowButton = 30;
constexpr int kMicroCalcWidth = 200;
constexpr int kMicroCalcGap = 17;  // the micro-calculator's right edge left of the line's
constexpr int kTreeWidth = 276;
constexpr int kPictureLeft = 280;  // the picture column, 2 pixels right of the tree
constexpr int kPictureWidth = kClientWidth - 2 - kPictureLeft;
constexpr int kHintHeight = 20;

ClickablePanel* Panel(QWidget* parent, const char* name, const QString& text) {
    auto* panel = new ClickablePanel(text, parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& hint,
                        const QString& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setFixedSize(26, 26);
    return button;
}

}  // namespace

void TFormFace::createControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);

    PanelTools = new QWidget(client_);
    PanelTools->setObjectName(QStringLiteral("PanelTools"));
    PaintPanel(PanelTools, qel::app::kNavy);

    CBoxMainStr = new QComboBox(client_);
    CBoxMainStr->setObjectName(QStringLiteral("CBoxMainStr"));
    CBoxMainStr->setEditable(true);
    // The calculate command keeps the history itself: no item is added by Enter.
    CBoxMainStr->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion from the history: Enter calculates exactly what was typed.
    CBoxMainStr->setCompleter(nullptr);
    CBoxMainStr->setMaxVisibleItems(16);
    CBoxMainStr->lineEdit()->setObjectName(QStringLiteral("CBoxMainStrEdit"));

    ComBoxSelRas = new QComboBox(PanelTools);
    ComBoxSelRas->setObjectName(QStringLiteral("ComBoxSelRas"));
    ComBoxSelRas->setFixedWidth(130);
    ComBoxSelRas->setMaxVisibleItems(12);
    ComBoxSelRas->setToolTip(QStringLiteral("Выбрать расчет из списка последних расчетов"));

    SpButtonLastV = ToolButton(PanelTools, "SpButtonLastV",
                               QStringLiteral("Вернуть предыдущее выражение"),
                               QStringLiteral(":/icons/edit-undo.png"));
    SpButtonLastR = ToolButton(PanelTools, "SpButtonLastR",
                               QStringLiteral("Вернуть предыдущий расчет"),
                               QStringLiteral(":/icons/go-previous.png"));

    BBtnVichisl = new QPushButton(QStringLiteral("Вычислить"), client_);
    BBtnVichisl->setObjectName(QStringLiteral("BBtnVichisl"));
    BBtnVichisl->setToolTip(QStringLiteral("Вычислить выражение в строке"));
    BBtnVichisl->setStatusTip(BBtnVichisl->toolTip());
    BBtnVichisl->setIcon(QIcon(QStringLiteral(":/icons/accessories-calculator.png")));
    BBtnVichisl->setFocusPolicy(Qt::NoFocus);
    BBtnHelp = new QPushButton(QStringLiteral("Помощь"), client_);
    BBtnHelp->setObjectName(QStringLiteral("BBtnHelp"));
    BBtnHelp->setFocusPolicy(Qt::NoFocus);

    PanTema = Panel(client_, "PanTema", QStringLiteral("Область вычислений"));
    PanTema->setAlignment(Qt::AlignCenter);
    QFont bold = PanTema->font();
    bold.setBold(true);
    PanTema->setFont(bold);
    BitBtnIncParSk = ToolButton(client_, "BitBtnIncParSk",
                                QStringLiteral("Вставить пары скобок: [ ] [ ] ..."), QString());
    BitBtnIncParSk->setText(QStringLiteral("[ ]"));
    BitBtnIncParSk->setAutoRaise(false);
    BitBtnIncParSk->setFocusPolicy(Qt::NoFocus);

    TViewTip = new QTreeWidget(client_);
    TViewTip->setObjectName(QStringLiteral("TViewTip"));
    TViewTip->setHeaderHidden(true);
    TViewTip->setColumnCount(1);
    TViewTip->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TViewTip->setContextMenuPolicy(Qt::CustomContextMenu);
    // Long captions scroll sideways instead of being cut.
    TViewTip->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TViewTip->header()->setStretchLastSection(false);

    PanelPict = new QFrame(client_);
    PanelPict->setObjectName(QStringLiteral("PanelPict"));
    PanelPict->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ImageF = new ClickablePanel(PanelPict);
    ImageF->setObjectName(QStringLiteral("ImageF"));
    ImageF->setScaledContents(true);
    ImageF->setContextMenuPolicy(Qt::CustomContextMenu);
    ImageF->setCursor(Qt::PointingHandCursor);

    PanelPodsk = Panel(client_, "PanelPodsk", QString());
    PanelPodsk->setIndent(4);

    PanCloseProg = new QLabel(client_);
    PanCloseProg->setObjectName(QStringLiteral("PanCloseProg"));
    PanCloseProg->setAlignment(Qt::AlignCenter);
    PanCloseProg->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanCloseProg->setFont(bold);
    PanCloseProg->hide();

    PanelLine1 = new QFrame(client_);
    PanelLine1->setObjectName(QStringLiteral("PanelLine1"));
    PaintPanel(PanelLine1, qel::app::kLime);

    fcCalcEdit = new MicroCalcEdit(client_);
    fcCalcEdit->setObjectName(QStringLiteral("fcCalcEdit"));
    fcCalcEdit->hide();
    microCalcLook_ = fcCalcEdit->look();

    PopMenuSTR = new QMenu(this);
    PopMenuSTR->setObjectName(QStringLiteral("PopMenuSTR"));
}

void TFormFace::setShowMode(int mode) {
    showMode_ = (mode >= 0 && mode <= 4) ? mode : 1;
    layoutForShowMode();
}

void TFormFace::SpButtonShowModeClick() {
    setShowMode((showMode_ + 1) % 5);
}

void TFormFace::setShowMicroCalculator(bool show) {
    showMicroCalc_ = show;
    layoutForShowMode();
}

void TFormFace::paintStatusStripeBlue() {
    PaintPanel(PanelLine1, qel::app::kBlue);
}

void TFormFace::layoutForShowMode() {
    const int mode = showMode_;
    const QString digit = QString::number(mode);
    SpButtonShowMode->setText(digit);
    QString caption = showModeMenuItem_->text();
    caption.replace(caption.lastIndexOf(QLatin1Char(')')) - 1, 1, digit);
    showModeMenuItem_->setText(caption);

    const bool full = mode == 1 || mode == 2;
    const bool withButtons = full || mode == 3;
    const bool microCalc = withButtons && showMicroCalc_;
    PanelTools->setVisible(mode != 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{PanTema, BitBtnIncParSk, TViewTip,
                                                           PanelPict, PanelPodsk})
        widget->setVisible(full);
    BBtnVichisl->setVisible(withButtons);
    BBtnHelp->setVisible(withButtons);
    PanelLine1->setVisible(mode != 4 && mode != 0);
    BitBtnOptMCalc->setVisible(microCalc);
    fcCalcEdit->setVisible(microCalc);

    QFont lineFont = CBoxMainStr->font();
    lineFont.setPointSize(mode == 2 ? 14 : 12);
    CBoxMainStr->setFont(lineFont);
    const int lineHeight = CBoxMainStr->sizeHint().height();

    static constexpr int kClientHeights[] = {28, 311, 318, 86, 58};
    const int height = kClientHeights[mode];
    PanelTools->setGeometry(0, 0, kClientWidth, kToolbarHeight);
    PanelLine1->setGeometry(0, height - kStripeHeight, kClientWidth, kStripeHeight);

    int buttonTop = 0;
    int buttonLeft = 2;
    int buttonHeight = 26;
    int lineRight = 0;  // right edge of the input line
    if (full) {
        const int top = kToolbarHeight + 2;
        PanTema->setGeometry(2, top, kTreeWidth - 26, 22);
        BitBtnIncParSk->setGeometry(kTreeWidth - 23, top, 25, 22);
        const int treeTop = top + 24;
        if (mode == 1) {
            TViewTip->setGeometry(2, treeTop, kTreeWidth, 164);
            PanelPict->setGeometry(kPictureLeft, top, kPictureWidth, treeTop + 164 - top);
            PanelPodsk->setGeometry(2, treeTop + 166, kClientWidth - 4, kHintHeight);
            CBoxMainStr->setGeometry(2, PanelPodsk->geometry().bottom() + 3, 589, lineHeight);
            buttonTop = CBoxMainStr->geometry().bottom() + 2;
            PanCloseProg->setGeometry(240, buttonTop, 350, 26);
        } else {
            const int hintTop = height - kStripeHeight - 2 - kHintHeight;
            PanelPodsk->setGeometry(2, hintTop, kClientWidth - 4, kHintHeight);
            TViewTip->setGeometry(2, treeTop, kTreeWidth, hintTop - 2 - treeTop);
            buttonTop = hintTop - 1 - buttonHeight;
            const int lineTop = buttonTop - 2 - lineHeight;
            PanelPict->setGeometry(kPictureLeft, top, kPictureWidth, lineTop - 2 - top);
            CBoxMainStr->setGeometry(kPictureLeft, lineTop, kPictureWidth, lineHeight);
            buttonLeft = kPictureLeft;
            PanCloseProg->setGeometry(kPictureLeft, buttonTop - 1, kPictureWidth, 28);
        }
        ImageF->setGeometry(PanelPict->contentsRect());
    } else if (mode == 3 || mode == 4) {
        CBoxMainStr->setGeometry(1, kToolbarHeight + 1, kClientWidth - 2, lineHeight);
        buttonTop = CBoxMainStr->geometry().bottom() + 2;
        buttonHeight = 22;
        if (mode == 3)
            PanCloseProg->setGeometry(270, buttonTop, 314, buttonHeight);
        else
            PanCloseProg->setGeometry(270, CBoxMainStr->y(), 314, lineHeight);
    } else {
        CBoxMainStr->setGeometry(0, 0, kClientWidth, lineHeight);
        PanCloseProg->setGeometry(kClientWidth - 314, 0, 314, lineHeight);
    }
    lineRight = CBoxMainStr->geometry().right() + 1;

    // The calculate and help buttons: wide with captions, or narrow icons in mode 2 when the
    // micro-calculator shares their row.
    const bool narrow = mode == 2 && microCalc;
    const int buttonWidth = narrow ? kNarrowButton : kWideButton;
    BBtnVichisl->setText(narrow ? QString() : QStringLiteral("Вычислить"));
    BBtnHelp->setText(narrow ? QString() : QStringLiteral("Помощь"));
    BBtnVichisl->setGeometry(buttonLeft, buttonTop, buttonWidth, buttonHeight);
    BBtnHelp->setGeometry(buttonLeft + buttonWidth + (narrow ? 4 : 8), buttonTop, buttonWidth,
                          buttonHeight);
    if (microCalc) {
        const int calcLeft = lineRight - kMicroCalcGap - kMicroCalcWidth;
        fcCalcEdit->setGeometry(calcLeft, buttonTop, kMicroCalcWidth, buttonHeight);
        BitBtnOptMCalc->setFixedSize(buttonHeight, buttonHeight);
        BitBtnOptMCalc->move(calcLeft - buttonHeight, buttonTop);
        fcCalcEdit->setFontPointSize(mode == 3 ? 10 : 11);
    }
    PanCloseProg->raise();

    client_->setFixedSize(kClientWidth, height);
    setFixedSize(kClientWidth, height + menuBar()->sizeHint().height());

    if (activated_ && mode != 1 && mode != 2)
        CBoxMainStr->setFocus();
}
