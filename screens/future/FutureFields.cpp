/*
 * Describes the editable fields of the future screen in two constant tables, one for the input box
 * and one for the what-if box. Entries join a value looked up by name in futureInputs with its
 * place, click areas and way of display. The compute mode decides which of two entries sharing one
 * place is in force. The screen code gets the tables as spans through the two functions at the
 * end.
 */
#include "screens/future/FutureFields.h"

#include "model/future/FutureModel.h"
#include "model/future/FutureLimits.h"
#include "screens/frame/ComputeSelector.h"
#include "screens/frame/DateAndName.h"

#include <string_view>

namespace tarvolix {

namespace {

// Used in the initialisers of the constexpr tables below, so the search by name runs at compile
// time. It returns a reference, not a copy of the entry.
constexpr const LimitedInput<FutureRecord>& input(std::string_view name) {
    return inputNamed(futureInputs, name);
}

// An expense field: the per cent by 0.1 whatever the STEP, the amounts by the STEP.
constexpr InputField<FutureRecord> expenseField(const char* name, int16_t x1, int16_t x2, FieldDisplay display) {
    // The one click area is as wide as the frame, so x 80 to 160 is a single target for the per
    // cent. The three expense fields share their rows and differ only in value, x and display.
    return fieldOf(input(name), {.frame = {x1, 333, x2, 353},
                                 .rowY1 = 332,
                                 .rowY2 = 352,
                                 .areas = {{{x1, x2}}},
                                 .display = display,
                                 .marksInputsChanged = true});
}

// interestRate and futurePrice lie in the same frame, x 210 to 330 and y 232 to 252, and only
// their applies conditions keep them apart: with fairPrice the rate is the input, with impliedRate
// the price is. Without the conditions both would claim the same click. The price's suffix of four
// blanks is longer than the rate's " % ", so it covers the per cent sign after a change of mode.
constexpr InputField<FutureRecord> inputFields[] = {
    actionField<FutureRecord>(bondAndFutureDateAndName.name, FieldAction::name, true),
    actionField<FutureRecord>(bondAndFutureDateAndName.date, FieldAction::todaysDate, true),
    fieldOf(input("spotPrice"), {.frame = {210, 127, 330, 147},
                                 .rowY1 = 126,
                                 .rowY2 = 148,
                                 .areas = {{{210, 275}, {275, 330}}},
                                 .display = {FieldDisplay::number, 230, 130, 7},
                                 .marksInputsChanged = true}),
    fieldOf(input("premiumDiscountPercent"), {.frame = {210, 162, 330, 182},
                                              .rowY1 = 161,
                                              .rowY2 = 183,
                                              .areas = {{{210, 330}}},
                                              .display = {FieldDisplay::number, 230, 165, 7, " % "},
                                              .marksInputsChanged = true}),
    choiceButton<FutureRecord>(fairValueChoice.frame, FutureComputeMode::fairPrice, input("computeMode").value),
    choiceButton<FutureRecord>(otherChoice.frame, FutureComputeMode::impliedRate, input("computeMode").value),
    fieldOf(input("interestRate"), {.frame = {210, 232, 330, 252},
                                    .rowY1 = 231,
                                    .rowY2 = 253,
                                    .areas = {{{210, 275}, {275, 330}}},
                                    .display = {FieldDisplay::number, 230, 235, 7, " % "},
                                    .marksInputsChanged = true,
                                    // An implied rate beyond the field's limits is shown white on black.
                                    .inverted = interestRateOutsideItsField,
                                    .face = {211, 233, 328, 251},
                                    .applies = computeModeIs<FutureRecord, FutureComputeMode::fairPrice>}),
    fieldOf(input("futurePrice"), {.frame = {210, 232, 330, 252},
                                   .rowY1 = 231,
                                   .rowY2 = 253,
                                   .areas = {{{210, 275}, {275, 330}}},
                                   .display = {FieldDisplay::number, 230, 235, 7, "    "},
                                   .marksInputsChanged = true,
                                   // A fair price computed below 1 is shown white on black.
                                   .inverted = futurePriceOutsideItsField,
                                   .face = {211, 233, 328, 251},
                                   .applies = computeModeIs<FutureRecord, FutureComputeMode::impliedRate>}),
    dateField(input("maturityDay"), {80, 282, 160, 302}, 272, 304, {FieldDisplay::number, 85, 285, 5, "  "}),
    dateField(input("maturityMonth"), {160, 282, 240, 302}, 272, 304, {FieldDisplay::monthName, 188, 285, 0, "  "}),
    dateField(input("maturityYear"), {240, 282, 320, 302}, 272, 304, {FieldDisplay::number, 255, 285, 5, "  "}),
    expenseField("expensePercent", 80, 160, {FieldDisplay::number, 95, 335, 5, "  "}),
    expenseField("expenseFixed", 160, 240, {FieldDisplay::number, 163, 335, 5}),
    expenseField("expenseMinimum", 240, 320, {FieldDisplay::number, 242, 335, 5}),
};

// Unlike the prices and rates of the input box, the expected rate leaves marksInputsChanged unset,
// so its entry does not ask for a change to count as a change of the inputs.
constexpr InputField<FutureRecord> whatIfFields[] = {
    shorteningField<&FutureRecord::shorteningWeeks, weeksPerYear>(input("shorteningWeeks"), {510, 277, 580, 297}),
    // The expected rate: a point left of x 555, a tenth of a point from there on.
    fieldOf(input("whatIfRate"), {.frame = {510, 307, 580, 327},
                                  .rowY1 = 306,
                                  .rowY2 = 328,
                                  .areas = {{{510, 555}, {554, 580}}},
                                  .display = {FieldDisplay::number, 512, 310, 7}}),
};

} // namespace

// The array is constant and has static storage, so the span stays valid for the whole run of the
// program.
std::span<const InputField<FutureRecord>> futureInputFields() {
    return inputFields;
}
std::span<const InputField<FutureRecord>> futureWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
