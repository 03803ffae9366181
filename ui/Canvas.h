#pragma once

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Rect.h"

#include <QFont>
#include <QImage>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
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

    // What the window shows, and whether anything was drawn since the last look.
    const QImage& image() const { return pixels; }
    bool takeDirty();

    // Inspection for the tests: the palette index of a logical pixel (-1 for a colour
    // outside the palette, as in antialiased text) and the texts drawn.
    int colourAt(int x, int y) const;
    void setTextLogging(bool on) { loggingText = on; }
    const std::vector<TextItem>& textLog() const { return texts; }
    void clearTextLog() { texts.clear(); }

  private:
    struct LoadedFont {
        QFont font;
        int blankWidth; // 0: the face's own blanks
        bool redrawsBlurredGlyphs;
        // How each character drawn so far fits the cell (no value: as the font draws it).
        mutable std::unordered_map<char16_t, std::optional<CellFit>> fits;
    };

    void fillLogical(int x1, int y1, int x2, int y2, int index);
    void plotSquare(int x, int y, int index);
    const LoadedFont& loaded(FontRole role) const;
    LoadedFont loadFont(const FontSpec& request) const;
    // Blends the drawing colour into the device pixels by a glyph's coverage (its corner at
    // `at`), within a cell given in logical pixels.
    void drawInk(const QImage& coverage, QPoint at, const QRect& cell);
    static int advance(const LoadedFont& font, const QString& text);
    const std::optional<CellFit>& fitOf(const LoadedFont& font, QChar character) const;

    int pixelScale;
    QImage pixels;
    Rect clip{0, 0, width - 1, height - 1};
    int drawColour = black;
    int textBackground = white;
    int fillPattern = solidFill;
    int lineWidth = 1;
    FontRole currentFont = FontRole::Standard;
    mutable std::array<std::optional<LoadedFont>, 4> fonts;
    bool dirty = true;
    bool loggingText = false;
    std::vector<TextItem> texts;
};

} // namespace tarvolix
