#pragma once

#include "ui/Fonts.h"
#include "ui/GlyphTable.h"
#include "ui/qt/DesktopFonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tarvolix {

// A coat of a glyph's ink as the glyph table's tool collects it: how much of each device pixel of
// a box it covers (0 to 255), the box's top-left corner (x, y) device pixels from the pen on the
// cell's top row.
struct InkCoat {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool exactMix = false;
    std::vector<std::uint8_t> coverage; // row by row
};
struct InkGlyph {
    int advance = 0;
    std::vector<InkCoat> coats;
};

// The program's texts as Qt's font engine draws them in the DejaVu faces: each word by the font
// as a whole, the characters that do not fit their cell as fitIntoCell draws them. The glyph
// table is made from this drawing (ui/qt/MakeGlyphTable.cpp), and the tests hold the table's
// drawing against it.
class QtTextDrawing {
  public:
    explicit QtTextDrawing(int scale);

    int scale() const { return pixelScale; }
    int ascent(FontRole role) const { return face(role).metrics.ascent(); }
    int height(FontRole role) const { return face(role).metrics.height(); }
    int blankWidth(FontRole role) const { return face(role).blankWidth; }
    int advance(FontRole role, const QString& run) const { return face(role).metrics.horizontalAdvance(run); }
    // The advance of a text: its words' advances and, where the face sets blanks of its own, those.
    int textWidth(FontRole role, const QString& text) const;

    // Draws a text opaque into an image of the canvas's size at this scale: its cell takes the
    // paper first, then the glyphs are drawn in ink, clipped to the cell and to `clip` (logical
    // pixels).
    void draw(QImage& image, FontRole role, int x, int y, const QString& text, QRgb ink, QRgb paper,
              const QRect& clip) const;

    // What a character or a run drawn by the font as one leaves on a cell: its coats of ink, as the
    // glyph table keeps them.
    std::vector<InkCoat> coatsOf(FontRole role, QChar character) const;
    InkCoat coatOfRun(FontRole role, const QString& run) const;

  private:
    struct Face {
        QFont font;
        QFontMetrics metrics;
        int blankWidth;
        bool redrawsBlurredGlyphs;
        mutable std::unordered_map<char16_t, std::optional<CellFit>> fits;
    };
    const Face& face(FontRole role) const;
    const std::optional<CellFit>& fitOf(const Face& face, QChar character) const;
    // Draws one character with its pen at (penX, cellTop), as the font or its cell fit has it;
    // `coat` picks one of its coats (-1: all).
    void paintCharacter(QPainter& painter, const Face& face, QChar character, int penX, int cellTop,
                        QImage& target, int coat = -1) const;
    // A pad of the cell's height with room of a cell height on either side of the pen, white on black.
    QImage pad(const Face& face, int advance) const;
    InkCoat coatFrom(const QImage& pad, const Face& face, bool exactMix) const;

    int pixelScale;
    mutable std::array<std::optional<Face>, 4> faces;
};

} // namespace tarvolix
