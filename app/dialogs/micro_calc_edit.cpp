#include "app/dialogs/micro_calc_edit.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include "app/dialogs/widget_colors.h"

using namespace qel::dialogs;

namespace {

struct CalcKey {
    const char* caption;
    char key;
};

// Four columns; the full type has one more row of editing keys.
constexpr CalcKey kCommonKeys[] = {
    {"7", '7'}, {"8", '8'}, {"9", '9'}, {"/", '/'}, {"4", '4'}, {"5", '5'}, {"6", '6'}, {"*", '*'},
    {"1", '1'}, {"2", '2'}, {"3", '3'}, {"-", '-'}, {"0", '0'}, {".", '.'}, {"=", '='}, {"+", '+'},
};
constexpr CalcKey kFullKeys[] = {{"C", 'C'}, {"CE", 'E'}, {"←", '<'}, {"±", '~'}};

// The calculator key of a key press in the drop-down panel, or 0.
char keyOf(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '=';
    case Qt::Key_Backspace: return '<';
    case Qt::Key_Delete: return 'E';
    default: break;
    }
    const QString text = event->text();
    if (text.size() != 1) return 0;
    const char c = text.at(0).toLatin1();
    if ((c >= '0' && c <= '9') || QByteArray("+-*/=.").contains(c)) return c;
    if (c == ',') return '.';
    if (c == 'c' || c == 'C') return 'C';
    return 0;
}

}  // namespace

MicroCalcEdit::MicroCalcEdit(QWidget* parent) : QFrame(parent) {
    setObjectName("fcCalcEdit");
    edit_ = new QLineEdit("0", this);
    edit_->setObjectName("fcCalcEditText");
    edit_->setMaxLength(static_cast<int>(qel::dialogs::PocketCalculator::kMaxLength));
    edit_->installEventFilter(this);
    dropButton_ = new QToolButton(this);
    dropButton_->setObjectName("fcCalcEditButton");
    dropButton_->setArrowType(Qt::DownArrow);
    dropButton_->setFocusPolicy(Qt::NoFocus);
    connect(dropButton_, &QToolButton::clicked, this, &MicroCalcEdit::showPopup);

    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(dropButton_);

    popup_ = new QFrame(this, Qt::Popup);
    popup_->setObjectName("fcCalcPanel");
    popup_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    popup_->installEventFilter(this);
    keys_ = new QGridLayout(popup_);
    keys_->setContentsMargins(4, 4, 4, 4);
    keys_->setSpacing(2);

    // The designed look: the application font in black on a lime panel.
    look_.fontColor = 0x000000;
    look_.panelColor = 0x00FF00;
    applyLook(look_);
}

void MicroCalcEdit::applyLook(const MicroCalcLook& look) {
    look_ = look;
    edit_->setFont(lookFont(look_, pointSize_));
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, colorFromWindowsValue(look_.fontColor));
    edit_->setPalette(palette);
    qel::dialogs::paintBackground(popup_, colorFromWindowsValue(look_.panelColor));
    calculator_.setDigitGrouping(lookOption(look_, LookFlag::DigitGrouping));
    buildKeys();
}

void MicroCalcEdit::setFontPointSize(int pointSize) {
    pointSize_ = pointSize;
    applyLook(look_);
}

QString MicroCalcEdit::text() const { return edit_->text(); }

void MicroCalcEdit::buildKeys() {
    while (QLayoutItem* item = keys_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QFont font = lookFont(look_, pointSize_);
    const QColor fontColor = colorFromWindowsValue(look_.fontColor);
    const int keySize = QFontMetrics(font).height() + 12;
    auto addKey = [&](const CalcKey& key, int row, int column, int columnSpan) {
        QToolButton* button = new QToolButton(popup_);
        button->setText(QString::fromUtf8(key.caption));
        button->setObjectName(QString("CalcKey_%1").arg(int(key.key)));
        button->setFont(font);
        button->setAutoRaise(lookOption(look_, LookFlag::FlatButtons));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(keySize + 8, keySize);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, fontColor);
        button->setPalette(palette);
        connect(button, &QToolButton::clicked, this, [this, c = key.key] { pressKey(c); });
        keys_->addWidget(button, row, column, 1, columnSpan);
    };
    int row = 0;
    if (lookOption(look_, LookFlag::SimpleType)) {
        addKey({"C", 'C'}, row++, 0, 4);
    } else {
        for (int k = 0; k < 4; ++k) addKey(kFullKeys[k], row, k, 1);
        ++row;
    }
    for (int k = 0; k < 16; ++k) addKey(kCommonKeys[k], row + k / 4, k % 4, 1);
    popup_->adjustSize();
}

void MicroCalcEdit::showPopup() {
    calculator_.load(edit_->text().toStdString());
    showCalculatorText();
    popup_->adjustSize();
    QPoint at = mapToGlobal(QPoint(width() - popup_->width(), height()));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + popup_->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - popup_->width())));
    }
    popup_->move(at);
    popup_->show();
    popup_->setFocus();
}

void MicroCalcEdit::hidePopup() { popup_->hide(); }

void MicroCalcEdit::pressKey(char key) {
    const bool evaluated = calculator_.press(key);
    showCalculatorText();
    if (!evaluated) return;
    if (lookOption(look_, LookFlag::CloseAfterResult)) hidePopup();
    if (lookOption(look_, LookFlag::SelectResult)) edit_->selectAll();
}

void MicroCalcEdit::showCalculatorText() {
    edit_->setText(QString::fromStdString(calculator_.display()));
}

bool MicroCalcEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == edit_ && (key->key() == Qt::Key_F4 ||
                             (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier))) {
        showPopup();
        return true;
    }
    if (watched == popup_) {
        if (key->key() == Qt::Key_Escape) {
            hidePopup();
        } else if (const char c = keyOf(key)) {
            pressKey(c);
        }
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void MicroCalcEdit::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    dropButton_->setFixedWidth(height());
}
