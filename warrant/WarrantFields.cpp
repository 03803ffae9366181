/*
 * Holds the click and display tables for the two input boxes of the warrant screen: the valuation
 * inputs and the what-if assumptions. A typical entry ties a screen rectangle to the amounts a
 * click can change, to limits from OptionLimits, to a lambda that picks one member of an option
 * record, and to the place and format of the figure shown. The lambdas ask Securities for the
 * current option when they are called, so one fixed table serves whichever slot is on screen.
 * Other code reaches the tables as spans through the two functions at the end.
 */
#include "warrant/WarrantFields.h"

#include "model/Securities.h"
#include "model/warrant/OptionLimits.h"

namespace tarvolix {

namespace {

// The three type buttons share this getter because they work on the same member of the record.
// They differ in the OptionType code passed beside it, for example 2 for the call.
FieldValue optionType(Securities& s) {
    return FieldValue(s.currentOption().optionType);
}

const InputField inputFields[] = {
    actionField({90, 92, 165, 112}, FieldAction::todaysDate, false),
    {.frame = {250, 92, 330, 112},
     .rowY1 = 91,
     .rowY2 = 113,
     .areas = {{{250, 296, Change::fixed, 1}, {296, 330, Change::fixed, 0.1}}},
     .limits = OptionLimits::interestRate,
     .value = [](Securities& s) { return FieldValue(s.currentOption().interestRate); },
     .display = {FieldDisplay::number, 271, 95, 5, 1, 1, " %"},
     .marksInputsChanged = true},
    {.frame = {90, 127, 165, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{90, 140, Change::step}, {140, 165, Change::fixed, 0.1}}},
     .limits = OptionLimits::underlyingPrice,
     .value = [](Securities& s) { return FieldValue(s.currentOption().underlyingPrice); },
     .display = {FieldDisplay::number, 97, 130, 7, 1},
     .marksInputsChanged = true},
    {.frame = {250, 127, 330, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{250, 330, Change::stepTenths}}},
     .limits = OptionLimits::dividend,
     .value = [](Securities& s) { return FieldValue(s.currentOption().dividend); },
     .display = {FieldDisplay::number, 255, 130, 5, 0, 10},
     .marksInputsChanged = true},
    {.frame = {90, 162, 165, 182},
     .rowY1 = 161,
     .rowY2 = 183,
     .areas = {{{90, 140, Change::step}, {140, 165, Change::fixed, 0.1}}},
     .limits = OptionLimits::warrantPrice,
     .value = [](Securities& s) { return FieldValue(s.currentOption().warrantPrice); },
     .display = {FieldDisplay::number, 97, 165, 7, 1},
     .marksInputsChanged = true},
    actionField({210, 162, 330, 182}, FieldAction::name, false),
    choiceButton({10, 197, 110, 217}, OptionType::call, optionType),
    choiceButton({120, 197, 220, 217}, OptionType::americanPut, optionType),
    choiceButton({230, 197, 330, 217}, OptionType::europeanPut, optionType),
    {.frame = {90, 232, 165, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{90, 140, Change::step}, {140, 165, Change::fixed, 0.1}}},
     .limits = OptionLimits::strike,
     .value = [](Securities& s) { return FieldValue(s.currentOption().strike); },
     .display = {FieldDisplay::number, 97, 235, 7, 1},
     .marksInputsChanged = true},
    {.frame = {220, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 280, Change::step}, {280, 290, Change::fixed, 0.1}, {289, 330, Change::fixed, 0.01}}},
     .limits = OptionLimits::ratio,
     .value = [](Securities& s) { return FieldValue(s.currentOption().ratio); },
     .display = {FieldDisplay::number, 237, 235, 8, 2},
     .marksInputsChanged = true},
    dateField({80, 283, 160, 303}, 282, 304, Change::day,
              [](Securities& s) { return FieldValue(s.currentOption().maturityDay); },
              {FieldDisplay::number, 85, 285, 5, 0}),
    dateField({160, 283, 240, 303}, 282, 304, Change::month,
              [](Securities& s) { return FieldValue(s.currentOption().maturityMonth); },
              {FieldDisplay::monthName, 188, 285}),
    dateField({240, 283, 320, 303}, 282, 304, Change::year,
              [](Securities& s) { return FieldValue(s.currentOption().maturityYear); },
              {FieldDisplay::number, 255, 285, 5, 0}),
    {.frame = {80, 333, 160, 353},
     .rowY1 = 332,
     .rowY2 = 352,
     .areas = {{{80, 160, Change::fixed, 0.1}}},
     .limits = OptionLimits::expensePercent,
     .value = [](Securities& s) { return FieldValue(s.currentOption().expensePercent); },
     .display = {FieldDisplay::number, 95, 335, 5, 1},
     .marksInputsChanged = true},
    {.frame = {160, 333, 240, 353},
     .rowY1 = 332,
     .rowY2 = 352,
     .areas = {{{160, 240, Change::step}}},
     .limits = OptionLimits::fixedExpenses,
     .value = [](Securities& s) { return FieldValue(s.currentOption().fixedExpenses); },
     .display = {FieldDisplay::number, 163, 335, 5, 0},
     .marksInputsChanged = true},
    {.frame = {240, 333, 320, 353},
     .rowY1 = 332,
     .rowY2 = 352,
     .areas = {{{240, 320, Change::step}}},
     .limits = OptionLimits::minimumExpenses,
     .value = [](Securities& s) { return FieldValue(s.currentOption().minimumExpenses); },
     .display = {FieldDisplay::number, 242, 335, 5, 0},
     .marksInputsChanged = true},
};

// Unlike the entries written out in the table above, these leave marksInputsChanged unset. They
// belong to the whatIf members, which a normal run does not take as inputs, so a change here
// leaves the normal results matching their inputs. The volatility is an integer and is shown
// without decimals, while the rate has one decimal and a separate area for tenths.
const InputField whatIfFields[] = {
    {.frame = {520, 277, 590, 297},
     .rowY1 = 276,
     .rowY2 = 298,
     .areas = {{{520, 590, Change::step}}},
     .limits = OptionLimits::whatIfVolatility,
     .value = [](Securities& s) { return FieldValue(s.currentOption().whatIfVolatility); },
     .display = {FieldDisplay::number, 522, 280, 5, 0}},
    {.frame = {520, 307, 590, 327},
     .rowY1 = 306,
     .rowY2 = 328,
     .areas = {{{520, 565, Change::fixed, 1}, {564, 590, Change::fixed, 0.1}}},
     .limits = OptionLimits::whatIfInterestRate,
     .value = [](Securities& s) { return FieldValue(s.currentOption().whatIfInterestRate); },
     .display = {FieldDisplay::number, 538, 310, 5, 1}},
    shorteningField<&Securities::currentOption, &OptionRecord::whatIfShortening, 52>({520, 337, 590, 357}),
};

} // namespace

// The span views an array that lives as long as the program, so a caller may keep it. Its length
// comes from the array type, so an added entry needs no count to be changed.
std::span<const InputField> warrantInputFields() {
    return inputFields;
}
std::span<const InputField> warrantWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
