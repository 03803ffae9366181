#pragma once

#include "base/Page.h"

#include "base/ClockOffset.h"
#include "ui/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvolix {

class Canvas;

// Mouse buttons as the click loops read them: bit 0 left, bit 1 right, bit 2 middle.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// One window message, classified the way every click loop needs it. A mouse event carries
// the position in logical window coordinates, the buttons held as of that event, and whether a
// button went down or was let go with it.
struct Event {
    enum Kind { Mouse, Close, Redraw, Other };
    enum Action { Move, Press, Release };
    Kind kind = Other;
    int x = 0;
    int y = 0;
    int buttons = 0;
    Action action = Move;
};

enum class Cursor { Arrow, Hourglass };

enum class AlertIcon : int { Exclamation = 1, Question = 2, Stop = 3, Information = 4 };

struct DisplaySize {
    int width = 0;
    int height = 0;
};

// The window's outer rectangle on the display.
struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A print job at device coordinates, started by the print dialog: its one page, then its end.
class PrintJob : public Page {
  public:
    virtual void endPage() = 0;
    virtual void endDocument() = 0;
};

// Everything the program needs from the desktop. QtPlatform talks to the real window;
// the scripted platform of the tests plays back clicks and answers and records the rest.
class Platform {
  public:
    virtual ~Platform() = default;

    // Display and window.
    virtual DisplaySize displaySize() = 0;
    // The integer number of device pixels per logical pixel.
    virtual int displayScale() = 0;
    virtual void openWindow(Canvas& canvas) = 0;
    virtual void closeWindow() = 0;
    virtual void setWindowEnabled(bool enabled) = 0;
    virtual WindowRect windowRect() = 0;
    virtual void moveWindow(int left, int top) = 0;
    // True while the window is shown and not minimised.
    virtual bool windowVisible() = 0;

    // Input. waitEvent blocks until the next message; mouseButtons answers the buttons
    // recorded with the event last returned.
    virtual Event waitEvent() = 0;
    virtual int mouseButtons() = 0;
    // Takes the button presses that reached the queue since the event last returned (that is,
    // during the click pause) out of it, and answers the buttons held with them: a press of
    // both buttons, one always a little before the other, then counts as one click of both.
    virtual int takePressesDuringPause() = 0;
    // Waits ticks x 55 ms while the window stays responsive; input stays queued.
    virtual void pause(int ticks) = 0;
    virtual void showCursor(Cursor cursor) = 0;
    // Shows the rectangles of the Canvas that changed (logical pixels, both corners included):
    // whenever the program waits (for an event, a pause or a dialog) the platform presents what
    // the Canvas reports as drawn over since the last wait, and nothing else of the window.
    virtual void present(const std::vector<Rect>& changed) = 0;

    // A modal message box: lines and button captions separated by "|", the 1-based default
    // button; returns the 1-based button chosen.
    virtual int alert(AlertIcon icon, const std::string& text, int defaultButton,
                      const std::string& buttons) = 0;

    // Clock. setDate refuses a date that cannot be today (isPossibleToday: one that does not
    // exist, or a year before 1900 or after 2200) and keeps the previous one.
    virtual ClockTime now() = 0;
    virtual bool setDate(int day, int month, int year) = 0;
    virtual void setTime(int hours, int minutes, int seconds) = 0;

    // Bytes of memory available to the program.
    virtual std::uint64_t freeMemory() = 0;

    // The standard file dialog titled `title`, offering files that match `pattern`, with the
    // proposed name filled in. Returns the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> chooseFileToSave(const std::string& title, const std::string& pattern,
                                                        const std::string& proposedName) = 0;
    virtual std::optional<std::string> chooseFileToOpen(const std::string& title, const std::string& pattern,
                                                        const std::string& proposedName) = 0;
    // The print dialog and the font dialog; nothing when the user cancels either.
    virtual std::unique_ptr<PrintJob> startPrintJob(const std::string& jobName) = 0;
    // Puts the window's picture on the clipboard as a bitmap.
    virtual void copyToClipboard(const Canvas& canvas) = 0;
};

} // namespace tarvolix
