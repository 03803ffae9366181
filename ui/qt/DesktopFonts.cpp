#include "ui/qt/DesktopFonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <map>

namespace tarvolix {

// The DejaVu faces stand in for the program's fonts. The desktop's font configuration normally
// knows them from the system's font files; only where it does not are those files registered
// with the program itself, so that no other face is substituted. Reading a face's character
// map for that takes longer than the rest of the start-up's own work.
void registerDejaVuFonts() {
    static const bool registered = [] {
        const QStringList known = QFontDatabase::families();
        if (known.contains("DejaVu Sans") && known.contains("DejaVu Sans Condensed"))
            return true;
        for (const char* family : {"DejaVu Sans", "DejaVu Sans Condensed"})
            for (bool bold : {false, true})
                QFontDatabase::addApplicationFont(QString::fromStdString(dejaVuFile(family, bold)));
        return true;
    }();
    (void)registered;
}

std::string dejaVuFolder() { return "/usr/share/fonts/truetype/dejavu"; }

std::string dejaVuFile(const std::string& family, bool bold) {
    std::string name;
    for (char c : family)
        if (c != ' ')
            name += c;
    return dejaVuFolder() + "/" + name + (bold ? "-Bold" : "") + ".ttf";
}

bool redrawsBlurredGlyph(QChar character) {
    return character == '(' || character == ')' || character == '=' || (character >= '0' && character <= '9');
}

namespace {

// A glyph of a font file drawn by FreeType's automatic hinter at a size in device pixels, smoothed
// or not, as its coverage of each pixel (0 to 255) and where that lies from the pen position on
// the baseline; a null image where the file or the glyph cannot be read. The faces stay open for
// the whole run.
struct AutohintedGlyph {
    QImage coverage;
    QPoint offset;
};
AutohintedGlyph autohintedGlyph(const std::string& file, int pixelSize, bool smooth, QChar character) {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    static std::map<std::string, FT_Face> faces;
    if (!library)
        return {};
    auto found = faces.find(file);
    if (found == faces.end()) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            face = nullptr;
        found = faces.emplace(file, face).first;
    }
    FT_Face face = found->second;
    const FT_Int32 mode = smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face, character.unicode(), FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT | mode) != 0)
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 ||
        bitmap.pixel_mode != (smooth ? FT_PIXEL_MODE_GRAY : FT_PIXEL_MODE_MONO))
        return {};
    QImage coverage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), QImage::Format_Grayscale8);
    for (int y = 0; y < coverage.height(); ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        uchar* target = coverage.scanLine(y);
        for (int x = 0; x < coverage.width(); ++x)
            target[x] = smooth ? row[x] : ((row[x / 8] >> (7 - x % 8)) & 1) * 255;
    }
    return {coverage, QPoint(face->glyph->bitmap_left, -face->glyph->bitmap_top)};
}

// A character drawn by the font alone, black on white with room all round, and where its ink
// lies: device pixels relative to the top-left corner of the character's cell.
class GlyphImage {
  public:
    GlyphImage(const QFont& font, int scale, QChar character) : scale(scale) {
        const QFontMetrics metrics(font);
        margin = metrics.height();
        image = QImage((metrics.horizontalAdvance(character) + 2 * margin) * scale,
                       3 * metrics.height() * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(margin, margin + metrics.ascent(), QString(character));
    }

    // The bounds of the ink in the rows above `endRow` (all rows by default); empty if none.
    QRect ink(int endRow = INT_MAX) const {
        QRect bounds;
        const int origin = margin * scale;
        for (int y = 0; y < image.height() && y - origin < endRow; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu)
                    bounds |= QRect(x - origin, y - origin, 1, 1);
        }
        return bounds;
    }

  private:
    int scale;
    int margin = 0;
    QImage image;
};

// An accented capital whose accent rises above the cell: the plain capital in its place and
// the accent of the small letter (which the faces draw lower) on the cell's top row, centred
// over the capital.
std::optional<CellFit> lowerAccent(const QFont& font, int scale, QChar capital, int cellHeight) {
    const QString parts = capital.decomposition();
    if (capital.decompositionTag() != QChar::Canonical || parts.size() != 2 || !parts[0].isUpper())
        return std::nullopt;
    const QChar small = capital.toLower();
    const QChar smallLetter = parts[0].toLower();
    if (small == capital || smallLetter == parts[0])
        return std::nullopt;
    const QRect letter = GlyphImage(font, scale, parts[0]).ink();
    const int accentEnd = GlyphImage(font, scale, smallLetter).ink().top();
    const QRect accent = GlyphImage(font, scale, small).ink(accentEnd);
    if (letter.isEmpty() || letter.top() < 0 || letter.bottom() >= cellHeight || accent.isEmpty())
        return std::nullopt;
    const int twiceDx = letter.left() + letter.right() - accent.left() - accent.right();
    const int dx = twiceDx >= 0 ? twiceDx / 2 : -((1 - twiceDx) / 2);
    const int dy = -accent.top();
    const qreal pixel = 1.0 / scale;
    return CellFit{parts[0], 0, small, QPointF(dx * pixel, dy * pixel), accentEnd * pixel, {}, {}};
}

} // namespace

QFont desktopFont(const FontSpec& request, int scale) {
    registerDejaVuFonts();
    FontChoice choice = chooseDesktopFont(request);
    QFont font(QString::fromStdString(choice.family));
    font.setPixelSize(choice.pixelSize);
    font.setBold(choice.bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    // At one device pixel per logical pixel the text is drawn in the palette colours only; at
    // higher scales it is smoothed at full resolution.
    font.setStyleStrategy(scale == 1 ? QFont::NoAntialias : QFont::PreferAntialias);
    return font;
}

std::optional<CellFit> fitIntoCell(const QFont& font, int scale, QChar character, bool redrawsBlurredGlyphs) {
    const QFontMetrics metrics(font);
    if (redrawsBlurredGlyphs && redrawsBlurredGlyph(character)) {
        AutohintedGlyph redrawn = autohintedGlyph(dejaVuFile(font.family().toStdString(), font.bold()),
                                                  font.pixelSize() * scale, scale > 1, character);
        if (!redrawn.coverage.isNull()) {
            QPoint at = redrawn.offset + QPoint(0, metrics.ascent() * scale);
            // Kept inside the cell, as any other glyph is.
            at.setY(std::clamp(at.y(), 0, std::max(0, metrics.height() * scale - redrawn.coverage.height())));
            return CellFit{QChar(), 0, QChar(), QPointF(), 0, redrawn.coverage, at};
        }
    }
    // Most glyphs lie well inside the cell by the font's own measure; only those near its edges
    // are drawn to find where their ink really falls. The margin of two pixels covers what the
    // hinting may move.
    const QRect bounds = metrics.boundingRect(character);
    if (bounds.isValid() && metrics.ascent() + bounds.top() >= 2 &&
        metrics.ascent() + bounds.bottom() <= metrics.height() - 3)
        return std::nullopt;
    const int cellHeight = metrics.height() * scale;
    const QRect ink = GlyphImage(font, scale, character).ink();
    if (ink.isEmpty() || (ink.top() >= 0 && ink.bottom() < cellHeight))
        return std::nullopt;
    if (ink.top() < 0)
        if (std::optional<CellFit> accented = lowerAccent(font, scale, character, cellHeight))
            return accented;
    if (ink.height() > cellHeight)
        return std::nullopt;
    const int shift = ink.top() < 0 ? -ink.top() : cellHeight - 1 - ink.bottom();
    return CellFit{character, static_cast<qreal>(shift) / scale, QChar(), QPointF(), 0, {}, {}};
}

} // namespace tarvolix
