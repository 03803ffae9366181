#pragma once

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/GlyphTable.h"
#include "ui/Image.h"
#include "ui/Rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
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
    Image pixels;
    int logicalWidth = 0;
    int logicalHeight = 0;
};

// The window's picture in logical coordinates 0 .. 637 x 0 .. 399, drawn pixel by pixel by
// the program's own primitives. Rectangles include both corners, lines both end points, a
// wide line is centred on its path, and clipping rectangles are inclusive. At scale s every
// logical pixel is an s x s block; text is drawn at the full device resolution from the
// program's glyph table, so that every platform shows the same pixels.
class Canvas {
  public:
    // The client area of the 640 x 421 window: everything the program draws, and nothing more,
    // so that text running past x 637 cannot leave a strip that later screens do not cover.
    static constexpr int width = 638;
    static constexpr int height = 400;

    // A scale above the glyph table's largest draws at the largest.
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
    // A figure or a field's value drawn over the one before it at the same place: as drawText,
    // and where a text that began at (x, y) still stands whole and reached further right or
    // lower, the rest of its cell takes the text background, so that nothing of a wider figure
    // is left beside a narrower one.
    void replaceText(int x, int y, const std::string& text);
    int textWidth(const std::string& text) const;
    // How far the text's ink reaches from its start, in logical pixels: one past its rightmost
    // inked pixel (0 for blanks alone). A glyph's advance usually ends in a blank side.
    int inkWidth(const std::string& text) const;
    // Both at once, from one layout of the text.
    struct Extent {
        int width;
        int ink;
    };
    Extent extentOf(const std::string& text) const;
    int textHeight() const;

    ScreenCopy copyArea(int x1, int y1, int x2, int y2) const;
    void paintCopy(int x, int y, const ScreenCopy& copy);
    // Bytes a copy of the area needs.
    std::uint64_t copySize(int x1, int y1, int x2, int y2) const;

    void clipTo(int x, int y, int w, int h);
    void unclip();

    // Fonts live from start-up until the program closes: a role draws with the glyph table's
    // face of the font requested for it.
    void createFont(FontRole role, const FontSpec& request);
    void releaseFonts();

    // What the window shows, and the rectangles (logical pixels, both corners included) drawn
    // over since the last look: the platform presents only those. A text drawn again where it
    // still stands, in the same font and colours, changes nothing.
    const Image& image() const { return pixels; }
    std::vector<Rect> takeChanges();

    // Inspection for the tests: the palette index of a logical pixel (-1 for a colour
    // outside the palette, as in smoothed text) and the texts drawn.
    int colourAt(int x, int y) const;
    void setTextLogging(bool on) { loggingText = on; }
    const std::vector<TextItem>& textLog() const { return texts; }
    void clearTextLog() { texts.clear(); }

  private:
    // A text laid out once: each glyph with its pen position from the text's left end, and the
    // text's advance.
    struct Layout {
        std::vector<std::pair<const Glyph*, int>> glyphs;
        int width = 0;
        int inkWidth = -1; // inkWidth's answer, once asked for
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
    const GlyphFace& face(FontRole role) const;
    // The text laid out in the current font, kept with the layouts (which are the Canvas's cache).
    Layout& layoutOf(const std::string& text) const;
    // drawText, and with `replacing` replaceText.
    void putText(int x, int y, const std::string& text, bool replacing);
    // Each coverage laid in the drawing colour over the text background, by the faces' mixing or
    // the exact one: made when a pair of colours first needs it.
    const std::array<std::uint32_t, 256>& mixOverBackground(bool exact);

    int pixelScale;
    Image pixels;
    Rect clip{0, 0, width - 1, height - 1};
    int drawColour = black;
    int textBackground = white;
    int fillPattern = solidFill;
    int lineWidth = 1;
    FontRole currentFont = FontRole::Standard;
    // The face each role draws with (none yet: the role's own, looked up when first used), and
    // the texts laid out in each role.
    mutable std::array<const GlyphFace*, 4> faces{};
    mutable std::array<std::unordered_map<std::string, Layout>, 4> layouts;
    std::array<std::unique_ptr<std::array<std::uint32_t, 256>>, 2 * 16 * 16> mixes;
    std::vector<Rect> changes{{0, 0, width - 1, height - 1}};
    std::vector<ShownText> shownTexts;
    bool loggingText = false;
    std::vector<TextItem> texts;
};

} // namespace tarvolix
