#include "base/FormatNumber.h"
#include "texts/TextCatalogue.h"
#include "ui/Canvas.h"
#include "ui/qt/GlyphTableMaker.h"
#include "ui/qt/QtTextDrawing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

constexpr FontRole allRoles[] = {FontRole::Title, FontRole::Standard, FontRole::Small, FontRole::Tiny};

QRgb rgbOf(int index) {
    return 0xFF000000u | paletteRgb[static_cast<size_t>(index)];
}

// What the screens draw: every text of the catalogue, figures as the fields and tables show them,
// every character of the table in lines of a few, and the joined letters among others.
std::vector<std::string> samples() {
    std::vector<std::string> all = everyCatalogueText();
    for (double value : {0.0, 1234.5678, -98.76, 100.0, 7.5, 2027.0, -0.05, 0.009999, 214748364.7, -1e30})
        for (int places : {0, 1, 2, 3})
            for (int width : {4, 8, 12})
                all.push_back(formatNumber(value, width, places));
    all.push_back("01.01.2027  31.12.2199  (+ OR -) =TILGUNGSTAG 12,5 % -3,25%");
    all.push_back("Aff, fifty ffl offen Schifffahrt Griff fj f. f\xC3\xA4 fffi");
    const std::vector<char32_t> characters = glyphTableCharacters();
    for (std::size_t i = 0; i < characters.size(); i += 9) {
        std::u32string line;
        for (std::size_t k = i; k < std::min(characters.size(), i + 9); ++k)
            line += characters[k];
        all.push_back(QString::fromUcs4(line.data(), static_cast<qsizetype>(line.size())).toStdString());
    }
    return all;
}

// The glyph table is made from Qt's drawing of the DejaVu faces; the Canvas draws from the table
// alone. Every text must come out as Qt draws it, pixel for pixel, with the same advance, in every
// face at both scales, in changing colours, wherever it stands, and also where the clip cuts it.
TEST(GlyphTable, TheCanvasDrawsEveryTextAsQtDrawsIt) {
    const std::vector<std::string> texts = samples();
    for (int scale : {1, 2}) {
        const QtTextDrawing qt(scale);
        for (FontRole role : allRoles) {
            SCOPED_TRACE("role " + std::to_string(static_cast<int>(role)) + " at scale " + std::to_string(scale));
            Canvas canvas(scale);
            QImage reference(Canvas::width * scale, Canvas::height * scale, QImage::Format_RGB32);
            reference.fill(rgbOf(white));
            reference.setDevicePixelRatio(scale);
            int k = 0;
            for (const std::string& text : texts) {
                if (text.empty())
                    continue;
                const int x = 3 + k % 5, y = 7 + k % 3;
                const int ink = k % 16, paper = (k * 7 + 3) % 16;
                QRect clip(0, 0, Canvas::width, Canvas::height);
                canvas.selectFont(role);
                canvas.setColour(ink);
                canvas.setTextBackground(paper);
                if (k % 4 == 0) {
                    clip = QRect(x + 3, y + 2, 40, 5);
                    canvas.clipTo(x + 3, y + 2, 40, 5);
                }
                canvas.drawText(x, y, text);
                canvas.unclip();
                qt.draw(reference, role, x, y, QString::fromStdString(text), rgbOf(ink), rgbOf(paper), clip);
                ++k;
                ASSERT_EQ(canvas.textWidth(text), qt.textWidth(role, QString::fromStdString(text))) << text;
                const int top = y * scale, bottom = (y + qt.height(role)) * scale;
                for (int row = top; row < bottom; ++row) {
                    const auto* expected = reinterpret_cast<const QRgb*>(reference.constScanLine(row));
                    const std::uint32_t* actual = canvas.image().row(row);
                    for (int column = 0; column < Canvas::width * scale; ++column)
                        ASSERT_EQ(actual[column] & 0xFFFFFFu, expected[column] & 0xFFFFFFu)
                            << "\"" << text << "\" at device pixel " << column << "," << row;
                }
                // The next text stands on white paper again.
                canvas.setColour(white);
                canvas.setFill(solidFill);
                canvas.fillBox(0, 0, Canvas::width - 1, 40);
                reference.fill(rgbOf(white));
            }
        }
    }
}

// The table in the tree is the one its tool makes from the faces installed here: a new release
// of the DejaVu faces or of Qt's drawing shows here first, and the table is made again.
TEST(GlyphTable, IsWhatTheToolMakesFromTheInstalledFaces) {
    std::ifstream in(TARVOLIX_SOURCE_DIR "/ui/GlyphTableData.cpp", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(committed == glyphTableSource())
        << "make the table again: cmake --build build --target tarvolix_glyph_table";
}

// The faces join "f" with some letters into one glyph; the table holds those sequences, and a text
// that has one draws it whole.
TEST(GlyphTable, HoldsTheJoinedLettersOfTheFaces) {
    for (int scale : {1, 2}) {
        const GlyphFace& standard = glyphFace(FontRole::Standard, scale);
        const Glyph* glyph = nullptr;
        for (const std::u32string joined : {U"fi", U"fl", U"ff", U"ffi", U"ffl"}) {
            SCOPED_TRACE("scale " + std::to_string(scale));
            EXPECT_EQ(standard.joined(joined, 0, glyph), joined.size())
                << QString::fromUcs4(joined.data(), static_cast<qsizetype>(joined.size())).toStdString();
        }
        EXPECT_EQ(standard.joined(U"fa", 0, glyph), 0u);
    }
}

} // namespace
} // namespace tarvolix
