/*
 * Works out print font heights in whole dots, multiplying before dividing to lose only the final
 * fraction, and supplies the fallback font.
 */
#include "ui/qt/PrintFont.h"

namespace tarvolix {

int printerFontHeight(int characterHeight, int dotsPerInch) {
    return characterHeight * dotsPerInch / 72;
}

QFont defaultPrintFont() {
    QFont font("DejaVu Sans Mono", 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace tarvolix
