/*
 * Draws lines, boxes, text and saved areas in logical pixels on an image that holds pixelScale by
 * pixelScale device pixels for each of them. Drawing is cut to the clip and reported to touched,
 * which gathers the rectangles that takeChanges hands out and forgets the shown texts that lie
 * under them. Text is laid out once and cached; drawText then skips it if it still stands
 * unchanged, copies ink from glyphs rendered earlier, or leaves the drawing to the font. Fonts,
 * layouts and glyphs are filled in on first use, even by const methods.
 */
#include "ui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tarvolix {

namespace {

// The mask keeps the index within 0 to 15, so 17 reads entry 1. The alpha byte is set because the
// image's RGB32 format expects it to be opaque.
QRgb rgbOf(int index) {
    return 0xFF000000u | paletteRgb[static_cast<size_t>(index & 15)];
}

// The runs of a text: words and the blanks between them.
template <typename Visit> void forEachRun(const QString& text, Visit visit) {
    // "ab  c" gives "ab", two blanks, then "c". The character at start always matches its own
    // kind, so each round moves on by at least one; an empty text makes no visit.
    qsizetype start = 0;
    while (start < text.size()) {
        const bool blanks = text[start] == ' ';
        qsizetype end = start;
        while (end < text.size() && (text[end] == ' ') == blanks)
            ++end;
        visit(text.mid(start, end - start), blanks);
        start = end;
    }
}

} // namespace

// A scale below 1 counts as 1. The image is sized from pixelScale, which therefore has to be
// initialised before it. The device pixel ratio lets a QPainter on the image work in logical
// coordinates.
Canvas::Canvas(int scale)
    : pixelScale(scale < 1 ? 1 : scale),
      pixels(width * pixelScale, height * pixelScale, QImage::Format_RGB32) {
    pixels.fill(rgbOf(white));
    pixels.setDevicePixelRatio(pixelScale);
}

// The corners may come in either order and both belong to the area. At scale 2, logical columns 3
// to 5 become device columns 6 to 11. An area wholly outside the clip returns before touched, so
// it reports no change.
void Canvas::fillLogical(int x1, int y1, int x2, int y2, int index) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, clip.x1);
    y1 = std::max(y1, clip.y1);
    x2 = std::min(x2, clip.x2);
    y2 = std::min(y2, clip.y2);
    if (x1 > x2 || y1 > y2)
        return;
    touched(x1, y1, x2, y2);
    const QRgb rgb = rgbOf(index);
    const int s = pixelScale;
    uchar* bits = pixels.bits();
    const qsizetype stride = pixels.bytesPerLine();
    for (int y = y1 * s; y < (y2 + 1) * s; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + x1 * s, row + (x2 + 1) * s, rgb);
    }
}

// A pen of width w covers a w x w square around each point of its path.
void Canvas::plotSquare(int x, int y, int index) {
    // The division cuts towards zero, so an even pen reaches one pixel further right and down:
    // width 2 covers offsets 0 to 1, width 3 covers -1 to 1, width 4 covers -1 to 2.
    const int low = -(lineWidth - 1) / 2;
    const int high = lineWidth / 2;
    fillLogical(x + low, y + low, x + high, y + high, index);
}

