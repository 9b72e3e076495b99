// The controls of the main window and their placement in the five show modes. The designed
// client area is 592 pixels wide and, by mode, 28 to 318 pixels high; that size is the default
// and the minimum. Beyond it the tree and the picture take the extra room in modes 1 and 2, and
// the input line the extra width in the others.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "app/clickable_panel.h"
#include "app/dialogs/micro_calc_edit.h"
#include "app/input_line.h"
#include "app/main_window.h"
#include "app/panel_colour.h"
#include "app/status_area.h"
#include "app/topic_picture.h"
#include "app/topic_tree_panel.h"

using qel::app::InputLine;
using qel::app::paintPanel;
using qel::app::StatusArea;
using qel::app::TopicTreePanel;

namespace {

constexpr int kClientWidth = 592;
constexpr int kClientHeights[] = {28, 311, 318, 86, 58};  // by show mode
constexpr int kStripeHeight = 5;
constexpr int kToolbarHeight = 30;
constexpr int kWideButton = 120;
constexpr int kNarrowButton = 30;
constexpr int kMicroCalcWidth = 200;
constexpr int kMicroCalcGap = 17;  // the micro-calculator's right edge left of the line's
constexpr int kTreeWidth = 276;
constexpr int kTreeHeight = 188;  // caption row and tree in mode 1
constexpr int kHintHeight = 20;
constexpr int kBannerWidth = 350;
constexpr int kCompactBannerWidth = 314;
// Alt+В calculates; the help button leaves П to the menu "Помощь".
const QString kCalculateCaption = QStringLiteral("&Вычислить");
const QString kHelpCaption = QStringLiteral("По&мощь");

QToolButton* toolButton(QWidget* parent, const char* name, const QString& hint,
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

    panelTools_ = new QWidget(client_);
    panelTools_->setObjectName(QStringLiteral("PanelTools"));
    paintPanel(panelTools_, qel::app::kNavy);

    cBoxMainStr_ = new InputLine(memory_, client_);

    comBoxSelRas_ = new QComboBox(panelTools_);
    comBoxSelRas_->setObjectName(QStringLiteral("ComBoxSelRas"));
    comBoxSelRas_->setFixedWidth(130);
    comBoxSelRas_->setMaxVisibleItems(12);
    comBoxSelRas_->setToolTip(QStringLiteral("Выбрать расчет из списка последних расчетов"));

    spButtonLastV_ =
        toolButton(panelTools_, "SpButtonLastV", QStringLiteral("Вернуть предыдущее выражение"),
                   QStringLiteral(":/icons/edit-undo.png"));
    spButtonLastR_ =
        toolButton(panelTools_, "SpButtonLastR", QStringLiteral("Вернуть предыдущий расчет"),
                   QStringLiteral(":/icons/go-previous.png"));

    bBtnVichisl_ = new QPushButton(kCalculateCaption, client_);
    bBtnVichisl_->setObjectName(QStringLiteral("BBtnVichisl"));
    bBtnVichisl_->setToolTip(QStringLiteral("Вычислить выражение в строке"));
    bBtnVichisl_->setStatusTip(bBtnVichisl_->toolTip());
    bBtnVichisl_->setIcon(QIcon(QStringLiteral(":/icons/accessories-calculator.png")));
    bBtnVichisl_->setFocusPolicy(Qt::NoFocus);
    bBtnHelp_ = new QPushButton(kHelpCaption, client_);
    bBtnHelp_->setObjectName(QStringLiteral("BBtnHelp"));
    bBtnHelp_->setFocusPolicy(Qt::NoFocus);

    topics_ = new TopicTreePanel(startFolder_, programFolder_, client_);
    topics_->picturePanel()->setParent(client_);
    topics_->hintLine()->setParent(client_);

    panCloseProg_ = new QLabel(client_);
    panCloseProg_->setObjectName(QStringLiteral("PanCloseProg"));
    panCloseProg_->setAlignment(Qt::AlignCenter);
    panCloseProg_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont bold = panCloseProg_->font();
    bold.setBold(true);
    panCloseProg_->setFont(bold);
    panCloseProg_->hide();

    panelLine1_ = new QFrame(client_);
    panelLine1_->setObjectName(QStringLiteral("PanelLine1"));
    paintPanel(panelLine1_, qel::app::kLime);

    fcCalcEdit_ = new MicroCalcEdit(client_);
    fcCalcEdit_->setObjectName(QStringLiteral("fcCalcEdit"));
    fcCalcEdit_->hide();
    microCalcLook_ = fcCalcEdit_->look();

    status_ = new StatusArea;
    statusBar()->addWidget(status_, 1);
    statusBar()->setSizeGripEnabled(true);
}

void TFormFace::setShowMode(int mode) {
    showMode_ = (mode >= 0 && mode <= 4) ? mode : 1;
    layoutForShowMode();
}

void TFormFace::spButtonShowModeClick() { setShowMode((showMode_ + 1) % 5); }

void TFormFace::setShowMicroCalculator(bool show) {
    showMicroCalc_ = show;
    layoutForShowMode();
}

void TFormFace::paintStatusStripeBlue() { paintPanel(panelLine1_, qel::app::kBlue); }

void TFormFace::layoutForShowMode() {
    const int mode = showMode_;
    const QString digit = QString::number(mode);
    spButtonShowMode_->setText(digit);
    QString caption = showModeMenuItem_->text();
    caption.replace(caption.lastIndexOf(QLatin1Char(')')) - 1, 1, digit);
    showModeMenuItem_->setText(caption);

    const bool full = mode == 1 || mode == 2;
    const bool withButtons = full || mode == 3;
    const bool microCalc = withButtons && showMicroCalc_;
    panelTools_->setVisible(mode != 0);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{topics_, topics_->picturePanel(), topics_->hintLine()})
        widget->setVisible(full);
    bBtnVichisl_->setVisible(withButtons);
    bBtnHelp_->setVisible(withButtons);
    panelLine1_->setVisible(mode != 4 && mode != 0);
    bitBtnOptMCalc_->setVisible(microCalc);
    fcCalcEdit_->setVisible(microCalc);

