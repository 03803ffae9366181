/*
 * Describes the fields of the future screen as two constant tables: where each is drawn, which
 * areas change it, by how much, within which limits and how it is shown. The value functions look
 * up the current future when they are called, so the same tables serve all three slots. Entry
 * order matters to hit testing, and two entries share one frame and are told apart by the compute
 * mode.
 */
#include "future/FutureFields.h"

#include "model/Securities.h"
#include "model/future/FutureLimits.h"

namespace tarvolix {

namespace {

// An expense field: the per cent by 0.1 whatever the STEP, the amounts by the STEP.
constexpr InputField expenseField(int16_t x1, int16_t x2, ClickArea area, Limits limits,
                                  FieldValue (*value)(Securities&), FieldDisplay display) {
    // The frame and the click area are passed separately, so a caller must give both the same x
    // bounds, as in 80 to 160. Setting marksInputsChanged here covers all three expenses.
    return {.frame = {x1, 333, x2, 353},
            .rowY1 = 332,
            .rowY2 = 352,
            .areas = {{area}},
            .limits = limits,
            .value = value,
            .display = display,
            .marksInputsChanged = true};
}

// The frame at y 232 has two entries: in mode 1 it edits the interest rate, in mode 2 the future
// price, so their applies tests must never hold together. The rate is stored as a fraction and
// shown in units of 0.01: 0.06 reads 6.0 %, and the right area moves it by 0.001, a tenth of a
// point. The price ends in four blanks, which cover the per cent sign the rate leaves in the same
// place. The premium is already stored in per cent, so its unit is 1.
const InputField inputFields[] = {
    actionField({210, 92, 330, 112}, FieldAction::name, true),
    actionField({90, 92, 165, 112}, FieldAction::todaysDate, true),
    {.frame = {210, 127, 330, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{210, 275, Change::step}, {275, 330, Change::fixed, 0.1}}},
     .limits = FutureLimits::spotPrice,
     .value = [](Securities& s) { return FieldValue(s.currentFuture().spotPrice); },
     .display = {FieldDisplay::number, 230, 130, 7, 1},
     .marksInputsChanged = true},
    {.frame = {210, 162, 330, 182},
     .rowY1 = 161,
     .rowY2 = 183,
     .areas = {{{210, 330, Change::step}}},
     .limits = FutureLimits::premiumDiscountPercent,
     .value = [](Securities& s) { return FieldValue(s.currentFuture().premiumDiscountPercent); },
     .display = {FieldDisplay::number, 230, 165, 7, 1, 1, " % "},
     .marksInputsChanged = true},
    choiceButton({120, 197, 220, 217}, 1, computeModeOf<&Securities::currentFuture>),
    choiceButton({230, 197, 330, 217}, 2, computeModeOf<&Securities::currentFuture>),
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::stepHundredths}, {275, 330, Change::fixed, 0.001}}},
     .limits = FutureLimits::interestRate,
     .value = [](Securities& s) { return FieldValue(s.currentFuture().interestRate); },
     .display = {FieldDisplay::number, 230, 235, 7, 1, 0.01, " % "},
     .marksInputsChanged = true,
     .applies = computeModeIs<&Securities::currentFuture, 1>},
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::step}, {275, 330, Change::fixed, 0.1}}},
     .limits = FutureLimits::futurePrice,
     .value = [](Securities& s) { return FieldValue(s.currentFuture().futurePrice); },
     .display = {FieldDisplay::number, 230, 235, 7, 1, 1, "    "},
     .marksInputsChanged = true,
     .applies = computeModeIs<&Securities::currentFuture, 2>},
    dateField({80, 282, 160, 302}, 272, 304, Change::day,
              [](Securities& s) { return FieldValue(s.currentFuture().maturityDay); },
              {FieldDisplay::number, 85, 285, 5, 0, 1, "  "}),
    dateField({160, 282, 240, 302}, 272, 304, Change::month,
              [](Securities& s) { return FieldValue(s.currentFuture().maturityMonth); },
              {FieldDisplay::monthName, 188, 285, 0, 0, 1, "  "}),
    dateField({240, 282, 320, 302}, 272, 304, Change::year,
              [](Securities& s) { return FieldValue(s.currentFuture().maturityYear); },
              {FieldDisplay::number, 255, 285, 5, 0, 1, "  "}),
    expenseField(80, 160, {80, 160, Change::fixed, 0.1}, FutureLimits::expensePercent,
                 [](Securities& s) { return FieldValue(s.currentFuture().expensePercent); },
                 {FieldDisplay::number, 95, 335, 5, 1, 1, "  "}),
    expenseField(160, 240, {160, 240, Change::step}, FutureLimits::expenseFixed,
                 [](Securities& s) { return FieldValue(s.currentFuture().expenseFixed); },
                 {FieldDisplay::number, 163, 335, 5, 0}),
    expenseField(240, 320, {240, 320, Change::step}, FutureLimits::expenseMinimum,
                 [](Securities& s) { return FieldValue(s.currentFuture().expenseMinimum); },
                 {FieldDisplay::number, 242, 335, 5, 0}),
};

// The rate entry edits whatIfRate and leaves interestRate alone. It holds a fraction too: from
// 0.065, shown as 6.5, one step up in the left area leads to 0.075.
const InputField whatIfFields[] = {
    shorteningField<&Securities::currentFuture, &FutureRecord::shorteningWeeks, 52>({510, 277, 580, 297}),
    // The expected rate: a point left of x 555, a tenth of a point from there on.
    {.frame = {510, 307, 580, 327},
     .rowY1 = 306,
     .rowY2 = 328,
     .areas = {{{510, 555, Change::fixed, 0.01}, {554, 580, Change::fixed, 0.001}}},
     .limits = FutureLimits::whatIfRate,
     .value = [](Securities& s) { return FieldValue(s.currentFuture().whatIfRate); },
     .display = {FieldDisplay::number, 512, 310, 7, 1, 0.01}},
};

} // namespace

// The span views an array that lives as long as the program, so callers may keep it.
std::span<const InputField> futureInputFields() {
    return inputFields;
}
std::span<const InputField> futureWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