void Canvas::drawLine(int x1, int y1, int x2, int y2) {
    // A straight line is one rectangle and so one reported change, where the loop below reports
    // each point. It gets the same pen offsets, so its ends stick out as plotSquare's would: from
    // (5, 2) to (9, 2) at width 3 it fills 4 to 10 by 1 to 3.
    if (y1 == y2 || x1 == x2) {
        const int low = -(lineWidth - 1) / 2;
        const int high = lineWidth / 2;
        fillLogical(std::min(x1, x2) + low, std::min(y1, y2) + low, std::max(x1, x2) + high,
                    std::max(y1, y2) + high, drawColour);
        return;
    }
    // Bresenham, both end points included.
    const int dx = std::abs(x2 - x1);
    // The vertical distance is kept negative, so one error term serves both directions. From (0,
    // 0) to (4, 2) the error starts at 4 - 2 = 2 and the points are (0, 0), (1, 1), (2, 1), (3, 2)
    // and (4, 2).
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plotSquare(x1, y1, drawColour);
        if (x1 == x2 && y1 == y2)
            break;
        // Taken once before either step, because both tests must see the same error; when both
        // hold, the step is diagonal.
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void Canvas::drawBox(int x1, int y1, int x2, int y2) {
    drawLine(x1, y1, x2, y1);
    drawLine(x2, y1, x2, y2);
    drawLine(x1, y2, x2, y2);
    drawLine(x1, y1, x1, y2);
}

void Canvas::fillBox(int x1, int y1, int x2, int y2) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // The pattern depends on the absolute coordinates, not on the box, so neighbouring checkered
    // boxes join without a seam. Pixel (0, 0) takes the text background, (1, 0) and (0, 1) the
    // draw colour.
    if (fillPattern == checkerFill) {
        // Row bytes 0xAA, 0x55 from the window origin: a set bit takes the text background.
        const int left = std::max(x1, clip.x1), right = std::min(x2, clip.x2);
        const int top = std::max(y1, clip.y1), bottom = std::min(y2, clip.y2);
        const QRgb paper = rgbOf(textBackground), ink = rgbOf(drawColour);
        const int s = pixelScale;
        if (left <= right && top <= bottom) {
            touched(left, top, right, bottom);
            // The two rows of the pattern, built once: each device row is a copy of one of them.
            const int span = (right - left + 1) * s;
            std::vector<QRgb> rows(2 * static_cast<size_t>(span));
            for (int x = left; x <= right; ++x)
                for (int i = 0; i < s; ++i) {
                    // One logical pixel fills s neighbouring entries: with left 10 and scale 2, x
                    // = 11 fills entries 2 and 3. The second row lies span entries further on with
                    // the colours exchanged.
                    const auto at = static_cast<size_t>((x - left) * s + i);
                    rows[at] = (x & 1) == 0 ? paper : ink;
                    rows[static_cast<size_t>(span) + at] = (x & 1) == 0 ? ink : paper;
                }
            for (int y = top; y <= bottom; ++y) {
                const QRgb* pattern = rows.data() + ((y & 1) == 0 ? 0 : span);
                for (int row = y * s; row < (y + 1) * s; ++row)
                    std::memcpy(reinterpret_cast<QRgb*>(pixels.scanLine(row)) + left * s, pattern,
                                static_cast<size_t>(span) * sizeof(QRgb));
            }
        }
    } else {
        fillLogical(x1, y1, x2, y2, fillPattern == whiteFill ? white : drawColour);
    }
    // The outline is in the draw colour for every pattern, which is what frames a white fill. A
    // pen wider than 1 reaches beyond the box.
    drawBox(x1, y1, x2, y2);
}

// An empty slot gets the role's default font, while createFont may have put another one there.
// Height 0 marks metrics not read yet, as loadFont leaves them, so code that needs the ascent or
// height must take its font from here.
const Canvas::LoadedFont& Canvas::loaded(FontRole role) const {
    auto& slot = fonts[static_cast<size_t>(role)];
    if (!slot)
        slot = loadFont(makeFont(fontSize(role)));
    // The desktop's font is opened when a text first needs it: a font the first frame does not
    // use costs the start-up nothing.
    if (slot->height == 0) {
        slot->ascent = slot->metrics.ascent();
        slot->height = slot->metrics.height();
    }
    return *slot;
}

Canvas::LoadedFont Canvas::loadFont(const FontSpec& request) const {
    const FontChoice choice = chooseDesktopFont(request);
    const QFont font = desktopFont(request, pixelScale);
    const QFontMetrics metrics(font);
    return LoadedFont{font, metrics, choice.blankWidth, choice.redrawsBlurredGlyphs, 0, 0, {}, {}, {}, {}, {}, {}, {}};
}

// The layouts, glyphs and pad belong to the LoadedFont, so replacing the slot drops those of the
// former font too.
void Canvas::createFont(FontRole role, const FontSpec& request) {
    fonts[static_cast<size_t>(role)] = loadFont(request);
}

// An empty fit is cached as well; it means that the font draws the character unaided.
const std::optional<CellFit>& Canvas::fitOf(const LoadedFont& font, QChar character) const {
    auto found = font.fits.find(character.unicode());
    if (found == font.fits.end())
        found = font.fits
                    .emplace(character.unicode(),
                             fitIntoCell(font.font, pixelScale, character, font.redrawsBlurredGlyphs))
                    .first;
    return found->second;
}

