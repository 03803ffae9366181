#include "ui/Canvas.h"
#include "ui/Toolkit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolix {
namespace {

// The colours of a row of pixels as a string of hex digits, one per pixel.
std::string row(const Canvas& canvas, int y, int x1, int x2) {
    std::string result;
    // Both ends are included, so x1 = 9 and x2 = 15 give seven digits.
    for (int x = x1; x <= x2; ++x) {
        const int index = canvas.colourAt(x, y);
        // A negative index becomes '?' instead of reading before the start of the digit string,
        // and the mismatch then shows in the compared text.
        result += index < 0 ? '?' : "0123456789ABCDEF"[index];
    }
    return result;
}

TEST(Canvas, BoxIncludesBothCornersAndNothingOutside) {
    Canvas canvas;
    canvas.setColour(blue);
    canvas.drawBox(10, 20, 14, 23);
    // The sampled span is one pixel wider than the box on each side: columns 9 and 15 must stay
    // white (F) while 10 to 14 belong to the box.
    EXPECT_EQ(row(canvas, 19, 9, 15), "FFFFFFF");
    EXPECT_EQ(row(canvas, 20, 9, 15), "FCCCCCF");
    EXPECT_EQ(row(canvas, 21, 9, 15), "FCFFFCF");
    EXPECT_EQ(row(canvas, 23, 9, 15), "FCCCCCF");
    EXPECT_EQ(row(canvas, 24, 9, 15), "FFFFFFF");
}

TEST(Canvas, CheckerboardIsAlignedToTheWindowOrigin) {
    Canvas canvas;
    canvas.setFill(checkerFill);
    canvas.setColour(lightGrey);
    canvas.setTextBackground(white);
    // An odd corner shows the pattern does not start at the box.
    canvas.fillBox(3, 5, 12, 9);
    // Row bytes 0xAA, 0x55: a set bit (x + y even) takes the text background.
    EXPECT_EQ(row(canvas, 6, 4, 11), "F7F7F7F7");
    // At x = 4 the sum on row 7 is 11, odd, so the drawing colour (7) comes first; on row 6 it is
    // 10, even, so white (F) does. Columns 4 to 11 leave out the outline at 3 and 12.
    EXPECT_EQ(row(canvas, 7, 4, 11), "7F7F7F7F");
    // The outline is drawn in the drawing colour.
    EXPECT_EQ(row(canvas, 5, 3, 12), "7777777777");
    EXPECT_EQ(canvas.colourAt(3, 7), lightGrey);
}

TEST(Canvas, PatternThirtySevenIsWhiteWhateverTheColour) {
    Canvas canvas;
    canvas.setFill(solidFill);
    canvas.setColour(red);
    canvas.fillBox(0, 0, 20, 20);
    canvas.setFill(whiteFill);
    canvas.setColour(black);
    canvas.fillBox(2, 2, 8, 8);
    // Reading from x = 1: red ground (9), black outline at 2, white inside from 3 to 7, outline at
    // 8, red again at 9. The fill ignores the drawing colour, but the outline still uses it, as
    // the top edge on row 2 confirms.
    EXPECT_EQ(row(canvas, 5, 1, 9), "90FFFFF09");
    EXPECT_EQ(row(canvas, 2, 1, 9), "900000009");
}

TEST(Canvas, WideLinesAreCentredOnTheirPath) {
    Canvas canvas;
    canvas.setColour(black);
    canvas.setLineWidth(5);
    canvas.drawLine(310, 47, 310, 60);
    // A width of 5 puts two pixels on each side of the path, so x = 310 covers 308 to 312. Width 3
    // below covers rows 216 to 218 in the same way.
    EXPECT_EQ(row(canvas, 50, 306, 314), "FF00000FF");
    canvas.setLineWidth(3);
    canvas.drawLine(100, 217, 112, 217);
    EXPECT_EQ(canvas.colourAt(106, 215), white);
    EXPECT_EQ(canvas.colourAt(106, 216), black);
    EXPECT_EQ(canvas.colourAt(106, 218), black);
    EXPECT_EQ(canvas.colourAt(106, 219), white);
}

TEST(Canvas, ClippingStopsALineAtTheInclusiveEdge) {
    Canvas canvas;
    // The third argument is a width, not a right edge: the last column drawn is 313 + 317 - 1 =
    // 629.
    canvas.clipTo(313, 45, 317, 263);
    canvas.setColour(red);
    canvas.drawLine(300, 100, 700, 100);
    EXPECT_EQ(canvas.colourAt(312, 100), white);
    EXPECT_EQ(canvas.colourAt(313, 100), red);
    EXPECT_EQ(canvas.colourAt(629, 100), red);
    EXPECT_EQ(canvas.colourAt(630, 100), white);
    canvas.unclip();
    // These pixels lie left of the former clip edge at 313, so they appear only if unclip lifted
    // it.
    canvas.drawLine(300, 101, 301, 101);
    EXPECT_EQ(canvas.colourAt(300, 101), red);
}

TEST(Canvas, DiagonalLineIncludesBothEndPoints) {
    Canvas canvas;
    canvas.setColour(darkGreen);
    canvas.drawLine(10, 10, 14, 12);
    EXPECT_EQ(canvas.colourAt(10, 10), darkGreen);
    EXPECT_EQ(canvas.colourAt(14, 12), darkGreen);
    EXPECT_EQ(canvas.colourAt(15, 12), white);
}

TEST(Canvas, TextIsOpaqueOnItsBackground) {
    Canvas canvas;
    canvas.setColour(yellow);
    canvas.setTextBackground(black);
    canvas.setTextLogging(true);
    canvas.drawText(50, 60, "Aug93");
    const int width = canvas.textWidth("Aug93");
    ASSERT_GT(width, 10);
    // Without this flag a cell filled with plain background would pass the colour check in the
    // loop.
    bool anyInk = false;
    for (int x = 50; x < 50 + width; ++x)
        for (int y = 60; y < 60 + canvas.textHeight(); ++y) {
            const int index = canvas.colourAt(x, y);
            EXPECT_TRUE(index == yellow || index == black) << x << "," << y;
            anyInk = anyInk || index == yellow;
        }
    EXPECT_TRUE(anyInk);
    // The cell spans 50 to 50 + width - 1, so this is the first column the text must leave alone.
    EXPECT_EQ(canvas.colourAt(50 + width, 60), white);
    ASSERT_EQ(canvas.textLog().size(), 1u);
    EXPECT_EQ(canvas.textLog()[0].text, "Aug93");
    EXPECT_EQ(canvas.textLog()[0].colour, yellow);
}

// A text drawn again where it stands changes nothing and is not presented again; drawn over by
// anything, it is drawn anew. Its layout is kept across thousands of other figures.
TEST(Canvas, ATextThatStillStandsIsNotDrawnAgain) {
    Canvas canvas(2);
    canvas.setColour(black);
    canvas.drawText(20, 30, "1001.0");
    const Image first = canvas.image();
    canvas.takeChanges();
    canvas.drawText(20, 30, "1001.0");
    EXPECT_TRUE(canvas.takeChanges().empty());
    // A line through it, then the text again: drawn in full.
    canvas.drawLine(20, 35, 60, 35);
    canvas.drawText(20, 30, "1001.0");
    EXPECT_TRUE(canvas.image() == first);
    const std::vector<Rect> changes = canvas.takeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].x1, 20);
    EXPECT_EQ(changes[0].y1, 30);
    // Five thousand other figures later the text still comes out the same.
    for (int i = 0; i < 5000; ++i)
        canvas.drawText(20, 30, std::to_string(i));
    canvas.drawText(20, 30, "1001.0");
    EXPECT_TRUE(canvas.image() == first);
}

