#include "screens/frame/DateScreen.h"

#include "base/ClockOffset.h"
#include "base/DateArithmetic.h"
#include "ui/ClickLoop.h"
#include "ui/Label.h"
#include "ui/Toolkit.h"

#include <cstddef>
#include <cstdio>

namespace tarvolix {

namespace {

enum class ClockPart { Day, Month, Year, Hours, Minutes };

// One of the five boxes under the date and time fields: a label row above y 199 and a button
// row below it, plus in the left half, minus in the right half.
struct StepBox {
    int x1;
    int x2;
    ClockPart part;
    std::size_t label;
    int labelX;

    int middle() const { return (x1 + x2) / 2; }
};

constexpr StepBox stepBoxes[] = {
    {35, 125, ClockPart::Day, DateText::day, 68},
    {125, 215, ClockPart::Month, DateText::month, 155},
    {215, 305, ClockPart::Year, DateText::year, 242},
    {386, 476, ClockPart::Hours, DateText::hours, 404},
    {476, 566, ClockPart::Minutes, DateText::minutes, 492},
};

constexpr int labelRowY = 178;
constexpr int splitY = 199;
constexpr int boxBottomY = 235;
constexpr int signY = 217;

constexpr int dateTextX = 185;
constexpr int timeTextX = 485;
constexpr int valueTextY = 139;

constexpr Button okButton{{250, 360, 390, 385}};

constexpr Label introLabels[] = {
    {75, 15, {TextArray::dateTexts, DateText::confirmDate}},
    {75, 40, {TextArray::dateTexts, DateText::explanationLine1}},
    {75, 56, {TextArray::dateTexts, DateText::explanationLine2}},
    {75, 72, {TextArray::dateTexts, DateText::explanationLine3}},
    {75, 88, {TextArray::dateTexts, DateText::explanationLine4}},
};
constexpr Label clockLabels[] = {
    {85, valueTextY, {TextArray::dateTexts, DateText::date}},
    {385, valueTextY, {TextArray::dateTexts, DateText::time}},
};

std::string dateText(const ClockTime& clock) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", clock.day, clock.month, clock.year);
    return text;
}

std::string timeText(const ClockTime& clock) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", clock.hours, clock.minutes, clock.seconds);
    return text;
}

void drawValue(Canvas& canvas, int x, const std::string& text) {
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    canvas.drawText(x, valueTextY, text);
}

void drawDateScreen(Shell& shell, const ClockTime& clock) {
    Canvas& canvas = shell.canvas;
    const auto& texts = shell.texts.dateTexts;

    fillScreenBackground(canvas, backgroundColour);
    drawRaisedButton(canvas, {21, 5, 619, 243}, "");

    canvas.setLineWidth(2);
    drawWhiteBox(canvas, {30, 10, 610, 109});
    canvas.setLineWidth(1);
    drawLabels(canvas, shell.texts, introLabels);

    drawWhiteBox(canvas, {70, 130, 280, 160});
    drawWhiteBox(canvas, {370, 130, 580, 160});
    for (const StepBox& box : stepBoxes)
        drawWhiteBox(canvas, {box.x1, labelRowY, box.x2, boxBottomY});
    canvas.drawLine(35, splitY, 305, splitY);
    canvas.drawLine(386, splitY, 566, splitY);
    for (const StepBox& box : stepBoxes)
        canvas.drawLine(box.middle(), splitY, box.middle(), boxBottomY);

    canvas.setLineWidth(3);
    for (const StepBox& box : stepBoxes) {
        const int plusX = box.x1 + 23;
        canvas.drawLine(plusX - 6, signY, plusX + 6, signY);
        canvas.drawLine(plusX, 210, plusX, 224);
        canvas.drawLine(box.x1 + 62, signY, box.x1 + 74, signY);
    }
    canvas.setLineWidth(1);

    drawLabels(canvas, shell.texts, clockLabels);
    for (const StepBox& box : stepBoxes)
        canvas.drawText(box.labelX, labelRowY + 3, texts[box.label]);
    drawValue(canvas, dateTextX, dateText(clock));
    drawValue(canvas, timeTextX, timeText(clock));

    okButton.draw(canvas, texts[DateText::ok], false);
}

int& partOf(ClockTime& clock, ClockPart part) {
    switch (part) {
    case ClockPart::Day:
        return clock.day;
    case ClockPart::Month:
        return clock.month;
    case ClockPart::Year:
        return clock.year;
    case ClockPart::Hours:
        return clock.hours;
    case ClockPart::Minutes:
        break;
    }
    return clock.minutes;
}

// A click in the button row changes at most one part of the clock by one.
void applyStep(ClockTime& clock, int x) {
    for (const StepBox& box : stepBoxes) {
        if (box.x1 < x && x < box.middle()) {
            ++partOf(clock, box.part);
            return;
        }
        if (box.middle() < x && x < box.x2) {
            --partOf(clock, box.part);
            return;
        }
    }
}

// Hours and minutes wrap on their own; nothing carries into the hour or the date.
int wrapped(int value, int last) {
    if (value < 0)
        return last;
    if (value > last)
        return 0;
    return value;
}

} // namespace

void confirmDateTime(Shell& shell, Today& today) {
    Canvas& canvas = shell.canvas;
    Platform& platform = shell.platform;

    keepWindowOnScreen(shell);
    showCursor(shell, Cursor::Hourglass);
    ClockTime clock = platform.now();
    drawDateScreen(shell, clock);
    shell.screenCopy = captureScreenOrEnd(shell);

    // The copy holds the date and time as the screen opened; a repaint puts back the texts
    // last shown, so the screen never shows a date the clock no longer has.
    std::string shownDate = dateText(clock);
    std::string shownTime = timeText(clock);
    auto repaint = [&] {
        repaintFrom(shell, *shell.screenCopy);
        drawValue(canvas, dateTextX, shownDate);
        drawValue(canvas, timeTextX, shownTime);
    };

    showCursor(shell, Cursor::Arrow);
    for (;;) {
        const Click input = waitForClick(shell);
        if (input.event != ScreenEvent::click) {
            repaint();
            continue;
        }

        clock = platform.now();
        if (198 < input.y && input.y < 236)
            applyStep(clock, input.x);
        if (okButton.contains(input.x, input.y)) {
            okButton.draw(canvas, shell.texts.dateTexts[DateText::ok], true);
            break;
        }

        // Every click writes the date and time back, changed or not. A date that does not
        // exist, or a year before 1900 or after 2200, is refused, and the clock keeps the date it
        // had, which is what is shown then.
        if (isPossibleToday(clock.day, clock.month, clock.year))
            platform.setDate(clock.day, clock.month, clock.year);
        shownDate = dateText(platform.now());
        drawValue(canvas, dateTextX, shownDate);

        platform.setTime(wrapped(clock.hours, 23), wrapped(clock.minutes, 59), platform.now().seconds);
        shownTime = timeText(platform.now());
        drawValue(canvas, timeTextX, shownTime);
    }

    today = makeToday(clock.day, clock.month, clock.year);
    showCursor(shell, Cursor::Hourglass);
    shell.screenCopy.reset();
}

} // namespace tarvolix
