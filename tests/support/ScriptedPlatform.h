#pragma once

#include "ui/Platform.h"

#include "ui/Image.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvolix {

// Thrown by waitEvent when the script has run out: the test then asserts on what happened.
struct ScriptEnd {};

// A platform that plays back a script of clicks and answers and records what the program
// asked of it. Pauses return at once and are counted.
class ScriptedPlatform : public Platform {
  public:
    struct AlertRecord {
        AlertIcon icon;
        std::string text;
        int defaultButton;
        std::string buttons;
        int answer;
    };
    struct PrintedText {
        int x;
        int y;
        std::string text;
    };
    struct PrintedDocument {
        std::string jobName;
        std::vector<std::vector<PrintedText>> pages;
        bool ended = false;
    };

    // The script. A click is a press with its buttons held; the releases that follow a real
    // click are left out unless a test scripts them, since they are never clicks.
    ScriptedPlatform& click(int x, int y) { return press(x, y, LeftButton); }
    ScriptedPlatform& rightClick(int x, int y) { return press(x, y, RightButton); }
    ScriptedPlatform& bothClick(int x, int y) { return press(x, y, LeftButton | RightButton); }
    ScriptedPlatform& middleClick(int x, int y) { return press(x, y, MiddleButton); }
    ScriptedPlatform& press(int x, int y, int buttons) {
        return push({Event::Mouse, x, y, buttons, Event::Press});
    }
    // A button let go; `held` are the buttons still down.
    ScriptedPlatform& release(int x, int y, int held) {
        return push({Event::Mouse, x, y, held, Event::Release});
    }
    // A move with `held` buttons down (0: none).
    ScriptedPlatform& move(int x, int y, int held = 0) {
        return push({Event::Mouse, x, y, held, Event::Move});
    }
    // A press that arrives while the program pauses after the event before it, as the second
    // button of a press of both always does.
    ScriptedPlatform& pressDuringPause(int x, int y, int buttons) {
        events.push_back({{Event::Mouse, x, y, buttons, Event::Press}, true});
        return *this;
    }
    ScriptedPlatform& closeRequest() { return push({Event::Close, 0, 0, 0}); }
    ScriptedPlatform& redrawRequest() { return push({Event::Redraw, 0, 0, 0}); }
    ScriptedPlatform& otherEvent() { return push({Event::Other, 0, 0, 0}); }
    ScriptedPlatform& push(const Event& event) {
        events.push_back({event, false});
        return *this;
    }
    // Answers to the next alerts, in order; an alert without a scripted answer takes its
    // default button.
    ScriptedPlatform& answer(int button) {
        alertAnswers.push_back(button);
        return *this;
    }
    // Answers to the next file dialogs (nothing = cancelled).
    ScriptedPlatform& chooseFile(std::optional<std::string> path) {
        fileAnswers.push_back(std::move(path));
        return *this;
    }
    // Whether the next print dialogs are confirmed.
    ScriptedPlatform& confirmPrint(bool confirmed) {
        printAnswers.push_back(confirmed);
        return *this;
    }
    bool scriptDone() const { return events.empty(); }

    // Hooks for long random runs that write the script as they go. `beforeEvent` runs at the
    // start of every waitEvent, after the program has done all it does for the event before, and
    // may add to the script. The answerers answer an alert, a file dialog or a print dialog that
    // has no scripted answer (an alert's answer is 1-based among its buttons).
    std::function<void()> beforeEvent;
    std::function<int(const std::string& text, const std::string& buttons, int defaultButton)> alertAnswerer;
    std::function<std::optional<std::string>(const std::string& title)> fileAnswerer;
    std::function<bool()> printAnswerer;

    // Settings of the simulated desktop.
    DisplaySize display{1024, 768};
    int scale = 1;
    std::uint64_t memory = 1ull << 30;
    ClockTime clock{1, 1, 2027, 12, 0, 0};
    bool visible = true;

    // Recorders.
    std::vector<AlertRecord> alerts;
    std::vector<Cursor> cursors;
    int pauseCount = 0;
    int pausedTicks = 0;
    bool windowOpen = false;
    bool windowEverOpened = false;
    bool windowEnabled = true;
    int disableCount = 0;
    WindowRect window{0, 0, 640, 421};
    std::vector<std::pair<std::string, std::string>> fileDialogs; // title, proposed name
    std::deque<PrintedDocument> printed;
    std::optional<Image> clipboard;
    // What each wait presented: the Canvas's changed rectangles since the wait before.
    std::vector<std::vector<Rect>> presented;

    // Platform.
    DisplaySize displaySize() override { return display; }
    int displayScale() override { return scale; }
    void openWindow(Canvas&) override;
    void closeWindow() override {
        windowOpen = false;
        canvas = nullptr;
    }
    void setWindowEnabled(bool enabled) override;
    WindowRect windowRect() override { return window; }
    void moveWindow(int left, int top) override {
        window.left = left;
        window.top = top;
    }
    bool windowVisible() override { return visible; }
    Event waitEvent() override;
    int mouseButtons() override { return lastButtons; }
    int takePressesDuringPause() override;
    void pause(int ticks) override {
        presentChanges();
        ++pauseCount;
        pausedTicks += ticks;
    }
    void showCursor(Cursor cursor) override { cursors.push_back(cursor); }
    void present(const std::vector<Rect>& changed) override { presented.push_back(changed); }
    int alert(AlertIcon icon, const std::string& text, int defaultButton,
              const std::string& buttons) override;
    ClockTime now() override { return clock; }
    bool setDate(int day, int month, int year) override;
    void setTime(int hours, int minutes, int seconds) override;
    std::uint64_t freeMemory() override { return memory; }
    std::optional<std::string> chooseFileToSave(const std::string& title, const std::string& pattern,
                                                const std::string& proposedName) override;
    std::optional<std::string> chooseFileToOpen(const std::string& title, const std::string& pattern,
                                                const std::string& proposedName) override;
    std::unique_ptr<PrintJob> startPrintJob(const std::string& jobName) override;
    void copyToClipboard(const Canvas& canvas) override;

  private:
    // Presents the Canvas's changes, as a real platform does whenever the program waits.
    void presentChanges();
    std::optional<std::string> nextFile(const std::string& title, const std::string& proposedName);

    struct ScriptedEvent {
        Event event;
        bool duringPause;
    };
    std::deque<ScriptedEvent> events;
    std::deque<int> alertAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<bool> printAnswers;
    int lastButtons = 0;
    Canvas* canvas = nullptr;
};

} // namespace tarvolix
