/*
 * Drives the side panel through clicks at panel-relative points and checks the outcome twice, in
 * the fields of program->analysis and in the pixels and logged texts of the canvas. The fixture
 * draws the warrant panel once before each test. A test that writes a field directly changes the
 * state but not the picture, so what is on screen stays as the last drawing or effective click
 * left it until something redraws it.
 */
#include "screens/frame/SidePanel.h"
#include "screens/frame/StepSelector.h"
#include "support/ScreenTest.h"

namespace tarvolix {
namespace {

// The side panel on its own, drawn for the warrant screen at its origin 330, 58.
class SidePanelTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        start();
        // The module has to be set before the drawing, because the panel's lower part depends on
        // it: combinations get Final and Actual where other types have files and slots.
        program->analysis.module = Module::warrants;
        drawSidePanel(program->shell, program->analysis);
    }
    // A click at panel-relative (x, y).
    void clickPanel(int x, int y) {
        sidePanelClick(program->shell, program->analysis, program->analysis.panelX + x, program->analysis.panelY + y);
    }
    int panelPixel(int x, int y) { return pixel(program->analysis.panelX + x, program->analysis.panelY + y); }
};

TEST_F(SidePanelTest, StepRowsChooseTheStepAndTheGapsChangeNothing) {
    struct Case {
        int y;
        double expected;
    };
    // Each case starts from STEP 100.
    for (const Case c : {Case{10, 1}, Case{29, 1}, Case{30, 100}, Case{33, 100}, Case{34, 10}, Case{53, 10},
                         Case{56, 100}, Case{81, 100}, Case{82, 1000}, Case{101, 1000}, Case{104, 100},
                         Case{106, 10000}, Case{125, 10000}, Case{126, 100}}) {
        SCOPED_TRACE(c.y);
        program->analysis.stepValue = 100;
        // The field was written directly, so the selector is redrawn to show 100 before the click
        // changes it.
        drawStepSelector(program->shell, program->analysis);
        clickPanel(40, c.y);
        EXPECT_EQ(program->analysis.stepValue, c.expected);
    }
}

TEST_F(SidePanelTest, ChosenStepIsRedAndTheOthersWhite) {
    clickPanel(40, 90);
    EXPECT_EQ(program->analysis.stepValue, 1000);
    EXPECT_EQ(panelPixel(14, 90), red);
    EXPECT_EQ(panelPixel(14, 20), white);
    EXPECT_EQ(panelPixel(12, 90), black); // the frame around the button
    const TextItem* caption = textAt(program->analysis.panelX + 23, program->analysis.panelY + 84);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "1000");
    EXPECT_EQ(caption->background, red);
}

TEST_F(SidePanelTest, SlotRowRangesOverlapAtX32AndLeaveAGapAt48To51) {
    struct Case {
        int x;
        int start;
        int expected;
    };
    // For a hit, start differs from expected so that the change shows: x 31 turns 2 into 0, x 32
    // turns 0 into 1. For a miss the two are equal, as at x 48 and 51.
    for (const Case c : {Case{11, 2, 2}, Case{12, 2, 0}, Case{31, 2, 0}, Case{32, 0, 1}, Case{47, 0, 1},
                         Case{48, 0, 0}, Case{51, 2, 2}, Case{52, 0, 2}, Case{67, 0, 2}, Case{68, 0, 0}}) {
        SCOPED_TRACE(c.x);
        program->analysis.slotChoice = static_cast<uint8_t>(c.start);
        clickPanel(c.x, 320);
        EXPECT_EQ(program->analysis.slotChoice, c.expected);
    }
    // The chosen slot is black with a yellow caption.
    EXPECT_EQ(panelPixel(55, 325), black);
    // Slot 2 is still the painted one. The click at x 67 chose it; the last case then writes 0
    // into the field and clicks past the row at x 68, which repaints nothing.
    EXPECT_EQ(textAt(program->analysis.panelX + 56, program->analysis.panelY + 312)->colour, yellow);
    EXPECT_EQ(panelPixel(15, 325), white);
}

TEST_F(SidePanelTest, CurrentTypeClickedAgainChangesAndRedrawsNothing) {
    // The length of the text log serves as the sign of a redraw, since drawing captions again
    // would lengthen it.
    const size_t drawn = canvas().textLog().size();
    clickPanel(40, 150);
    EXPECT_EQ(program->analysis.module, Module::warrants);
    EXPECT_EQ(canvas().textLog().size(), drawn);
}

TEST_F(SidePanelTest, TypeRowsChooseTheAnalysis) {
    struct Case {
        int y;
        int expected;
        int probe; // a row inside the button of the expected analysis
        int face;
    };
    // The two clicks on the warrant row come first: that type is already current, so the red they
    // find is what SetUp drew.
    for (const Case c : {Case{143, 1, 150, red}, Case{165, 1, 150, red}, Case{167, 2, 175, blue},
                         Case{191, 3, 200, darkGreen}, Case{234, 4, 225, yellow}}) {
        SCOPED_TRACE(c.y);
        program->analysis.module = Module::warrants;
        program->analysis.combinationMode = 1;
        clickPanel(40, c.y);
        EXPECT_EQ(program->analysis.module, static_cast<Module>(c.expected));
        EXPECT_EQ(panelPixel(14, c.probe), c.face);
        // The Final / Actual rows lie elsewhere: the mode is untouched.
        EXPECT_EQ(program->analysis.combinationMode, 1);
    }
}

TEST_F(SidePanelTest, CombinationPanelHasFinalAndActualInsteadOfFilesAndSlots) {
    // SetUp has already logged the warrant panel's captions; left in the log, its SAVE would be
    // found below.
    canvas().clearTextLog();
    program->analysis.module = Module::combinations;
    program->analysis.slotChoice = 0;
    drawSidePanel(program->shell, program->analysis);
    EXPECT_NE(findText("Final"), nullptr);
    EXPECT_NE(findText("Actual"), nullptr);
    EXPECT_EQ(findText("SAVE"), nullptr);
    EXPECT_EQ(findText("1"), nullptr);
    EXPECT_EQ(textAt(program->analysis.panelX + 15, program->analysis.panelY + 217)->colour, black);
    EXPECT_EQ(panelPixel(14, 220), yellow);

    clickPanel(40, 285);
    EXPECT_EQ(program->analysis.combinationMode, 1);
    EXPECT_EQ(panelPixel(14, 285), black);
    EXPECT_EQ(panelPixel(14, 260), white);
    clickPanel(40, 260);
    EXPECT_EQ(program->analysis.combinationMode, 0);
    // On a panel with slots this point, x 40 and y 320, would choose slot 1, so a remaining 0
    // shows that the row does not respond here.
    clickPanel(40, 320);
    EXPECT_EQ(program->analysis.slotChoice, 0);
}

TEST_F(SidePanelTest, SaveAndLoadShowTheirButtonsPressedAndRaisedAgain) {
    const Image before = canvas().image();
    clickPanel(40, 260);
    EXPECT_TRUE(samePixels(canvas().image(), before));
    // LOAD is raised again on the very rectangle it was drawn on.
    clickPanel(40, 285);
    EXPECT_TRUE(samePixels(canvas().image(), before));
    EXPECT_TRUE(program->analysis.redrawSelector);
    EXPECT_NE(findText("LOAD"), nullptr);
}

} // namespace
} // namespace tarvolix
