#pragma once

#include "warrant/WarrantResults.h"

namespace tarvolix {

struct Program;

// The warrant analysis screen (module code 1). Runs until the user returns to the main menu
// (moduleCode 0) or picks another analysis in the side panel (moduleCode 2, 3 or 4).
void warrantScreen(Program& program);

// The screen's procedures. warrantScreen runs them as one click loop; the benchmarks call the
// steps of the loop one by one.
class WarrantScreen {
  public:
    // A button of the screen's bottom row (y 370 .. 395) with its caption in messages.
    struct Button {
        int x1;
        int x2;
        int caption;
    };

    explicit WarrantScreen(Program& program) : program(program), results(program) {}

    void run();

    // Draws the screen and keeps its copy in moduleScreen.
    void enter();
    // The first step of every round of the loop: arrow cursor and the value display.
    void showValues();
    // One click at (x, y) with clickDirection already set, hit-tested in the screen's order.
    // Returns true when the screen is left.
    bool click(int x, int y);

  private:
    void drawStaticLayout();
    void drawBoxes();
    void drawLabels();
    void repaint();
    bool clickButtonRow(int x, int y);
    bool clickInputField(int x, int y);
    void openTablePage();
    void normalRun();
    void drawButton(const Button& button, bool pressed);

    Program& program;
    WarrantResults results;
};

} // namespace tarvolix