Canvas::Shaped& Canvas::shapedText(const LoadedFont& font, const std::string& text) const {
    auto found = font.shaped.find(text);
    if (found != font.shaped.end())
        return found->second;
    // Figures change with every click: the layouts are kept for a few thousand texts, then begun
    // afresh.
    constexpr size_t mostLayouts = 4096;
    // Clearing destroys every layout of this font, so a reference returned earlier must not be
    // used after another call.
    if (font.shaped.size() >= mostLayouts)
        font.shaped.clear();
    const QString string = QString::fromStdString(text);
    Shaped shaped;
    // Each character's pen position is where the font puts it within its run of characters: the
    // sum of the advances before it, unless the font joins characters into one glyph (DejaVu's
    // "fi" and "fl"), which the text then keeps by being drawn by the font as a whole.
    auto place = [&](int penX, const QString& run) {
        int advance = 0;
        for (qsizetype i = 0; i < run.size(); ++i) {
            shaped.glyphs.emplace_back(run[i], penX + advance);
            advance += advanceOf(font, run[i]);
            // An "f" with any character after it in the run counts as a possible join: "fi" sets
            // the flag, "of" does not. Once set it stays for the whole text, and the width then
            // comes from the font, since a joined glyph may be narrower than the sum of its parts.
            shaped.drawnWhole = shaped.drawnWhole || (run[i] == 'f' && i + 1 < run.size());
        }
        return shaped.drawnWhole ? font.metrics.horizontalAdvance(run) : advance;
    };
    // A blank width of 0 leaves blanks to the font, and the whole string is one run. Otherwise
    // each blank counts blankWidth and gets no glyph entry: two blanks at width 4 move the pen by
    // 8.
    if (font.blankWidth == 0) {
        shaped.width = place(0, string);
    } else {
        forEachRun(string, [&](const QString& run, bool blanks) {
            if (blanks)
                shaped.width += static_cast<int>(run.size()) * font.blankWidth;
            else
                shaped.width += place(shaped.width, run);
        });
    }
    return font.shaped.emplace(text, std::move(shaped)).first->second;
}

// Tells whether the text can be put together from cached glyphs. The answer is kept in the layout,
// so the overlap test below runs once for each cached text.
bool Canvas::fromGlyphCopies(const LoadedFont& font, Shaped& shaped) const {
    if (shaped.drawnWhole || !glyphCopies)
        return false;
    if (shaped.checked)
        return true;
    // A glyph is rendered on its own from its second text on: a text of glyphs not seen before,
    // as most of the first frame's are, costs no more than the font's drawing of it.
    bool allSeen = true;
    // The insertion stands left of the && so that every character is recorded, even after an
    // unseen one. If "ab" comes first it is refused, and a following "ba" passes.
    for (const auto& [character, penX] : shaped.glyphs)
        allSeen = !font.seen.insert(character.unicode()).second && allSeen;
    if (!allSeen)
        return false;
    // Above scale 1 a glyph's copied pixels already contain the background at their soft edges, so
    // ink laid over a neighbour's would wipe part of it out. At scale 1 the runs are filled with
    // plain ink, and an overlap does no harm.
    if (pixelScale > 1) {
        // The rightmost ink so far on each device row of the cell.
        const int s = pixelScale;
        std::vector<int> reach(static_cast<size_t>(font.height * s), INT_MIN);
        for (const auto& [character, penX] : shaped.glyphs)
            for (const InkRun& run : glyphOf(font, character).ink) {
                int& right = reach[static_cast<size_t>(run.y)];
                const int x1 = std::max(penX * s + run.x1, 0);
                const int x2 = std::min(penX * s + run.x2, shaped.width * s);
                if (x1 >= x2)
                    continue;
                // Run ends are exclusive: with ink up to 20 on this row, a run starting at 20 fits
                // and one starting at 19 sends the text to the font.
                shaped.drawnWhole = shaped.drawnWhole || x1 < right;
                right = std::max(right, x2);
            }
    }
    shaped.checked = true;
    return !shaped.drawnWhole;
}

