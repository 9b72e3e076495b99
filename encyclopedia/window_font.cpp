#include "window_font.h"

#include <QStringList>

namespace soleva {

QFont handbookFont(int points) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSize(points);
    return font;
}

}  // namespace soleva
