/*
 * Draws text into an image on a paper colour, and turns characters or whole runs into coverage
 * masks. The font of a role and the cell fit of a character are worked out on first use and kept
 * in caches that even const methods fill. Drawing and masks of single characters share one
 * painting routine, so a change to a fitted glyph reaches both. Positions are in logical units,
 * while direct pixel writes multiply them by the pixel scale.
 */
#include "ui/qt/QtTextDrawing.h"

#include <QPainter>

#include <algorithm>

namespace tarvolix {

namespace {

// The runs of a text: words and the blanks between them.
template <typename Visit> void forEachRun(const QString& text, Visit visit) {
    // Only the plain space counts as a blank, so a tab belongs to a word. "ab  c" gives "ab", two
    // blanks, then "c"; an empty text gives no visit.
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

QtTextDrawing::QtTextDrawing(int scale) : pixelScale(std::max(scale, 1)) {}

const QtTextDrawing::Face& QtTextDrawing::face(FontRole role) const {
    auto& slot = faces[static_cast<size_t>(role)];
    if (!slot) {
        const FontSpec request = makeFont(fontSize(role));
        const FontChoice choice = chooseDesktopFont(request);
        const QFont font = desktopFont(request, pixelScale);
        slot.emplace(Face{font, QFontMetrics(font), choice.blankWidth, choice.redrawsBlurredGlyphs, {}});
    }
    return *slot;
}

const std::optional<CellFit>& QtTextDrawing::fitOf(const Face& face, QChar character) const {
    // An empty fit is stored too, so a character that needs none is examined once per face.
    auto found = face.fits.find(character.unicode());
    if (found == face.fits.end())
        found = face.fits
                    .emplace(character.unicode(),
                             fitIntoCell(face.font, pixelScale, character, face.redrawsBlurredGlyphs))
                    .first;
    return found->second;
}

int QtTextDrawing::textWidth(FontRole role, const QString& text) const {
    const Face& f = face(role);
    if (f.blankWidth == 0)
        return f.metrics.horizontalAdvance(text);
    // A blank width of 0 means the font's own blanks. Otherwise each blank counts that width: with
    // 4, "a  b" is the advance of "a", plus 8, plus the advance of "b". The pen in draw must
    // advance by the same sums, or the paper no longer matches the text.
    int width = 0;
    forEachRun(text, [&](const QString& run, bool blanks) {
        width += blanks ? static_cast<int>(run.size()) * f.blankWidth : f.metrics.horizontalAdvance(run);
    });
    return width;
}

// Coat 0 paints the letter, 1 the accent, and a negative one both. A character without a fit, or
// with a ready glyph, has no second coat. The target must be the image the painter is open on.
void QtTextDrawing::paintCharacter(QPainter& painter, const Face& face, QChar character, int penX, int cellTop,
                                   QImage& target, int coat) const {
    const int baseline = cellTop + face.metrics.ascent();
    const std::optional<CellFit>& fit = fitOf(face, character);
    if (!fit) {
        if (coat <= 0)
            painter.drawText(penX, baseline, QString(character));
        return;
    }
    if (!fit->glyph.isNull()) {
        if (coat > 0)
            return;
        // The glyph's coverage blends the pen's colour into the pixels, within the clip.
        const QRect inside = painter.clipBoundingRect().toAlignedRect();
        // These pixels bypass the painter, so its clip is applied by hand, in device pixels.
        const QRect device(inside.topLeft() * pixelScale, inside.size() * pixelScale);
        const QPoint at = QPoint(penX * pixelScale, cellTop * pixelScale) + fit->glyphAt;
        const QRgb ink = painter.pen().color().rgb();
        for (int y = 0; y < fit->glyph.height(); ++y) {
            const uchar* source = fit->glyph.constScanLine(y);
            for (int x = 0; x < fit->glyph.width(); ++x) {
                if (source[x] == 0 || !device.contains(at.x() + x, at.y() + y))
                    continue;
                QRgb& pixel = reinterpret_cast<QRgb*>(target.scanLine(at.y() + y))[at.x() + x];
                pixel = exactMix(ink & 0xFFFFFFu, pixel & 0xFFFFFFu, source[x]);
            }
        }
        return;
    }
    if (coat <= 0)
        painter.drawText(QPointF(penX, baseline + fit->letterShift), QString(fit->letter));
    if (!fit->accentFrom.isNull() && coat != 0) {
        painter.save();
        painter.translate(fit->accentShift);
        const int h = face.metrics.height();
        // The clip is set after the shift and so moves with the accent. It ends accentEnd below
        // the cell's top, which keeps the rest of the source character out; intersecting preserves
        // the caller's clip.
        painter.setClipRect(QRectF(penX - h, cellTop - h, 3 * h, h + fit->accentEnd), Qt::IntersectClip);
        painter.drawText(penX, baseline, QString(fit->accentFrom));
        painter.restore();
    }
}

void QtTextDrawing::draw(QImage& image, FontRole role, int x, int y, const QString& text, QRgb ink, QRgb paper,
                         const QRect& clip) const {
    if (text.isEmpty())
        return;
    const Face& f = face(role);
    const QRect whole(x, y, textWidth(role, text), f.metrics.height());
    const QRect cell = whole.intersected(clip);
    if (cell.isEmpty())
        return;
    const int s = pixelScale;
    // QRect's bottom and right are inclusive: at scale 2, rows 3 to 4 fill device rows 6 to 9.
    // Rows are written without bounds checks, so the clip must lie within the image, whose device
    // pixel ratio must equal the scale.
    for (int row = cell.top() * s; row < (cell.bottom() + 1) * s; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + cell.left() * s, line + (cell.right() + 1) * s, paper);
    }
    QPainter painter(&image);
    painter.setClipRect(cell);
    painter.setFont(f.font);
    painter.setPen(QColor::fromRgb(ink));
    const QFontMetrics& metrics = f.metrics;
    // A run of characters at a pen position: as one text, except that a character with a cell
    // fit is drawn as fitted.
    auto drawGlyphs = [&](int penX, const QString& run) {
        // Pieces are placed by the advance of everything before them, not by adding up single
        // characters. With only "b" fitted in "abc", "a" is drawn at the pen, "b" after the
        // advance of "a", and "c" after that of "ab".
        qsizetype start = 0;
        auto flush = [&](qsizetype end) {
            if (end > start)
                painter.drawText(penX + metrics.horizontalAdvance(run.left(start)), y + metrics.ascent(),
                                 run.mid(start, end - start));
        };
        for (qsizetype i = 0; i < run.size(); ++i) {
            if (!fitOf(f, run[i]))
                continue;
            flush(i);
            start = i + 1;
            paintCharacter(painter, f, run[i], penX + metrics.horizontalAdvance(run.left(i)), y, image);
        }
        flush(run.size());
    };
    if (f.blankWidth == 0) {
        drawGlyphs(x, text);
        return;
    }
    int wordX = x;
    forEachRun(text, [&](const QString& run, bool blanks) {
        if (blanks) {
            wordX += static_cast<int>(run.size()) * f.blankWidth;
        } else {
            drawGlyphs(wordX, run);
            wordX += metrics.horizontalAdvance(run);
        }
    });
}

QImage QtTextDrawing::pad(const Face& face, int advance) const {
    // One cell height is left free on both sides for ink that overhangs the advance. Advance 8,
    // height 16 and scale 2 give 80 by 32 pixels.
    const int margin = face.metrics.height();
    QImage image((advance + 2 * margin) * pixelScale, face.metrics.height() * pixelScale, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(pixelScale);
    return image;
}

InkCoat QtTextDrawing::coatFrom(const QImage& image, const Face& face, bool exactMix) const {
    // White on black: the red channel is the coverage.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    InkCoat coat;
    coat.exactMix = exactMix;
    // No ink, as for a blank, gives a coat with empty coverage.
    if (right < 0)
        return coat;
    // Taking the margin off makes x relative to the pen, negative for ink left of it: column 30
    // with height 16 at scale 2 gives -2.
    coat.x = left - face.metrics.height() * pixelScale;
    coat.y = top;
    coat.width = right - left + 1;
    coat.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            coat.coverage.push_back(static_cast<std::uint8_t>(qRed(image.pixel(x, y))));
    return coat;
}

std::vector<InkCoat> QtTextDrawing::coatsOf(FontRole role, QChar character) const {
    const Face& f = face(role);
    const int advance = f.metrics.horizontalAdvance(character);
    const int margin = f.metrics.height();
    const std::optional<CellFit>& fit = fitOf(f, character);
    // Letter and accent stay separate coats, letter first, because where they overlap one is
    // blended over the other.
    const int coats = !fit || !fit->glyph.isNull() || fit->accentFrom.isNull() ? 1 : 2;
    std::vector<InkCoat> result;
    for (int coat = 0; coat < coats; ++coat) {
        QImage image = pad(f, advance);
        QPainter painter(&image);
        painter.setFont(f.font);
        painter.setPen(Qt::white);
        painter.setClipRect(QRect(0, 0, advance + 2 * margin, f.metrics.height()));
        paintCharacter(painter, f, character, margin, 0, image, coat);
        painter.end();
        InkCoat made = coatFrom(image, f, fit && !fit->glyph.isNull());
        if (!made.coverage.empty())
            result.push_back(std::move(made));
    }
    return result;
}

// Cell fits are not consulted here, so a fitted character in the run comes out as the font draws
// it. Unlike coatsOf, a run without ink still returns its empty coat.
InkCoat QtTextDrawing::coatOfRun(FontRole role, const QString& run) const {
    const Face& f = face(role);
    const int margin = f.metrics.height();
    QImage image = pad(f, f.metrics.horizontalAdvance(run));
    QPainter painter(&image);
    painter.setFont(f.font);
    painter.setPen(Qt::white);
    painter.setClipRect(QRect(0, 0, f.metrics.horizontalAdvance(run) + 2 * margin, f.metrics.height()));
    painter.drawText(margin, f.metrics.ascent(), run);
    painter.end();
    return coatFrom(image, f, false);
}

} // namespace tarvolix
