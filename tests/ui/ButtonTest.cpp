/*
 * Draws buttons onto a fresh Canvas and checks single pixels, whole images and logged captions
 * against worked-out values. Pixel checks read the palette colour back through colourAt. Caption
 * checks need text logging switched on before the button is drawn, and then read the newest log
 * entry.
 */
#include "ui/Button.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

namespace tarvolix {
namespace {

TEST(Buttons, PressedThenRaisedRestoresTheRaisedLook) {
    Canvas raised;
    drawRaisedButton(raised, {20, 255, 200, 280}, "Warrant analysis");
    Canvas canvas;
    drawRaisedButton(canvas, {20, 255, 200, 280}, "Warrant analysis");
    drawPressedButton(canvas, {20, 255, 200, 280}, "Warrant analysis");
    // Row 258 lies above the caption, which starts at y 260 in a raised button of this size. Both
    // samples prove the pressed look was really drawn, so the final image comparison covers a true
    // round trip.
    EXPECT_EQ(canvas.colourAt(100, 258), red);
    EXPECT_EQ(canvas.colourAt(21, 270), black);
    drawRaisedButton(canvas, {20, 255, 200, 280}, "Warrant analysis");
    EXPECT_TRUE(canvas.image() == raised.image());
}

TEST(Buttons, RaisedButtonEdges) {
    Canvas canvas;
    drawRaisedButton(canvas, {20, 255, 200, 280}, "");
    // Outer double frame, white light edges top and left, dark grey shadow bottom and right.
    EXPECT_EQ(canvas.colourAt(19, 260), black);
    EXPECT_EQ(canvas.colourAt(20, 260), black);
    EXPECT_EQ(canvas.colourAt(21, 260), white);
    EXPECT_EQ(canvas.colourAt(22, 260), white);
    EXPECT_EQ(canvas.colourAt(23, 260), lightGrey);
    // The frame reaches one pixel beyond the given box: 255 - 1 = 254 here, 280 + 1 = 281 at the
    // bottom.
    EXPECT_EQ(canvas.colourAt(100, 254), black);
    EXPECT_EQ(canvas.colourAt(100, 256), white);
    EXPECT_EQ(canvas.colourAt(100, 278), darkGrey);
    EXPECT_EQ(canvas.colourAt(100, 279), darkGrey);
    EXPECT_EQ(canvas.colourAt(100, 281), black);
    EXPECT_EQ(canvas.colourAt(199, 270), darkGrey);
    EXPECT_EQ(canvas.colourAt(201, 270), black);
}

TEST(Buttons, CaptionIsCentredAndAWideOneStartsLeftOfTheButton) {
    Canvas canvas;
    canvas.setTextLogging(true);
    drawRaisedButton(canvas, {20, 255, 200, 280}, "Exit");
    const TextItem& exit = canvas.textLog().back();
    // textWidth measures in the selected font, so Standard is selected before the expected
    // position is computed.
    canvas.selectFont(FontRole::Standard);
    EXPECT_EQ(exit.x, 20 + (180 - canvas.textWidth("Exit")) / 2);
    EXPECT_EQ(exit.y, 260); // trunc(255 + 12.5 - 7)
    EXPECT_EQ(exit.colour, darkRed);
    EXPECT_EQ(exit.background, lightGrey);

    const std::string wide = "EINGABEN DURCH LINKEN / RECHTEN MAUSKLICK";
    drawRaisedButton(canvas, {100, 50, 120, 70}, wide);
    // The box is 20 wide, so a caption 60 wide would start at 100 + (20 - 60) / 2 = 80.
    EXPECT_LT(canvas.textLog().back().x, 100);
}

TEST(Buttons, ChoiceFaceChosenInItsRowsColoursWithItsCaptionWhereTheRowPutsIt) {
    // The side panel's Futures button: blue with a white caption one pixel further right when chosen.
    const ChoiceFace face{{13, 168, 66, 185}, 15, 16};
    struct Case {
        bool chosen;
        int faceColour;
        int captionX;
        int captionColour;
    };
    for (const Case c : {Case{true, blue, 16, white}, Case{false, white, 15, black}}) {
        SCOPED_TRACE(c.chosen);
        Canvas canvas;
        canvas.setTextLogging(true);
        // The pair gives face and caption colour for the chosen state; unchosen, the same call
        // must yield black on white.
        face.draw(canvas, "Futures", c.chosen, {blue, white});
        EXPECT_EQ(canvas.colourAt(13, 168), c.faceColour);
        EXPECT_EQ(canvas.colourAt(66, 185), c.faceColour);
        EXPECT_EQ(canvas.colourAt(12, 167), white); // nothing outside the face
        const TextItem& caption = canvas.textLog().back();
        EXPECT_EQ(caption.x, c.captionX);
        EXPECT_EQ(caption.y, 169);
        EXPECT_EQ(caption.colour, c.captionColour);
        EXPECT_EQ(caption.background, c.faceColour);
    }
}

} // namespace
} // namespace tarvolix
