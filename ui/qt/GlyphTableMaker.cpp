#include "ui/qt/GlyphTableMaker.h"

#include "model/files/SecurityName.h"
#include "texts/TextCatalogue.h"
#include "ui/Canvas.h"
#include "ui/qt/QtTextDrawing.h"

#include <QImage>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace tarvolix {

namespace {

constexpr FontRole roles[] = {FontRole::Title, FontRole::Standard, FontRole::Small, FontRole::Tiny};

QString qstring(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// A run drawn from the coats of its glyphs, white on black, its pen a cell height from the left
// edge and clipped to its cell: the table's drawing of a word, to hold against the font's.
QImage composed(const std::vector<std::pair<const Glyph*, int>>& glyphs, int width, int height, int scale) {
    QImage image((width + 2 * height) * scale, height * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (const auto& [glyph, penX] : glyphs)
        for (const GlyphCoat& coat : glyph->coats)
            for (int y = 0; y < coat.height; ++y)
                for (int x = 0; x < coat.width; ++x) {
                    const int px = (height + penX) * scale + coat.x + x, py = coat.y + y;
                    const int c = coat.coverage[static_cast<size_t>(y * coat.width + x)];
                    if (c == 0 || px < height * scale || px >= (height + width) * scale || py < 0 ||
                        py >= image.height())
                        continue;
                    QRgb& pixel = reinterpret_cast<QRgb*>(image.scanLine(py))[px];
                    pixel = c == 255 ? 0xFFFFFFFFu
                            : coat.exactMix ? exactMix(0xFFFFFF, pixel & 0xFFFFFFu, c)
                                            : smoothMix(0xFFFFFF, pixel & 0xFFFFFFu, c);
                }
    return image;
}

QImage drawnByFont(const QtTextDrawing& drawing, FontRole role, const std::u32string& run, int width) {
    const int height = drawing.height(role), s = drawing.scale();
    QImage image((width + 2 * height) * s, height * s, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(s);
    drawing.draw(image, role, height, 0, qstring(run), 0xFFFFFFFFu, 0xFF000000u,
                 QRect(0, 0, width + 2 * height, height));
    return image;
}

} // namespace

std::vector<char32_t> glyphTableCharacters() {
    std::set<char32_t> characters{U'\uFFFD'};
    std::string bytes;
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        if (byte != 0x7F)
            bytes += static_cast<char>(byte);
    for (char32_t c : decodeUtf8(windows1252ToUtf8(bytes)))
        characters.insert(c);
    for (const std::string& text : everyCatalogueText())
        for (char32_t c : decodeUtf8(text))
            characters.insert(c);
    // Below the blank nothing is drawn.
    std::erase_if(characters, [](char32_t c) { return c < 0x20; });
    return {characters.begin(), characters.end()};
}

std::vector<std::pair<std::u32string, Glyph>> makeGlyphFace(FontRole role, int scale) {
    const QtTextDrawing drawing(scale);
    std::vector<std::pair<std::u32string, Glyph>> face;
    GlyphFace lookup;
    const std::vector<char32_t> characters = glyphTableCharacters();
    for (char32_t c : characters) {
        Glyph glyph;
        const QString text = qstring(std::u32string(1, c));
        glyph.advance = drawing.advance(role, text);
        glyph.coats = drawing.coatsOf(role, text[0]);
        for (const GlyphCoat& coat : glyph.coats)
            if (coat.width > 255 || coat.height > 255 || glyph.advance > 255 || glyph.advance < 0)
                throw std::runtime_error("a glyph too large for the table");
        face.emplace_back(std::u32string(1, c), glyph);
        lookup.add(std::u32string(1, c), glyph);
    }
    // A sequence is joined where the font's drawing of it differs from its glyphs side by side:
    // pairs of "f" and any character, then those pairs and any character.
    const auto layout = [&](const std::u32string& run, int& width) {
        std::vector<std::pair<const Glyph*, int>> glyphs;
        width = 0;
        for (std::size_t i = 0; i < run.size();) {
            const Glyph* glyph = nullptr;
            std::size_t length = lookup.joined(run, i, glyph);
            if (length == 0) {
                glyph = &lookup.glyph(run[i]);
                length = 1;
            }
            glyphs.emplace_back(glyph, width);
            width += glyph->advance;
            i += length;
        }
        return glyphs;
    };
    std::vector<std::u32string> candidates;
    for (char32_t c : characters)
        if (c != U' ')
            candidates.push_back(std::u32string(U"f") + c);
    for (int round = 0; round < 2; ++round) {
        std::vector<std::u32string> joined;
        for (const std::u32string& run : candidates) {
            int width = 0;
            const auto glyphs = layout(run, width);
            const int fontWidth = drawing.advance(role, qstring(run));
            const QImage font = drawnByFont(drawing, role, run, std::max(width, fontWidth));
            const QImage table = composed(glyphs, std::max(width, fontWidth), drawing.height(role), scale);
            bool same = width == fontWidth;
            for (int y = 0; y < font.height() && same; ++y)
                for (int x = 0; x < font.width() && same; ++x)
                    same = (font.pixel(x, y) & 0xFFFFFFu) == (table.pixel(x, y) & 0xFFFFFFu);
            if (same)
                continue;
            Glyph glyph;
            glyph.advance = fontWidth;
            glyph.coats.push_back(drawing.coatOfRun(role, qstring(run)));
            face.emplace_back(run, glyph);
            lookup.add(run, glyph);
            joined.push_back(run);
        }
        candidates.clear();
        for (const std::u32string& pair : joined)
            for (char32_t c : characters)
                if (c != U' ')
                    candidates.push_back(pair + c);
    }
    return face;
}

std::string glyphTableSource() {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto base64 = [](const std::string& bytes) {
        std::string text;
        std::uint32_t buffer = 0;
        int bits = 0;
        for (unsigned char byte : bytes) {
            buffer = (buffer << 8) | byte;
            bits += 8;
            while (bits >= 6) {
                bits -= 6;
                text += digits[(buffer >> bits) & 0x3F];
            }
        }
        if (bits > 0)
            text += digits[(buffer << (6 - bits)) & 0x3F];
        return text;
    };
    std::string source = "// The glyph table's data, made by tarvolix_make_glyph_table (ui/qt/MakeGlyphTable.cpp) from the\n"
                         "// DejaVu faces as Qt draws them. Do not edit: make it again with\n"
                         "//   cmake --build build --target tarvolix_glyph_table\n\n"
                         "#include \"ui/GlyphTable.h\"\n\nnamespace tarvolix {\n\n"
                         "extern const std::string_view glyphTableData[4][largestGlyphScale];\n"
                         "const std::string_view glyphTableData[4][largestGlyphScale] = {\n";
    for (FontRole role : roles) {
        source += "    {\n";
        for (int scale = 1; scale <= largestGlyphScale; ++scale) {
            const QtTextDrawing drawing(scale);
            const std::string data =
                writeGlyphFace(drawing.ascent(role), drawing.height(role), drawing.blankWidth(role),
                               makeGlyphFace(role, scale));
            const std::string text = base64(data);
            for (std::size_t at = 0; at < text.size(); at += 96)
                source += "        \"" + text.substr(at, 96) + "\"\n";
            source += "        ,\n";
        }
        source += "    },\n";
    }
    source += "};\n\n} // namespace tarvolix\n";
    return source;
}

} // namespace tarvolix
