#pragma once
// The encyclopedia's face: a sans-serif with the metrics of the Windows face its column widths
// were measured in, where one is installed, at the given point size.

#include <QFont>

namespace soleva {

QFont handbookFont(int points);

}  // namespace soleva
