/*
 * Describes the input boxes and rows of the combination screen as constant tables that the drawing
 * and click code walks. Each field joins an entry of combinationInputs, found by name, with its
 * place on the screen and a test that reads the mode or a leg's validity from the record. The row
 * table points into the field table by position, so the order of the fields ties the two together.
 * The functions at the end hand out views of these tables and decide from a row's count field
 * whether the row is shown.
 */
#include "screens/combination/CombinationFields.h"

#include "model/combination/CombinationModel.h"
#include "model/combination/CombinationLimits.h"

#include <string_view>

namespace tarvolix {

namespace {

// Any mode other than 1 counts as Final.
bool actual(const CombinationRecord& c) {
    return c.combinationMode == 1;
}
// The leg is a template argument because `applies` is a plain function pointer and cannot carry an
// index.
template <int leg> bool legValid(const CombinationRecord& c) {
    return c.legValid[leg] != 0;
}
// The mode is tested too, since the lower rows stay empty in Final whatever the leg's flag says.
template <int leg> bool actualLegValid(const CombinationRecord& c) {
    return actual(c) && legValid<leg>(c);
}

// The table of fields is constexpr, so these lookups by name run during compilation.
constexpr const LimitedInput<CombinationRecord>& input(std::string_view name) {
    return inputNamed(combinationInputs, name);
}

// A count of one leg: stepped by the STEP in whole units, shown in the right box of its row.
constexpr InputField<CombinationRecord> countField(const char* name, Rect box, int16_t rowY1, int16_t rowY2,
                                                   int16_t textY, bool (*applies)(const CombinationRecord&)) {
    // All counts share one column, so callers pass only vertical positions. The click area reaches
    // one pixel past the frame on either side: 262 to 327 around 263 to 326.
    return fieldOf(input(name), {.frame = box,
                                 .rowY1 = rowY1,
                                 .rowY2 = rowY2,
                                 .areas = {{{262, 327}}},
                                 .display = {FieldDisplay::number, 265, textY, 7},
                                 .applies = applies});
}

// A percentage of one leg in the left box of its row.
constexpr InputField<CombinationRecord> percentField(const char* name, Rect box, int16_t rowY1, int16_t rowY2,
                                                     std::array<ClickArea, 3> areas, FieldDisplay display,
                                                     bool (*applies)(const CombinationRecord&)) {
    return fieldOf(input(name), {.frame = box,
                                 .rowY1 = rowY1,
                                 .rowY2 = rowY2,
                                 .areas = areas,
                                 .display = display,
                                 .applies = applies});
}

// One click area over the full width; the other two places of the array keep their defaults.
constexpr std::array<ClickArea, 3> wholeBox = {{{199, 258}}};

// This limit is a function because it is a value of the record, not a fixed number.
double maxWhatIfWeeks(const CombinationRecord& c) {
    return c.maxWhatIfWeeks;
}

// Rows and the what-if span find fields by position: a field inserted or moved here means
// adjusting `percents`, `counts` and the offsets in the rows.
constexpr InputField<CombinationRecord> fields[] = {
    // The what-if box.
    fieldOf(input("whatIfVolatilityChange"), {.frame = {520, 278, 590, 297},
                                              .rowY1 = 277,
                                              .rowY2 = 298,
                                              .areas = {{{520, 590}}},
                                              .display = {FieldDisplay::number, 522, 280, 5},
                                              .applies = actual}),
    fieldOf(input("whatIfRateChange"), {.frame = {520, 308, 590, 327},
                                        .rowY1 = 307,
                                        .rowY2 = 328,
                                        .areas = {{{520, 565}, {564, 590}}},
                                        .display = {FieldDisplay::number, 538, 310, 5},
                                        .applies = actual}),
    fieldOf(input("whatIfWeeks"), {.frame = {520, 338, 590, 357},
                                   .rowY1 = 337,
                                   .rowY2 = 358,
                                   .areas = {{{520, 590}}},
                                   .display = {FieldDisplay::number, 522, 340, 5},
                                   .upperLimit = maxWhatIfWeeks,
                                   .applies = actual}),
    // The percentages.
    percentField("shareExpensePercent", {200, 6, 257, 33}, 5, 34, wholeBox, {FieldDisplay::number, 202, 17, 5},
                 nullptr),
    percentField("futureMarginPercent", {200, 232, 257, 259}, 231, 260, wholeBox,
                 {FieldDisplay::number, 202, 243, 3}, actualLegValid<futureLeg>),
    percentField("bondExpensePercent", {200, 281, 257, 308}, 280, 309, wholeBox, {FieldDisplay::number, 202, 292, 5},
                 actualLegValid<bondLeg>),
    percentField("accountInterestPercent", {200, 314, 257, 341}, 313, 341, {{{199, 229}, {228, 258}}},
                 {FieldDisplay::number, 202, 325, 5}, actual),
    // The counts and the account.
    countField("shareCount", {263, 6, 326, 33}, 5, 34, 7, nullptr),
    countField("optionCount[0]", {263, 53, 326, 80}, 52, 81, 54, legValid<0>),
    countField("optionCount[1]", {263, 118, 326, 145}, 117, 146, 119, legValid<1>),
    countField("optionCount[2]", {263, 183, 326, 210}, 182, 211, 184, legValid<2>),
    countField("futureCount", {263, 232, 326, 259}, 231, 260, 233, actualLegValid<futureLeg>),
    countField("bondCount", {263, 281, 326, 308}, 280, 309, 282, actualLegValid<bondLeg>),
    countField("accountAmount", {263, 314, 326, 341}, 313, 341, 315, actual),
};

// The table above holds the what-if box's fields first, then from `percents` the percentages
// (shares, future, bond, account), then from `counts` the counts (shares, option slots 1 to 3,
// future, bond, account).
constexpr size_t percents = 3;
// Three what-if fields and four percentages come before the counts, so counts + 4 is fields[11],
// the future's count.
constexpr size_t counts = 7;

// The row of option slot `slot`: 65 pixels high, with a count and no percentage.
template <int slot> constexpr LegRow optionRow() {
    // Slots 0, 1 and 2 start at y 34, 99 and 164; the last separator, at 228, stays above the
    // future's row at 230.
    constexpr int16_t y = 34 + 65 * slot;
    // The 1 skips the share count: slot 2 takes fields[10], optionCount[2]. The lambda needs no
    // capture for `slot`, a template argument, so it converts to the function pointer in LegRow.
    return {.kind = LegKind::option,
            .leg = slot,
            .y = y,
            .separatorY = y + 64,
            .count = &fields[counts + 1 + slot],
            .messages = {5, 25, 45},
            .cash = [](const CombinationRecord& c) { return c.optionCash[slot]; }};
}

// The drawing code splits the rows at y 230: the future, bond and account must start there or
// below, the others above. A message offset left out stays noMessage and its text is not written;
// the future's two stand at y 230 and 246.
const LegRow legRows[] = {
    {.kind = LegKind::shares,
     .y = 4,
     .separatorY = 33,
     .percent = &fields[percents],
     .count = &fields[counts],
     .boxCaption = combinationText(CombinationText::expenses),
     .boxCaptionX = 210,
     .cash = [](const CombinationRecord& c) { return c.shareCash; }},
    optionRow<0>(),
    optionRow<1>(),
    optionRow<2>(),
    {.kind = LegKind::future,
     .leg = futureLeg,
     .y = 230,
     .separatorY = 262,
     .percent = &fields[percents + 1],
     .count = &fields[counts + 4],
     .boxCaption = combinationText(CombinationText::margin),
     .boxCaptionX = 206,
     .messages = {.wrongUnderlying = 0, .noRemainingLife = 16},
     .cash = [](const CombinationRecord& c) { return c.futureMarginCash; }},
    {.kind = LegKind::bond,
     .leg = bondLeg,
     .y = 264,
     .separatorY = 311,
     .percent = &fields[percents + 2],
     .count = &fields[counts + 5],
     .boxCaption = combinationText(CombinationText::expenses),
     .boxCaptionX = 210,
     .messages = {.noRemainingLife = 14},
     .cash = [](const CombinationRecord& c) { return c.bondCash; }},
    {.kind = LegKind::account,
     .y = 320,
     .separatorY = 344,
     .percent = &fields[percents + 3],
     .count = &fields[counts + 6],
     .boxCaption = combinationText(CombinationText::interest),
     .boxCaptionX = 208},
};

} // namespace

std::span<const InputField<CombinationRecord>> combinationFields() {
    return fields;
}

// `percents` is also the number of what-if fields, so the span covers indices 0 to 2.
std::span<const InputField<CombinationRecord>> combinationWhatIfFields() {
    return std::span(fields).first(percents);
}

std::span<const LegRow> combinationLegRows() {
    return legRows;
}

// The count decides because option rows have no percentage. It is dereferenced unchecked, so every
// row must set one.
bool legRowShown(const LegRow& row, const CombinationRecord& combination) {
    return applies(*row.count, combination);
}

} // namespace tarvolix
