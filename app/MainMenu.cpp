/*
 * Moves the program between its main menu and the analysis screens, with program.analysis.module
 * deciding which of them runs. A click on an analysis button sets the module, which ends the
 * menu's click loop and lets the outer loop run that screen; once the screen returns, the module
 * is looked at again. While the menu is up, shell.screenCopy holds its picture, used to restore it
 * after the help box, on a redraw request and during a language switch, so it has to be captured
 * before the first click is handled.
 */
#include "app/MainMenu.h"

#include "app/HelpBox.h"
#include "app/Program.h"
#include "bond/BondScreen.h"
#include "combination/CombinationScreen.h"
#include "future/FutureScreen.h"
#include "ui/ClickLoop.h"
#include "ui/Toolkit.h"
#include "warrant/WarrantScreen.h"

namespace tarvolix {

namespace {

// The menu's buttons, with their captions in menuTexts.
struct MenuButton {
    Button button;
    // An index into menuTexts rather than the caption itself, so a button drawn after loadTexts
    // shows the new language.
    std::size_t text;
};

constexpr MenuButton warrantButton{Button{{20, 255, 200, 280}}, MenuText::warrantAnalysis};
constexpr MenuButton bondButton{Button{{20, 285, 200, 310}}, MenuText::bondAnalysis};
constexpr MenuButton futureButton{Button{{20, 315, 200, 340}}, MenuText::futureAnalysis};
constexpr MenuButton exitButton{Button{{20, 360, 200, 385}}, MenuText::exit};
// The information panel opens the help box.
constexpr Rect informationPanel{20, 10, 620, 230};
constexpr Rect englishField{463, 308, 588, 328};
constexpr Rect germanField{463, 333, 588, 353};

void drawButton(Shell& shell, const MenuButton& button, bool pressed) {
    button.button.draw(shell.canvas, shell.texts.menuTexts[button.text], pressed);
}

void drawLanguageField(Canvas& canvas, const Rect& field, const char* text, bool current) {
    canvas.setFill(current ? solidFill : whiteFill);
    canvas.setColour(black);
    canvas.fillBox(field);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(current ? yellow : darkRed);
    canvas.setTextBackground(current ? black : white);
    // Both captions start 4 pixels inside their field's left edge at 463; the height follows the
    // field, 310 for English and 335 for German.
    canvas.drawText(467, field.y1 + 2, text);
}

// Leaves the menu for an analysis: its button pressed, the copy of the menu discarded.
void startAnalysis(Program& program, const MenuButton& button, Module module) {
    drawButton(program.shell, button, true);
    showCursor(program.shell, Cursor::Hourglass);
    program.shell.screenCopy.reset();
    // Ends the click loop in mainMenu, whose condition is tested before the discarded copy could
    // be used again.
    program.analysis.module = module;
}

// The language chosen by a click at (x, y) in the selector, or the current one.
uint8_t languageAt(uint8_t current, int x, int y) {
    if (!(462 < x && x < 589))
        return current;
    if (307 < y && y < 329)
        return englishLanguage;
    if (331 < y && y < 354)
        return germanLanguage;
    // A click between or beyond the fields, such as y = 330, keeps the language.
    return current;
}

void switchLanguage(Program& program, uint8_t language) {
    Shell& shell = program.shell;
    program.previousLanguage = shell.language;
    shell.language = language;
    // Clicks that hit nothing on the menu also come here, with the current language; they stop
    // before any loading or drawing.
    if (shell.language == program.previousLanguage)
        return;
    // The selector marks the new choice first, while the menu's other texts are still the old
    // ones.
    drawLanguageSelector(shell);
    loadTexts(shell.texts, shell.language);
    keepWindowOnScreen(shell);
    repaintFrom(shell, *shell.screenCopy);
    shell.screenCopy.reset();
    // Drawn over the restored picture, so the background need not be filled again.
    drawMainMenu(program, false);
    // Later repaints use this copy; without a new one they would bring back the old language.
    shell.screenCopy = captureScreenOrEnd(shell);
}

// One click on the menu at (x, y).
void menuClick(Program& program, int x, int y) {
    Shell& shell = program.shell;
    if (informationPanel.contains(x, y)) {
        showCursor(shell, Cursor::Hourglass);
        showHelpBox(program);
        // The help box leaves its own drawing on the screen; the copy puts the menu's panel back.
        repaintFrom(shell, *shell.screenCopy);
    } else if (exitButton.button.contains(x, y)) {
        drawButton(shell, exitButton, true);
        confirmQuit(shell);
        // Reached when confirmQuit returns, so the button is shown released and the menu goes on.
        drawButton(shell, exitButton, false);
    } else if (warrantButton.button.contains(x, y)) {
        startAnalysis(program, warrantButton, Module::warrants);
    } else if (bondButton.button.contains(x, y)) {
        startAnalysis(program, bondButton, Module::bonds);
    } else if (futureButton.button.contains(x, y)) {
        startAnalysis(program, futureButton, Module::futures);
    } else {
        switchLanguage(program, languageAt(shell.language, x, y));
    }
}

} // namespace

void drawLanguageSelector(Shell& shell) {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    drawLanguageField(canvas, englishField, "English Language", shell.language == englishLanguage);
    drawLanguageField(canvas, germanField, "Deutsche Sprache", shell.language == germanLanguage);
}

void drawMainMenu(Program& program, bool withBackground) {
    Shell& shell = program.shell;
    Canvas& canvas = shell.canvas;
    const TextCatalogue& texts = shell.texts;
    if (withBackground)
        fillScreenBackground(canvas, backgroundColour);
    drawRaisedButton(canvas, {452, 297, 600, 364}, "");
    drawRaisedButton(canvas, {20, 10, 619, 230}, "");

    canvas.setFill(whiteFill);
    canvas.setColour(black);
    // The thick line is for the outline of the white box alone, which stands 8 pixels inside the
    // raised panel on each side; the width goes back to 1 for what follows.
    canvas.setLineWidth(3);
    canvas.fillBox(28, 18, 611, 222);
    canvas.setLineWidth(1);

    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    canvas.selectFont(FontRole::Title);
    canvas.drawText(100, 30, texts.menuTexts[MenuText::title]);
    canvas.selectFont(FontRole::Standard);
    canvas.drawText(100, 50, texts.menuTexts[MenuText::versionLine] + program.versionText);
    canvas.drawText(100, 190, texts.menuTexts[MenuText::moreInformation]);

    for (const MenuButton& button : {warrantButton, bondButton, futureButton, exitButton})
        drawButton(shell, button, false);
    drawLanguageSelector(shell);
}

void runAnalysis(Program& program) {
    switch (program.analysis.module) {
    case Module::warrants:
        warrantScreen(program.context());
        break;
    case Module::bonds:
        bondScreen(program.context());
        break;
    case Module::futures:
        futureScreen(program.context());
        break;
    // No button of the main menu leads to this module.
    case Module::combinations:
        combinationScreen(program.context());
        break;
    case Module::mainMenu:
        break;
    }
}

void mainMenu(Program& program) {
    Shell& shell = program.shell;
    for (;;) {
        keepWindowOnScreen(shell);
        showCursor(shell, Cursor::Hourglass);
        if (program.analysis.module != Module::mainMenu) {
            runAnalysis(program);
            // The screen may have named another module or the main menu, so the choice is made
            // afresh.
            continue;
        }

        drawMainMenu(program, true);
        shell.screenCopy = captureScreenOrEnd(shell);
        showCursor(shell, Cursor::Arrow);

        while (program.analysis.module == Module::mainMenu) {
            const Click input = waitForClick(shell);
            // Any other event leaves the module as it is and only needs the picture restored.
            if (input.event == ScreenEvent::click)
                menuClick(program, input.x, input.y);
            else
                repaintFrom(shell, *shell.screenCopy);
        }
    }
}

} // namespace tarvolix
