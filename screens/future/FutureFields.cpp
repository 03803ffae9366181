#include "screens/future/FutureFields.h"

#include "model/future/FutureModel.h"
#include "model/future/FutureLimits.h"
#include "screens/frame/ComputeSelector.h"
#include "screens/frame/DateAndName.h"

namespace tarvolix {

namespace {

// An expense field: the per cent by 0.1 whatever the STEP, the amounts by the STEP.
constexpr InputField<FutureRecord> expenseField(int16_t x1, int16_t x2, ClickArea area, Limits limits,
                                                FieldValue (*value)(FutureRecord&), FieldDisplay display) {
    return {.frame = {x1, 333, x2, 353},
            .rowY1 = 332,
            .rowY2 = 352,
            .areas = {{area}},
            .limits = limits,
            .value = value,
            .display = display,
            .marksInputsChanged = true};
}

const InputField<FutureRecord> inputFields[] = {
    actionField<FutureRecord>(bondAndFutureDateAndName.name, FieldAction::name, true),
    actionField<FutureRecord>(bondAndFutureDateAndName.date, FieldAction::todaysDate, true),
    {.frame = {210, 127, 330, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{210, 275, Change::step}, {275, 330, Change::fixed, 0.1}}},
     .limits = FutureLimits::spotPrice,
     .value = [](FutureRecord& r) { return FieldValue(r.spotPrice); },
     .display = {FieldDisplay::number, 230, 130, 7, 1},
     .marksInputsChanged = true},
    {.frame = {210, 162, 330, 182},
     .rowY1 = 161,
     .rowY2 = 183,
     .areas = {{{210, 330, Change::step}}},
     .limits = FutureLimits::premiumDiscountPercent,
     .value = [](FutureRecord& r) { return FieldValue(r.premiumDiscountPercent); },
     .display = {FieldDisplay::number, 230, 165, 7, 1, 1, " % "},
     .marksInputsChanged = true},
    choiceButton<FutureRecord>(fairValueChoice.frame, FutureComputeMode::fairPrice, computeModeOf<FutureRecord>),
    choiceButton<FutureRecord>(otherChoice.frame, FutureComputeMode::impliedRate, computeModeOf<FutureRecord>),
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::stepHundredths}, {275, 330, Change::fixed, 0.001}}},
     .limits = FutureLimits::interestRate,
     .value = [](FutureRecord& r) { return FieldValue(r.interestRate); },
     .display = {FieldDisplay::number, 230, 235, 7, 1, 0.01, " % "},
     .marksInputsChanged = true,
     // An implied rate beyond the field is held at its limit and shown white on black.
     .inverted = interestRateHeld,
     .face = {211, 233, 328, 251},
     .applies = computeModeIs<FutureRecord, FutureComputeMode::fairPrice>},
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::step}, {275, 330, Change::fixed, 0.1}}},
     .limits = FutureLimits::futurePrice,
     .value = [](FutureRecord& r) { return FieldValue(r.futurePrice); },
     .display = {FieldDisplay::number, 230, 235, 7, 1, 1, "    "},
     .marksInputsChanged = true,
     .applies = computeModeIs<FutureRecord, FutureComputeMode::impliedRate>},
    dateField<FutureRecord>({80, 282, 160, 302}, 272, 304, Change::day,
                            [](FutureRecord& r) { return FieldValue(r.maturityDay); },
                            {FieldDisplay::number, 85, 285, 5, 0, 1, "  "}),
    dateField<FutureRecord>({160, 282, 240, 302}, 272, 304, Change::month,
                            [](FutureRecord& r) { return FieldValue(r.maturityMonth); },
                            {FieldDisplay::monthName, 188, 285, 0, 0, 1, "  "}),
    dateField<FutureRecord>({240, 282, 320, 302}, 272, 304, Change::year,
                            [](FutureRecord& r) { return FieldValue(r.maturityYear); },
                            {FieldDisplay::number, 255, 285, 5, 0, 1, "  "}),
    expenseField(80, 160, {80, 160, Change::fixed, 0.1}, FutureLimits::expensePercent,
                 [](FutureRecord& r) { return FieldValue(r.expensePercent); },
                 {FieldDisplay::number, 95, 335, 5, 1, 1, "  "}),
    expenseField(160, 240, {160, 240, Change::step}, FutureLimits::expenseFixed,
                 [](FutureRecord& r) { return FieldValue(r.expenseFixed); },
                 {FieldDisplay::number, 163, 335, 5, 0}),
    expenseField(240, 320, {240, 320, Change::step}, FutureLimits::expenseMinimum,
                 [](FutureRecord& r) { return FieldValue(r.expenseMinimum); },
                 {FieldDisplay::number, 242, 335, 5, 0}),
};

const InputField<FutureRecord> whatIfFields[] = {
    shorteningField<&FutureRecord::shorteningWeeks, weeksPerYear>({510, 277, 580, 297}),
    // The expected rate: a point left of x 555, a tenth of a point from there on.
    {.frame = {510, 307, 580, 327},
     .rowY1 = 306,
     .rowY2 = 328,
     .areas = {{{510, 555, Change::fixed, 0.01}, {554, 580, Change::fixed, 0.001}}},
     .limits = FutureLimits::whatIfRate,
     .value = [](FutureRecord& r) { return FieldValue(r.whatIfRate); },
     .display = {FieldDisplay::number, 512, 310, 7, 1, 0.01}},
};

} // namespace

std::span<const InputField<FutureRecord>> futureInputFields() {
    return inputFields;
}
std::span<const InputField<FutureRecord>> futureWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
