#include "screens/bond/BondFields.h"

#include "model/bond/BondModel.h"
#include "model/bond/BondLimits.h"
#include "screens/frame/ComputeSelector.h"
#include "screens/frame/DateAndName.h"

namespace tarvolix {

namespace {

const InputField<BondRecord> inputFields[] = {
    actionField<BondRecord>(bondAndFutureDateAndName.name, FieldAction::name, true),
    actionField<BondRecord>(bondAndFutureDateAndName.date, FieldAction::todaysDate, true),
    {.frame = {210, 127, 330, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{210, 275, Change::step}, {275, 330, Change::fixed, 0.1}}},
     .limits = BondLimits::redemption,
     .value = [](BondRecord& r) { return FieldValue(r.redemption); },
     .display = {FieldDisplay::number, 222, 130, 8, 1},
     .marksInputsChanged = true},
    {.frame = {210, 162, 330, 182},
     .rowY1 = 161,
     .rowY2 = 183,
     .areas = {{{210, 275, Change::step}, {275, 285, Change::fixed, 0.1}, {284, 330, Change::fixed, 0.01}}},
     .limits = BondLimits::couponPerYear,
     .value = [](BondRecord& r) { return FieldValue(r.couponPerYear); },
     .display = {FieldDisplay::number, 230, 165, 8, 2},
     .marksInputsChanged = true},
    choiceButton<BondRecord>(fairValueChoice.frame, BondComputeMode::fairValue, computeModeOf<BondRecord>),
    choiceButton<BondRecord>(otherChoice.frame, BondComputeMode::yield, computeModeOf<BondRecord>),
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::stepHundredths},
                {275, 285, Change::fixed, 0.001},
                {284, 330, Change::fixed, 0.0001}}},
     .limits = BondLimits::marketRate,
     .value = [](BondRecord& r) { return FieldValue(r.marketRate); },
     .display = {FieldDisplay::number, 230, 235, 6, 2, 0.01, " %", "    "},
     .marksInputsChanged = true,
     .applies = computeModeIs<BondRecord, BondComputeMode::fairValue>},
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::step}, {275, 285, Change::fixed, 0.1}, {284, 330, Change::fixed, 0.01}}},
     .limits = BondLimits::bondPrice,
     .value = [](BondRecord& r) { return FieldValue(r.bondPrice); },
     .display = {FieldDisplay::number, 230, 235, 8, 2, 1, "    "},
     .marksInputsChanged = true,
     .applies = computeModeIs<BondRecord, BondComputeMode::yield>},
    dateField<BondRecord>({80, 282, 160, 302}, 272, 304, Change::day,
              [](BondRecord& r) { return FieldValue(r.maturityDay); },
              {FieldDisplay::number, 85, 285, 5, 0, 1, "  "}),
    dateField<BondRecord>({160, 282, 240, 302}, 272, 304, Change::month,
              [](BondRecord& r) { return FieldValue(r.maturityMonth); },
              {FieldDisplay::monthName, 188, 285, 0, 0, 1, "  "}),
    dateField<BondRecord>({240, 282, 320, 302}, 272, 304, Change::year,
              [](BondRecord& r) { return FieldValue(r.maturityYear); },
              {FieldDisplay::number, 255, 285, 5, 0}),
};

const InputField<BondRecord> whatIfFields[] = {
    shorteningField<&BondRecord::shorteningMonths, monthsPerYear>({510, 277, 580, 297}),
};

} // namespace

std::span<const InputField<BondRecord>> bondInputFields() {
    return inputFields;
}
std::span<const InputField<BondRecord>> bondWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
