#pragma once

#include "ui/Canvas.h"
#include "ui/Platform.h"

#include <string>

namespace tarvolix {

struct Program;

// Thrown when the user confirms quitting; the program entry catches it and ends.
struct ProgramEnd {};

// The raised 3-D button, or a panel when the caption is empty. Both x coordinates come first.
void drawRaisedButton(Canvas& canvas, int x1, int x2, int y1, int y2, const std::string& caption);
// The same button pressed: red face, sunken top and left edge, black caption.
void drawPressedButton(Canvas& canvas, int x1, int x2, int y1, int y2, const std::string& caption);

// A modal message box; returns the 1-based button chosen.
int alert(Program& program, AlertIcon icon, const std::string& text, int defaultButton,
          const std::string& buttons);
// Bytes of free memory, and whether a full-screen copy fits into them.
std::uint64_t freeMemory(Program& program);
bool fullScreenCopyFits(Program& program);
// The alert for too little memory; the caller decides whether the program ends.
void reportInsufficientMemory(Program& program);

void showCursor(Program& program, Cursor cursor);
void pause(Program& program, int ticks);
void setWindowEnabled(Program& program, bool enabled);

// Moves the window back so that it lies wholly inside the display.
void keepWindowOnScreen(Program& program);
// Asks whether to quit; on "Yes" releases everything and throws ProgramEnd.
void confirmQuit(Program& program);
// Frees the fonts and the screen copies and closes the window.
void releaseAndClose(Program& program);

// Paints a full-screen copy back with input to the window disabled meanwhile.
void repaintFrom(Program& program, const ScreenCopy& copy);

} // namespace tarvolix