    QFont lineFont = cBoxMainStr_->font();
    lineFont.setPointSize(mode == 2 ? 14 : 12);
    cBoxMainStr_->setFont(lineFont);

    // The status area shows under every mode but the bare input line.
    statusBar()->setVisible(mode != 0);

    // The designed size is the minimum; the compact modes grow only sideways.
    const int height = kClientHeights[mode];
    const int frameHeight = chromeHeight();
    client_->setMinimumSize(kClientWidth, height);
    client_->setMaximumHeight(full ? QWIDGETSIZE_MAX : height);
    setMinimumSize(kClientWidth, height + frameHeight);
    setMaximumHeight(full ? QWIDGETSIZE_MAX : height + frameHeight);
    // Between modes 1 and 2 a grown window keeps its height; otherwise the mode's own height.
    const bool keepsHeight = full && lastLayoutWasFull_ && client_->height() >= height;
    lastLayoutWasFull_ = full;
    const QSize clientSize(std::max(client_->width(), kClientWidth),
                           keepsHeight ? client_->height() : height);
    client_->resize(clientSize);
    resize(clientSize.width(), clientSize.height() + frameHeight);
    placeControls();

    if (activated_ && mode != 1 && mode != 2) cBoxMainStr_->setFocus();
}

int TFormFace::chromeHeight() const {
    return menuBar()->sizeHint().height() + (showMode_ != 0 ? statusBar()->sizeHint().height() : 0);
}

QSize TFormFace::windowSize() const { return client_->size(); }

void TFormFace::restoreClientSize(QSize size) {
    const int mode = showMode_;
    const bool full = mode == 1 || mode == 2;
    // Never larger than the screen's free area, never smaller than the design.
    QSize limit(kClientWidth, kClientHeights[mode]);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        limit = limit.expandedTo(screen->availableGeometry().size() - QSize(0, chromeHeight()));
    const int width = std::clamp(size.width(), kClientWidth, limit.width());
    const int height = full ? std::clamp(size.height(), kClientHeights[mode], limit.height())
                            : kClientHeights[mode];
    client_->resize(width, height);
    resize(width, height + chromeHeight());
    placeControls();
}

void TFormFace::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeControls();
}

