/*
 * Describes the bond screen's fields as two constant tables, one for the inputs and one for the
 * what-if shortening. An entry joins an input looked up by name in bondInputs with its place on
 * the screen: frame, click row, click areas and display. The functions at the end hand out the
 * tables as spans, so code that tests clicks or draws can walk them without knowing the single
 * fields.
 */
#include "screens/bond/BondFields.h"

#include "model/bond/BondModel.h"
#include "model/bond/BondLimits.h"
#include "screens/frame/ComputeSelector.h"
#include "screens/frame/DateAndName.h"

#include <string_view>

namespace tarvolix {

namespace {

// Used in constexpr tables, so the names are looked up while compiling and not at each click.
constexpr const LimitedInput<BondRecord>& input(std::string_view name) {
    return inputNamed(bondInputs, name);
}

// marketRate and bondPrice share one frame and row, and `applies` ties each to a different compute
// mode, so at most one is active. Their texts are equally long when the number fills its width (4
// + 6 + 2 and 8 + 4 characters), so one covers the other when the mode changes; keep the blanks in
// step with the widths. The areas 275 to 285 and 284 to 330 overlap because strict bounds would
// otherwise lose a pixel: the first ends at x 284 and the second starts at 285. The date rows
// begin above their frames, at 272 against 282.
constexpr InputField<BondRecord> inputFields[] = {
    actionField<BondRecord>(bondAndFutureDateAndName.name, FieldAction::name, true),
    actionField<BondRecord>(bondAndFutureDateAndName.date, FieldAction::todaysDate, true),
    fieldOf(input("redemption"), {.frame = {210, 127, 330, 147},
                                  .rowY1 = 126,
                                  .rowY2 = 148,
                                  .areas = {{{210, 275}, {275, 330}}},
                                  .display = {FieldDisplay::number, 222, 130, 8},
                                  .marksInputsChanged = true}),
    fieldOf(input("couponPerYear"), {.frame = {210, 162, 330, 182},
                                     .rowY1 = 161,
                                     .rowY2 = 183,
                                     .areas = {{{210, 275}, {275, 285}, {284, 330}}},
                                     .display = {FieldDisplay::number, 230, 165, 8},
                                     .marksInputsChanged = true}),
    choiceButton<BondRecord>(fairValueChoice.frame, BondComputeMode::fairValue, input("computeMode").value),
    choiceButton<BondRecord>(otherChoice.frame, BondComputeMode::yield, input("computeMode").value),
    fieldOf(input("marketRate"), {.frame = {210, 232, 330, 252},
                                  .rowY1 = 231,
                                  .rowY2 = 253,
                                  .areas = {{{210, 275}, {275, 285}, {284, 330}}},
                                  .display = {FieldDisplay::number, 230, 235, 6, " %", "    "},
                                  .marksInputsChanged = true,
                                  .applies = computeModeIs<BondRecord, BondComputeMode::fairValue>}),
    fieldOf(input("bondPrice"), {.frame = {210, 232, 330, 252},
                                 .rowY1 = 231,
                                 .rowY2 = 253,
                                 .areas = {{{210, 275}, {275, 285}, {284, 330}}},
                                 .display = {FieldDisplay::number, 230, 235, 8, "    "},
                                 .marksInputsChanged = true,
                                 // A fair value computed below 1 is shown white on black.
                                 .inverted = bondPriceOutsideItsField,
                                 .face = {211, 233, 328, 251},
                                 .applies = computeModeIs<BondRecord, BondComputeMode::yield>}),
    dateField(input("maturityDay"), {80, 282, 160, 302}, 272, 304, {FieldDisplay::number, 85, 285, 5, "  "}),
    dateField(input("maturityMonth"), {160, 282, 240, 302}, 272, 304, {FieldDisplay::monthName, 188, 285, 0, "  "}),
    dateField(input("maturityYear"), {240, 282, 320, 302}, 272, 304, {FieldDisplay::number, 255, 285, 5}),
};

// The shortening is counted in months, so monthsPerYear is what relates it to a life in years.
constexpr InputField<BondRecord> whatIfFields[] = {
    shorteningField<&BondRecord::shorteningMonths, monthsPerYear>(input("shorteningMonths"), {510, 277, 580, 297}),
};

} // namespace

// The span points into a table that lasts as long as the program, so callers may keep it.
std::span<const InputField<BondRecord>> bondInputFields() {
    return inputFields;
}
std::span<const InputField<BondRecord>> bondWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
