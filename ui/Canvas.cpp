#include "ui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tarvolix {

namespace {

QRgb rgbOf(int index) {
    return 0xFF000000u | paletteRgb[static_cast<size_t>(index & 15)];
}

// The runs of a text: words and the blanks between them.
template <typename Visit> void forEachRun(const QString& text, Visit visit) {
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

Canvas::Canvas(int scale)
    : pixelScale(scale < 1 ? 1 : scale),
      pixels(width * pixelScale, height * pixelScale, QImage::Format_RGB32) {
    pixels.fill(rgbOf(white));
    pixels.setDevicePixelRatio(pixelScale);
}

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
    dirty = true;
    const QRgb rgb = rgbOf(index);
    const int s = pixelScale;
    for (int y = y1 * s; y < (y2 + 1) * s; ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        std::fill(row + x1 * s, row + (x2 + 1) * s, rgb);
    }
}

// A pen of width w covers a w x w square around each point of its path.
void Canvas::plotSquare(int x, int y, int index) {
    const int low = -(lineWidth - 1) / 2;
    const int high = lineWidth / 2;
    fillLogical(x + low, y + low, x + high, y + high, index);
}

void Canvas::drawLine(int x1, int y1, int x2, int y2) {
    if (y1 == y2 || x1 == x2) {
        const int low = -(lineWidth - 1) / 2;
        const int high = lineWidth / 2;
        fillLogical(std::min(x1, x2) + low, std::min(y1, y2) + low, std::max(x1, x2) + high,
                    std::max(y1, y2) + high, drawColour);
        return;
    }
    // Bresenham, both end points included.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plotSquare(x1, y1, drawColour);
        if (x1 == x2 && y1 == y2)
            break;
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
        const QRgb paper = rgbOf(textBackground), ink = rgbOf(drawColour);
        const int s = pixelScale;
        if (left <= right && top <= bottom) {
            // The two rows of the pattern, built once: each device row is a copy of one of them.
            const int span = (right - left + 1) * s;
            std::vector<QRgb> rows(2 * static_cast<size_t>(span));
            for (int x = left; x <= right; ++x)
                for (int i = 0; i < s; ++i) {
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
            dirty = true;
        }
    } else {
        fillLogical(x1, y1, x2, y2, fillPattern == whiteFill ? white : drawColour);
    }
    drawBox(x1, y1, x2, y2);
}

const Canvas::LoadedFont& Canvas::loaded(FontRole role) const {
    auto& slot = fonts[static_cast<size_t>(role)];
    if (!slot)
        slot = loadFont(makeFont(fontSize(role)));
    return *slot;
}

Canvas::LoadedFont Canvas::loadFont(const FontSpec& request) const {
    const FontChoice choice = chooseDesktopFont(request);
    return LoadedFont{desktopFont(request, pixelScale), choice.blankWidth, choice.redrawsBlurredGlyphs, {}};
}

void Canvas::createFont(FontRole role, const FontSpec& request) {
    fonts[static_cast<size_t>(role)] = loadFont(request);
}

const std::optional<CellFit>& Canvas::fitOf(const LoadedFont& font, QChar character) const {
    auto found = font.fits.find(character.unicode());
    if (found == font.fits.end())
        found = font.fits.emplace(character.unicode(), fitIntoCell(font.font, pixelScale, character, font.redrawsBlurredGlyphs))
                    .first;
    return found->second;
}

int Canvas::advance(const LoadedFont& font, const QString& text) {
    QFontMetrics metrics(font.font);
    if (font.blankWidth == 0)
        return metrics.horizontalAdvance(text);
    int width = 0;
    forEachRun(text, [&](const QString& run, bool blanks) {
        width += blanks ? static_cast<int>(run.size()) * font.blankWidth : metrics.horizontalAdvance(run);
    });
    return width;
}

void Canvas::releaseFonts() {
    for (auto& font : fonts)
        font.reset();
}

int Canvas::textWidth(const std::string& text) const {
    return advance(loaded(currentFont), QString::fromStdString(text));
}

int Canvas::textHeight() const {
    return QFontMetrics(loaded(currentFont).font).height();
}

void Canvas::drawText(int x, int y, const std::string& text) {
    if (loggingText)
        texts.push_back({x, y, text, drawColour, textBackground, currentFont});
    if (text.empty())
        return;
    const LoadedFont& font = loaded(currentFont);
    const QString string = QString::fromStdString(text);
    QFontMetrics metrics(font.font);
    // Text is opaque: its cell takes the text background before the glyphs are drawn.
    const int right = x + advance(font, string) - 1;
    const int bottom = y + metrics.height() - 1;
    fillLogical(x, y, right, bottom, textBackground);
    // The glyphs stay inside the cell (a letter's overhang would otherwise be left behind when
    // the next text is drawn over the cell).
    const QRect cell = QRect(QPoint(x, y), QPoint(right, bottom))
                           .intersected(QRect(QPoint(clip.x1, clip.y1), QPoint(clip.x2, clip.y2)));
    if (cell.isEmpty())
        return;
    QPainter painter(&pixels);
    painter.setClipRect(cell);
    painter.setFont(font.font);
    painter.setPen(QColor::fromRgb(rgbOf(drawColour)));
    const int baseline = y + metrics.ascent();
    // A run of characters at a pen position: as one text, except that a character the font
    // would draw partly outside the cell is drawn as fitted into it.
    auto drawGlyphs = [&](int penX, const QString& run) {
        qsizetype start = 0;
        auto flush = [&](qsizetype end) {
            if (end > start)
                painter.drawText(penX + metrics.horizontalAdvance(run.left(start)), baseline,
                                 run.mid(start, end - start));
        };
        for (qsizetype i = 0; i < run.size(); ++i) {
            const std::optional<CellFit>& fit = fitOf(font, run[i]);
            if (!fit)
                continue;
            flush(i);
            start = i + 1;
            const int charX = penX + metrics.horizontalAdvance(run.left(i));
            if (!fit->glyph.isNull()) {
                drawInk(fit->glyph, QPoint(charX * pixelScale, y * pixelScale) + fit->glyphAt, cell);
                continue;
            }
            painter.drawText(QPointF(charX, baseline + fit->letterShift), QString(fit->letter));
            if (!fit->accentFrom.isNull()) {
                painter.save();
                painter.translate(fit->accentShift);
                painter.setClipRect(QRectF(charX - metrics.height(), y - metrics.height(),
                                           3 * metrics.height(), metrics.height() + fit->accentEnd),
                                    Qt::IntersectClip);
                painter.drawText(charX, baseline, QString(fit->accentFrom));
                painter.restore();
            }
        }
        flush(run.size());
    };
    if (font.blankWidth == 0) {
        drawGlyphs(x, string);
    } else {
        int wordX = x;
        forEachRun(string, [&](const QString& run, bool blanks) {
            if (blanks) {
                wordX += static_cast<int>(run.size()) * font.blankWidth;
            } else {
                drawGlyphs(wordX, run);
                wordX += metrics.horizontalAdvance(run);
            }
        });
    }
    dirty = true;
}

void Canvas::drawInk(const QImage& coverage, QPoint at, const QRect& cell) {
    const QRect inside(cell.topLeft() * pixelScale, cell.size() * pixelScale);
    const QRgb ink = rgbOf(drawColour);
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* source = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            if (source[x] == 0 || !inside.contains(at.x() + x, at.y() + y))
                continue;
            QRgb& pixel = reinterpret_cast<QRgb*>(pixels.scanLine(at.y() + y))[at.x() + x];
            const int c = source[x];
            const auto mix = [&](int shift) {
                const int a = static_cast<int>((ink >> shift) & 0xFF), b = static_cast<int>((pixel >> shift) & 0xFF);
                return static_cast<QRgb>((a * c + b * (255 - c) + 127) / 255) << shift;
            };
            pixel = 0xFF000000u | mix(16) | mix(8) | mix(0);
        }
    }
}

