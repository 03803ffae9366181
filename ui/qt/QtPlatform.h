#pragma once

#include "base/ClockOffset.h"
#include "ui/Platform.h"
#include "ui/qt/PrintFont.h"

#include <QFont>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tarvolix {

class QtWindow;

// The faces missing for the printed page (the screens draw from the program's own glyph table)
// and the Debian packages that hold them; both empty when every face is there. Needs a
// QGuiApplication.
struct MissingFonts {
    std::vector<std::string> faces;
    std::vector<std::string> packages;
};
MissingFonts missingPrintFonts();
// "fonts missing: DejaVu Sans Mono; install fonts-dejavu-core".
std::string missingFontsMessage(const MissingFonts& missing);

// The platform on a real desktop. Needs a QApplication; the program's logic runs from main()
// itself, never from inside Qt's event loop.
class QtPlatform : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;

    DisplaySize displaySize() override;
    int displayScale() override;
    void openWindow(Canvas& canvas) override;
    void closeWindow() override;
    void setWindowEnabled(bool enabled) override;
    WindowRect windowRect() override;
    void moveWindow(int left, int top) override;
    bool windowVisible() override;
    Event waitEvent() override;
    int mouseButtons() override { return currentButtons; }
    int takePressesDuringPause() override;
    void pause(int ticks) override;
    void showCursor(Cursor cursor) override;
    void present(const std::vector<Rect>& changed) override;
    int alert(AlertIcon icon, const std::string& text, int defaultButton,
              const std::string& buttons) override;
    ClockTime now() override;
    bool setDate(int day, int month, int year) override;
    void setTime(int hours, int minutes, int seconds) override;
    std::uint64_t freeMemory() override;
    std::optional<std::string> chooseFileToSave(const std::string& title, const std::string& pattern,
                                                const std::string& proposedName) override;
    std::optional<std::string> chooseFileToOpen(const std::string& title, const std::string& pattern,
                                                const std::string& proposedName) override;
    std::unique_ptr<PrintJob> startPrintJob(const std::string& jobName) override;
    void copyToClipboard(const Canvas& canvas) override;

    // For the platform's own tests: the window, and the events waiting in its queue.
    QtWindow* window() { return windowWidget.get(); }
    size_t queuedEvents() const { return queue.size(); }

  private:
    void showCanvas();
    void applyCursor();
    // What was clicked while a dialog was open is not the program's: the queue and the buttons
    // start afresh when a dialog returns.
    void forgetInputDuringDialog();
    std::optional<std::string> runFileDialog(const std::string& title, const std::string& pattern,
                                             const std::string& proposedName, bool save);

    std::deque<Event> queue;
    std::unique_ptr<QtWindow> windowWidget;
    // Opened but not yet shown: it is shown with the first picture (showCanvas).
    bool windowPending = false;
    Canvas* canvas = nullptr;
    int currentButtons = 0;
    bool cursorOverridden = false;
    // Without an override the desktop shows its arrow.
    Cursor wantedCursor = Cursor::Arrow;
    Cursor shownCursor = Cursor::Arrow;
    ClockOffset clock;
};

} // namespace tarvolix
