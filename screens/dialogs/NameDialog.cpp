#include "screens/dialogs/NameDialog.h"

#include "model/files/SecurityName.h"
#include "ui/ClickLoop.h"
#include "ui/Toolkit.h"

#include <cstddef>
#include <optional>

namespace tarvolix {

namespace {

// Both bars have cells 21 pixels wide from x 47 on; a cell takes its left separator.
constexpr int barLeft = 47;
constexpr int cellWidth = 21;
constexpr int letterCount = 26;
constexpr int digitCellCount = 11; // "0" .. "9" and "_"
constexpr Rect letterBar{barLeft, 200, 594, 222};
constexpr Rect digitBar{barLeft, 222, 278, 244};
// The digit bar takes clicks up to x 274 only, short of its frame.
constexpr Rect digitClicks{barLeft, 222, 275, 244};
constexpr int lastNineX = 257; // the separator before "_" still belongs to "9"
// Each cell's character stands 7 pixels right of its separator ("_" one pixel less) and 4 below
// the bar's top.
constexpr int captionInset = 7;
constexpr int captionDrop = 4;

constexpr Rect nameFrame{150, 140, 490, 178};
constexpr Rect innerNameFrame{153, 143, 487, 175};
constexpr Rect nameField{240, 148, 400, 169};
constexpr int nameX = 270;
constexpr int nameY = 151;

constexpr Button deleteButton{{20, 360, 150, 385}, {19, 359, 151, 386}};
constexpr Button okButton{{490, 360, 620, 385}, {489, 359, 621, 386}};

// The prompt and the explanation below it, one text a line.
struct ExplanationLine {
    int y;
    std::size_t text;
};
constexpr int explanationX = 40;
constexpr ExplanationLine explanationLines[] = {{26, NameText::prompt},
                                                {47, NameText::explanationLine1},
                                                {63, NameText::explanationLine2},
                                                {79, NameText::explanationLine3},
                                                {95, NameText::explanationLine4}};

// The dialog waits twice the usual pause after a click: the click loop's own and as much again.
constexpr int extraPauseTicks = clickPauseTicks;

void showName(Canvas& canvas, const std::string& name) {
    canvas.setFill(solidFill);
    canvas.setLineWidth(1);
    canvas.setColour(black);
    canvas.fillBox(nameField);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(yellow);
    canvas.setTextBackground(black);
    canvas.drawText(nameX, nameY, name);
}

void drawNameDialog(Shell& shell, const std::string& name) {
    Canvas& canvas = shell.canvas;
    const auto& texts = shell.texts.nameTexts;

    fillScreenBackground(canvas, backgroundColour);
    drawRaisedButton(canvas, {10, 10, 630, 255}, "");

    canvas.setLineWidth(3);
    drawWhiteBox(canvas, {20, 20, 620, 112});
    canvas.setLineWidth(1);

    drawWhiteBox(canvas, letterBar);
    drawWhiteBox(canvas, digitBar);
    drawWhiteBox(canvas, nameFrame);
    canvas.drawBox(innerNameFrame);

    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    const auto captionX = [](int cell) { return barLeft + cellWidth * cell + captionInset; };
    for (int j = 0; j < letterCount; ++j)
        canvas.drawText(captionX(j), letterBar.y1 + captionDrop, std::string(1, static_cast<char>('A' + j)));
    for (int j = 0; j < 10; ++j)
        canvas.drawText(captionX(j), digitBar.y1 + captionDrop, std::string(1, static_cast<char>('0' + j)));
    canvas.drawText(captionX(digitCellCount - 1) - 1, digitBar.y1 + captionDrop, "_");
    for (int j = 0; j < letterCount; ++j) {
        const int x = barLeft + cellWidth * j;
        canvas.drawLine(x, letterBar.y1, x, j < digitCellCount ? digitBar.y2 : letterBar.y2);
    }

    canvas.setColour(darkRed);
    for (const ExplanationLine& line : explanationLines)
        canvas.drawText(explanationX, line.y, texts[line.text]);

    deleteButton.draw(canvas, texts[NameText::deleteName], false);
    okButton.draw(canvas, texts[NameText::ok], false);
    showName(canvas, name);
}

// The character a click at x in a bar stands for: the cell whose left separator is at or left of x.
char letterAt(int x) {
    const int cell = (x - barLeft) / cellWidth;
    return static_cast<char>('A' + (cell < letterCount ? cell : letterCount - 1));
}
char digitAt(int x) {
    if (x > lastNineX)
        return '_';
    const int cell = (x - barLeft) / cellWidth;
    return static_cast<char>('0' + (cell < 9 ? cell : 9));
}

// The character a click adds, if any: the digit bar only once the name has its first letter.
std::optional<char> characterAt(int x, int y, const std::string& name) {
    if (letterBar.contains(x, y))
        return letterAt(x);
    if (!name.empty() && digitClicks.contains(x, y))
        return digitAt(x);
    return std::nullopt;
}

} // namespace

std::string editSecurityName(Shell& shell, const std::string& startingName) {
    Canvas& canvas = shell.canvas;
    std::string name = startingName;

    keepWindowOnScreen(shell);
    showCursor(shell, Cursor::Hourglass);
    drawNameDialog(shell, name);
    shell.screenCopy = captureScreenOrEnd(shell);
    showCursor(shell, Cursor::Arrow);

    for (;;) {
        const Click input = waitForClick(shell);
        if (input.event != ScreenEvent::click) {
            // The copy holds the starting name; the field is cleared before the name of now is
            // written, so that no longer name shows through a shorter one.
            repaintFrom(shell, *shell.screenCopy);
            showName(canvas, name);
            continue;
        }
        pause(shell, extraPauseTicks);

        if (deleteButton.contains(input.x, input.y)) {
            deleteButton.draw(canvas, shell.texts.nameTexts[NameText::deleteName], true);
            name.clear();
            showName(canvas, name);
            deleteButton.draw(canvas, shell.texts.nameTexts[NameText::deleteName], false);
        } else if (okButton.contains(input.x, input.y)) {
            okButton.draw(canvas, shell.texts.nameTexts[NameText::ok], true);
            showCursor(shell, Cursor::Hourglass);
            shell.screenCopy.reset();
            return name;
        } else if (const std::optional<char> character = characterAt(input.x, input.y, name)) {
            if (nameLength(name) < maxNameLength)
                name += *character;
            showName(canvas, name);
        }
    }
}

} // namespace tarvolix