// Draws one character in one of three ways: by the font when there is no fit, from a coverage
// bitmap, or as a shifted letter with an accent borrowed from another character. The painter must
// be active on target, because the bitmap is blended straight into target's pixels.
void Canvas::paintCharacter(QPainter& painter, const LoadedFont& font, QChar character, int penX, int cellTop,
                            QImage& target) const {
    const int baseline = cellTop + font.ascent;
    const std::optional<CellFit>& fit = fitOf(font, character);
    if (!fit) {
        painter.drawText(penX, baseline, QString(character));
        return;
    }
    if (!fit->glyph.isNull()) {
        // The glyph's coverage blends the pen's colour into the pixels, within the clip.
        const QRect inside = painter.clipBoundingRect().toAlignedRect();
        const QRect device(inside.topLeft() * pixelScale, inside.size() * pixelScale);
        const QPoint at = QPoint(penX * pixelScale, cellTop * pixelScale) + fit->glyphAt;
        const QRgb ink = painter.pen().color().rgb();
        for (int y = 0; y < fit->glyph.height(); ++y) {
            const uchar* source = fit->glyph.constScanLine(y);
            for (int x = 0; x < fit->glyph.width(); ++x) {
                if (source[x] == 0 || !device.contains(at.x() + x, at.y() + y))
                    continue;
                QRgb& pixel = reinterpret_cast<QRgb*>(target.scanLine(at.y() + y))[at.x() + x];
                const int c = source[x];
                // A weighted mean of pen and pixel, with 127 added to round to the nearest value.
                // Coverage 255 gives the pen's colour exactly; coverage 64 of black on white gives
                // (255 * 191 + 127) / 255 = 191.
                const auto mix = [&](int shift) {
                    const int a = static_cast<int>((ink >> shift) & 0xFF);
                    const int b = static_cast<int>((pixel >> shift) & 0xFF);
                    return static_cast<QRgb>((a * c + b * (255 - c) + 127) / 255) << shift;
                };
                pixel = 0xFF000000u | mix(16) | mix(8) | mix(0);
            }
        }
        return;
    }
    painter.drawText(QPointF(penX, baseline + fit->letterShift), QString(fit->letter));
    if (!fit->accentFrom.isNull()) {
        painter.save();
        painter.translate(fit->accentShift);
        // Only the part of accentFrom above accentEnd shows: with cell top 0, height 16 and
        // accentEnd 5 the strip runs from -16 to 5. It is set after the translation and so moves
        // with the accent, and intersecting keeps the cell's own clip in force.
        painter.setClipRect(QRectF(penX - font.height, cellTop - font.height, 3 * font.height,
                                   font.height + fit->accentEnd),
                            Qt::IntersectClip);
        painter.drawText(penX, baseline, QString(fit->accentFrom));
        painter.restore();
    }
}

int Canvas::advanceOf(const LoadedFont& font, QChar character) const {
    auto found = font.advances.find(character.unicode());
    if (found == font.advances.end())
        found = font.advances.emplace(character.unicode(), font.metrics.horizontalAdvance(character)).first;
    return found->second;
}

// Renders one character on the font's shared pad, with its pen position margin pixels from the
// left. The next call overwrites the pad, so callers must take what they need at once. Only the
// tile's columns are repainted; anything to the right of them is left over from wider glyphs.
const QImage& Canvas::renderOnPad(const LoadedFont& font, QChar character, QRgb ink, QRgb paper) const {
    const int s = pixelScale;
    // Room for ink beyond the advance on both sides; above and below the cell nothing is kept.
    const int margin = font.height;
    const QSize tile(advanceOf(font, character) + 2 * margin, font.height);
    if (!font.pad || font.pad->width() < tile.width() * s) {
        // One painter serves every glyph of the font; it is made again only for a wider pad.
        font.painter.reset();
        const int widest = std::max(tile.width(), font.metrics.maxWidth() + 2 * margin);
        font.pad = std::make_unique<QImage>(widest * s, tile.height() * s, QImage::Format_RGB32);
        font.pad->setDevicePixelRatio(s);
        font.painter = std::make_unique<QPainter>(font.pad.get());
        font.painter->setFont(font.font);
    }
    for (int y = 0; y < tile.height() * s; ++y) {
        auto* row = reinterpret_cast<QRgb*>(font.pad->scanLine(y));
        std::fill(row, row + tile.width() * s, paper);
    }
    font.painter->setPen(QColor::fromRgb(ink));
    font.painter->setClipRect(QRect(QPoint(0, 0), tile));
    paintCharacter(*font.painter, font, character, margin, 0, *font.pad);
    return *font.pad;
}