TEST(Canvas, GlyphsNeverReachOutsideTheirCell) {
    Canvas canvas;
    // Overhangs on both sides, descenders, and glyphs that are fitted into the cell: capitals
    // with accents and a low underscore.
    for (const std::string text : {"Jan fjy", "WÄHR Ü_Ö"})
        for (FontRole role : {FontRole::Title, FontRole::Standard, FontRole::Small, FontRole::Tiny}) {
            // The red ground is repainted for every text and font, and differs from both ink and
            // text background, so any stray pixel of the cell shows up.
            canvas.setColour(red);
            canvas.fillBox(0, 0, 200, 100);
            canvas.setColour(black);
            canvas.setTextBackground(white);
            canvas.selectFont(role);
            canvas.drawText(50, 40, text);
            // Right and bottom are the last column and row inside the cell, hence the - 1. The
            // scan goes five pixels beyond the cell on every side.
            const int right = 50 + canvas.textWidth(text) - 1;
            const int bottom = 40 + canvas.textHeight() - 1;
            for (int y = 35; y <= bottom + 5; ++y)
                for (int x = 45; x <= right + 5; ++x) {
                    const bool inCell = x >= 50 && x <= right && y >= 40 && y <= bottom;
                    if (!inCell) {
                        ASSERT_EQ(canvas.colourAt(x, y), red) << text << " " << x << "," << y;
                    }
                }
        }
}

TEST(Canvas, CopyPaintsBackExactly) {
    Canvas canvas;
    canvas.setColour(magenta);
    canvas.fillBox(0, 0, 100, 100);
    ScreenCopy copy = canvas.copyArea(10, 10, 19, 19);
    canvas.setColour(cyan);
    canvas.fillBox(0, 0, 100, 100);
    canvas.paintCopy(50, 60, copy);
    // The copied area includes both corners, 10 to 19, so it is ten pixels square and lands on 50
    // to 59 by 60 to 69.
    EXPECT_EQ(canvas.colourAt(50, 60), magenta);
    EXPECT_EQ(canvas.colourAt(59, 69), magenta);
    EXPECT_EQ(canvas.colourAt(60, 69), cyan);
    EXPECT_EQ(canvas.colourAt(59, 70), cyan);
    // Inclusive corners give 637 + 1 by 399 + 1 pixels, at four bytes each for scale 1.
    EXPECT_EQ(canvas.copySize(0, 0, 637, 399), 638u * 400u * 4u);
}

