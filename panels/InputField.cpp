/*
 * Turns a mouse click into a new value in a securities record, and draws fields from the same
 * InputField tables. hitField finds the field and area under the mouse; stepField reads the value
 * through FieldValue as a double, steps it, limits it and writes it back; showFieldValue draws the
 * text that fieldText makes. A field whose `applies` function says no neither takes clicks nor
 * shows its value. stepField draws nothing itself: it leaves flags in AnalysisState and returns
 * whether the value changed, so the caller has to redraw.
 */
#include "panels/InputField.h"

#include "base/FormatNumber.h"
#include "panels/AnalysisState.h"
#include "model/Securities.h"
#include "ui/Canvas.h"

#include <cmath>
#include <limits>

namespace tarvolix {

// The integer types viewed here fit a double exactly, so reading a value and setting it again
// leaves it as it was.
double FieldValue::get() const {
    switch (type) {
    case Type::floating:
        return *static_cast<double*>(target);
    case Type::int16:
        return *static_cast<int16_t*>(target);
    case Type::int32:
        return *static_cast<int32_t*>(target);
    case Type::byte:
        return *static_cast<uint8_t*>(target);
    }
    return 0;
}

namespace {

// The value truncated and held to what the integer type holds: a limit that depends on the record,
// as the shortening's life x 52, may lie beyond it.
template <typename Integer> Integer held(double value) {
    // Converting a double outside the integer's range is undefined in C++, so the clamp has to
    // come before the cast: for a uint8_t, 300 becomes 255 and -3.7 becomes 0.
    constexpr Limits range{static_cast<double>(std::numeric_limits<Integer>::min()),
                           static_cast<double>(std::numeric_limits<Integer>::max())};
    return static_cast<Integer>(range.clamped(std::trunc(value)));
}

} // namespace

void FieldValue::set(double value) const {
    switch (type) {
    case Type::floating:
        *static_cast<double*>(target) = value;
        break;
    case Type::int16:
        *static_cast<int16_t*>(target) = held<int16_t>(value);
        break;
    case Type::int32:
        *static_cast<int32_t*>(target) = held<int32_t>(value);
        break;
    case Type::byte:
        *static_cast<uint8_t*>(target) = held<uint8_t>(value);
        break;
    }
}

namespace {

bool applies(const InputField& field, Securities& securities) {
    return !field.applies || field.applies(securities);
}

} // namespace

FieldHit hitField(std::span<const InputField> fields, Securities& securities, int x, int y) {
    for (const InputField& field : fields) {
        // A field that fails here, or whose areas all miss x, does not end the search, so several
        // fields can share a row.
        if (!(field.rowY1 < y && y < field.rowY2) || !applies(field, securities))
            continue;
        // Both ends are exclusive: of two areas 210 to 275 and 275 to 330, neither takes x = 275.
        for (const ClickArea& area : field.areas)
            if (area.change != Change::none && area.x1 < x && x < area.x2)
                return {&field, &area};
    }
    return {};
}

namespace {

// The value after one click, before the limits. The arithmetic is done in double, so that an
// integer field cannot overflow before its limits apply.
double steppedValue(const ClickArea& area, double value, bool integral, int sign, double stepValue,
                    int todayYear) {
    switch (area.change) {
    case Change::step: {
        // Truncated after the sign is applied, so an integer field moves by the same whole amount
        // both ways: a STEP of 2.5 gives 2 or -2.
        const double step = sign * stepValue;
        return value + (integral ? std::trunc(step) : step);
    }
    case Change::stepTenths:
        return value + std::trunc(sign * stepValue * 10);
    // A STEP of 10 takes a rate of 0.05 to 0.15, ten points up.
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
    // The old value and the direction play no part, so a click in either direction makes the same
    // choice.
    case Change::choose:
        return area.amount;
    case Change::none:
    case Change::action:
        break;
    }
    return value;
}

// Dates and choices are left out, so `limits` and `upperLimit` have no effect on such a field.
bool hasLimits(Change change) {
    return change == Change::step || change == Change::stepTenths || change == Change::stepHundredths ||
           change == Change::fixed;
}

} // namespace

// The hit must not be empty: its field and area are dereferenced without a test.
bool stepField(AnalysisState& state, Securities& securities, const FieldHit& hit, int direction) {
    const InputField& field = *hit.field;
    // An action area leaves before the flags are touched, so its marksInputsChanged is not acted
    // on here.
    if (!field.value || hit.area->change == Change::action)
        return false;
    const FieldValue value = field.value(securities);
    const double before = value.get();
    double after = steppedValue(*hit.area, before, value.integral(), direction, state.stepValue,
                                securities.today.todayYear);
    if (hasLimits(hit.area->change)) {
        // A copy, because the field belongs to a constant table; only the upper limit is replaced
        // and the lower one stays.
        Limits limits = field.limits;
        if (field.upperLimit)
            limits.high = field.upperLimit(securities);
        after = limits.clamped(after);
    }
    value.set(after);
    // Read back instead of comparing `after`, because the write may truncate: an integer 7 stepped
    // to 7.4 is still 7 and counts as unchanged.
    const bool changed = value.get() != before;
    // Set even when the value stayed the same, as on a click at a limit, while redrawSelector
    // needs a real change.
    if (field.marksInputsChanged)
        state.inputsChanged = 1;
    if (field.redrawsSelector && changed)
        state.redrawSelector = true;
    return changed;
}

std::string fieldText(Securities& securities, const InputField& field) {
    const FieldDisplay& display = field.display;
    if (!field.value || display.kind == FieldDisplay::nothing)
        return {};
    const double value = field.value(securities).get();
    if (display.kind == FieldDisplay::monthName)
        return monthName(static_cast<int>(value)) + display.suffix;
    // The divisor turns the kept unit into the shown one: 1005 tenths with a divisor of 10 are
    // formatted as 100.5.
    return display.prefix + formatNumber(value / display.divisor, display.width, display.decimals) +
           display.suffix;
}

void showFieldValue(Canvas& canvas, Securities& securities, const InputField& field) {
    if (field.display.kind == FieldDisplay::nothing || !applies(field, securities))
        return;
    canvas.selectFont(FontRole::Standard);
    // The box is filled in both states, so that the black of an earlier inverted display goes
    // away; it is filled one pixel inside the frame to keep the outline.
    if (field.inverted) {
        const bool inverted = field.inverted(securities);
        canvas.setLineWidth(1);
        canvas.setFill(solidFill);
        canvas.setColour(inverted ? black : white);
        canvas.fillBox(field.frame.grown(-1));
        canvas.setColour(inverted ? white : black);
        canvas.setTextBackground(inverted ? black : white);
    } else {
        canvas.setColour(black);
        canvas.setTextBackground(white);
    }
    canvas.drawText(field.display.x, field.display.y, fieldText(securities, field));
}

void showFieldValues(Canvas& canvas, Securities& securities, std::span<const InputField> fields) {
    for (const InputField& field : fields)
        showFieldValue(canvas, securities, field);
}

// Does not ask `applies`, so the frame is there in either compute mode; two fields with the same
// frame draw it twice.
void drawFieldFrames(Canvas& canvas, std::span<const InputField> fields) {
    canvas.setLineWidth(1);
    canvas.setColour(black);
    for (const InputField& field : fields)
        canvas.drawBox(field.frame);
}

} // namespace tarvolix