// Records where a glyph has ink, as runs measured from the pen position with an exclusive end.
// With height 16 and scale 2 the origin is column 32, so ink in columns 30 to 35 becomes the run
// -2 to 4; negative values are overhang to the left.
Canvas::Glyph& Canvas::glyphOf(const LoadedFont& font, QChar character) const {
    auto found = font.glyphs.find(character.unicode());
    if (found != font.glyphs.end())
        return found->second;
    // Drawn black on white; its ink is what is not white.
    const QImage& image = renderOnPad(font, character, 0xFF000000u, 0xFFFFFFFFu);
    Glyph glyph;
    glyph.origin = font.height * pixelScale;
    glyph.width = (advanceOf(font, character) + 2 * font.height) * pixelScale;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < glyph.width;) {
            if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu) {
                ++x;
                continue;
            }
            const int x1 = x;
            while (x < glyph.width && (row[x] & 0xFFFFFFu) != 0xFFFFFFu)
                ++x;
            glyph.ink.push_back({y, x1 - glyph.origin, x - glyph.origin});
        }
    }
    return font.glyphs.emplace(character.unicode(), std::move(glyph)).first->second;
}

// The soft edges mix both colours, so each pair has its own image: colour 14 on background 1 has
// the key 14 * 16 + 1 = 225. The image is copied out because the pad is reused.
const QImage& Canvas::colouredGlyph(const LoadedFont& font, Glyph& glyph, QChar character) const {
    const int key = drawColour * 16 + textBackground;
    auto found = glyph.coloured.find(key);
    if (found != glyph.coloured.end())
        return found->second;
    const QImage& image = renderOnPad(font, character, rgbOf(drawColour), rgbOf(textBackground));
    return glyph.coloured.emplace(key, image.copy(0, 0, glyph.width, image.height())).first->second;
}

// Expects the cell's background to be filled already, as drawText does.
void Canvas::paintByFont(const LoadedFont& font, const QString& text, int x, int y, const QRect& cell) {
    QPainter painter(&pixels);
    painter.setClipRect(cell);
    painter.setFont(font.font);
    painter.setPen(QColor::fromRgb(rgbOf(drawColour)));
    const QFontMetrics& metrics = font.metrics;
    // A run of characters at a pen position: as one text, except that a character with a cell
    // fit is drawn as fitted.
    auto drawGlyphs = [&](int penX, const QString& run) {
        qsizetype start = 0;
        // Draws the characters gathered since start in one piece. In "aXb" with a fit for X, "a"
        // is flushed, X is painted on its own, and the last flush draws "b". Positions come from
        // the advance of the text before them, so they agree with the font's own spacing.
        auto flush = [&](qsizetype end) {
            if (end > start)
                painter.drawText(penX + metrics.horizontalAdvance(run.left(start)), y + font.ascent,
                                 run.mid(start, end - start));
        };
        for (qsizetype i = 0; i < run.size(); ++i) {
            if (!fitOf(font, run[i]))
                continue;
            flush(i);
            start = i + 1;
            paintCharacter(painter, font, run[i], penX + metrics.horizontalAdvance(run.left(i)), y, pixels);
        }
        flush(run.size());
    };
    if (font.blankWidth == 0) {
        drawGlyphs(x, text);
        return;
    }
    int wordX = x;
    forEachRun(text, [&](const QString& run, bool blanks) {
        if (blanks) {
            wordX += static_cast<int>(run.size()) * font.blankWidth;
        } else {
            drawGlyphs(wordX, run);
            wordX += metrics.horizontalAdvance(run);
        }
    });
}

// The next use of a role loads its default font, so a font set by createFont must be created
// again.
void Canvas::releaseFonts() {
    for (auto& font : fonts)
        font.reset();
}

// Uses the layout that drawText uses, so the measured width is that of the cell it will fill.
int Canvas::textWidth(const std::string& text) const {
    return shapedText(loaded(currentFont), text).width;
}

