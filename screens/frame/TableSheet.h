#pragma once

#include "ui/Button.h"
#include "ui/ClickLoop.h"

#include <functional>

namespace tarvolix {

struct Shell;

// The concealable sheet of an analysis: a white sheet below the title rows with PRINT and
// RETURN, the analysis' own contents, and rows that every other click scrolls. It keeps its copy
// in tableScreen while it is open and returns when the user clicks RETURN.
class TableSheet {
  public:
    // `print` is what PRINT does: the print and clipboard dialog of the sheet's analysis.
    TableSheet(Shell& shell, ClickPause clickPause, std::function<void()> print);
    virtual ~TableSheet() = default;
    TableSheet(const TableSheet&) = delete;
    TableSheet& operator=(const TableSheet&) = delete;

    void run();

    static constexpr Button printButton{{20, 350, 100, 375}, {19, 349, 101, 376}};
    static constexpr Button returnButton{{120, 350, 320, 375}, {119, 349, 321, 376}};

  protected:
    // The sheet's texts, axes and graph, and where its rows start.
    virtual void drawContents() = 0;
    // The rows from the first row on, which it keeps within its limits.
    virtual void drawRows() = 0;
    // Moves the first row by one (direction +1 or -1).
    virtual void scroll(int direction) = 0;

    Shell& shell;

  private:
    void repaint();

    ClickPause clickPause;
    std::function<void()> print;
};

} // namespace tarvolix
