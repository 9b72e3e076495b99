#include "app/focus_frame_style.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>

namespace qel::app {

namespace {

// Orange reads on the navy toolbar and on the grey of dialogs alike.
const QColor kFocusColour(0xff, 0x8c, 0x00);
constexpr int kFocusLine = 2;

bool showsKeyboardFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

// The frame's line lies inside the rectangle.
void drawFocusFrame(QPainter* painter, const QRect& rect) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(kFocusColour, kFocusLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const qreal half = kFocusLine / 2.0;
    painter->drawRect(QRectF(rect).adjusted(half, half, -half, -half));
    painter->restore();
}

}  // namespace

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    // Grids and trees keep their own marking of the current cell; buttons, tabs and the like get
    // a frame that stands out, drawn once the keyboard has moved the focus (a click does not
    // show it).
    if (element != PE_FrameFocusRect || qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (option->state & State_KeyboardFocusChange) drawFocusFrame(painter, option->rect);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Some styles mark a focused push button only by a tint of its edge.
    if (element == CE_PushButton && showsKeyboardFocus(option))
        drawFocusFrame(painter, option->rect);
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Tool buttons draw no focus rectangle of their own in every style: the frame goes round
    // the whole button.
    if (control == CC_ToolButton && showsKeyboardFocus(option))
        drawFocusFrame(painter, option->rect);
}

}  // namespace qel::app
