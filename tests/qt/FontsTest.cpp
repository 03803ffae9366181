#include "base/FormatNumber.h"
#include "texts/TextCatalogue.h"
#include "ui/Canvas.h"
#include "ui/Fonts.h"
#include "ui/qt/DesktopFonts.h"
#include "ui/qt/QtImage.h"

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
    Drawing drawing{toQImage(canvas.image()),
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
    for (const std::string& text : everyCatalogueText())
        for (QChar c : QString::fromStdString(text))
            characters.insert(c.unicode());
    return characters;
}

// Whether the canvas draws a character of a font differently from the font's own glyph, to keep
// it apart from its look-alikes.
bool redrawn(FontRole role, QChar c) {
    return chooseDesktopFont(makeFont(fontSize(role))).redrawsBlurredGlyphs && redrawsBlurredGlyph(c);
}

// A glyph as a grid of dark and light device pixels, cut to its ink; at scale 2 the smoothed
// edges count as ink from half their depth on.
struct InkGrid {
    std::vector<std::string> rows; // '#' ink, '.' none

    bool at(int x, int y) const { return rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#'; }
    int width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int height() const { return static_cast<int>(rows.size()); }
    // The mean column of the ink in a row.
    double centre(int y) const {
        double sum = 0;
        int count = 0;
        for (int x = 0; x < width(); ++x)
            if (at(x, y)) {
                sum += x;
                ++count;
            }
        return count ? sum / count : -1;
    }
    std::string picture() const {
        std::string text;
        for (const std::string& row : rows)
            text += "\n" + row;
        return text;
    }
};

InkGrid inkGrid(FontRole role, int scale, QChar c) {
    const Drawing drawing = canvasDrawing(role, scale, QString(c));
    const auto dark = [&](int x, int y) { return qGray(drawing.image.pixel(x, y)) < 128; };
    QRect bounds;
    for (int y = drawing.cell.top(); y <= drawing.cell.bottom(); ++y)
        for (int x = drawing.cell.left(); x <= drawing.cell.right(); ++x)
            if (dark(x, y))
                bounds |= QRect(x, y, 1, 1);
    InkGrid grid;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        std::string row;
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            row += dark(x, y) ? '#' : '.';
        grid.rows.push_back(row);
    }
    return grid;
}

// The small faces used to draw "(" and ")" as straight bars, "0" as a "D" (the bond graph's axis
// read "2D 4D ... 2DD") and "=" as one bar. Each must show its own shape in both small faces at
// both scales.
TEST(Fonts, TheSmallFacesKeepDigitsParenthesesAndEqualsApart) {
    for (int scale : allScales)
        for (FontRole role : {FontRole::Small, FontRole::Tiny}) {
            SCOPED_TRACE((role == FontRole::Small ? "Small at scale " : "Tiny at scale ") + std::to_string(scale));
            // A parenthesis bends: its top and bottom rows lie to one side of its middle.
            for (QChar c : {QChar('('), QChar(')')}) {
                const InkGrid paren = inkGrid(role, scale, c);
                SCOPED_TRACE(QString(c).toStdString() + paren.picture());
                ASSERT_GE(paren.height(), 6 * scale);
                const double middle = paren.centre(paren.height() / 2);
                const double side = c == '(' ? 1 : -1;
                EXPECT_GT(side * (paren.centre(0) - middle), 0.4 * scale);
                EXPECT_GT(side * (paren.centre(paren.height() - 1) - middle), 0.4 * scale);
            }
            // "0" is an oval: left-right symmetric with empty corners, where "D" has a straight
            // back with inked corners.
            const InkGrid zero = inkGrid(role, scale, '0');
            const InkGrid dee = inkGrid(role, scale, 'D');
            SCOPED_TRACE(std::string("0") + zero.picture() + "\nD" + dee.picture());
            int asymmetric = 0;
            for (int y = 0; y < zero.height(); ++y)
                for (int x = 0; x < zero.width(); ++x)
                    asymmetric += zero.at(x, y) != zero.at(zero.width() - 1 - x, y) ? 1 : 0;
            EXPECT_LE(asymmetric, 2 * scale) << "0 is not symmetric";
            const int right = zero.width() - 1, bottom = zero.height() - 1;
            EXPECT_FALSE(zero.at(0, 0) || zero.at(right, 0) || zero.at(0, bottom) || zero.at(right, bottom));
            EXPECT_TRUE(dee.at(0, 0) && dee.at(0, dee.height() - 1));
            // "=" is two bars with a gap between them.
            const InkGrid equals = inkGrid(role, scale, '=');
            SCOPED_TRACE(std::string("=") + equals.picture());
            int bars = 0;
            for (int y = 0; y < equals.height(); ++y)
                if (equals.centre(y) >= 0 && (y == 0 || equals.centre(y - 1) < 0))
                    ++bars;
            EXPECT_EQ(bars, 2);
            // No two digits look alike, nor like "D" or "O".
            std::vector<std::pair<char, InkGrid>> shapes;
            for (char c : std::string("0123456789DO"))
                shapes.emplace_back(c, inkGrid(role, scale, c));
            for (size_t i = 0; i < shapes.size(); ++i)
                for (size_t j = i + 1; j < shapes.size(); ++j)
                    EXPECT_NE(shapes[i].second.rows, shapes[j].second.rows)
                        << shapes[i].first << " and " << shapes[j].first << shapes[i].second.picture();
        }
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
                if (redrawn(font.role, c)) {
                    // Checked for its shape below; it only has to lie inside its cell.
                    if (inkBounds(drawing.image, drawing.surroundings()) !=
                        inkBounds(drawing.image, cell))
                        clipped.push_back(where + " is redrawn outside its cell");
                    continue;
                }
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
