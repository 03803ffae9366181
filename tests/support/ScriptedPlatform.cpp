/*
 * Plays a queued script of input and answers back to the program and records much of what the
 * program asks for, so a test needs no real window. waitEvent presents pending canvas changes,
 * runs the hook, then hands out the next event or throws ScriptEnd. Queued answers come before the
 * answerer functions, and fixed defaults come last. lastButtons ties the calls together: events
 * set it, presses during a pause add to it and alerts clear it.
 */
#include "support/ScriptedPlatform.h"

#include "ui/Canvas.h"
#include "base/ClockOffset.h"

namespace tarvolix {

namespace {

class RecordingPrintJob : public PrintJob {
  public:
    explicit RecordingPrintJob(ScriptedPlatform::PrintedDocument& document) : document(document) {
        document.pages.emplace_back();
    }
    int verticalResolution() override { return 300; }
    void text(int x, int y, const std::string& text) override {
        document.pages.back().push_back({x, y, text});
    }
    void endPage() override { document.pages.emplace_back(); }
    // endPage has already opened a page for text that may never come, so a last page without text
    // is dropped. Two printed pages, each closed by endPage, leave three entries, and the empty
    // third is removed here.
    void endDocument() override {
        if (document.pages.back().empty())
            document.pages.pop_back();
        document.ended = true;
    }

  private:
    ScriptedPlatform::PrintedDocument& document;
};

} // namespace

void ScriptedPlatform::openWindow(Canvas& shown) {
    windowOpen = true;
    windowEverOpened = true;
    canvas = &shown;
    // The first frame shows the whole picture.
    shown.takeChanges();
}

void ScriptedPlatform::presentChanges() {
    if (canvas)
        present(canvas->takeChanges());
}

void ScriptedPlatform::setWindowEnabled(bool enabled) {
    windowEnabled = enabled;
    if (!enabled)
        ++disableCount;
}

Event ScriptedPlatform::waitEvent() {
    presentChanges();
    // The hook runs before the test for an empty queue, so it can still extend a script that has
    // run out.
    if (beforeEvent)
        beforeEvent();
    if (events.empty())
        throw ScriptEnd{};
    Event event = events.front().event;
    events.pop_front();
    lastButtons = event.kind == Event::Mouse ? event.buttons : 0;
    return event;
}

int ScriptedPlatform::takePressesDuringPause() {
    int buttons = 0;
    // Takes only the unbroken run of pause presses at the front; the first ordinary event ends it
    // and stays queued for waitEvent.
    while (!events.empty() && events.front().duringPause) {
        buttons |= events.front().event.buttons;
        events.pop_front();
    }
    lastButtons |= buttons;
    return buttons;
}

int ScriptedPlatform::alert(AlertIcon icon, const std::string& text, int defaultButton,
                            const std::string& buttons) {
    presentChanges();
    int chosen = defaultButton;
    if (!alertAnswers.empty()) {
        chosen = alertAnswers.front();
        alertAnswers.pop_front();
    } else if (alertAnswerer) {
        chosen = alertAnswerer(text, buttons, defaultButton);
    }
    alerts.push_back({icon, text, defaultButton, buttons, chosen});
    // No click made for the box reaches the screen behind it.
    lastButtons = 0;
    return chosen;
}

bool ScriptedPlatform::setDate(int day, int month, int year) {
    // A refused date leaves the clock as it was.
    if (!isPossibleToday(day, month, year))
        return false;
    clock.day = day;
    clock.month = month;
    clock.year = year;
    return true;
}

void ScriptedPlatform::setTime(int hours, int minutes, int seconds) {
    clock.hours = hours;
    clock.minutes = minutes;
    clock.seconds = seconds;
}

std::optional<std::string> ScriptedPlatform::nextFile(const std::string& title,
                                                      const std::string& proposedName) {
    fileDialogs.emplace_back(title, proposedName);
    // With neither a queued answer nor an answerer, the dialog counts as cancelled.
    if (fileAnswers.empty())
        return fileAnswerer ? fileAnswerer(title) : std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::chooseFileToSave(const std::string& title, const std::string&,
                                                              const std::string& proposedName) {
    return nextFile(title, proposedName);
}

std::optional<std::string> ScriptedPlatform::chooseFileToOpen(const std::string& title, const std::string&,
                                                              const std::string& proposedName) {
    return nextFile(title, proposedName);
}

std::unique_ptr<PrintJob> ScriptedPlatform::startPrintJob(const std::string& jobName) {
    bool confirmed = false;
    if (!printAnswers.empty()) {
        confirmed = printAnswers.front();
        printAnswers.pop_front();
    } else if (printAnswerer) {
        confirmed = printAnswerer();
    }
    if (!confirmed)
        return nullptr;
    // The job keeps a reference to this entry. Appending to a deque leaves references to its
    // elements valid, so a later job does not disturb an earlier one.
    printed.push_back({jobName, {}, false});
    return std::make_unique<RecordingPrintJob>(printed.back());
}

void ScriptedPlatform::copyToClipboard(const Canvas& canvas) {
    clipboard = canvas.image();
}

} // namespace tarvolix