// A copy of the whole window shares the picture's bytes until the next drawing: whatever draws
// next, the copy keeps the picture it was taken of.
TEST(Canvas, AWholeWindowCopyKeepsItsPictureThroughTheNextDrawing) {
    const struct {
        const char* what;
        void (*draw)(Canvas&);
    } drawings[] = {
        {"a filled box", [](Canvas& c) { c.setColour(cyan); c.fillBox(0, 0, 637, 399); }},
        {"a checkered box", [](Canvas& c) { c.setFill(checkerFill); c.setColour(red); c.fillBox(5, 5, 300, 200); }},
        {"a frame", [](Canvas& c) { c.setColour(red); c.drawBox(1, 1, 600, 300); }},
        {"a wide line", [](Canvas& c) { c.setColour(red); c.setLineWidth(3); c.drawLine(0, 0, 637, 399); }},
        {"a text", [](Canvas& c) { c.setColour(red); c.drawText(30, 40, "Tarvolix 1 (0123)"); }},
        {"a copy painted back",
         [](Canvas& c) {
             const ScreenCopy title = c.copyArea(0, 0, 120, 30);
             c.paintCopy(300, 300, title);
         }},
    };
    for (const int scale : {1, 2})
        for (const auto& drawing : drawings) {
            SCOPED_TRACE(std::string(drawing.what) + " at scale " + std::to_string(scale));
            Canvas canvas(scale);
            canvas.createFont(FontRole::Standard, makeFont(fontSize(FontRole::Standard)));
            canvas.setColour(magenta);
            canvas.fillBox(0, 0, 637, 399);
            canvas.setColour(darkBlue);
            canvas.drawText(10, 10, "Warrant analysis");
            canvas.fillBox(3, 200, 9, 210);
            const Image before = canvas.image();
            const ScreenCopy copy = canvas.copyArea(0, 0, 637, 399);
            drawing.draw(canvas);
            ASSERT_NE(canvas.image(), before);
            canvas.paintCopy(0, 0, copy);
            EXPECT_EQ(canvas.image(), before);
        }
}

TEST(Canvas, EveryLogicalPixelIsABlockAtScaleTwo) {
    Canvas canvas(2);
    ASSERT_EQ(canvas.image().width(), 2 * 638);
    ASSERT_EQ(canvas.image().height(), 800);
    canvas.setColour(darkBlue);
    canvas.drawBox(5, 5, 9, 9);
    canvas.setFill(checkerFill);
    canvas.fillBox(20, 20, 27, 27);
    const Image& image = canvas.image();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t corner = image.pixel(2 * x, 2 * y);
            ASSERT_EQ(image.pixel(2 * x + 1, 2 * y), corner) << x << "," << y;
            ASSERT_EQ(image.pixel(2 * x, 2 * y + 1), corner) << x << "," << y;
            ASSERT_EQ(image.pixel(2 * x + 1, 2 * y + 1), corner) << x << "," << y;
        }
    EXPECT_EQ(canvas.colourAt(5, 7), darkBlue);
    EXPECT_EQ(canvas.colourAt(6, 7), white);
    EXPECT_NE(canvas.colourAt(21, 22), canvas.colourAt(22, 22));
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// A figure that replaces a wider one at its place takes the rest of the old one's cell, in its own
// background; a text drawn with drawText over the start of a longer one leaves the rest standing,
// as a heading drawn over part of another does.
TEST(Canvas, AReplacingFigureClearsTheRestOfTheWiderOne) {
    for (const bool replacing : {true, false}) {
        Canvas canvas;
        canvas.setColour(yellow);
        canvas.setTextBackground(black);
        canvas.drawText(40, 20, "-32013");
        const int oldEnd = 40 + canvas.textWidth("-32013");
        if (replacing)
            canvas.replaceText(40, 20, "-1.5");
        else
            canvas.drawText(40, 20, "-1.5");
        const int newEnd = 40 + canvas.textWidth("-1.5");
        ASSERT_LT(newEnd, oldEnd);
        int ink = 0;
        for (int y = 20; y < 20 + canvas.textHeight(); ++y)
            for (int x = newEnd; x < oldEnd; ++x)
                ink += canvas.colourAt(x, y) != black;
        if (replacing)
            EXPECT_EQ(ink, 0);
        else
            EXPECT_GT(ink, 0);
    }
}

} // namespace
} // namespace tarvolix
