#pragma once

#include "base/DateArithmetic.h"
#include "base/Limits.h"
#include "base/ModelArithmetic.h"
#include "ui/Rect.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tarvolix {

class Canvas;
struct AnalysisState;
struct Securities;

// A view onto one numeric field of a record, whatever its type. Setting an integer field
// truncates toward zero.
class FieldValue {
  public:
    FieldValue(double& value) : type(Type::floating), target(&value) {}
    FieldValue(int16_t& value) : type(Type::int16), target(&value) {}
    FieldValue(int32_t& value) : type(Type::int32), target(&value) {}
    FieldValue(uint8_t& value) : type(Type::byte), target(&value) {}

    double get() const;
    void set(double value) const;
    bool integral() const { return type != Type::floating; }
    // Whether this is the view onto the value at `address` (the tests find a field's record
    // member by it).
    bool refersTo(const void* address) const { return target == address; }

  private:
    enum class Type : uint8_t { floating, int16, int32, byte };
    Type type;
    void* target;
};

// How a click on one area of a field changes the value (the click's direction gives the sign).
enum class Change : uint8_t {
    none,           // an unused area
    step,           // by STEP; an integer field adds the STEP truncated to an integer
    stepTenths,     // by STEP x 10, for an amount kept in tenths
    stepHundredths, // by STEP / 100, for a rate kept as a fraction and stepped in points
    fixed,          // by `amount`, whatever the STEP
    day,            // by 1, wrapping between 1 and 31
    month,          // by 1, wrapping between 1 and 12
    year,           // by 1, between today's year and the last maturity year
    choose,         // set to `amount` (a choice among buttons)
    action,         // no value: the screen opens a dialog, `amount` says which
};

// The dialogs that an action area opens, numbered in its `amount`.
enum class FieldAction { todaysDate = 1, name = 2 };

struct ClickArea {
    int16_t x1 = 0; // strict: x1 < x < x2
    int16_t x2 = 0;
    Change change = Change::none;
    double amount = 0;
};

// How a field shows its value: the prefix, formatNumber(value / divisor, width, decimals) and the
// suffix at (x, y), or the month's name and the suffix.
struct FieldDisplay {
    enum Kind : uint8_t { nothing, number, monthName };
    Kind kind = nothing;
    int16_t x = 0;
    int16_t y = 0;
    int8_t width = 0;
    int8_t decimals = 0;
    double divisor = 1;
    const char* suffix = "";
    const char* prefix = "";
};

// One input field of an analysis screen: the hit test, the stepping and the display all read it.
struct InputField {
    Rect frame;        // its one-pixel black outline
    int16_t rowY1 = 0; // the click row, strict: rowY1 < y < rowY2
    int16_t rowY2 = 0;
    std::array<ClickArea, 3> areas{}; // tested from left to right; the first that holds x acts
    Limits limits{};                  // applied after every change
    // The record's value; nothing for an action field.
    FieldValue (*value)(Securities&) = nullptr;
    FieldDisplay display{};
    bool marksInputsChanged = false; // a click sets inputsChanged to 1
    bool redrawsSelector = false;    // a different choice sets redrawSelector
    // An upper limit that depends on the record, used instead of the upper one of `limits`.
    double (*upperLimit)(Securities&) = nullptr;
    // When given, the value is shown inside its frame, white on black while this says so.
    bool (*inverted)(Securities&) = nullptr;
    // When given, the field takes clicks and shows its value only while this says so: two
    // fields that share a row and a frame, one for each compute mode.
    bool (*applies)(Securities&) = nullptr;
};

// A button of a row of choices (option type, compute mode): a click anywhere on it chooses
// `choice`, marks the inputs changed and, when the choice is a different one, redrawSelector.
constexpr InputField choiceButton(Rect frame, uint8_t choice, FieldValue (*value)(Securities&)) {
    return {.frame = frame,
            .rowY1 = static_cast<int16_t>(frame.y1 - 1),
            .rowY2 = static_cast<int16_t>(frame.y2 + 1),
            .areas = {{{static_cast<int16_t>(frame.x1), static_cast<int16_t>(frame.x2), Change::choose,
                        static_cast<double>(choice)}}},
            .value = value,
            .marksInputsChanged = true,
            .redrawsSelector = true};
}

