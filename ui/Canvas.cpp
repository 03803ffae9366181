#include "ui/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace tarvolix {

namespace {

std::uint32_t rgbOf(int index) {
    return 0xFF000000u | paletteRgb[static_cast<size_t>(index & 15)];
}

} // namespace

Canvas::Canvas(int scale)
    : pixelScale(std::clamp(scale, 1, largestGlyphScale)),
      pixels(width * pixelScale, height * pixelScale, pixelScale, rgbOf(white)) {}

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
    const std::uint32_t rgb = rgbOf(index);
    const int s = pixelScale;
    std::uint32_t* bits = pixels.bitsToDraw();
    const std::size_t stride = static_cast<std::size_t>(width * s);
    for (int y = y1 * s; y < (y2 + 1) * s; ++y) {
        std::uint32_t* row = bits + static_cast<std::size_t>(y) * stride;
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
    if (fillPattern == checkerFill) {
        // Row bytes 0xAA, 0x55 from the window origin: a set bit takes the text background.
        const int left = std::max(x1, clip.x1), right = std::min(x2, clip.x2);
        const int top = std::max(y1, clip.y1), bottom = std::min(y2, clip.y2);
        const std::uint32_t paper = rgbOf(textBackground), ink = rgbOf(drawColour);
        const int s = pixelScale;
        if (left <= right && top <= bottom) {
            touched(left, top, right, bottom);
            // The two rows of the pattern, built once: each device row is a copy of one of them.
            const int span = (right - left + 1) * s;
            std::vector<std::uint32_t> rows(2 * static_cast<size_t>(span));
            for (int x = left; x <= right; ++x)
                for (int i = 0; i < s; ++i) {
                    const auto at = static_cast<size_t>((x - left) * s + i);
                    rows[at] = (x & 1) == 0 ? paper : ink;
                    rows[static_cast<size_t>(span) + at] = (x & 1) == 0 ? ink : paper;
                }
            std::uint32_t* bits = pixels.bitsToDraw();
            const std::size_t stride = static_cast<std::size_t>(width * s);
            for (int y = top; y <= bottom; ++y) {
                const std::uint32_t* pattern = rows.data() + ((y & 1) == 0 ? 0 : span);
                for (int row = y * s; row < (y + 1) * s; ++row)
                    std::copy(pattern, pattern + span, bits + static_cast<std::size_t>(row) * stride + left * s);
            }
        }
    } else {
        fillLogical(x1, y1, x2, y2, fillPattern == whiteFill ? white : drawColour);
    }
    drawBox(x1, y1, x2, y2);
}

const GlyphFace& Canvas::face(FontRole role) const {
    const GlyphFace*& chosen = faces[static_cast<size_t>(role)];
    // A face is read from the table when a text first needs it: one the first frame does not use
    // costs the start-up nothing.
    if (!chosen)
        chosen = &glyphFace(role, pixelScale);
    return *chosen;
}

void Canvas::createFont(FontRole role, const FontSpec& request) {
    // The table holds the faces of the four roles; a request is drawn with the role whose font
    // it is, or else with the role's own.
    FontRole drawnWith = role;
    for (FontRole candidate : {FontRole::Title, FontRole::Standard, FontRole::Small, FontRole::Tiny}) {
        const FontSpec own = makeFont(fontSize(candidate));
        if (own.face == request.face && own.height == request.height && own.width == request.width)
            drawnWith = candidate;
    }
    faces[static_cast<size_t>(role)] = &glyphFace(drawnWith, pixelScale);
    layouts[static_cast<size_t>(role)].clear();
}

void Canvas::releaseFonts() {
    faces = {};
    for (auto& laidOut : layouts)
        laidOut.clear();
}

