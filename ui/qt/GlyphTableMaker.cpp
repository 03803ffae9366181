#include "ui/qt/GlyphTableMaker.h"

#include "model/files/SecurityName.h"
#include "texts/TextCatalogue.h"
#include "ui/GlyphTable.h"
#include "ui/qt/QtTextDrawing.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace tarvolix {

namespace {

constexpr FontRole roles[] = {FontRole::Title, FontRole::Standard, FontRole::Small, FontRole::Tiny};

QString qstring(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// A run drawn from the coats of its glyphs, white on black, its pen a cell height from the left
// edge and clipped to its cell: the table's drawing of a word, to hold against the font's.
QImage composed(const std::vector<std::pair<const InkGlyph*, int>>& glyphs, int width, int height, int scale) {
    QImage image((width + 2 * height) * scale, height * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (const auto& [glyph, penX] : glyphs)
        for (const InkCoat& coat : glyph->coats)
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

namespace {

using Sequences = std::vector<std::pair<std::u32string, InkGlyph>>;

// The glyphs of a run as the Canvas lays it out, with its width: the longest joined sequence where
// one starts, else the character's glyph.
std::vector<std::pair<const InkGlyph*, int>> laidOut(const std::u32string& run,
                                                    const std::map<char32_t, InkGlyph>& singles,
                                                    const Sequences& sequences, int& width) {
    std::vector<std::pair<const InkGlyph*, int>> glyphs;
    width = 0;
    for (std::size_t i = 0; i < run.size();) {
        const InkGlyph* glyph = &singles.at(run[i]);
        std::size_t length = 1;
        for (const auto& [key, joined] : sequences)
            if (std::u32string_view(run).substr(i, key.size()) == key) {
                glyph = &joined;
                length = key.size();
                break;
            }
        glyphs.emplace_back(glyph, width);
        width += glyph->advance;
        i += length;
    }
    return glyphs;
}

// Whether the font draws a run as its glyphs side by side: the same pixels and the same advance.
bool drawnAsItsGlyphs(const QtTextDrawing& drawing, FontRole role, const std::u32string& run,
                      const std::map<char32_t, InkGlyph>& singles, const Sequences& sequences) {
    int width = 0;
    const auto glyphs = laidOut(run, singles, sequences, width);
    const int fontWidth = drawing.advance(role, qstring(run));
    const QImage font = drawnByFont(drawing, role, run, std::max(width, fontWidth));
    const QImage table = composed(glyphs, std::max(width, fontWidth), drawing.height(role), drawing.scale());
    bool same = width == fontWidth;
    for (int y = 0; y < font.height() && same; ++y)
        for (int x = 0; x < font.width() && same; ++x)
            same = (font.pixel(x, y) & 0xFFFFFFu) == (table.pixel(x, y) & 0xFFFFFFu);
    return same;
}

// The sequences the face joins into one glyph, longest first: pairs of "f" and any character that
// the font does not draw as their glyphs side by side, then such pairs and any character.
Sequences joinedSequences(const QtTextDrawing& drawing, FontRole role, const std::vector<char32_t>& characters,
                          const std::map<char32_t, InkGlyph>& singles) {
    Sequences sequences;
    std::vector<std::u32string> candidates;
    for (char32_t c : characters)
        if (c != U' ')
            candidates.push_back(std::u32string(U"f") + c);
    for (int round = 0; round < 2; ++round) {
        std::vector<std::u32string> joinedNow;
        for (const std::u32string& run : candidates)
            if (!drawnAsItsGlyphs(drawing, role, run, singles, sequences))
                joinedNow.push_back(run);
        // Longer sequences go first, so that the layout takes the longest.
        for (const std::u32string& run : joinedNow) {
            InkGlyph glyph;
            glyph.advance = drawing.advance(role, qstring(run));
            glyph.coats.push_back(drawing.coatOfRun(role, qstring(run)));
            sequences.insert(sequences.begin(), {run, glyph});
        }
        candidates.clear();
        for (const std::u32string& pair : joinedNow)
            for (char32_t c : characters)
                if (c != U' ')
                    candidates.push_back(pair + c);
    }
    std::stable_sort(sequences.begin(), sequences.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return sequences;
}

} // namespace

std::vector<std::pair<std::u32string, InkGlyph>> makeGlyphFace(FontRole role, int scale) {
    const QtTextDrawing drawing(scale);
    std::vector<std::pair<std::u32string, InkGlyph>> face;
    std::map<char32_t, InkGlyph> singles;
    const std::vector<char32_t> characters = glyphTableCharacters();
    for (char32_t c : characters) {
        InkGlyph glyph;
        const QString text = qstring(std::u32string(1, c));
        glyph.advance = drawing.advance(role, text);
        glyph.coats = drawing.coatsOf(role, text[0]);
        singles.emplace(c, glyph);
        face.emplace_back(std::u32string(1, c), std::move(glyph));
    }
    const Sequences sequences = joinedSequences(drawing, role, characters, singles);
    face.insert(face.end(), sequences.begin(), sequences.end());
    return face;
}

namespace {

// The arrays of one face as the table's source writes them: its glyphs, their coats, the coats'
// runs and the runs' coverages.
class FaceSource {
  public:
    void add(const std::u32string& key, const InkGlyph& glyph) {
        if (glyph.advance < INT16_MIN || glyph.advance > INT16_MAX)
            throw std::runtime_error("a glyph too wide for the table");
        glyphs << "    {U\"";
        for (char32_t c : key)
            glyphs << "\\x" << std::hex << static_cast<std::uint32_t>(c) << std::dec;
        glyphs << "\", " << glyph.advance << ", " << coatCount << ", " << glyph.coats.size() << "},\n";
        for (const InkCoat& coat : glyph.coats)
            add(coat);
    }

    // The face's arrays, named after `name`.
    std::string arrays(const std::string& name) {
        // An array has at least one element.
        if (runCount == 0)
            runs << "    {0, 0, 0, -1},\n";
        if (coverageCount == 0)
            coverageByte(0);
        std::ostringstream out;
        out << "\nconstexpr Glyph " << name << "Glyphs[] = {\n" << glyphs.str() << "};\n"
            << "constexpr GlyphCoat " << name << "Coats[] = {\n"
            << (coatCount ? coats.str() : "    {0, 0, false, 0, 0},\n") << "};\n"
            << "constexpr GlyphRun " << name << "Runs[] = {\n" << runs.str() << "};\n"
            << "constexpr std::uint8_t " << name << "Coverage[] = {\n    " << coverage.str() << "\n};\n";
        return out.str();
    }

  private:
    // A coat as the runs of its rows: a run covers its pixels whole, or has a coverage for each.
    void add(const InkCoat& coat) {
        const std::size_t firstRun = runCount;
        for (int y = 0; y < coat.height; ++y) {
            const std::uint8_t* row = coat.coverage.data() + static_cast<std::size_t>(y * coat.width);
            for (int x = 0; x < coat.width;) {
                if (row[x] == 0) {
                    ++x;
                    continue;
                }
                const int start = x;
                const bool whole = row[x] == 255;
                while (x < coat.width && row[x] != 0 && (row[x] == 255) == whole)
                    ++x;
                runs << "    {" << y << ", " << start << ", " << x << ", "
                     << (whole ? -1 : static_cast<long>(coverageCount)) << "},\n";
                if (!whole)
                    for (int k = start; k < x; ++k)
                        coverageByte(row[k]);
                ++runCount;
            }
        }
        coats << "    {" << coat.x << ", " << coat.y << ", " << (coat.exactMix ? "true" : "false") << ", "
              << firstRun << ", " << runCount - firstRun << "},\n";
        ++coatCount;
    }
    void coverageByte(int value) {
        coverage << value << ",";
        if (++coverageCount % 24 == 0)
            coverage << "\n    ";
    }

    std::ostringstream glyphs, coats, runs, coverage;
    std::size_t coatCount = 0, runCount = 0, coverageCount = 0;
};

} // namespace

std::string glyphTableSource() {
    std::ostringstream out;
    out << "// The glyph table: the DejaVu faces of the screens as Qt draws them, made by\n"
           "// tarvolix_make_glyph_table (ui/qt/MakeGlyphTable.cpp). Do not edit; make it again with\n"
           "//   cmake --build build --target tarvolix_glyph_table\n\n"
           "#include \"ui/GlyphTable.h\"\n\nnamespace tarvolix {\n\nnamespace {\n";
    const char* names[] = {"title", "standard", "small", "tiny"};
    std::string faces;
    for (FontRole role : roles) {
        faces += "    {\n";
        for (int scale = 1; scale <= largestGlyphScale; ++scale) {
            const QtTextDrawing drawing(scale);
            const std::string name = names[static_cast<int>(role)] + std::to_string(scale);
            FaceSource face;
            for (const auto& [key, glyph] : makeGlyphFace(role, scale))
                face.add(key, glyph);
            out << face.arrays(name);
            faces += "        {" + std::to_string(drawing.ascent(role)) + ", " + std::to_string(drawing.height(role)) +
                     ", " + std::to_string(drawing.blankWidth(role)) + ", " + name + "Glyphs, " + name + "Coats, " +
                     name + "Runs, " + name + "Coverage},\n";
        }
        faces += "    },\n";
    }
    out << "\n} // namespace\n\n"
           "extern const GlyphFaceData glyphTableFaces[4][largestGlyphScale];\n"
           "const GlyphFaceData glyphTableFaces[4][largestGlyphScale] = {\n"
        << faces << "};\n\n} // namespace tarvolix\n";
    return out.str();
}

} // namespace tarvolix
