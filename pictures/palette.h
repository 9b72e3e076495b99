#pragma once
// The colours and pens every picture shares, so that the pictures look like one family.

#include <QColor>
#include <QPen>

namespace qel::artwork {

inline const QColor kInk{0x0b, 0x2d, 0x6b};         // outlines and text
inline const QColor kAccent{0xc0, 0x39, 0x2b};      // dimensions, arrows, hot things
inline const QColor kWater{0x8c, 0xc3, 0xf0};       // liquid
inline const QColor kAir{0xd8, 0xee, 0xf8};         // air and gas
inline const QColor kMetal{0xb4, 0xbe, 0xcc};       // pipe walls, bodies
inline const QColor kInsulation{0xf3, 0xd9, 0x7a};  // insulation layers
inline const QColor kPaper{0xfb, 0xfc, 0xff};       // picture background

inline QPen inkPen(qreal width = 3.0) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
inline QPen accentPen(qreal width = 2.5) {
    return QPen(kAccent, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace qel::artwork
