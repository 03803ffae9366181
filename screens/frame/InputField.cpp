/*
 * Changes an input field's value on a click and draws the field, whatever record it belongs to:
 * the header's templates pick out the value, limits and flags and pass them here as plain
 * arguments. A click runs through `step`, which gets the new value from `steppedValue`, clamps it
 * where the change has limits, stores it and sets flags in the analysis state. For display,
 * `displayText` makes the string and `drawFieldText` paints it, while the frames are drawn apart.
 */
#include "screens/frame/InputField.h"

#include "base/FormatNumber.h"
#include "screens/frame/AnalysisState.h"
#include "model/Securities.h"
#include "ui/Canvas.h"

#include <cmath>
#include <limits>

namespace tarvolix {

// Kept out of the header, which only forward-declares `Securities`, so its templates can ask for
// the year without the model's definition.
int todaysYear(const Securities& securities) {
    return securities.today.todayYear;
}

namespace fieldRules {

namespace {

// The value after one click of the area in the direction `sign`, before the limits. The arithmetic
// is done in double, so that an integer field cannot overflow before its limits apply.
double steppedValue(const ClickArea& area, double value, bool integral, int sign, double stepValue,
                    int todayYear) {
    switch (area.change) {
    case Change::step: {
        // An integer field moves by the whole part of the STEP: at 2.5 it goes from 10 to 12 or 8,
        // at 0.5 it stays put.
        const double step = sign * stepValue;
        return value + (integral ? std::trunc(step) : step);
    }
    case Change::stepTenths:
        // Cut to whole units for fractional fields too: a STEP of 0.25 moves by 2, not 2.5.
        return value + std::trunc(sign * stepValue * 10);
    case Change::stepHundredths:
        return value + sign * stepValue / 100;
    case Change::fixed:
        return value + sign * area.amount;
    case Change::day:
        return stepDay(static_cast<int>(value), sign);
    case Change::month:
        return stepMonth(static_cast<int>(value), sign);
    case Change::year:
        return stepYear(static_cast<int>(value), sign, todayYear);
    case Change::choose:
        // The direction plays no part here, so either kind of click sets the same number.
        return area.amount;
    case Change::none:
    case Change::action:
        break;
    }
    return value;
}

// Whether the area's change is held to the field's limits (steps are; dates wrap or stop by their
// own rule, choices set a value).
bool hasLimits(Change change) {
    return change == Change::step || change == Change::stepTenths || change == Change::stepHundredths ||
           change == Change::fixed;
}

} // namespace

bool step(AnalysisState& state, FieldValue value, const ClickArea& area, Limits limits,
          bool marksInputsChanged, bool redrawsSelector, int direction, int todayYear) {
    const double before = value.get();
    double after = steppedValue(area, before, value.integral(), direction, state.stepValue, todayYear);
    if (hasLimits(area.change))
        after = limits.clamped(after);
    value.set(after);
    // Compares what was stored, not `after`: a click upwards at the upper limit is clamped back
    // and counts as no change.
    const bool changed = value.get() != before;
    // Set even when the value stayed the same, unlike redrawSelector below.
    if (marksInputsChanged)
        state.inputsChanged = InputsChanged::changed;
    if (redrawsSelector && changed)
        state.redrawSelector = true;
    return changed;
}

std::string displayText(const FieldDisplay& display, double value) {
    // A month name takes no prefix, divisor or width.
    if (display.kind == FieldDisplay::monthName)
        return monthName(static_cast<int>(value)) + display.suffix;
    return display.prefix + formatNumber(value / display.divisor, display.width, display.decimals) +
           display.suffix;
}

void drawFieldText(Canvas& canvas, const Rect& face, const FieldDisplay& display, const std::string& text,
                   bool invertible, bool inverted) {
    canvas.selectFont(FontRole::Standard);
    // The face is filled in both states, so that white covers the black left by an earlier
    // inverted drawing.
    if (invertible) {
        canvas.setLineWidth(1);
        canvas.setFill(solidFill);
        canvas.setColour(inverted ? black : white);
        canvas.fillBox(face);
        canvas.setColour(inverted ? white : black);
        canvas.setTextBackground(inverted ? black : white);
    } else {
        canvas.setColour(black);
        canvas.setTextBackground(white);
    }
    canvas.replaceText(display.x, display.y, text);
}

} // namespace fieldRules

void drawFieldFrame(Canvas& canvas, const Rect& frame) {
    canvas.setLineWidth(1);
    canvas.setColour(black);
    canvas.drawBox(frame);
}

void drawFieldFrames(Canvas& canvas, const FieldTable& fields) {
    for (const FieldPlace& field : fields.places())
        drawFieldFrame(canvas, field.frame);
}

} // namespace tarvolix
