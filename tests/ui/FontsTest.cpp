#include "base/FormatNumber.h"
#include "texts/TextCatalogue.h"
#include "ui/Canvas.h"
#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

struct NamedRole {
    const char* name;
    FontRole role;
};
constexpr NamedRole allRoles[] = {{"Title", FontRole::Title},
                                  {"Standard", FontRole::Standard},
                                  {"Small", FontRole::Small},
                                  {"Tiny", FontRole::Tiny}};
constexpr int allScales[] = {1, 2};

// Where the tests draw a text: its cell's top-left corner, in logical pixels.
constexpr int textX = 40;
constexpr int textY = 40;

bool isInk(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
}

// The bounds of the ink within an area of an image (device pixels); empty when there is none.
QRect inkBounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int inkCount(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isInk(image, x, y) ? 1 : 0;
    return count;
}

bool samePixels(const QImage& a, const QImage& b, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// A text as the canvas draws it, black on white, with its cell and the left edge of every
// character's part of the cell (device pixels; one more entry for the cell's right end).
struct Drawing {
    QImage image;
    QRect cell;
    std::vector<int> letterLeft;

    // The cell with a margin of a cell height around it: where a glyph's ink could reach.
    QRect surroundings() const {
        return cell.adjusted(-cell.height(), -cell.height(), cell.height(), cell.height());
    }
};

Drawing canvasDrawing(FontRole role, int scale, const QString& text) {
    Canvas canvas(scale);
    canvas.selectFont(role);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    canvas.drawText(textX, textY, text.toStdString());
    Drawing drawing{canvas.image(),
                    QRect(textX * scale, textY * scale, canvas.textWidth(text.toStdString()) * scale,
                          canvas.textHeight() * scale),
                    {}};
    for (qsizetype i = 0; i <= text.size(); ++i)
        drawing.letterLeft.push_back((textX + canvas.textWidth(text.left(i).toStdString())) * scale);
    return drawing;
}

// The same text drawn by the canvas's font on its own, with no clip: the whole glyphs.
QImage freeDrawing(FontRole role, int scale, const QString& text) {
    const QFont font = desktopFont(makeFont(fontSize(role)), scale);
    QImage image(Canvas::width * scale, Canvas::height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(textX, textY + QFontMetrics(font).ascent(), text);
    return image;
}

// Every character that some text of the catalogue holds, in either language.
std::set<char16_t> catalogueCharacters() {
    std::set<char16_t> characters;
    auto collect = [&](const auto& array) {
        for (const std::string& text : array)
            for (QChar c : QString::fromStdString(text))
                characters.insert(c.unicode());
    };
    TextCatalogue texts;
    for (auto load : {loadEnglishTexts, loadGermanTexts}) {
        load(texts);
        collect(texts.helpLines);
        collect(texts.dateTexts);
        collect(texts.menuTexts);
        collect(texts.nameTexts);
        collect(texts.messages);
        collect(texts.warrantTexts);
        collect(texts.bondTexts);
        collect(texts.futureTexts);
        collect(texts.combinationTexts);
    }
    return characters;
}

// Each umlaut keeps the plain letter as it is and adds its dots above it inside the text cell,
// at least two pixels wide (the small faces leave no room above their capitals).
TEST(Fonts, UmlautsShowTheirDotsInsideTheCellInEveryFont) {
    const QString marked = QString::fromUtf8("ÄÖÜäöüß");
    const QString plain = QString::fromUtf8("AOUaouß");
    for (int scale : allScales)
        for (const NamedRole& font : allRoles) {
            SCOPED_TRACE(std::string(font.name) + " at scale " + std::to_string(scale));
            const Drawing withDots = canvasDrawing(font.role, scale, marked);
            const Drawing without = canvasDrawing(font.role, scale, plain);
            for (qsizetype i = 0; i < marked.size(); ++i) {
                SCOPED_TRACE(marked.mid(i, 1).toStdString());
                const int left = withDots.letterLeft[static_cast<size_t>(i)];
                const int plainLeft = without.letterLeft[static_cast<size_t>(i)];
                const int letterWidth = withDots.letterLeft[static_cast<size_t>(i) + 1] - left;
                ASSERT_EQ(letterWidth, without.letterLeft[static_cast<size_t>(i) + 1] - plainLeft);
                const QRect plainLetter(plainLeft, without.cell.top(), letterWidth, without.cell.height());
                const QRect body = inkBounds(without.image, plainLetter);
                ASSERT_FALSE(body.isEmpty());
                // The letter itself is unchanged.
                for (int y = plainLetter.top(); y <= plainLetter.bottom(); ++y)
                    for (int x = plainLetter.left(); x <= plainLetter.right(); ++x)
                        if (isInk(without.image, x, y)) {
                            ASSERT_TRUE(isInk(withDots.image, x - plainLeft + left, y)) << x << "," << y;
                        }
                const QRect above(left, withDots.cell.top(), letterWidth, body.top() - withDots.cell.top());
                const QRect dots = inkBounds(withDots.image, above);
                if (marked[i] == plain[i])
                    EXPECT_TRUE(dots.isEmpty());
                else
                    EXPECT_GE(dots.width(), 2 * scale) << "no dots above the letter";
            }
        }
}

// No glyph of the catalogue loses ink above or below its cell. Within the cell's columns (an
// overhang to the left or right is cut off by design, so that no part of a letter stays behind
// when the next text is drawn over the cell), a glyph that fits is drawn exactly as the font
// draws it; an accented letter that does not fit keeps its plain letter and shows its accent
// above it inside the cell; any other glyph is moved into the cell whole, keeping the ink of
// every column.
TEST(Fonts, EveryCharacterOfTheCatalogueIsDrawnWhole) {
    const std::set<char16_t> characters = catalogueCharacters();
    ASSERT_GT(characters.size(), 60u);
    ASSERT_TRUE(characters.count(u'Ä') && characters.count(u'ß'));
    std::vector<std::string> clipped;
    for (int scale : allScales)
        for (const NamedRole& font : allRoles)
            for (char16_t code : characters) {
                const QChar c(code);
                if (c == ' ')
                    continue;
                const std::string where = std::string(font.name) + " at scale " + std::to_string(scale) +
                                          ": " + QString(c).toStdString();
                const Drawing drawing = canvasDrawing(font.role, scale, QString(c));
                const QRect& cell = drawing.cell;
                const QRect columns =
                    drawing.surroundings().intersected(QRect(cell.left(), 0, cell.width(), INT_MAX));
                const QImage whole = freeDrawing(font.role, scale, QString(c));
                const QRect ink = inkBounds(whole, columns);
                if (ink.top() >= cell.top() && ink.bottom() <= cell.bottom()) {
                    if (!samePixels(drawing.image, whole, cell))
                        clipped.push_back(where + " differs from the font's glyph");
                    continue;
                }
                const QString parts = c.decomposition();
                if (c.decompositionTag() == QChar::Canonical && parts.size() >= 2 && parts[0].isLetter()) {
                    const QImage letter = freeDrawing(font.role, scale, parts.left(1));
                    const QRect body = inkBounds(letter, columns);
                    bool letterKept = body.top() >= cell.top() && body.bottom() <= cell.bottom();
                    for (int y = body.top(); y <= body.bottom() && letterKept; ++y)
                        for (int x = body.left(); x <= body.right(); ++x)
                            letterKept = letterKept && (!isInk(letter, x, y) || isInk(drawing.image, x, y));
                    const QRect above(cell.left(), cell.top(), cell.width(), body.top() - cell.top());
                    if (!letterKept)
                        clipped.push_back(where + " loses its plain letter");
                    else if (inkBounds(drawing.image, above).isEmpty())
                        clipped.push_back(where + " loses its accent");
                    continue;
                }
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QRect column(x, columns.top(), 1, columns.height());
                    if (inkCount(drawing.image, column) != inkCount(whole, column)) {
                        clipped.push_back(where + " loses ink at the top or bottom of its cell");
                        break;
                    }
                }
            }
    std::string list;
    for (const std::string& entry : clipped)
        list += "\n  " + entry;
    EXPECT_TRUE(clipped.empty()) << list;
}

// The screen form of a figure too wide for its field, a row of '#' behind blanks, takes the room of
// the field's digits in the standard face: exactly from five places on, so that it covers a number
// drawn there before, and no more below.
TEST(Fonts, AFieldOfHashesTakesItsDigitsRoom) {
    Canvas canvas;
    canvas.selectFont(FontRole::Standard);
    for (int width = 1; width <= 16; ++width) {
        const std::string hashes = formatNumber(-1e30, width, 1);
        SCOPED_TRACE("width " + std::to_string(width) + ": \"" + hashes + "\"");
        ASSERT_NE(hashes.find('#'), std::string::npos);
        const int digits = canvas.textWidth(std::string(static_cast<size_t>(width), '0'));
        if (width >= 5)
            EXPECT_EQ(canvas.textWidth(hashes), digits);
        else
            EXPECT_LE(canvas.textWidth(hashes), digits + 1);
        // The '#' take at least half of it.
        EXPECT_GE(2 * canvas.textWidth(hashes.substr(hashes.find('#'))), digits);
    }
}

} // namespace
} // namespace tarvolix
