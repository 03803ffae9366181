#include "app/MainMenu.h"

#include "app/HelpBox.h"
#include "app/Program.h"
#include "ui/Toolkit.h"
#include "warrant/WarrantScreen.h"

namespace tarvolix {

namespace {

struct MenuButton {
    int y1;
    int y2;
    int text; // index into menuTexts
};

constexpr MenuButton warrantButton{255, 280, 7};
constexpr MenuButton bondButton{285, 310, 8};
constexpr MenuButton futureButton{315, 340, 9};
constexpr MenuButton exitButton{360, 385, 10};
constexpr int buttonX1 = 20;
constexpr int buttonX2 = 200;

bool inside(int x, int y, int x1, int y1, int x2, int y2) {
    return x1 < x && x < x2 && y1 < y && y < y2;
}

void drawButton(Program& program, const MenuButton& button, bool pressed) {
    const std::string& caption = program.texts.menuTexts[static_cast<size_t>(button.text)];
    if (pressed)
        drawPressedButton(program.canvas, buttonX1, buttonX2, button.y1, button.y2, caption);
    else
        drawRaisedButton(program.canvas, buttonX1, buttonX2, button.y1, button.y2, caption);
}

void drawLanguageField(Canvas& canvas, int y1, int y2, int textY, const char* text, bool current) {
    canvas.setFill(current ? solidFill : whiteFill);
    canvas.setColour(black);
    canvas.fillBox(463, y1, 588, y2);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(current ? yellow : darkRed);
    canvas.setTextBackground(current ? black : white);
    canvas.drawText(467, textY, text);
}

// Leaves the menu for an analysis: its button pressed, the copy of the menu discarded.
void startAnalysis(Program& program, const MenuButton& button, uint8_t code) {
    drawButton(program, button, true);
    showCursor(program, Cursor::Hourglass);
    program.screenCopy.reset();
    program.moduleCode = code;
}

// The menu keeps a copy of itself to repaint from; without the memory for it the program ends.
void captureMenu(Program& program) {
    if (!fullScreenCopyFits(program)) {
        reportInsufficientMemory(program);
        releaseAndClose(program);
        throw ProgramEnd{};
    }
    program.screenCopy = program.canvas.copyArea(0, 0, 637, 399);
}

} // namespace

void drawLanguageSelector(Program& program) {
    Canvas& canvas = program.canvas;
    canvas.setLineWidth(1);
    drawLanguageField(canvas, 308, 328, 310, "English Language", program.language == englishLanguage);
    drawLanguageField(canvas, 333, 353, 335, "Deutsche Sprache", program.language == germanLanguage);
}

void drawMainMenu(Program& program, bool withBackground) {
    Canvas& canvas = program.canvas;
    const TextCatalogue& texts = program.texts;
    if (withBackground) {
        canvas.setLineWidth(1);
        canvas.setFill(backgroundPattern);
        canvas.setColour(backgroundColour);
        canvas.setTextBackground(backgroundPaper);
        canvas.fillBox(0, 0, 637, 399);
    }
    drawRaisedButton(canvas, 452, 600, 297, 364, "");
    drawRaisedButton(canvas, 20, 619, 10, 230, "");

    canvas.setFill(whiteFill);
    canvas.setColour(black);
    canvas.setLineWidth(3);
    canvas.fillBox(28, 18, 611, 222);
    canvas.setLineWidth(1);

    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    canvas.selectFont(FontRole::Title);
    canvas.drawText(100, 30, texts.menuTexts[0]);
    canvas.selectFont(FontRole::Standard);
    canvas.drawText(100, 50, texts.menuTexts[11] + program.versionText);
    canvas.drawText(100, 190, texts.menuTexts[6]);

    for (const MenuButton& button : {warrantButton, bondButton, futureButton, exitButton})
        drawButton(program, button, false);
    drawLanguageSelector(program);
}

void runAnalysis(Program& program) {
    switch (program.moduleCode) {
    case 1:
        warrantScreen(program);
        break;
    default:
        // No screen of this analysis in this build yet.
        program.moduleCode = 0;
        break;
    }
}

void mainMenu(Program& program) {
    for (;;) {
        keepWindowOnScreen(program);
        showCursor(program, Cursor::Hourglass);
        if (program.moduleCode >= 1 && program.moduleCode <= 4) {
            runAnalysis(program);
            continue;
        }

        drawMainMenu(program, true);
        captureMenu(program);
        showCursor(program, Cursor::Arrow);

        while (program.moduleCode == 0) {
            const Event event = program.platform.waitEvent();
            if (event.kind == Event::Close) {
                confirmQuit(program);
                repaintFrom(program, *program.screenCopy);
                continue;
            }
            if (event.kind == Event::Redraw)
                repaintFrom(program, *program.screenCopy);
            if (event.kind == Event::Mouse) {
                program.mouseX = static_cast<int16_t>(event.x);
                program.mouseY = static_cast<int16_t>(event.y);
            }
            program.mouseButtons = static_cast<int16_t>(program.platform.mouseButtons());
            if (program.mouseButtons == 0)
                continue;
            program.clickDirection = program.mouseButtons == RightButton ? -1 : 1;
            pause(program, clickPauseTicks);

            const int x = program.mouseX;
            const int y = program.mouseY;
            if (inside(x, y, 20, 10, 620, 230)) {
                showCursor(program, Cursor::Hourglass);
                showHelpBox(program);
                repaintFrom(program, *program.screenCopy);
            } else if (inside(x, y, buttonX1, exitButton.y1, buttonX2, exitButton.y2)) {
                drawButton(program, exitButton, true);
                confirmQuit(program);
                drawButton(program, exitButton, false);
            } else if (inside(x, y, buttonX1, warrantButton.y1, buttonX2, warrantButton.y2)) {
                startAnalysis(program, warrantButton, 1);
            } else if (inside(x, y, buttonX1, bondButton.y1, buttonX2, bondButton.y2)) {
                startAnalysis(program, bondButton, 3);
            } else if (inside(x, y, buttonX1, futureButton.y1, buttonX2, futureButton.y2)) {
                startAnalysis(program, futureButton, 2);
            } else if (462 < x && x < 589) {
                program.previousLanguage = program.language;
                if (307 < y && y < 329)
                    program.language = englishLanguage;
                if (331 < y && y < 354)
                    program.language = germanLanguage;
                if (program.language != program.previousLanguage) {
                    drawLanguageSelector(program);
                    loadTexts(program.texts, program.language);
                    keepWindowOnScreen(program);
                    repaintFrom(program, *program.screenCopy);
                    program.screenCopy.reset();
                    drawMainMenu(program, false);
                    captureMenu(program);
                }
            }
        }
    }
}

} // namespace tarvolix
