/*
 * Runs the program's main loop, which alternates between the menu and the analysis screens
 * according to program.analysis.module. While that names the menu, mainMenu waits for clicks and
 * passes them to menuClick, which opens the help, asks about quitting, switches the language or
 * sets another module and so ends the wait. shell.screenCopy holds a picture of the finished menu
 * for repainting. It must be captured after each full drawing and before the next click is
 * handled, because the repaints dereference it without a check.
 */
#include "app/MainMenu.h"

#include "app/HelpBox.h"
#include "app/Program.h"
#include "screens/bond/BondScreen.h"
#include "screens/combination/CombinationScreen.h"
#include "screens/future/FutureScreen.h"
#include "ui/ClickLoop.h"
#include "ui/Label.h"
#include "ui/Toolkit.h"
#include "screens/warrant/WarrantScreen.h"

namespace tarvolix {

namespace {

// The menu's buttons, with their captions in menuTexts.
struct MenuButton {
    Button button;
    // Index into menuTexts rather than the caption itself, so each drawing picks up the texts of
    // the language loaded at that time.
    std::size_t text;
};

constexpr MenuButton warrantButton{Button{{20, 255, 200, 280}}, MenuText::warrantAnalysis};
constexpr MenuButton bondButton{Button{{20, 285, 200, 310}}, MenuText::bondAnalysis};
constexpr MenuButton futureButton{Button{{20, 315, 200, 340}}, MenuText::futureAnalysis};
constexpr MenuButton exitButton{Button{{20, 360, 200, 385}}, MenuText::exit};

// A field of the language selector: its caption (the same in both languages) four pixels in, and
// the area that takes its clicks, one pixel around the field and for German one more above it.
struct LanguageField {
    Rect field;
    Rect clickArea;
    const char* caption;
    uint8_t language;
};

// The click areas end at 329 and begin at 331, so they do not overlap and the order of the entries
// does not affect languageAt.
constexpr LanguageField languageFields[] = {
    {{463, 308, 588, 328}, {462, 307, 589, 329}, "English Language", englishLanguage},
    {{463, 333, 588, 353}, {462, 331, 589, 354}, "Deutsche Sprache", germanLanguage},
};
// The raised panel behind the selector.
constexpr Rect languagePanel{452, 297, 600, 364};

constexpr Label menuLabels[] = {
    {100, 30, {TextArray::menuTexts, MenuText::title}, FontRole::Title},
    {100, 190, {TextArray::menuTexts, MenuText::moreInformation}},
};
// The version line: menuTexts[MenuText::versionLine] and the version.
constexpr int versionX = 100;
constexpr int versionY = 50;

void drawButton(Shell& shell, const MenuButton& button, bool pressed) {
    button.button.draw(shell.canvas, shell.texts.menuTexts[button.text], pressed);
}

// The current language stands in yellow on black, the other in dark red on white. The text
// background follows the fill, or the caption would sit in a box of another colour.
void drawLanguageField(Canvas& canvas, const LanguageField& field, bool current) {
    canvas.setFill(current ? solidFill : whiteFill);
    canvas.setColour(black);
    canvas.fillBox(field.field);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(current ? yellow : darkRed);
    canvas.setTextBackground(current ? black : white);
    canvas.drawText(field.field.x1 + 4, field.field.y1 + 2, field.caption);
}

// Leaves the menu for an analysis: its button pressed, the copy of the menu discarded.
void startAnalysis(Program& program, const MenuButton& button, Module module) {
    drawButton(program.shell, button, true);
    showCursor(program.shell, Cursor::Hourglass);
    // The copy can go because no repaint of the menu follows: the new module ends the inner loop
    // of mainMenu, which captures a fresh copy when the menu is next drawn.
    program.shell.screenCopy.reset();
    program.analysis.module = module;
}

// The language chosen by a click at (x, y) in the selector, or the current one.
uint8_t languageAt(uint8_t current, int x, int y) {
    for (const LanguageField& field : languageFields)
        if (field.clickArea.contains(x, y))
            return field.language;
    // A click beside both fields gives back the current language, which switchLanguage treats as
    // no change.
    return current;
}

void switchLanguage(Program& program, uint8_t language) {
    Shell& shell = program.shell;
    // Set before the comparison, so a click that changes nothing leaves previousLanguage equal to
    // the current language.
    program.previousLanguage = shell.language;
    shell.language = language;
    if (shell.language == program.previousLanguage)
        return;
    // The selector can show the choice before the new texts are loaded, since its captions are the
    // same in both languages.
    drawLanguageSelector(shell);
    loadTexts(shell.texts, shell.language);
    keepWindowOnScreen(shell);
    // The old copy brings back the background under the menu, which is then drawn over it in the
    // new language without a background of its own. The copy still shows the old texts, so it is
    // replaced once the drawing is done.
    repaintFrom(shell, *shell.screenCopy);
    shell.screenCopy.reset();
    drawMainMenu(program, false);
    shell.screenCopy = captureScreenOrEnd(shell);
}

// One click on the menu at (x, y).
void menuClick(Program& program, int x, int y) {
    Shell& shell = program.shell;
    if (informationPanel.contains(x, y)) {
        showCursor(shell, Cursor::Hourglass);
        showHelpBox(program);
        // The help box paints over the panel and leaves its text there; the copy puts the menu
        // back.
        repaintFrom(shell, *shell.screenCopy);
    } else if (exitButton.button.contains(x, y)) {
        drawButton(shell, exitButton, true);
        // If this returns, the program goes on and the button has to be drawn raised again.
        confirmQuit(shell);
        drawButton(shell, exitButton, false);
    } else if (warrantButton.button.contains(x, y)) {
        startAnalysis(program, warrantButton, Module::warrants);
    } else if (bondButton.button.contains(x, y)) {
        startAnalysis(program, bondButton, Module::bonds);
    } else if (futureButton.button.contains(x, y)) {
        startAnalysis(program, futureButton, Module::futures);
    } else {
        // Takes every click that hit nothing above, including those on the bare background.
        switchLanguage(program, languageAt(shell.language, x, y));
    }
}

} // namespace

void drawLanguageSelector(Shell& shell) {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    for (const LanguageField& field : languageFields)
        drawLanguageField(canvas, field, shell.language == field.language);
}

void drawMainMenu(Program& program, bool withBackground) {
    Shell& shell = program.shell;
    Canvas& canvas = shell.canvas;
    const TextCatalogue& texts = shell.texts;
    if (withBackground)
        fillScreenBackground(canvas, backgroundColour);
    drawRaisedButton(canvas, languagePanel, "");
    informationPanel.draw(canvas, "", false);

    canvas.setFill(whiteFill);
    canvas.setColour(black);
    canvas.setLineWidth(3);
    // The order matters: this box covers the middle of the information panel drawn before it, and
    // the labels go on top. The wide outline is meant for this box, so the line width returns to 1
    // right after it.
    canvas.fillBox(28, 18, 611, 222);
    canvas.setLineWidth(1);

    drawLabels(canvas, texts, menuLabels);
    canvas.drawText(versionX, versionY, texts.menuTexts[MenuText::versionLine] + program.versionText);

    for (const MenuButton& button : {warrantButton, bondButton, futureButton, exitButton})
        drawButton(shell, button, false);
    drawLanguageSelector(shell);
}

// Runs one screen and returns when it does. If the module is unchanged by then, mainMenu starts
// the same screen again, so the way back to the menu is to set Module::mainMenu.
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
    case Module::combinations:
        combinationScreen(program.context(), program.profitDisplay);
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
        // The module may name an analysis on the very first pass, as after openSecurityAtStart;
        // that analysis then runs without the menu being drawn first.
        if (program.analysis.module != Module::mainMenu) {
            runAnalysis(program);
            continue;
        }

        drawMainMenu(program, true);
        shell.screenCopy = captureScreenOrEnd(shell);
        showCursor(shell, Cursor::Arrow);

        while (program.analysis.module == Module::mainMenu) {
            const Click input = waitForClick(shell);
            if (input.event == ScreenEvent::click)
                menuClick(program, input.x, input.y);
            else
                repaintFrom(shell, *shell.screenCopy);
        }
    }
}

} // namespace tarvolix
