#pragma once
// The two pictures of the about box, drawn rather than shipped: the calculator itself and the
// pipework it was made for.

#include <QPixmap>

namespace qel::dialogs {

QPixmap CalculatorPicture(int size);
QPixmap PipeworkPicture(int size);

}  // namespace qel::dialogs
