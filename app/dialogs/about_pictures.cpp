#include "app/dialogs/about_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace qel::dialogs {
namespace {

QPixmap blankPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

QPixmap calculatorPicture(int size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    painter.setPen(QPen(QColor(0, 0, 96), unit * 0.4));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRoundedRect(QRectF(unit, unit * 0.5, unit * 14, unit * 15), unit, unit);
    painter.setBrush(QColor(0, 255, 0));
    painter.drawRect(QRectF(unit * 2.5, unit * 2, unit * 11, unit * 3.5));
    QFont font = painter.font();
    font.setPixelSize(qRound(unit * 2.6));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(unit * 2.5, unit * 2, unit * 10.5, unit * 3.5),
                     Qt::AlignRight | Qt::AlignVCenter, "КЕЛ");
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.setBrush(column == 3 ? QColor(255, 255, 0) : QColor(230, 230, 230));
            painter.drawRoundedRect(QRectF(unit * (2.5 + column * 2.85), unit * (7 + row * 2.8),
                                           unit * 2.2, unit * 2.1),
                                    unit * 0.4, unit * 0.4);
        }
    }
    return picture;
}

QPixmap pipeworkPicture(int size) {
    QPixmap picture = blankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    // A pipe bend with a flange, and the flow arrow through it.
    QPainterPath pipe;
    pipe.moveTo(unit * 1, unit * 4);
    pipe.lineTo(unit * 9, unit * 4);
    pipe.quadTo(unit * 12, unit * 4, unit * 12, unit * 7);
    pipe.lineTo(unit * 12, unit * 15);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 128), unit * 3.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(pipe);
    painter.setPen(QPen(QColor(0, 200, 255), unit * 1.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(pipe);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 0, 0));
    painter.drawRect(QRectF(unit * 5, unit * 1.8, unit * 1.2, unit * 4.4));
    painter.setBrush(QColor(255, 0, 0));
    QPolygonF arrow;
    arrow << QPointF(unit * 10.2, unit * 12.5) << QPointF(unit * 13.8, unit * 12.5)
          << QPointF(unit * 12, unit * 15.5);
    painter.drawPolygon(arrow);
    return picture;
}

}  // namespace qel::dialogs
