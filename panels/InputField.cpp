#include "panels/InputField.h"

#include "app/Program.h"
#include "ui/FormatNumber.h"

#include <cmath>

namespace tarvolix {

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

void FieldValue::set(double value) const {
    switch (type) {
    case Type::floating:
        *static_cast<double*>(target) = value;
        break;
    case Type::int16:
        *static_cast<int16_t*>(target) = static_cast<int16_t>(std::trunc(value));
        break;
    case Type::int32:
        *static_cast<int32_t*>(target) = static_cast<int32_t>(std::trunc(value));
        break;
    case Type::byte:
        *static_cast<uint8_t*>(target) = static_cast<uint8_t>(std::trunc(value));
        break;
    }
}

FieldHit hitField(std::span<const InputField> fields, int x, int y) {
    for (const InputField& field : fields) {
        if (!(field.rowY1 < y && y < field.rowY2))
            continue;
        for (const ClickArea& area : field.areas)
            if (area.change != Change::none && area.x1 < x && x < area.x2)
                return {&field, &area};
    }
    return {};
}

namespace {

// The value after one click, before the limits. The arithmetic is done in double, so that an
// integer field cannot overflow before its limits apply.
double steppedValue(const Program& program, const ClickArea& area, double value, bool integral) {
    const int sign = program.clickDirection;
    switch (area.change) {
    case Change::step: {
        const double step = sign * program.stepValue;
        return value + (integral ? std::trunc(step) : step);
    }
    case Change::stepTenths:
        return value + std::trunc(sign * program.stepValue * 10);
    case Change::fixed:
        return value + sign * area.amount;
    case Change::day:
        return stepDay(static_cast<int>(value), sign);
    case Change::month:
        return stepMonth(static_cast<int>(value), sign);
    case Change::year:
        return stepYear(static_cast<int>(value), sign, program.today.todayYear);
    case Change::choose:
        return area.amount;
    case Change::none:
    case Change::action:
        break;
    }
    return value;
}

bool hasLimits(Change change) {
    return change == Change::step || change == Change::stepTenths || change == Change::fixed;
}

} // namespace

bool stepField(Program& program, const FieldHit& hit) {
    const InputField& field = *hit.field;
    if (!field.value || hit.area->change == Change::action)
        return false;
    const FieldValue value = field.value(program);
    const double before = value.get();
    double after = steppedValue(program, *hit.area, before, value.integral());
    if (hasLimits(hit.area->change)) {
        const double high = field.upperLimit ? field.upperLimit(program) : field.high;
        if (after < field.low)
            after = field.low;
        if (after > high)
            after = high;
    }
    value.set(after);
    const bool changed = value.get() != before;
    if (field.marksInputsChanged)
        program.inputsChanged = 1;
    if (field.redrawsSelector && changed)
        program.redrawSelector = true;
    return changed;
}

std::string fieldText(Program& program, const InputField& field) {
    const FieldDisplay& display = field.display;
    if (!field.value || display.kind == FieldDisplay::nothing)
        return {};
    const double value = field.value(program).get();
    if (display.kind == FieldDisplay::monthName) {
        const int month = static_cast<int>(value);
        return program.monthNames[static_cast<size_t>(month >= 0 && month <= 12 ? month : 0)];
    }
    return formatNumber(value / display.divisor, display.width, display.decimals) + display.suffix;
}

void showFieldValue(Program& program, const InputField& field) {
    if (field.display.kind == FieldDisplay::nothing)
        return;
    Canvas& canvas = program.canvas;
    canvas.selectFont(FontRole::Standard);
    if (field.inverted) {
        const bool inverted = field.inverted(program);
        canvas.setLineWidth(1);
        canvas.setFill(solidFill);
        canvas.setColour(inverted ? black : white);
        canvas.fillBox(field.frame.x1 + 1, field.frame.y1 + 1, field.frame.x2 - 1, field.frame.y2 - 1);
        canvas.setColour(inverted ? white : black);
        canvas.setTextBackground(inverted ? black : white);
    } else {
        canvas.setColour(black);
        canvas.setTextBackground(white);
    }
    canvas.drawText(field.display.x, field.display.y, fieldText(program, field));
}

void showFieldValues(Program& program, std::span<const InputField> fields) {
    for (const InputField& field : fields)
        showFieldValue(program, field);
}

void drawFieldFrames(Program& program, std::span<const InputField> fields) {
    Canvas& canvas = program.canvas;
    canvas.setLineWidth(1);
    canvas.setColour(black);
    for (const InputField& field : fields)
        canvas.drawBox(field.frame.x1, field.frame.y1, field.frame.x2, field.frame.y2);
}

} // namespace tarvolix
