#include "bond/BondFields.h"

#include "panels/ModelArithmetic.h"
#include "panels/Securities.h"

namespace tarvolix {

namespace {

constexpr double noLimit = 1e300;
constexpr double todaysDate = static_cast<double>(FieldAction::todaysDate);
constexpr double nameDialog = static_cast<double>(FieldAction::name);

bool fairValueMode(Securities& s) {
    return s.currentBond().computeMode == 1;
}
bool yieldMode(Securities& s) {
    return s.currentBond().computeMode == 2;
}

FieldValue computeMode(Securities& s) {
    return FieldValue(s.currentBond().computeMode);
}

// The date fields take their clicks from y 273 on, above their frames.
constexpr InputField maturityField(int16_t x1, int16_t x2, Change change, FieldValue (*value)(Securities&),
                                   FieldDisplay display) {
    return dateField({x1, 282, x2, 302}, 272, 304, change, value, display);
}

const InputField inputFields[] = {
    {.frame = {210, 92, 330, 112},
     .rowY1 = 91,
     .rowY2 = 113,
     .areas = {{{210, 330, Change::action, nameDialog}}},
     .marksInputsChanged = true},
    {.frame = {90, 92, 165, 112},
     .rowY1 = 91,
     .rowY2 = 113,
     .areas = {{{90, 165, Change::action, todaysDate}}},
     .marksInputsChanged = true},
    {.frame = {210, 127, 330, 147},
     .rowY1 = 126,
     .rowY2 = 148,
     .areas = {{{210, 275, Change::step}, {275, 330, Change::fixed, 0.1}}},
     .low = 1,
     .high = 250000,
     .value = [](Securities& s) { return FieldValue(s.currentBond().redemption); },
     .display = {FieldDisplay::number, 222, 130, 8, 1},
     .marksInputsChanged = true},
    {.frame = {210, 162, 330, 182},
     .rowY1 = 161,
     .rowY2 = 183,
     .areas = {{{210, 275, Change::step}, {275, 285, Change::fixed, 0.1}, {284, 330, Change::fixed, 0.01}}},
     .low = 0,
     .high = 9999,
     .value = [](Securities& s) { return FieldValue(s.currentBond().couponPerYear); },
     .display = {FieldDisplay::number, 230, 165, 8, 2},
     .marksInputsChanged = true},
    choiceButton({120, 197, 220, 217}, 1, computeMode),
    choiceButton({230, 197, 330, 217}, 2, computeMode),
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::stepHundredths},
                {275, 285, Change::fixed, 0.001},
                {284, 330, Change::fixed, 0.0001}}},
     .low = 0.001,
     .high = 0.3,
     .value = [](Securities& s) { return FieldValue(s.currentBond().marketRate); },
     .display = {FieldDisplay::number, 230, 235, 6, 2, 0.01, " %", "    "},
     .marksInputsChanged = true,
     .applies = fairValueMode},
    {.frame = {210, 232, 330, 252},
     .rowY1 = 231,
     .rowY2 = 253,
     .areas = {{{210, 275, Change::step}, {275, 285, Change::fixed, 0.1}, {284, 330, Change::fixed, 0.01}}},
     .low = 1,
     .high = noLimit,
     .value = [](Securities& s) { return FieldValue(s.currentBond().bondPrice); },
     .display = {FieldDisplay::number, 230, 235, 8, 2, 1, "    "},
     .marksInputsChanged = true,
     .applies = yieldMode},
    maturityField(80, 160, Change::day, [](Securities& s) { return FieldValue(s.currentBond().maturityDay); },
                  {FieldDisplay::number, 85, 285, 5, 0, 1, "  "}),
    maturityField(160, 240, Change::month,
                  [](Securities& s) { return FieldValue(s.currentBond().maturityMonth); },
                  {FieldDisplay::monthName, 188, 285, 0, 0, 1, "  "}),
    maturityField(240, 320, Change::year,
                  [](Securities& s) { return FieldValue(s.currentBond().maturityYear); },
                  {FieldDisplay::number, 255, 285, 5, 0}),
};

// A shortening is cut to the whole months of the remaining life.
double shorteningLimit(Securities& securities) {
    return truncateKeepingWhole(securities.currentBond().remainingLife * 12);
}

// A shortening that a later date made longer than the life is shown inverted.
bool shorteningTooLong(Securities& securities) {
    const BondRecord& bond = securities.currentBond();
    return bond.shorteningMonths / 12.0 > bond.remainingLife;
}

const InputField whatIfFields[] = {
    {.frame = {510, 277, 580, 297},
     .rowY1 = 276,
     .rowY2 = 298,
     .areas = {{{510, 580, Change::step}}},
     .low = 0,
     .high = noLimit,
     .value = [](Securities& s) { return FieldValue(s.currentBond().shorteningMonths); },
     .display = {FieldDisplay::number, 512, 280, 5, 0},
     .upperLimit = shorteningLimit,
     .inverted = shorteningTooLong},
};

} // namespace

std::span<const InputField> bondInputFields() {
    return inputFields;
}
std::span<const InputField> bondWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
