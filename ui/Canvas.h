#pragma once

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Rect.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <QPainter>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tarvolix {

// One drawText as the tests see it: where, what, in which colours and font.
struct TextItem {
    int x = 0;
    int y = 0;
    std::string text;
    int colour = 0;
    int background = 0;
    FontRole font = FontRole::Standard;
};

// A bitmap of a rectangle of the window, painted back later.
class ScreenCopy {
  public:
    int width() const { return logicalWidth; }
    int height() const { return logicalHeight; }

  private:
    friend class Canvas;
    QImage pixels;
    int logicalWidth = 0;
    int logicalHeight = 0;
};

// The window's picture in logical coordinates 0 .. 637 x 0 .. 399, drawn pixel by pixel by
// the program's own primitives. Rectangles include both corners, lines both end points, a
// wide line is centred on its path, and clipping rectangles are inclusive. At scale s every
// logical pixel is an s x s block; text is rendered at the full device resolution.
class Canvas {
  public:
    // The client area of the 640 x 421 window: everything the program draws, and nothing more,
    // so that text running past x 637 cannot leave a strip that later screens do not cover.
    static constexpr int width = 638;
    static constexpr int height = 400;

    explicit Canvas(int scale = 1);

    int scale() const { return pixelScale; }

    // Drawing state.
    void setColour(int index) { drawColour = index & 15; }
    void setTextBackground(int index) { textBackground = index & 15; }
    void setFill(int pattern) { fillPattern = pattern; }
    void setLineWidth(int n) { lineWidth = n < 1 ? 1 : n; }
    void selectFont(FontRole role) { currentFont = role; }
    int colour() const { return drawColour; }
    int background() const { return textBackground; }
    FontRole font() const { return currentFont; }

    // Primitives.
    void drawBox(int x1, int y1, int x2, int y2);
    void fillBox(int x1, int y1, int x2, int y2);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawBox(const Rect& r) { drawBox(r.x1, r.y1, r.x2, r.y2); }
    void fillBox(const Rect& r) { fillBox(r.x1, r.y1, r.x2, r.y2); }
    void drawText(int x, int y, const std::string& text);
    int textWidth(const std::string& text) const;
    int textHeight() const;

    ScreenCopy copyArea(int x1, int y1, int x2, int y2) const;
    void paintCopy(int x, int y, const ScreenCopy& copy);
    // Bytes a copy of the area needs.
    std::uint64_t copySize(int x1, int y1, int x2, int y2) const;

    void clipTo(int x, int y, int w, int h);
    void unclip();

    // Fonts live from start-up until the program closes.
    void createFont(FontRole role, const FontSpec& request);
    void releaseFonts();

    // What the window shows, and the rectangles (logical pixels, both corners included) drawn
    // over since the last look: the platform presents only those. A text drawn again where it
    // still stands, in the same font and colours, changes nothing.
    const QImage& image() const { return pixels; }
    std::vector<Rect> takeChanges();

    // Inspection for the tests: the palette index of a logical pixel (-1 for a colour
    // outside the palette, as in antialiased text) and the texts drawn.
    int colourAt(int x, int y) const;
    void setTextLogging(bool on) { loggingText = on; }
    const std::vector<TextItem>& textLog() const { return texts; }
    void clearTextLog() { texts.clear(); }
    // Off: every text is drawn by the font as a whole, as the copies of its glyphs must draw it.
    void setGlyphCopies(bool on) { glyphCopies = on; }

  private:
    // A row of a glyph's ink: device pixels x1 .. x2 - 1 of row y, from the pen position on the
    // cell's top row.
    struct InkRun {
        int y;
        int x1;
        int x2;
    };
    // A glyph rendered once, as far as it lies in the rows of its cell: its ink, and at scale > 1
    // (where its edges are smoothed) its pixels in each pair of text and background colours, the
    // pen at column `origin` of the cell's top row.
    struct Glyph {
        std::vector<InkRun> ink;
        int origin = 0;
        int width = 0; // device pixels of the rendering
        std::unordered_map<int, QImage> coloured; // text colour x 16 + background
    };
    // A text laid out once: each glyph's character and pen offset from the text's left end, the
    // text's advance, and whether it is drawn by the font as a whole: where the font may join two
    // characters into one glyph, or the smoothed edges of two glyphs meet and must blend as the
    // font blends them.
    struct Shaped {
        std::vector<std::pair<QChar, int>> glyphs;
        int width = 0;
        bool drawnWhole = false;
        bool checked = false; // drawnWhole holds for the glyphs' edges too
    };
    struct LoadedFont {
        QFont font;
        QFontMetrics metrics;
        int blankWidth; // 0: the face's own blanks
        bool redrawsBlurredGlyphs;
        int ascent; // both 0 until the font is first used
        int height;
        // How each character drawn so far fits the cell (no value: as the font draws it).
        mutable std::unordered_map<char16_t, std::optional<CellFit>> fits;
        mutable std::unordered_map<char16_t, int> advances;
        mutable std::unordered_map<char16_t, Glyph> glyphs;
        mutable std::unordered_set<char16_t> seen; // characters drawn in some text
        mutable std::unordered_map<std::string, Shaped> shaped;
        // Where a glyph is rendered, and the painter that renders every glyph of the font.
        mutable std::unique_ptr<QImage> pad;
        mutable std::unique_ptr<QPainter> painter;
    };
    // A text standing whole on the canvas, as drawn.
    struct ShownText {
        Rect cell;
        std::string text;
        int colour;
        int background;
        FontRole font;
    };

    void fillLogical(int x1, int y1, int x2, int y2, int index);
    void plotSquare(int x, int y, int index);
    // Records that the pixels of a rectangle (already clipped) are drawn over.
    void touched(int x1, int y1, int x2, int y2);
    const LoadedFont& loaded(FontRole role) const;
    LoadedFont loadFont(const FontSpec& request) const;
    const std::optional<CellFit>& fitOf(const LoadedFont& font, QChar character) const;
    Shaped& shapedText(const LoadedFont& font, const std::string& text) const;
    // Whether the text is drawn from copies of its glyphs rather than by the font as a whole.
    bool fromGlyphCopies(const LoadedFont& font, Shaped& shaped) const;
    int advanceOf(const LoadedFont& font, QChar character) const;
    Glyph& glyphOf(const LoadedFont& font, QChar character) const;
    const QImage& colouredGlyph(const LoadedFont& font, Glyph& glyph, QChar character) const;
    // A glyph rendered in `ink` on `paper` in the rows of its cell, its pen a cell height from
    // the pad's left edge.
    const QImage& renderOnPad(const LoadedFont& font, QChar character, QRgb ink, QRgb paper) const;
    // Draws one character with its pen at (penX, cellTop) in logical pixels, as the font or its
    // cell fit has it, with the painter's pen and clip.
    void paintCharacter(QPainter& painter, const LoadedFont& font, QChar character, int penX, int cellTop,
                        QImage& target) const;
    // The text drawn by the font as a whole, into a cell already filled with its background.
    void paintByFont(const LoadedFont& font, const QString& text, int x, int y, const QRect& cell);

    int pixelScale;
    QImage pixels;
    Rect clip{0, 0, width - 1, height - 1};
    int drawColour = black;
    int textBackground = white;
    int fillPattern = solidFill;
    int lineWidth = 1;
    FontRole currentFont = FontRole::Standard;
    mutable std::array<std::optional<LoadedFont>, 4> fonts;
    std::vector<Rect> changes{{0, 0, width - 1, height - 1}};
    std::vector<ShownText> shownTexts;
    bool loggingText = false;
    bool glyphCopies = true;
    std::vector<TextItem> texts;
};

} // namespace tarvolix