int Canvas::textHeight() const {
    return loaded(currentFont).height;
}

void Canvas::drawText(int x, int y, const std::string& text) {
    // Logged before any early return, so empty, repeated and clipped texts are recorded too.
    if (loggingText)
        texts.push_back({x, y, text, drawColour, textBackground, currentFont});
    if (text.empty())
        return;
    const LoadedFont& font = loaded(currentFont);
    Shaped& shaped = shapedText(font, text);
    const Rect whole{x, y, x + shaped.width - 1, y + font.height - 1};
    // An entry survives only while nothing has been drawn over its cell, since touched removes
    // those that meet a change. A match therefore means that the same pixels are already there.
    for (const ShownText& shown : shownTexts)
        if (shown.cell == whole && shown.font == currentFont && shown.colour == drawColour &&
            shown.background == textBackground && shown.text == text)
            return;
    // Text is opaque: its cell takes the text background before the glyphs are drawn.
    fillLogical(whole.x1, whole.y1, whole.x2, whole.y2, textBackground);
    // The glyphs stay inside the cell (a letter's overhang would otherwise be left behind when
    // the next text is drawn over the cell).
    const QRect cell = QRect(QPoint(whole.x1, whole.y1), QPoint(whole.x2, whole.y2))
                           .intersected(QRect(QPoint(clip.x1, clip.y1), QPoint(clip.x2, clip.y2)));
    if (cell.isEmpty())
        return;
    if (!fromGlyphCopies(font, shaped)) {
        paintByFont(font, QString::fromStdString(text), x, y, cell);
    } else {
        // Each glyph's ink copied from its one rendering.
        const int s = pixelScale;
        const int left = cell.left() * s, right = (cell.right() + 1) * s;
        const int top = cell.top() * s, bottom = (cell.bottom() + 1) * s;
        const QRgb ink = rgbOf(drawColour);
        uchar* bits = pixels.bits();
        const qsizetype stride = pixels.bytesPerLine();
        for (const auto& [character, offset] : shaped.glyphs) {
            Glyph& glyph = glyphOf(font, character);
            if (glyph.ink.empty())
                continue;
            const QImage* coloured = s > 1 ? &colouredGlyph(font, glyph, character) : nullptr;
            // With x = 10, offset 7 and scale 2 the pen is at device column 34, and a run of -2 to
            // 4 lands on 32 to 38. Its pixels start at column 32 - 34 + 32 = 30 of the coloured
            // copy when the origin is 32.
            const int penX = (x + offset) * s, penY = y * s;
            for (const InkRun& run : glyph.ink) {
                const int row = penY + run.y;
                const int x1 = std::max(penX + run.x1, left), x2 = std::min(penX + run.x2, right);
                if (row < top || row >= bottom || x1 >= x2)
                    continue;
                auto* target = reinterpret_cast<QRgb*>(bits + row * stride);
                if (coloured)
                    std::memcpy(target + x1,
                                reinterpret_cast<const QRgb*>(coloured->constScanLine(run.y)) +
                                    (x1 - penX + glyph.origin),
                                static_cast<size_t>(x2 - x1) * sizeof(QRgb));
                else
                    std::fill(target + x1, target + x2, ink);
            }
        }
    }
    // A cell cut by the clip is not remembered, or a later call with a wider clip would skip the
    // missing part. The entry must follow the background fill, whose touched call would remove it
    // again.
    if (cell == QRect(QPoint(whole.x1, whole.y1), QPoint(whole.x2, whole.y2)))
        shownTexts.push_back({whole, text, drawColour, textBackground, currentFont});
}

// Both corners belong to the area, so 10 to 19 is 10 wide, and they must come in ascending order.
// The clip plays no part.
ScreenCopy Canvas::copyArea(int x1, int y1, int x2, int y2) const {
    ScreenCopy copy;
    const int s = pixelScale;
    copy.logicalWidth = x2 - x1 + 1;
    copy.logicalHeight = y2 - y1 + 1;
    // A copy of the whole picture shares its bytes until the picture is drawn on again, which
    // copies them first: the main menu's copy then costs its first frame nothing.
    if (x1 == 0 && y1 == 0 && copy.logicalWidth * s == pixels.width() && copy.logicalHeight * s == pixels.height())
        copy.pixels = pixels;
    else
        copy.pixels = pixels.copy(x1 * s, y1 * s, copy.logicalWidth * s, copy.logicalHeight * s);
    return copy;
}