ScreenCopy Canvas::copyArea(int x1, int y1, int x2, int y2) const {
    ScreenCopy copy;
    const int s = pixelScale;
    copy.logicalWidth = x2 - x1 + 1;
    copy.logicalHeight = y2 - y1 + 1;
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
    const int bytes = (right - left + 1) * s * static_cast<int>(sizeof(QRgb));
    for (int row = top * s; row < (bottom + 1) * s; ++row) {
        const uchar* source = copy.pixels.constScanLine(row - y * s) + (left - x) * s * sizeof(QRgb);
        std::memcpy(pixels.scanLine(row) + left * s * sizeof(QRgb), source, static_cast<size_t>(bytes));
    }
    dirty = true;
}

std::uint64_t Canvas::copySize(int x1, int y1, int x2, int y2) const {
    const auto s = static_cast<std::uint64_t>(pixelScale);
    return static_cast<std::uint64_t>(std::abs(x2 - x1) + 1) *
           static_cast<std::uint64_t>(std::abs(y2 - y1) + 1) * s * s * sizeof(QRgb);
}

void Canvas::clipTo(int x, int y, int w, int h) {
    clip = {std::max(x, 0), std::max(y, 0), std::min(x + w - 1, width - 1), std::min(y + h - 1, height - 1)};
}

void Canvas::unclip() {
    clip = {0, 0, width - 1, height - 1};
}

bool Canvas::takeDirty() {
    bool was = dirty;
    dirty = false;
    return was;
}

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
