#include "panels/SidePanel.h"

#include "app/Program.h"
#include "panels/StepSelector.h"
#include "ui/Toolkit.h"

#include <array>

namespace tarvolix {

namespace {

constexpr uint8_t combinationCode = 4;

struct TypeButton {
    int y1; // the face, relative to panelY
    int y2;
    int captionX;       // relative to panelX, when another analysis is shown
    int activeCaptionX; // when this analysis is shown
    const char* caption;
    int activeFace;
    int activeCaption;
};

// Index i is the button of module code i + 1. The captions are the same in both languages.
constexpr std::array<TypeButton, 4> typeButtons = {{
    {144, 161, 15, 15, "Options", red, white},
    {168, 185, 15, 16, "Futures", blue, white},
    {192, 209, 20, 20, "Bonds", darkGreen, white},
    {216, 233, 15, 15, "Combis", yellow, black},
}};

struct SlotButton {
    int x1; // the face, relative to panelX
    int x2;
    const char* caption;
};

constexpr std::array<SlotButton, 3> slotButtons = {{{13, 26, "1"}, {33, 46, "2"}, {53, 66, "3"}}};

// A selector button: its face filled, its caption at (x, y); all relative to the panel.
void drawChoice(Program& program, int x1, int y1, int x2, int y2, int captionX, const char* caption, int face,
                int captionColour) {
    Canvas& canvas = program.canvas;
    const int px = program.panelX;
    const int py = program.panelY;
    canvas.setLineWidth(1);
    canvas.setFill(solidFill);
    canvas.setColour(face);
    canvas.fillBox(px + x1, py + y1, px + x2, py + y2);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(captionColour);
    canvas.setTextBackground(face);
    canvas.drawText(px + captionX, py + y1 + 1, caption);
}

void drawFrame(Program& program, int x1, int y1, int x2, int y2) {
    program.canvas.drawBox(program.panelX + x1, program.panelY + y1, program.panelX + x2,
                           program.panelY + y2);
}

bool inside(int value, int low, int high) {
    return low < value && value < high;
}

} // namespace

void drawTypeSelector(Program& program) {
    for (size_t i = 0; i < typeButtons.size(); ++i) {
        const TypeButton& button = typeButtons[i];
        if (program.moduleCode == i + 1)
            drawChoice(program, 13, button.y1, 66, button.y2, button.activeCaptionX, button.caption,
                       button.activeFace, button.activeCaption);
        else
            drawChoice(program, 13, button.y1, 66, button.y2, button.captionX, button.caption, white, black);
    }
}

void drawSlotSelector(Program& program) {
    for (size_t i = 0; i < slotButtons.size(); ++i) {
        const SlotButton& button = slotButtons[i];
        const bool chosen = program.slotChoice == i;
        drawChoice(program, button.x1, 311, button.x2, 328, button.x1 + 3, button.caption,
                   chosen ? black : white, chosen ? yellow : black);
    }
}

void drawFinalActual(Program& program) {
    const bool actual = program.combination.combinationMode == 1;
    drawChoice(program, 13, 253, 66, 270, 23, "Final", actual ? white : black, actual ? black : yellow);
    drawChoice(program, 13, 277, 66, 294, 20, "Actual", actual ? black : white, actual ? yellow : black);
}

void drawSidePanel(Program& program) {
    Canvas& canvas = program.canvas;
    const bool combination = program.moduleCode == combinationCode;
    drawRaisedButton(canvas, 335, 405, 60, combination ? 361 : 395, "");
    canvas.setLineWidth(1);
    canvas.setColour(black);
    if (combination) {
        drawFrame(program, 12, 252, 67, 271);
        drawFrame(program, 12, 276, 67, 295);
        drawFinalActual(program);
    }
    canvas.setLineWidth(1);
    canvas.setColour(black);
    for (int y : {10, 34, 58, 82, 106, 143, 167, 191, 215})
        drawFrame(program, 12, y, 67, y + 19);
    if (!combination) {
        drawFrame(program, 12, 310, 27, 329);
        drawFrame(program, 32, 310, 47, 329);
        drawFrame(program, 52, 310, 67, 329);
        drawSlotSelector(program);
        const int px = program.panelX;
        const int py = program.panelY;
        drawRaisedButton(canvas, px + 13, px + 66, py + 250, py + 273, "SAVE");
        drawRaisedButton(canvas, px + 13, px + 66, py + 274, py + 297, "LOAD");
    }
    drawStepSelector(program);
    drawTypeSelector(program);
}

void sidePanelClick(Program& program) {
    Canvas& canvas = program.canvas;
    const int x = program.mouseX - program.panelX;
    const int y = program.mouseY - program.panelY;
    const int px = program.panelX;
    const int py = program.panelY;

    if (inside(y, 9, 126)) {
        selectStep(program);
        return;
    }
    if (inside(y, 142, 235)) {
        const uint8_t before = program.moduleCode;
        for (size_t i = 0; i < typeButtons.size(); ++i)
            if (inside(y, typeButtons[i].y1 - 2, typeButtons[i].y2 + 2))
                program.moduleCode = static_cast<uint8_t>(i + 1);
        if (program.moduleCode != before)
            drawTypeSelector(program);
    }
    if (program.moduleCode == combinationCode) {
        uint8_t& mode = program.combination.combinationMode;
        const uint8_t before = mode;
        if (inside(y, 251, 272))
            mode = 0;
        if (inside(y, 275, 296))
            mode = 1;
        if (mode != before)
            drawFinalActual(program);
        return;
    }
    if (inside(y, 249, 274)) {
        drawPressedButton(canvas, px + 13, px + 66, py + 250, py + 273, "SAVE");
        // FIXME: the security file writer is not part of this build yet; SAVE only shows its
        // button pressed and raised again.
        drawRaisedButton(canvas, px + 13, px + 66, py + 250, py + 273, "SAVE");
        return;
    }
    if (inside(y, 273, 297)) {
        drawPressedButton(canvas, px + 13, px + 66, py + 274, py + 296, "LOAD");
        // FIXME: loading a security file is not part of this build yet; until it is, LOAD
        // changes no record.
        program.redrawSelector = true;
        drawRaisedButton(canvas, px + 13, px + 66, py + 274, py + 296, "LOAD");
        return;
    }
    if (inside(y, 309, 330)) {
        const uint8_t before = program.slotChoice;
        // The first two ranges overlap at x 32; the later test wins there.
        if (inside(x, 11, 33))
            program.slotChoice = 0;
        if (inside(x, 31, 48))
            program.slotChoice = 1;
        if (inside(x, 51, 68))
            program.slotChoice = 2;
        if (program.slotChoice != before)
            drawSlotSelector(program);
    }
}

} // namespace tarvolix