// The copy must come from a canvas of the same scale, as its rows and columns are found with this
// one's. A part cut off by the clip is skipped in the source too: at x = -3 reading starts at
// logical column 3.
void Canvas::paintCopy(int x, int y, const ScreenCopy& copy) {
    if (copy.pixels.isNull())
        return;
    const int s = pixelScale;
    const int left = std::max(x, clip.x1);
    const int top = std::max(y, clip.y1);
    const int right = std::min(x + copy.logicalWidth - 1, clip.x2);
    const int bottom = std::min(y + copy.logicalHeight - 1, clip.y2);
    if (left > right || top > bottom)
        return;
    const int bytes = (right - left + 1) * s * static_cast<int>(sizeof(QRgb));
    for (int row = top * s; row < (bottom + 1) * s; ++row) {
        const uchar* source = copy.pixels.constScanLine(row - y * s) + (left - x) * s * sizeof(QRgb);
        std::memcpy(pixels.scanLine(row) + left * s * sizeof(QRgb), source, static_cast<size_t>(bytes));
    }
    touched(left, top, right, bottom);
}

// Bytes a copy of the area takes, in 64 bits before multiplying so that large areas do not
// overflow: 640 by 480 at scale 2 is 640 * 480 * 4 * 4 = 4915200.
std::uint64_t Canvas::copySize(int x1, int y1, int x2, int y2) const {
    const auto s = static_cast<std::uint64_t>(pixelScale);
    return static_cast<std::uint64_t>(std::abs(x2 - x1) + 1) *
           static_cast<std::uint64_t>(std::abs(y2 - y1) + 1) * s * s * sizeof(QRgb);
}

// Replaces the former clip and does not nest. The result stays inside the window, which the direct
// pixel writes rely on to remain within the image. A position of 10 with width 30 gives columns 10
// to 39; a width of 0 leaves nothing to fill.
void Canvas::clipTo(int x, int y, int w, int h) {
    clip = {std::max(x, 0), std::max(y, 0), std::min(x + w - 1, width - 1), std::min(y + h - 1, height - 1)};
}

void Canvas::unclip() {
    clip = {0, 0, width - 1, height - 1};
}

void Canvas::touched(int x1, int y1, int x2, int y2) {
    const Rect area{x1, y1, x2, y2};
    // Edges are inclusive, so 0 to 9 and 10 to 19 do not meet, while 0 to 9 and 9 to 19 do.
    const auto meet = [](const Rect& a, const Rect& b) {
        return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
    };
    std::erase_if(shownTexts, [&](const ShownText& shown) { return meet(shown.cell, area); });
    // Rectangles that meet are presented as one.
    Rect merged = area;
    // The merged rectangle grows during the pass, and a change already passed over is not tested
    // again, so entries of the list can still overlap.
    std::erase_if(changes, [&](const Rect& change) {
        if (!meet(change, merged))
            return false;
        merged = {std::min(merged.x1, change.x1), std::min(merged.y1, change.y1), std::max(merged.x2, change.x2),
                  std::max(merged.y2, change.y2)};
        return true;
    });
    changes.push_back(merged);
    // Beyond a few dozen the window is presented in one piece.
    constexpr size_t mostChanges = 32;
    if (changes.size() > mostChanges)
        changes = {{0, 0, width - 1, height - 1}};
}

// Leaves the list empty, so each change is handed out once.
std::vector<Rect> Canvas::takeChanges() {
    return std::exchange(changes, {});
}

// Reads the first device pixel of the logical one and looks its colour up in the palette; the
// lowest matching index wins. The result is -1 outside the window and for colours not in the
// palette, as a blended text edge can be.
int Canvas::colourAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    const QRgb rgb = pixels.pixel(x * pixelScale, y * pixelScale) & 0xFFFFFFu;
    for (size_t i = 0; i < paletteRgb.size(); ++i)
        if (paletteRgb[i] == rgb)
            return static_cast<int>(i);
    return -1;
}

} // namespace tarvolix
