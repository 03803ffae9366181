#pragma once

#include <QFont>

namespace tarvolix {

// The chosen font's character height in points as printer dots: height x dots per inch / 72,
// the remainder dropped, so 13 points on a 300-dots-per-inch printer give 54.
int printerFontHeight(int characterHeight, int dotsPerInch);
// The font of a page when the user closes the font dialog without choosing: a monospaced one
// whose columns fit the printed tables.
QFont defaultPrintFont();

} // namespace tarvolix
