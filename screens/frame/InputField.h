#pragma once

#include "base/DateArithmetic.h"
#include "base/FieldValue.h"
#include "base/StepRule.h"
#include "base/LimitedInput.h"
#include "base/Limits.h"
#include "base/ModelArithmetic.h"
#include "ui/Rect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvolix {

class Canvas;
struct AnalysisState;
struct Securities;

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
    const char* suffix = "";
    const char* prefix = "";
    // The input's own (fieldOf).
    int8_t decimals = 0;
    double divisor = 1;
};

// One input field of an analysis screen, on the record of type `Record` that it reads (the
// option, bond or future record of the slot shown, or the combination): the hit test, the stepping
// and the display all read it.
template <typename Record> struct InputField {
    Rect frame;        // its one-pixel black outline
    int16_t rowY1 = 0; // the click row, strict: rowY1 < y < rowY2
    int16_t rowY2 = 0;
    std::array<ClickArea, 3> areas{}; // tested from left to right; the first that holds x acts
    Limits limits{};                  // applied after every change
    // The record's value; nothing for an action field.
    FieldValue (*value)(Record&) = nullptr;
    FieldDisplay display{};
    bool marksInputsChanged = false; // a click marks the inputs changed
    bool redrawsSelector = false;    // a different choice sets redrawSelector
    // An upper limit that depends on the record, used instead of the upper one of `limits`.
    double (*upperLimit)(const Record&) = nullptr;
    // When given, the value is shown inside its frame, white on black while this says so.
    bool (*inverted)(const Record&) = nullptr;
    // What an invertible field fills; none: the inside of its frame. A frame on the edge of its box
    // shares a side with the box's outline, which the fill must leave.
    Rect face{};
    // When given, the field takes clicks and shows its value only while this says so: two
    // fields that share a row and a frame, one for each compute mode.
    bool (*applies)(const Record&) = nullptr;
};

// A field of one input of its record's table. The input gives what it knows: the limits, the value,
// the change of each click area from left to right, and the units and decimals of the display; the
// field adds where it lies, where it takes its clicks (its areas' spans), where its text stands and
// how it behaves on the screen. A field whose areas the input's changes do not fill one by one is
// refused when the table is compiled.
template <typename Record>
constexpr InputField<Record> fieldOf(const LimitedInput<Record>& input, InputField<Record> field) {
    field.limits = input.limits;
    field.value = input.value;
    field.display.decimals = static_cast<int8_t>(input.decimals);
    field.display.divisor = input.unit;
    for (std::size_t i = 0; i < field.areas.size(); ++i) {
        const bool spanned = field.areas[i].x1 != 0 || field.areas[i].x2 != 0;
        if (spanned != (input.steps[i].change != Change::none))
            throw "the field's areas and its input's changes differ";
        field.areas[i].change = input.steps[i].change;
        field.areas[i].amount = input.steps[i].amount;
    }
    return field;
}

