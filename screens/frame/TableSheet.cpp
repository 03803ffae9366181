/*
 * Runs a sheet over the analysis screen: run() draws it once, stores a copy in shell.tableScreen
 * and then handles clicks until RETURN. The derived class draws contents and rows and moves the
 * first row; repaint() restores the sheet from the copy, so the copy must exist before the loop
 * starts.
 */
#include "screens/frame/TableSheet.h"

#include "ui/Toolkit.h"

#include <utility>

namespace tarvolix {

TableSheet::TableSheet(Shell& shell, ClickPause clickPause, std::function<void()> print)
    : shell(shell), clickPause(clickPause), print(std::move(print)) {}

void TableSheet::repaint() {
    setWindowEnabled(shell, false);
    // The copy holds the rows as they stood at opening, so the current rows must be drawn over it.
    shell.canvas.paintCopy(0, 0, *shell.tableScreen);
    drawRows();
    setWindowEnabled(shell, true);
}

void TableSheet::run() {
    Canvas& canvas = shell.canvas;
    const std::string& printText = shell.texts.messages[Message::print];
    const std::string& returnText = shell.texts.messages[Message::returnFromTable];

    showCursor(shell, Cursor::Hourglass);
    canvas.setLineWidth(1);
    drawWhiteBox(canvas, {0, 38, 637, 399});
    canvas.drawBox(0, 39, 637, 399);
    printButton.draw(canvas, printText, false);
    returnButton.draw(canvas, returnText, false);
    drawContents();
    drawRows();
    shell.tableScreen = captureScreenOrEnd(shell);
    showCursor(shell, Cursor::Arrow);

    for (;;) {
        const Click input = waitForClick(shell, clickPause);
        if (input.event != ScreenEvent::click) {
            repaint();
            continue;
        }
        if (printButton.contains(input.x, input.y)) {
            printButton.draw(canvas, printText, true);
            if (print)
                print();
            printButton.draw(canvas, printText, false);
            repaint();
        } else if (returnButton.contains(input.x, input.y)) {
            returnButton.draw(canvas, returnText, true);
            showCursor(shell, Cursor::Hourglass);
            shell.tableScreen.reset();
            return;
        } else {
            // No limit is checked here; drawRows() brings the first row back into range.
            scroll(input.direction);
            drawRows();
        }
    }
}

} // namespace tarvolix