Canvas::Layout& Canvas::layoutOf(const std::string& text) const {
    auto& laidOut = layouts[static_cast<size_t>(currentFont)];
    const auto found = laidOut.find(text);
    if (found != laidOut.end())
        return found->second;
    // Figures change with every click: the layouts are kept for a few thousand texts, then begun
    // afresh.
    constexpr size_t mostLayouts = 4096;
    if (laidOut.size() >= mostLayouts)
        laidOut.clear();
    const GlyphFace& glyphs = face(currentFont);
    const std::u32string characters = decodeUtf8(text);
    Layout layout;
    // Each glyph's pen is the sum of the advances before it within its word; where the face sets
    // blanks of its own width, each word starts after them.
    std::size_t i = 0;
    while (i < characters.size()) {
        if (glyphs.blankWidth() != 0 && characters[i] == U' ') {
            layout.width += glyphs.blankWidth();
            ++i;
            continue;
        }
        const Glyph* glyph = nullptr;
        const std::size_t joined = glyphs.joined(characters, i, glyph);
        if (joined == 0)
            glyph = &glyphs.glyph(characters[i]);
        layout.glyphs.emplace_back(glyph, layout.width);
        layout.width += glyph->advance;
        i += joined == 0 ? 1 : joined;
    }
    return laidOut.emplace(text, std::move(layout)).first->second;
}

const std::array<std::uint32_t, 256>& Canvas::mixOverBackground(bool exact) {
    auto& table = mixes[static_cast<size_t>((exact ? 256 : 0) + drawColour * 16 + textBackground)];
    if (!table) {
        table = std::make_unique<std::array<std::uint32_t, 256>>();
        const std::uint32_t ink = paletteRgb[static_cast<size_t>(drawColour)];
        const std::uint32_t paper = paletteRgb[static_cast<size_t>(textBackground)];
        for (int c = 0; c < 256; ++c)
            (*table)[static_cast<size_t>(c)] = c == 255 ? 0xFF000000u | ink
                                               : exact  ? exactMix(ink, paper, c)
                                                        : smoothMix(ink, paper, c);
    }
    return *table;
}

int Canvas::textWidth(const std::string& text) const {
    return layoutOf(text).width;
}

int Canvas::inkWidth(const std::string& text) const {
    return extentOf(text).ink;
}

Canvas::Extent Canvas::extentOf(const std::string& text) const {
    Layout& layout = layoutOf(text);
    if (layout.inkWidth < 0) {
        const GlyphFace& glyphs = face(currentFont);
        int reach = 0; // device pixels
        for (const auto& [glyph, offset] : layout.glyphs)
            for (const GlyphCoat& coat : glyphs.coats(*glyph))
                for (const GlyphRun& run : glyphs.runs(coat))
                    reach = std::max(reach, offset * pixelScale + coat.x + run.x2);
        layout.inkWidth = (reach + pixelScale - 1) / pixelScale;
    }
    return {layout.width, layout.inkWidth};
}

int Canvas::textHeight() const {
    return face(currentFont).height();
}

void Canvas::replaceText(int x, int y, const std::string& text) {
    putText(x, y, text, true);
}

void Canvas::drawText(int x, int y, const std::string& text) {
    putText(x, y, text, false);
}

