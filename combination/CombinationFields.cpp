/*
 * Describes the combination screen's input fields as one constant table. Each entry joins the
 * place of a box and its click areas with the limits, the function that reaches the value in the
 * combination record, and the display format. An optional condition decides whether the field
 * applies, depending on the mode, the validity of a leg or both. Two builder functions supply what
 * the count fields and the percentage fields have in common, while the what-if fields are written
 * out in full.
 */
#include "combination/CombinationFields.h"

#include "model/Securities.h"
#include "model/combination/CombinationLimits.h"

namespace tarvolix {

namespace {

// Mode 1 is Actual. The what-if and account fields use this test directly, the future and bond
// fields through actualLegValid.
bool actual(Securities& s) {
    return s.combination.combinationMode == 1;
}
// The leg is a template argument because a field stores its condition as a plain function pointer,
// which has no room for an index. Each leg thus gets a function of its own. The argument must be a
// valid index into legValid.
template <int leg> bool legValid(Securities& s) {
    return s.combination.legValid[leg] != 0;
}
// For the future and the bond, which need both Actual mode and a valid leg. The option counts use
// legValid alone and therefore apply in Final mode too.
template <int leg> bool actualLegValid(Securities& s) {
    return actual(s) && legValid<leg>(s);
}

// A count of one leg: stepped by the STEP in whole units, shown in the right box of its row.
constexpr InputField countField(Rect box, int16_t rowY1, int16_t rowY2, Limits limits,
                                FieldValue (*value)(Securities&), int16_t textY,
                                bool (*applies)(Securities&)) {
    // The click area is the same for every count, x 262 to 327, one pixel beyond the box on both
    // sides. Only the vertical place, the limits, the value and the condition differ between rows.
    return {.frame = box,
            .rowY1 = rowY1,
            .rowY2 = rowY2,
            .areas = {{{262, 327, Change::step}}},
            .limits = limits,
            .value = value,
            .display = {FieldDisplay::number, 265, textY, 7, 0},
            .applies = applies};
}

// A percentage of one leg in the left box of its row.
constexpr InputField percentField(Rect box, int16_t rowY1, int16_t rowY2, std::array<ClickArea, 3> areas,
                                  Limits limits, FieldValue (*value)(Securities&), FieldDisplay display,
                                  bool (*applies)(Securities&)) {
    // The click areas come from the caller because the percentages step differently: by tenths, by
    // the STEP, or by an amount that depends on the half of the box clicked.
    return {.frame = box,
            .rowY1 = rowY1,
            .rowY2 = rowY2,
            .areas = areas,
            .limits = limits,
            .value = value,
            .display = display,
            .applies = applies};
}

// One area over the whole left box, with a fixed change of 0.1. The other two array elements stay
// value-initialized.
constexpr std::array<ClickArea, 3> tenthsArea = {{{199, 258, Change::fixed, 0.1}}};

// This bound lies in the record, so it can change while the screen runs. It is therefore given as
// a function beside the constant limits.
double maxWhatIfWeeks(Securities& s) {
    return s.combination.maxWhatIfWeeks;
}

// The what-if fields must stay the first three. A split box changes whole units on its left and
// tenths on its right: in the what-if rate, x 540 means 1 and x 580 means 0.1. The two ranges
// overlap by a pixel, which leaves no gap between them. Where a row has a percentage and a count,
// both entries carry the same vertical range and condition, so change them together. The option
// boxes repeat every 65 pixels, at y 53, 118 and 183. Only the two share fields pass no condition.
const InputField fields[] = {
    // The what-if box.
    {.frame = {520, 278, 590, 297},
     .rowY1 = 277,
     .rowY2 = 298,
     .areas = {{{520, 590, Change::step}}},
     .limits = CombinationLimits::whatIfVolatilityChange,
     .value = [](Securities& s) { return FieldValue(s.combination.whatIfVolatilityChange); },
     .display = {FieldDisplay::number, 522, 280, 5, 0},
     .applies = actual},
    {.frame = {520, 308, 590, 327},
     .rowY1 = 307,
     .rowY2 = 328,
     .areas = {{{520, 565, Change::fixed, 1}, {564, 590, Change::fixed, 0.1}}},
     .limits = CombinationLimits::whatIfRateChange,
     .value = [](Securities& s) { return FieldValue(s.combination.whatIfRateChange); },
     .display = {FieldDisplay::number, 538, 310, 5, 1},
     .applies = actual},
    {.frame = {520, 338, 590, 357},
     .rowY1 = 337,
     .rowY2 = 358,
     .areas = {{{520, 590, Change::step}}},
     .limits = CombinationLimits::whatIfWeeks,
     .value = [](Securities& s) { return FieldValue(s.combination.whatIfWeeks); },
     .display = {FieldDisplay::number, 522, 340, 5, 0},
     .upperLimit = maxWhatIfWeeks,
     .applies = actual},
    // The percentages.
    percentField(
        {200, 6, 257, 33}, 5, 34, tenthsArea, CombinationLimits::shareExpensePercent,
        [](Securities& s) { return FieldValue(s.combination.shareExpensePercent); },
        {FieldDisplay::number, 202, 17, 5, 1}, nullptr),
    percentField(
        {200, 232, 257, 259}, 231, 260, {{{199, 258, Change::step}}}, CombinationLimits::futureMarginPercent,
        [](Securities& s) { return FieldValue(s.combination.futureMarginPercent); },
        {FieldDisplay::number, 202, 243, 3, 0}, actualLegValid<futureLeg>),
    percentField(
        {200, 281, 257, 308}, 280, 309, tenthsArea, CombinationLimits::bondExpensePercent,
        [](Securities& s) { return FieldValue(s.combination.bondExpensePercent); },
        {FieldDisplay::number, 202, 292, 5, 1}, actualLegValid<bondLeg>),
    percentField(
        {200, 314, 257, 341}, 313, 341, {{{199, 229, Change::fixed, 1}, {228, 258, Change::fixed, 0.1}}},
        CombinationLimits::accountInterestPercent,
        [](Securities& s) { return FieldValue(s.combination.accountInterestPercent); },
        {FieldDisplay::number, 202, 325, 5, 1}, actual),
    // The counts and the account.
    countField(
        {263, 6, 326, 33}, 5, 34, CombinationLimits::shareCount,
        [](Securities& s) { return FieldValue(s.combination.shareCount); }, 7, nullptr),
    countField(
        {263, 53, 326, 80}, 52, 81, CombinationLimits::optionCount,
        [](Securities& s) { return FieldValue(s.combination.optionCount[0]); }, 54, legValid<0>),
    countField(
        {263, 118, 326, 145}, 117, 146, CombinationLimits::optionCount,
        [](Securities& s) { return FieldValue(s.combination.optionCount[1]); }, 119, legValid<1>),
    countField(
        {263, 183, 326, 210}, 182, 211, CombinationLimits::optionCount,
        [](Securities& s) { return FieldValue(s.combination.optionCount[2]); }, 184, legValid<2>),
    countField(
        {263, 232, 326, 259}, 231, 260, CombinationLimits::futureCount,
        [](Securities& s) { return FieldValue(s.combination.futureCount); }, 233, actualLegValid<futureLeg>),
    countField(
        {263, 281, 326, 308}, 280, 309, CombinationLimits::bondCount,
        [](Securities& s) { return FieldValue(s.combination.bondCount); }, 282, actualLegValid<bondLeg>),
    countField(
        {263, 314, 326, 341}, 313, 341, CombinationLimits::accountAmount,
        [](Securities& s) { return FieldValue(s.combination.accountAmount); }, 315, actual),
};

} // namespace

// The span refers to the constant array above, which lasts as long as the program, so callers may
// keep it.
std::span<const InputField> combinationFields() {
    return fields;
}

} // namespace tarvolix