// A box that opens a dialog when clicked (`marksInputsChanged`: what it sets counts as an input).
constexpr InputField actionField(Rect frame, FieldAction action, bool marksInputsChanged) {
    return {.frame = frame,
            .rowY1 = static_cast<int16_t>(frame.y1 - 1),
            .rowY2 = static_cast<int16_t>(frame.y2 + 1),
            .areas = {{{static_cast<int16_t>(frame.x1), static_cast<int16_t>(frame.x2), Change::action,
                        static_cast<double>(action)}}},
            .marksInputsChanged = marksInputsChanged};
}

// The what-if shortening of a life: stepped by the STEP in whole units, cut to the units of the
// remaining life (`limit`), and shown inverted while a later change made it longer than the life.
constexpr InputField shorteningField(Rect frame, FieldValue (*value)(Securities&),
                                     double (*limit)(Securities&), bool (*tooLong)(Securities&)) {
    return {.frame = frame,
            .rowY1 = static_cast<int16_t>(frame.y1 - 1),
            .rowY2 = static_cast<int16_t>(frame.y2 + 1),
            .areas = {{{static_cast<int16_t>(frame.x1), static_cast<int16_t>(frame.x2), Change::step}}},
            .limits = shorteningLimits,
            .value = value,
            .display = {FieldDisplay::number, static_cast<int16_t>(frame.x1 + 2),
                        static_cast<int16_t>(frame.y1 + 3), 5, 0},
            .upperLimit = limit,
            .inverted = tooLong};
}

// The compute mode of the record `record` of the securities (as &Securities::currentBond), and
// whether it is `mode`: the bond and future screens keep the rate in one field in mode 1 and the
// price in another in mode 2, in the same row and frame.
template <auto record> FieldValue computeModeOf(Securities& s) {
    return FieldValue((s.*record)().computeMode);
}
template <auto record, int mode> bool computeModeIs(Securities& s) {
    return (s.*record)().computeMode == mode;
}

// The same for the record `record` of the securities (as &Securities::currentBond) and its
// shortening field (as &BondRecord::shorteningMonths), counted in `unitsPerYear` to the year.
template <auto record, auto shortening, int unitsPerYear> constexpr InputField shorteningField(Rect frame) {
    return shorteningField(
        frame, [](Securities& s) { return FieldValue((s.*record)().*shortening); },
        [](Securities& s) { return truncateKeepingWhole((s.*record)().remainingLife * unitsPerYear); },
        [](Securities& s) {
            const auto& r = (s.*record)();
            return (r.*shortening) / static_cast<double>(unitsPerYear) > r.remainingLife;
        });
}

// A field of a maturity date (day, month or year) that takes its clicks in the given row.
constexpr InputField dateField(Rect frame, int16_t rowY1, int16_t rowY2, Change change,
                               FieldValue (*value)(Securities&), FieldDisplay display) {
    return {.frame = frame,
            .rowY1 = rowY1,
            .rowY2 = rowY2,
            .areas = {{{static_cast<int16_t>(frame.x1), static_cast<int16_t>(frame.x2), change}}},
            .value = value,
            .display = display,
            .marksInputsChanged = true};
}

// Where a click landed: the field and its area, or nothing.
struct FieldHit {
    const InputField* field = nullptr;
    const ClickArea* area = nullptr;
    explicit operator bool() const { return field != nullptr; }
};

// The first field of the table that applies now and whose row and one of whose areas hold (x, y).
FieldHit hitField(std::span<const InputField> fields, Securities& securities, int x, int y);

// Applies one click to the field's value: steps it by the area's rule in the click's direction
// (+1 or -1) and by the STEP, then applies the limits. Sets inputsChanged and redrawSelector as
// the field says. Returns true when the value changed.
bool stepField(AnalysisState& state, Securities& securities, const FieldHit& hit, int direction);

// The text a field shows for its current value.
std::string fieldText(Securities& securities, const InputField& field);
// Draws the value of each field that has a display, black on white in the standard font
// (an inverted field chooses its own colours).
void showFieldValues(Canvas& canvas, Securities& securities, std::span<const InputField> fields);
void showFieldValue(Canvas& canvas, Securities& securities, const InputField& field);
// Draws the one-pixel black frames of the fields.
void drawFieldFrames(Canvas& canvas, std::span<const InputField> fields);

} // namespace tarvolix
