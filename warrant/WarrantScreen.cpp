#include "warrant/WarrantScreen.h"

#include "app/DateScreen.h"
#include "app/Program.h"
#include "ui/ClickLoop.h"
#include "panels/SidePanel.h"
#include "panels/StepSelector.h"
#include "ui/Toolkit.h"
#include "warrant/WarrantFields.h"
#include "warrant/WarrantTablePage.h"

namespace tarvolix {

namespace {

constexpr uint8_t warrantCode = 1;

using Button = WarrantScreen::Button;

constexpr Button returnButton{20, 100, 43};
constexpr Button printButton{120, 200, 22};
constexpr Button goButton{220, 320, 23};
constexpr Button restoreButton{415, 530, 24};
constexpr Button whatIfGoButton{535, 635, 23};

// A label of the static layout: where, which text, which font.
struct Label {
    int x;
    int y;
    bool warrantText; // from warrantTexts, else from messages
    int index;
};

constexpr bool W = true;
constexpr bool M = false;

} // namespace

void WarrantScreen::drawButton(const Button& button, bool pressed) {
    const std::string& caption = program.texts.messages[static_cast<size_t>(button.caption)];
    if (pressed)
        drawPressedButton(program.canvas, button.x1, button.x2, 370, 395, caption);
    else
        drawRaisedButton(program.canvas, button.x1, button.x2, 370, 395, caption);
}

namespace {

// A white box with its double black frame.
void whiteBox(Canvas& canvas, int x1, int y1, int x2, int y2, int innerX1, int innerY1, int innerX2,
              int innerY2) {
    canvas.setLineWidth(1);
    canvas.setFill(whiteFill);
    canvas.setColour(black);
    canvas.fillBox(x1, y1, x2, y2);
    canvas.drawBox(innerX1, innerY1, innerX2, innerY2);
}

} // namespace

void WarrantScreen::drawBoxes() {
    Canvas& canvas = program.canvas;
    canvas.setLineWidth(1);
    canvas.setFill(solidFill);
    canvas.setColour(lightGrey);
    canvas.fillBox(0, 0, 637, 19);
    canvas.setColour(black);
    canvas.fillBox(0, 20, 637, 38);
    whiteBox(canvas, 0, 59, 329, 399, 0, 60, 330, 399);
    whiteBox(canvas, 410, 59, 637, 234, 411, 60, 637, 233);
    whiteBox(canvas, 410, 254, 637, 399, 411, 255, 637, 399);

    drawFieldFrames(program, warrantInputFields());
    drawFieldFrames(program, warrantWhatIfFields());
    canvas.setFill(solidFill);
    canvas.setColour(black);
    for (int y : {84, 113, 143, 174, 204})
        canvas.fillBox(520, y, 590, y + 20);
    for (const Button& button : {returnButton, printButton, goButton, restoreButton, whatIfGoButton})
        drawButton(button, false);
}

void WarrantScreen::drawLabels() {
    Canvas& canvas = program.canvas;
    const TextCatalogue& texts = program.texts;
    static constexpr Label standardLabels[] = {
        {2, 62, W, 1},     {415, 62, W, 2},   {415, 257, M, 7},  {1, 95, M, 38},    {170, 95, M, 26},
        {2, 130, W, 5},    {3, 165, W, 6},    {170, 165, M, 39}, {2, 235, W, 10},   {2, 265, M, 8},
        {2, 317, M, 9},    {415, 87, M, 10},  {415, 117, M, 27}, {415, 147, M, 30}, {415, 177, W, 12},
        {415, 207, W, 13}, {605, 117, M, 11}, {605, 147, M, 11}, {415, 280, M, 27}, {415, 310, M, 26},
        {415, 340, M, 10}, {605, 280, M, 11}, {605, 310, M, 11},
    };
    static constexpr Label tinyLabels[] = {
        {3, 78, M, 12},    {3, 148, W, 14},   {3, 183, W, 15},   {166, 183, M, 16},
        {220, 253, W, 16}, {3, 335, M, 14},   {3, 344, M, 15},   {90, 354, M, 13},
        {416, 103, M, 17}, {416, 133, M, 18}, {416, 163, W, 17}, {416, 193, M, 19},
        {416, 223, M, 19}, {416, 298, M, 20}, {416, 328, M, 20}, {416, 358, M, 21},
    };
    auto draw = [&](const Label& label) {
        const auto index = static_cast<size_t>(label.index);
        canvas.drawText(label.x, label.y,
                        label.warrantText ? texts.warrantTexts[index] : texts.messages[index]);
    };
    canvas.setColour(darkRed);
    canvas.selectFont(FontRole::Standard);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(2, 1, texts.warrantTexts[3]);
    canvas.setTextBackground(white);
    for (const Label& label : standardLabels)
        draw(label);
    canvas.selectFont(FontRole::Tiny);
    for (const Label& label : tinyLabels)
        draw(label);
    canvas.selectFont(FontRole::Standard);
}

void WarrantScreen::drawStaticLayout() {
    drawBoxes();
    drawLabels();
}

void WarrantScreen::enter() {
    Canvas& canvas = program.canvas;
    keepWindowOnScreen(program);
    showCursor(program, Cursor::Hourglass);
    canvas.setLineWidth(1);
    canvas.setFill(checkerFill);
    canvas.setColour(red);
    canvas.setTextBackground(white);
    canvas.fillBox(0, 0, 637, 399);

    program.panelX = 330;
    program.panelY = 58;
    program.stepValue = 1;
    program.moduleCode = warrantCode;
    program.slotChoice = program.currentOptionSlot;
    drawSidePanel(program);
    program.redrawSelector = true;
    drawStaticLayout();

    if (!fullScreenCopyFits(program)) {
        reportInsufficientMemory(program);
        releaseAndClose(program);
        throw ProgramEnd{};
    }
    program.moduleScreen = canvas.copyArea(0, 0, 637, 399);
    showCursor(program, Cursor::Arrow);
}

// The screen from its copy, with the selectors and values that the copy does not hold.
void WarrantScreen::repaint() {
    setWindowEnabled(program, false);
    program.canvas.paintCopy(0, 0, *program.moduleScreen);
    drawStepSelector(program);
    drawSlotSelector(program);
    program.redrawSelector = true;
    results.showWarrantResults();
    setWindowEnabled(program, true);
}

void WarrantScreen::openTablePage() {
    setWindowEnabled(program, false);
    keepWindowOnScreen(program);
    program.canvas.paintCopy(0, 0, *program.moduleScreen);
    results.showWarrantResults();
    setWindowEnabled(program, true);
    warrantTablePage(program);
    repaint();
}

void WarrantScreen::normalRun() {
    drawButton(goButton, true);
    showCursor(program, Cursor::Hourglass);
    runNormalValuation(currentOption(program), program.optionRun, *program.normalTable, program.today);
    if (program.inputsChanged == 2) {
        // The what-if GO asked for this run; it continues now.
        results.showWarrantResults();
        program.inputsChanged = 0;
        drawButton(goButton, false);
        click(600, 380);
        return;
    }
    program.inputsChanged = 0;
    drawButton(goButton, false);
}

bool WarrantScreen::clickButtonRow(int x, int y) {
    if (!(369 < y && y < 396))
        return false;
    if (20 < x && x < 100) {
        drawButton(returnButton, true);
        program.moduleCode = 0;
    } else if (120 < x && x < 200) {
        drawButton(printButton, true);
        // FIXME: the print and clipboard dialog is not part of this build yet; PRINT only shows
        // its button pressed and raised again.
        drawButton(printButton, false);
    } else if (220 < x && x < 320) {
        normalRun();
    } else if (415 < x && x < 530) {
        results.restoreWhatIf();
        click(230, 380);
    } else if (535 < x && x < 635) {
        if (!results.runWhatIf())
            click(300, 380);
    } else {
        // Between the buttons the row belongs to the regions below it (the slot buttons).
        return false;
    }
    return true;
}

bool WarrantScreen::clickInputField(int x, int y) {
    const FieldHit hit = hitField(warrantInputFields(), x, y);
    if (!hit)
        return false;
    if (hit.area->change != Change::action) {
        stepField(program, hit);
        return true;
    }
    switch (static_cast<WarrantAction>(hit.area->amount)) {
    case WarrantAction::todaysDate:
        // The remaining life is measured from the new date at the next GO.
        confirmDateTime(program);
        repaint();
        break;
    case WarrantAction::name:
        // FIXME: the security name dialog is not part of this build yet; the box takes the click
        // and does nothing until it is.
        break;
    }
    return true;
}

bool WarrantScreen::click(int x, int y) {
    program.mouseX = static_cast<int16_t>(x);
    program.mouseY = static_cast<int16_t>(y);
    if (3 < y && y < 40 && program.platform.windowVisible()) {
        openTablePage();
        return false;
    }
    if (clickButtonRow(x, y))
        return program.moduleCode != warrantCode;
    if (program.panelX + 11 < x && x < program.panelX + 68) {
        sidePanelClick(program);
        if (program.moduleCode != warrantCode)
            return true;
        if (program.slotChoice != program.currentOptionSlot) {
            program.currentOptionSlot = program.slotChoice;
            program.redrawSelector = true;
        }
        return false;
    }
    if (clickInputField(x, y))
        return false;
    if (520 < x && x < 590)
        results.editWhatIfField();
    return false;
}

void WarrantScreen::showValues() {
    showCursor(program, Cursor::Arrow);
    results.showWarrantResults();
}

void WarrantScreen::run() {
    enter();
    for (;;) {
        showValues();
        ScreenEvent event;
        while ((event = waitForClick(program)) != ScreenEvent::click) {
            if (event == ScreenEvent::stayed)
                currentOption(program).valuationMode = 0;
            repaint();
        }
        if (click(program.mouseX, program.mouseY))
            break;
    }
    program.moduleScreen.reset();
}

void warrantScreen(Program& program) {
    WarrantScreen(program).run();
}

} // namespace tarvolix
