#pragma once

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Platform.h"
#include "ui/Shell.h"

#include <string>

namespace tarvolix {

// Thrown when the user confirms quitting, or when the program refuses to go on (too little
// memory); the program entry catches it and ends, with a non-zero exit code after a refusal so
// that whoever started the program can tell the two apart.
struct ProgramEnd {
    bool refused = false;
};

// A modal message box; returns the 1-based button chosen.
int alert(Shell& shell, AlertIcon icon, const std::string& text, int defaultButton,
          const std::string& buttons);
// Whether a full-screen copy fits into the free memory.
bool fullScreenCopyFits(Shell& shell);
// The alert for too little memory; the caller decides whether the program ends.
void reportInsufficientMemory(Shell& shell);
// A copy of the whole drawing area, or the memory alert and the end of the program when the
// memory for it is not there.
ScreenCopy captureScreenOrEnd(Shell& shell);

void showCursor(Shell& shell, Cursor cursor);
void pause(Shell& shell, int ticks);
void setWindowEnabled(Shell& shell, bool enabled);

// Moves the window back so that it lies wholly inside the display.
void keepWindowOnScreen(Shell& shell);
// Asks whether to quit; on "Yes" releases everything and throws ProgramEnd.
void confirmQuit(Shell& shell);
// Frees the fonts and the screen copies and closes the window.
void releaseAndClose(Shell& shell);

// The whole drawing area under a checkerboard of `colour` on white, outlined in a line of width
// 1; the Canvas keeps that line width, fill and those colours.
void fillScreenBackground(Canvas& canvas, int colour);
// A box of white framed in black in the current line width.
void drawWhiteBox(Canvas& canvas, const Rect& box);

// A coordinate of a graph's point, held to 4000 pixels from `centre` the way an input is held
// (a NaN too): a point that far lies outside every clip, and the pen would otherwise walk every
// pixel of the way there.
int graphCoordinate(double coordinate, double centre);

// Paints a full-screen copy back with input to the window disabled meanwhile.
void repaintFrom(Shell& shell, const ScreenCopy& copy);

} // namespace tarvolix
