/*
 * Describes the editable fields of the warrant screen as two constant tables, one for the inputs
 * and one for the what-if box. Entries join a value found by name in optionInputs with its frame,
 * click areas and display, while the option type is set by choice buttons and the date and name by
 * actions. Other code reaches the tables only through the spans returned at the end, whose length
 * follows the number of entries.
 */
#include "screens/warrant/WarrantFields.h"

#include "model/warrant/OptionModel.h"
#include "model/warrant/OptionLimits.h"

namespace tarvolix {

namespace {

// The tables below are constexpr, so the names in them are resolved while compiling and cost no
// search when the screen runs. The result refers to the entry in optionInputs itself.
constexpr const LimitedInput<OptionRecord>& input(std::string_view name) {
    return inputNamed(optionInputs, name);
}

constexpr InputField<OptionRecord> typeField(const OptionTypeButton& button) {
    // Frame and type come from the same OptionTypeButton, so a button cannot be paired with
    // another's type. The buttons all write the one value optionType, so choosing one type
    // replaces the one before.
    return choiceButton(button.frame, button.type, input("optionType").value);
}

// No entry built with fieldOf sets applies, so unlike the future's rate and price no two of them
// may share a place. Neighbours on one line are told apart by x alone: in rows 126 to 148 the
// underlying price has the areas from x 90 to 165 and the dividend those from 250 to 330. The rows
// are not derived from the frame: 127 to 147 goes with 126 to 148, but 333 to 353 with 332 to 352,
// so moving a field means changing both.
constexpr InputField<OptionRecord> inputFields[] = {
    actionField<OptionRecord>(warrantDateAndName.date, FieldAction::todaysDate, false),
    fieldOf(input("interestRate"), {.frame = {250, 92, 330, 112},
                                    .rowY1 = 91,
                                    .rowY2 = 113,
                                    .areas = {{{250, 296}, {296, 330}}},
                                    .display = {FieldDisplay::number, 271, 95, 5, " %"},
                                    .marksInputsChanged = true}),
    fieldOf(input("underlyingPrice"), {.frame = {90, 127, 165, 147},
                                       .rowY1 = 126,
                                       .rowY2 = 148,
                                       .areas = {{{90, 140}, {140, 165}}},
                                       .display = {FieldDisplay::number, 97, 130, 7},
                                       .marksInputsChanged = true}),
    fieldOf(input("dividend"), {.frame = {250, 127, 330, 147},
                                .rowY1 = 126,
                                .rowY2 = 148,
                                .areas = {{{250, 330}}},
                                .display = {FieldDisplay::number, 255, 130, 5},
                                .marksInputsChanged = true}),
    fieldOf(input("warrantPrice"), {.frame = {90, 162, 165, 182},
                                    .rowY1 = 161,
                                    .rowY2 = 183,
                                    .areas = {{{90, 140}, {140, 165}}},
                                    .display = {FieldDisplay::number, 97, 165, 7},
                                    .marksInputsChanged = true}),
    actionField<OptionRecord>(warrantDateAndName.name, FieldAction::name, false),
    typeField(optionTypeButtons[0]),
    typeField(optionTypeButtons[1]),
    typeField(optionTypeButtons[2]),
    fieldOf(input("strike"), {.frame = {90, 232, 165, 252},
                              .rowY1 = 231,
                              .rowY2 = 253,
                              .areas = {{{90, 140}, {140, 165}}},
                              .display = {FieldDisplay::number, 97, 235, 7},
                              .marksInputsChanged = true}),
    fieldOf(input("ratio"), {.frame = {220, 232, 330, 252},
                             .rowY1 = 231,
                             .rowY2 = 253,
                             .areas = {{{210, 280}, {280, 290}, {289, 330}}},
                             .display = {FieldDisplay::number, 237, 235, 8},
                             .marksInputsChanged = true}),
    dateField(input("maturityDay"), {80, 283, 160, 303}, 282, 304, {FieldDisplay::number, 85, 285, 5}),
    dateField(input("maturityMonth"), {160, 283, 240, 303}, 282, 304, {FieldDisplay::monthName, 188, 285}),
    dateField(input("maturityYear"), {240, 283, 320, 303}, 282, 304, {FieldDisplay::number, 255, 285, 5}),
    fieldOf(input("expensePercent"), {.frame = {80, 333, 160, 353},
                                      .rowY1 = 332,
                                      .rowY2 = 352,
                                      .areas = {{{80, 160}}},
                                      .display = {FieldDisplay::number, 95, 335, 5},
                                      .marksInputsChanged = true}),
    fieldOf(input("fixedExpenses"), {.frame = {160, 333, 240, 353},
                                     .rowY1 = 332,
                                     .rowY2 = 352,
                                     .areas = {{{160, 240}}},
                                     .display = {FieldDisplay::number, 163, 335, 5},
                                     .marksInputsChanged = true}),
    fieldOf(input("minimumExpenses"), {.frame = {240, 333, 320, 353},
                                       .rowY1 = 332,
                                       .rowY2 = 352,
                                       .areas = {{{240, 320}}},
                                       .display = {FieldDisplay::number, 242, 335, 5},
                                       .marksInputsChanged = true}),
};

// The volatility and the rate leave marksInputsChanged unset, unlike the fieldOf entries of the
// input table. The frames start 30 apart, at y 277, 307 and 337. shorteningField takes the member
// whatIfShortening as a template argument and the input of the same name as an ordinary one; the
// two must be changed together.
constexpr InputField<OptionRecord> whatIfFields[] = {
    fieldOf(input("whatIfVolatility"), {.frame = {520, 277, 590, 297},
                                        .rowY1 = 276,
                                        .rowY2 = 298,
                                        .areas = {{{520, 590}}},
                                        .display = {FieldDisplay::number, 522, 280, 5}}),
    fieldOf(input("whatIfInterestRate"), {.frame = {520, 307, 590, 327},
                                          .rowY1 = 306,
                                          .rowY2 = 328,
                                          .areas = {{{520, 565}, {564, 590}}},
                                          .display = {FieldDisplay::number, 538, 310, 5}}),
    shorteningField<&OptionRecord::whatIfShortening, weeksPerYear>(input("whatIfShortening"), {520, 337, 590, 357}),
};

} // namespace

// The span only views the table. That is enough because the array is constant and lives until the
// program ends, so a caller may hold on to it.
std::span<const InputField<OptionRecord>> warrantInputFields() {
    return inputFields;
}
std::span<const InputField<OptionRecord>> warrantWhatIfFields() {
    return whatIfFields;
}

} // namespace tarvolix
