#include "screens/warrant/WarrantFields.h"

#include "model/warrant/OptionModel.h"
#include "model/warrant/OptionLimits.h"

namespace tarvolix {

namespace {

FieldValue optionType(OptionRecord& r) {
    return FieldValue(r.optionType);
}

constexpr InputField<OptionRecord> typeField(const OptionTypeButton& button) {
    return choiceButton(button.frame, button.type, optionType);
}

const InputField<OptionRecord> inputFields[] = {
    actionField<OptionRecord>(warrantDateAndName.date, FieldAction::todaysDate, false),
    {.frame = {250, 92, 330, 112},
     .rowY1 = 91,
     .rowY2 = 113,
     .areas = {{{250, 296, Change::fixed, 1}, {296, 330, Change::fixed, 0.1}}},
     .limits = OptionLimits::interestRate,
     .value = [](OptionRecord& r) { return FieldValue(r.interestRate); },
     .display = {FieldDisplay::number, 271, 95, 5, 1, 1, " %"},
     .marksInputsChanged = true},
    {.frame = {90, 127, 165, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{90, 140, Change::step}, {140, 165, Change::fixed, 0.1}}},
     .limits = OptionLimits::underlyingPrice,
     .value = [](OptionRecord& r) { return FieldValue(r.underlyingPrice); },
     .display = {FieldDisplay::number, 97, 130, 7, 1},
     .marksInputsChanged = true},
    {.frame = {250, 127, 330, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{250, 330, Change::stepTenths}}},
     .limits = OptionLimits::dividend,
     .value = [](OptionRecord& r) { return FieldValue(r.dividend); },
     .display = {FieldDisplay::number, 255, 130, 5, 0, 10},
     .marksInputsChanged = true},
    {.frame = {90, 162, 165, 182},
     .rowY1 = 161,
     .rowY2 = 183,
     .areas = {{{90, 140, Change::step}, {140, 165, Change::fixed, 0.1}}},
     .limits = OptionLimits::warrantPrice,
     .value = [](OptionRecord& r) { return FieldValue(r.warrantPrice); },
     .display = {FieldDisplay::number, 97, 165, 7, 1},
     .marksInputsChanged = true},
    actionField<OptionRecord>(warrantDateAndName.name, FieldAction::name, false),
    typeField(optionTypeButtons[0]),
    typeField(optionTypeButtons[1]),
    typeField(optionTypeButtons[2]),
    {.frame = {90, 232, 165, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{90, 140, Change::step}, {140, 165, Change::fixed, 0.1}}},
     .limits = OptionLimits::strike,
     .value = [](OptionRecord& r) { return FieldValue(r.strike); },
     .display = {FieldDisplay::number, 97, 235, 7, 1},
     .marksInputsChanged = true},
    {.frame = {220, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 280, Change::step}, {280, 290, Change::fixed, 0.1}, {289, 330, Change::fixed, 0.01}}},
     .limits = OptionLimits::ratio,
     .value = [](OptionRecord& r) { return FieldValue(r.ratio); },
     .display = {FieldDisplay::number, 237, 235, 8, 2},
     .marksInputsChanged = true},
    dateField<OptionRecord>({80, 283, 160, 303}, 282, 304, Change::day,
              [](OptionRecord& r) { return FieldValue(r.maturityDay); },
              {FieldDisplay::number, 85, 285, 5, 0}),
    dateField<OptionRecord>({160, 283, 240, 303}, 282, 304, Change::month,
              [](OptionRecord& r) { return FieldValue(r.maturityMonth); },
              {FieldDisplay::monthName, 188, 285}),
    dateField<OptionRecord>({240, 283, 320, 303}, 282, 304, Change::year,
              [](OptionRecord& r) { return FieldValue(r.maturityYear); },
              {FieldDisplay::number, 255, 285, 5, 0}),
    {.frame = {80, 333, 160, 353},
     .rowY1 = 332,
     .rowY2 = 352,
     .areas = {{{80, 160, Change::fixed, 0.1}}},
     .limits = OptionLimits::expensePercent,
     .value = [](OptionRecord& r) { return FieldValue(r.expensePercent); },
     .display = {FieldDisplay::number, 95, 335, 5, 1},
     .marksInputsChanged = true},
    {.frame = {160, 333, 240, 353},
     .rowY1 = 332,
     .rowY2 = 352,
     .areas = {{{160, 240, Change::step}}},
     .limits = OptionLimits::fixedExpenses,
     .value = [](OptionRecord& r) { return FieldValue(r.fixedExpenses); },
     .display = {FieldDisplay::number, 163, 335, 5, 0},
     .marksInputsChanged = true},
    {.frame = {240, 333, 320, 353},
     .rowY1 = 332,
     .rowY2 = 352,
     .areas = {{{240, 320, Change::step}}},
     .limits = OptionLimits::minimumExpenses,
     .value = [](OptionRecord& r) { return FieldValue(r.minimumExpenses); },
     .display = {FieldDisplay::number, 242, 335, 5, 0},
     .marksInputsChanged = true},
};

const InputField<OptionRecord> whatIfFields[] = {
    {.frame = {520, 277, 590, 297},
     .rowY1 = 276,
     .rowY2 = 298,
     .areas = {{{520, 590, Change::step}}},
     .limits = OptionLimits::whatIfVolatility,
     .value = [](OptionRecord& r) { return FieldValue(r.whatIfVolatility); },
     .display = {FieldDisplay::number, 522, 280, 5, 0}},
    {.frame = {520, 307, 590, 327},
     .rowY1 = 306,
     .rowY2 = 328,
     .areas = {{{520, 565, Change::fixed, 1}, {564, 590, Change::fixed, 0.1}}},
     .limits = OptionLimits::whatIfInterestRate,
     .value = [](OptionRecord& r) { return FieldValue(r.whatIfInterestRate); },
     .display = {FieldDisplay::number, 538, 310, 5, 1}},
    shorteningField<&OptionRecord::whatIfShortening, weeksPerYear>({520, 337, 590, 357}),
};

} // namespace

std::span<const InputField<OptionRecord>> warrantInputFields() {
    return inputFields;
}
std::span<const InputField<OptionRecord>> warrantWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