void Canvas::putText(int x, int y, const std::string& text, bool replacing) {
    if (loggingText)
        texts.push_back({x, y, text, drawColour, textBackground, currentFont});
    const Layout& layout = layoutOf(text);
    const GlyphFace& glyphs = face(currentFont);
    const Rect whole{x, y, x + layout.width - 1, y + glyphs.height() - 1};
    std::optional<Rect> replaced;
    for (const ShownText& shown : shownTexts) {
        if (!text.empty() && shown.cell == whole && shown.font == currentFont && shown.colour == drawColour &&
            shown.background == textBackground && shown.text == text)
            return;
        if (replacing && shown.cell.x1 == x && shown.cell.y1 == y)
            replaced = shown.cell;
    }
    if (replaced && replaced->x2 > whole.x2)
        fillLogical(whole.x2 + 1, replaced->y1, replaced->x2, replaced->y2, textBackground);
    if (replaced && replaced->y2 > whole.y2)
        fillLogical(whole.x1, whole.y2 + 1, std::min(whole.x2, replaced->x2), replaced->y2, textBackground);
    if (text.empty())
        return;
    // Text is opaque: its cell takes the text background before the glyphs are drawn.
    fillLogical(whole.x1, whole.y1, whole.x2, whole.y2, textBackground);
    // The glyphs stay inside the cell (a letter's overhang would otherwise be left behind when
    // the next text is drawn over the cell).
    const Rect cell{std::max(whole.x1, clip.x1), std::max(whole.y1, clip.y1), std::min(whole.x2, clip.x2),
                    std::min(whole.y2, clip.y2)};
    if (cell.x1 > cell.x2 || cell.y1 > cell.y2)
        return;
    const int s = pixelScale;
    const int left = cell.x1 * s, right = (cell.x2 + 1) * s;
    const int top = cell.y1 * s, bottom = (cell.y2 + 1) * s;
    const std::uint32_t ink = rgbOf(drawColour), paper = rgbOf(textBackground);
    std::uint32_t* bits = pixels.bitsToDraw();
    const std::size_t stride = static_cast<std::size_t>(width * s);
    // Each coat of ink is laid over what lies beneath it, glyph after glyph, so that smoothed
    // edges that meet blend as the faces' own drawing blends them.
    for (const auto& [glyph, offset] : layout.glyphs)
        for (const GlyphCoat& coat : glyphs.coats(*glyph)) {
            const int coatX = (x + offset) * s + coat.x, coatY = y * s + coat.y;
            const std::array<std::uint32_t, 256>* onPaper = nullptr;
            for (const GlyphRun& run : glyphs.runs(coat)) {
                const int row = coatY + run.y;
                const int x1 = std::max(coatX + run.x1, left), x2 = std::min(coatX + run.x2, right);
                if (row < top || row >= bottom || x1 >= x2)
                    continue;
                std::uint32_t* target = bits + static_cast<std::size_t>(row) * stride;
                if (run.coverage < 0) {
                    std::fill(target + x1, target + x2, ink);
                    continue;
                }
                const std::uint8_t* coverage = glyphs.coverage(run);
                const int first = coatX + run.x1;
                if (!onPaper)
                    onPaper = &mixOverBackground(coat.exactMix);
                for (int column = x1; column < x2; ++column) {
                    std::uint32_t& pixel = target[column];
                    const int c = coverage[column - first];
                    // Most edges lie on the bare background; where two glyphs' edges meet, the
                    // second is mixed into the first.
                    if (pixel == paper)
                        pixel = (*onPaper)[static_cast<size_t>(c)];
                    else
                        pixel = coat.exactMix ? exactMix(ink, pixel & 0xFFFFFFu, c)
                                              : smoothMix(ink & 0xFFFFFFu, pixel & 0xFFFFFFu, c);
                }
            }
        }
    if (cell == whole)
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
    const int span = (right - left + 1) * s;
    std::uint32_t* bits = pixels.bitsToDraw();
    const std::size_t stride = static_cast<std::size_t>(width * s);
    for (int row = top * s; row < (bottom + 1) * s; ++row) {
        const std::uint32_t* source = copy.pixels.row(row - y * s) + (left - x) * s;
        std::copy(source, source + span, bits + static_cast<std::size_t>(row) * stride + left * s);
    }
    touched(left, top, right, bottom);
}

std::uint64_t Canvas::copySize(int x1, int y1, int x2, int y2) const {
    const auto s = static_cast<std::uint64_t>(pixelScale);
    return static_cast<std::uint64_t>(std::abs(x2 - x1) + 1) *
           static_cast<std::uint64_t>(std::abs(y2 - y1) + 1) * s * s * sizeof(std::uint32_t);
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

int Canvas::colourAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    const std::uint32_t rgb = pixels.pixel(x * pixelScale, y * pixelScale) & 0xFFFFFFu;
    for (size_t i = 0; i < paletteRgb.size(); ++i)
        if (paletteRgb[i] == rgb)
            return static_cast<int>(i);
    return -1;
}

} // namespace tarvolix