// A button of a row of choices (option type, compute mode): a click anywhere on it chooses
// `choice`, marks the inputs changed and, when the choice is a different one, redrawSelector.
template <typename Record, typename Choice>
constexpr InputField<Record> choiceButton(Rect frame, Choice choice, FieldValue (*value)(Record&)) {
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
template <typename Record>
constexpr InputField<Record> actionField(Rect frame, FieldAction action, bool marksInputsChanged) {
    return {.frame = frame,
            .rowY1 = static_cast<int16_t>(frame.y1 - 1),
            .rowY2 = static_cast<int16_t>(frame.y2 + 1),
            .areas = {{{static_cast<int16_t>(frame.x1), static_cast<int16_t>(frame.x2), Change::action,
                        static_cast<double>(action)}}},
            .marksInputsChanged = marksInputsChanged};
}

// The what-if shortening of a life: stepped as its input says, cut to the units of the remaining
// life (`limit`), and shown inverted while a later change made it longer than the life.
template <typename Record>
constexpr InputField<Record> shorteningField(const LimitedInput<Record>& input, Rect frame,
                                             double (*limit)(const Record&), bool (*tooLong)(const Record&)) {
    return fieldOf(input, {.frame = frame,
                           .rowY1 = static_cast<int16_t>(frame.y1 - 1),
                           .rowY2 = static_cast<int16_t>(frame.y2 + 1),
                           .areas = {{{static_cast<int16_t>(frame.x1), static_cast<int16_t>(frame.x2)}}},
                           .display = {FieldDisplay::number, static_cast<int16_t>(frame.x1 + 2),
                                       static_cast<int16_t>(frame.y1 + 3), 5},
                           .upperLimit = limit,
                           .inverted = tooLong});
}

// The compute mode of a record, and whether it is `mode`: the bond and future screens keep the
// rate in one field in mode 1 and the price in another in mode 2, in the same row and frame.
template <typename Record> FieldValue computeModeOf(Record& r) {
    return FieldValue(r.computeMode);
}
template <typename Record, auto mode> bool computeModeIs(const Record& r) {
    return r.computeMode == mode;
}

// The same for the shortening field of a record (as &BondRecord::shorteningMonths, its input
// `input`), counted in `unitsPerYear` to the year.
template <auto shortening, int unitsPerYear, typename Record = RecordOf<shortening>>
constexpr InputField<Record> shorteningField(const LimitedInput<Record>& input, Rect frame) {
    return shorteningField<Record>(
        input, frame, [](const Record& r) { return truncateKeepingWhole(r.remainingLife * unitsPerYear); },
        [](const Record& r) { return shorteningYears(r.*shortening, unitsPerYear) > r.remainingLife; });
}

// A field of a maturity date (day, month or year) that takes its clicks in the given row.
template <typename Record>
constexpr InputField<Record> dateField(const LimitedInput<Record>& input, Rect frame, int16_t rowY1, int16_t rowY2,
                                       FieldDisplay display) {
    return fieldOf(input, {.frame = frame,
                           .rowY1 = rowY1,
                           .rowY2 = rowY2,
                           .areas = {{{static_cast<int16_t>(frame.x1), static_cast<int16_t>(frame.x2)}}},
                           .display = display,
                           .marksInputsChanged = true});
}

// Where a click landed: the field and its area, or nothing.
template <typename Record> struct FieldHit {
    const InputField<Record>* field = nullptr;
    const ClickArea* area = nullptr;
    explicit operator bool() const { return field != nullptr; }
};

// The rules every record's fields share, apart from the record.
namespace fieldRules {
// The text of a value as the display says.
std::string displayText(const FieldDisplay& display, double value);
// Draws the text of a field; an invertible one fills `face` first, black where `inverted` holds.
void drawFieldText(Canvas& canvas, const Rect& face, const FieldDisplay& display, const std::string& text,
                   bool invertible, bool inverted);
// Steps the value by the area's rule and holds it to the limits where the rule has them; sets
// inputsChanged and redrawSelector as told. True when the value changed.
bool step(AnalysisState& state, FieldValue value, const ClickArea& area, Limits limits,
          bool marksInputsChanged, bool redrawsSelector, int direction, int todayYear);
} // namespace fieldRules

// Today's year, where a maturity year starts.
int todaysYear(const Securities& securities);

template <typename Record> bool applies(const InputField<Record>& field, const Record& record) {
    return !field.applies || field.applies(record);
}

// The first field of the table that applies now and whose row and one of whose areas hold (x, y).
template <typename Record>
FieldHit<Record> hitField(std::span<const InputField<Record>> fields, const Record& record, int x, int y) {
    for (const InputField<Record>& field : fields) {
        if (!(field.rowY1 < y && y < field.rowY2) || !applies(field, record))
            continue;
        for (const ClickArea& area : field.areas)
            if (area.change != Change::none && area.x1 < x && x < area.x2)
                return {&field, &area};
    }
    return {};
}

// Applies one click to the field's value: steps it by the area's rule in the click's direction
// (+1 or -1) and by the STEP, then applies the limits (a maturity year starts at today's year).
// Sets inputsChanged and redrawSelector as the field says. Returns true when the value changed.
template <typename Record>
bool stepField(AnalysisState& state, Record& record, const FieldHit<Record>& hit, int direction,
               int todayYear) {
    const InputField<Record>& field = *hit.field;
    if (!field.value || hit.area->change == Change::action)
        return false;
    Limits limits = field.limits;
    if (field.upperLimit)
        limits.high = field.upperLimit(record);
    return fieldRules::step(state, field.value(record), *hit.area, limits, field.marksInputsChanged,
                            field.redrawsSelector, direction, todayYear);
}

// The text a field shows for its current value.
template <typename Record> std::string fieldText(Record& record, const InputField<Record>& field) {
    if (!field.value || field.display.kind == FieldDisplay::nothing)
        return {};
    return fieldRules::displayText(field.display, field.value(record).get());
}

// Draws the value of each field that has a display, black on white in the standard font
// (an inverted field chooses its own colours).
template <typename Record>
void showFieldValue(Canvas& canvas, Record& record, const InputField<Record>& field) {
    if (field.display.kind == FieldDisplay::nothing || !applies(field, record))
        return;
    fieldRules::drawFieldText(canvas, field.face == Rect{} ? field.frame.grown(-1) : field.face,
                              field.display, fieldText(record, field), field.inverted != nullptr,
                              field.inverted && field.inverted(record));
}
template <typename Record>
void showFieldValues(Canvas& canvas, Record& record, std::span<const InputField<Record>> fields) {
    for (const InputField<Record>& field : fields)
        showFieldValue(canvas, record, field);
}

// Where a field lies and takes its clicks, whatever record it reads: for drawing frames and for
// the tests that walk a screen's fields.
struct FieldPlace {
    Rect frame;
    int16_t rowY1 = 0;
    int16_t rowY2 = 0;
    std::array<ClickArea, 3> areas{};
};
template <typename Record> FieldPlace placeOf(const InputField<Record>& field) {
    return {field.frame, field.rowY1, field.rowY2, field.areas};
}

// A table of fields bound to the record they read: the screen's frame hands it the securities,
// the table picks its record from them (the current slot of its kind, or the combination), and the
// fields see only that record.
class FieldTable {
  public:
    virtual ~FieldTable() = default;
    // Applies a click at (x, y) that hit a field's step area; true when a field took it. An action
    // area is not stepped: its action and whether it marks the inputs changed are answered.
    struct Click {
        bool hit = false;
        std::optional<FieldAction> action;
        bool marksInputsChanged = false;
    };
    virtual Click click(AnalysisState& state, Securities& securities, int x, int y, int direction) const = 0;
    virtual std::vector<FieldPlace> places() const = 0;
};

template <typename Record> class BoundFields final : public FieldTable {
  public:
    constexpr BoundFields(std::span<const InputField<Record>> (*fields)(), Record& (*record)(Securities&))
        : fields(fields), record(record) {}

    Click click(AnalysisState& state, Securities& securities, int x, int y, int direction) const override {
        Record& r = record(securities);
        const FieldHit<Record> hit = hitField(fields(), r, x, y);
        if (!hit)
            return {};
        if (hit.area->change == Change::action)
            return {true, static_cast<FieldAction>(hit.area->amount), hit.field->marksInputsChanged};
        stepField(state, r, hit, direction, todaysYear(securities));
        return {true, std::nullopt, false};
    }
    std::vector<FieldPlace> places() const override {
        std::vector<FieldPlace> all;
        for (const InputField<Record>& field : fields())
            all.push_back(placeOf(field));
        return all;
    }

  private:
    std::span<const InputField<Record>> (*fields)();
    Record& (*record)(Securities&);
};

// Draws the one-pixel black frame of a field.
void drawFieldFrame(Canvas& canvas, const Rect& frame);
// The same for every field of a table.
void drawFieldFrames(Canvas& canvas, const FieldTable& fields);
template <typename Record> void drawFieldFrames(Canvas& canvas, std::span<const InputField<Record>> fields) {
    for (const InputField<Record>& field : fields)
        drawFieldFrame(canvas, field.frame);
}

} // namespace tarvolix
