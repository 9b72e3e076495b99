#pragma once
// The two pictures of the about box, drawn rather than shipped: the calculator itself and the
// pipework it was made for.

#include <QPixmap>

namespace qel::dialogs {

QPixmap calculatorPicture(int size);
QPixmap pipeworkPicture(int size);

}  // namespace qel::dialogs
