/*
 * Describes the clickable fields of the bond screen as constant tables: where each field lies, how
 * a click changes its value, within which limits, and how the value is displayed. The screen code
 * gets the tables as spans through the two functions at the end. The functions stored in the rows
 * take the Securities and look up the current bond when called, so the same tables serve whichever
 * bond is current.
 */
#include "bond/BondFields.h"

#include "model/Securities.h"
#include "model/bond/BondLimits.h"

namespace tarvolix {

namespace {

const InputField inputFields[] = {
    actionField({210, 92, 330, 112}, FieldAction::name, true),
    actionField({90, 92, 165, 112}, FieldAction::todaysDate, true),
    {.frame = {210, 127, 330, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{210, 275, Change::step}, {275, 330, Change::fixed, 0.1}}},
     .limits = BondLimits::redemption,
     .value = [](Securities& s) { return FieldValue(s.currentBond().redemption); },
     .display = {FieldDisplay::number, 222, 130, 8, 1},
     .marksInputsChanged = true},
    {.frame = {210, 162, 330, 182},
     .rowY1 = 161,
     .rowY2 = 183,
     .areas = {{{210, 275, Change::step}, {275, 285, Change::fixed, 0.1}, {284, 330, Change::fixed, 0.01}}},
     .limits = BondLimits::couponPerYear,
     .value = [](Securities& s) { return FieldValue(s.currentBond().couponPerYear); },
     .display = {FieldDisplay::number, 230, 165, 8, 2},
     .marksInputsChanged = true},
    choiceButton({120, 197, 220, 217}, 1, computeModeOf<&Securities::currentBond>),
    choiceButton({230, 197, 330, 217}, 2, computeModeOf<&Securities::currentBond>),
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::stepHundredths},
                {275, 285, Change::fixed, 0.001},
                {284, 330, Change::fixed, 0.0001}}},
     .limits = BondLimits::marketRate,
     .value = [](Securities& s) { return FieldValue(s.currentBond().marketRate); },
     .display = {FieldDisplay::number, 230, 235, 6, 2, 0.01, " %", "    "},
     .marksInputsChanged = true,
     .applies = computeModeIs<&Securities::currentBond, 1>},
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::step}, {275, 285, Change::fixed, 0.1}, {284, 330, Change::fixed, 0.01}}},
     .limits = BondLimits::bondPrice,
     .value = [](Securities& s) { return FieldValue(s.currentBond().bondPrice); },
     .display = {FieldDisplay::number, 230, 235, 8, 2, 1, "    "},
     .marksInputsChanged = true,
     .applies = computeModeIs<&Securities::currentBond, 2>},
    dateField({80, 282, 160, 302}, 272, 304, Change::day,
              [](Securities& s) { return FieldValue(s.currentBond().maturityDay); },
              {FieldDisplay::number, 85, 285, 5, 0, 1, "  "}),
    dateField({160, 282, 240, 302}, 272, 304, Change::month,
              [](Securities& s) { return FieldValue(s.currentBond().maturityMonth); },
              {FieldDisplay::monthName, 188, 285, 0, 0, 1, "  "}),
    dateField({240, 282, 320, 302}, 272, 304, Change::year,
              [](Securities& s) { return FieldValue(s.currentBond().maturityYear); },
              {FieldDisplay::number, 255, 285, 5, 0}),
};

const InputField whatIfFields[] = {
    shorteningField<&Securities::currentBond, &BondRecord::shorteningMonths, 12>({510, 277, 580, 297}),
};

} // namespace

// The span refers to a static array, so it stays valid while the program runs, and it takes its
// length from the array: a new row needs no count changed.
std::span<const InputField> bondInputFields() {
    return inputFields;
}
std::span<const InputField> bondWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