void TFormFace::placeControls() {
    const int mode = showMode_;
    const bool full = mode == 1 || mode == 2;
    const bool microCalc = (full || mode == 3) && showMicroCalc_;
    const int width = std::max(client_->width(), kClientWidth);
    const int height = std::max(client_->height(), kClientHeights[mode]);
    const int extraWidth = width - kClientWidth;
    const int extraHeight = height - kClientHeights[mode];
    const int lineHeight = cBoxMainStr_->sizeHint().height();

    panelTools_->setGeometry(0, 0, width, kToolbarHeight);
    panelLine1_->setGeometry(0, height - kStripeHeight, width, kStripeHeight);

    int buttonTop = 0;
    int buttonLeft = 2;
    int buttonHeight = 26;
    if (full) {
        // The tree takes two fifths of the extra width, the picture the rest.
        const int top = kToolbarHeight + 2;
        const int treeWidth = kTreeWidth + extraWidth * 2 / 5;
        const int pictureLeft = 2 + treeWidth + 2;
        const int pictureWidth = width - 2 - pictureLeft;
        QWidget* picture = topics_->picturePanel();
        QWidget* hint = topics_->hintLine();
        if (mode == 1) {
            const int treeHeight = kTreeHeight + extraHeight;
            topics_->setGeometry(2, top, treeWidth, treeHeight);
            picture->setGeometry(pictureLeft, top, pictureWidth, treeHeight);
            hint->setGeometry(2, top + treeHeight + 2, width - 4, kHintHeight);
            cBoxMainStr_->setGeometry(2, hint->geometry().bottom() + 3, width - 3, lineHeight);
            buttonTop = cBoxMainStr_->geometry().bottom() + 2;
            panCloseProg_->setGeometry(width - 2 - kBannerWidth, buttonTop, kBannerWidth, 26);
        } else {
            const int hintTop = height - kStripeHeight - 2 - kHintHeight;
            hint->setGeometry(2, hintTop, width - 4, kHintHeight);
            topics_->setGeometry(2, top, treeWidth, hintTop - 2 - top);
            buttonTop = hintTop - 1 - buttonHeight;
            const int lineTop = buttonTop - 2 - lineHeight;
            picture->setGeometry(pictureLeft, top, pictureWidth, lineTop - 2 - top);
            cBoxMainStr_->setGeometry(pictureLeft, lineTop, pictureWidth, lineHeight);
            buttonLeft = pictureLeft;
            panCloseProg_->setGeometry(pictureLeft, buttonTop - 1, pictureWidth, 28);
        }
    } else if (mode == 3 || mode == 4) {
        cBoxMainStr_->setGeometry(1, kToolbarHeight + 1, width - 2, lineHeight);
        buttonTop = cBoxMainStr_->geometry().bottom() + 2;
        buttonHeight = 22;
        const int bannerLeft = 270 + extraWidth;
        if (mode == 3)
            panCloseProg_->setGeometry(bannerLeft, buttonTop, kCompactBannerWidth, buttonHeight);
        else
            panCloseProg_->setGeometry(bannerLeft, cBoxMainStr_->y(), kCompactBannerWidth,
                                       lineHeight);
    } else {
        cBoxMainStr_->setGeometry(0, 0, width, lineHeight);
        panCloseProg_->setGeometry(width - kCompactBannerWidth, 0, kCompactBannerWidth, lineHeight);
    }
    const int lineRight = cBoxMainStr_->geometry().right() + 1;

    // The calculate and help buttons: wide with captions, or narrow icons in mode 2 when the
    // micro-calculator shares their row.
    const bool narrow = mode == 2 && microCalc;
    const int buttonWidth = narrow ? kNarrowButton : kWideButton;
    bBtnVichisl_->setText(narrow ? QString() : kCalculateCaption);
    bBtnHelp_->setText(narrow ? QString() : kHelpCaption);
    bBtnVichisl_->setGeometry(buttonLeft, buttonTop, buttonWidth, buttonHeight);
    bBtnHelp_->setGeometry(buttonLeft + buttonWidth + (narrow ? 4 : 8), buttonTop, buttonWidth,
                           buttonHeight);
    if (microCalc) {
        const int calcLeft = lineRight - kMicroCalcGap - kMicroCalcWidth;
        fcCalcEdit_->setGeometry(calcLeft, buttonTop, kMicroCalcWidth, buttonHeight);
        bitBtnOptMCalc_->setFixedSize(buttonHeight, buttonHeight);
        bitBtnOptMCalc_->move(calcLeft - buttonHeight, buttonTop);
        fcCalcEdit_->setFontPointSize(mode == 3 ? 10 : 11);
    }
    panCloseProg_->raise();
}
