#pragma once

// The DejaVu faces as Qt and FreeType draw them: what the glyph table is made from, and what the
// tests hold its drawing against. The program itself draws from the table.

#include "ui/Fonts.h"

#include <QChar>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>

#include <optional>
#include <string>

namespace tarvolix {

// Makes the DejaVu faces of the screens known to Qt from the system's files where the desktop's
// font configuration lacks them; once per run.
void registerDejaVuFonts();

// The system's folder of the DejaVu files, without a closing slash.
std::string dejaVuFolder();
// The system's DejaVu file of a family as chooseDesktopFont names it.
std::string dejaVuFile(const std::string& family, bool bold);

// The characters that the small faces' own hinting blurs without antialiasing: "(" and ")" come
// out as straight bars, "0" as a "D", "=" as one bar at the smallest size, and the other digits
// look unlike the "0" beside them.
bool redrawsBlurredGlyph(QChar character);

// The Qt font that draws a requested font at a scale: chooseDesktopFont's choice,
// fully hinted, without kerning, and without antialiasing at scale 1.
QFont desktopFont(const FontSpec& request, int scale);

// How a character that the font would draw partly outside the text cell (ascent + descent
// high) is drawn inside it instead. The small faces leave no room above their capitals, so an
// accented capital becomes its plain letter with its small letter's accent on the cell's top
// row; any other glyph no taller than the cell is moved up or down into it. Offsets are in
// logical pixels, relative to where the character would be drawn.
struct CellFit {
    QChar letter;          // drawn in the character's place (null: the glyph below instead)
    qreal letterShift = 0; // down (negative: up)
    QChar accentFrom;      // when not null: the small letter whose accent is set on the letter
    QPointF accentShift;   // where accentFrom is drawn
    qreal accentEnd = 0;   // its accent is what lies above this row of accentFrom's own cell
    // A blurred glyph redrawn by FreeType's automatic hinter, which keeps its curves and gaps:
    // its coverage of each device pixel (0 to 255, only 0 and 255 at scale 1) with its top-left
    // corner at glyphAt from the character's pen position on the cell's top row, in device pixels.
    QImage glyph;
    QPoint glyphAt;
};

// No value: the character fits the cell as the font draws it, or cannot be made to fit. A font
// chosen with redrawsBlurredGlyphs has the glyphs of redrawsBlurredGlyph redrawn.
std::optional<CellFit> fitIntoCell(const QFont& font, int scale, QChar character,
                                   bool redrawsBlurredGlyphs = false);

} // namespace tarvolix
