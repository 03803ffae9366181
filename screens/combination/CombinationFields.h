#pragma once

#include "model/combination/CombinationModel.h"
#include "screens/frame/InputField.h"
#include "texts/TextCatalogue.h"

#include <cstdint>
#include <span>

namespace tarvolix {

struct CombinationRecord;

// The count, percentage and what-if fields of the combination screen, in the order of their hit
// tests. A field of a leg takes clicks only while its leg is valid; the future, bond, account and
// what-if fields only in Actual mode.
std::span<const InputField<CombinationRecord>> combinationFields();
// The fields of the what-if box, the first of them.
std::span<const InputField<CombinationRecord>> combinationWhatIfFields();

// What a leg row shows besides its boxes.
enum class LegKind : uint8_t { shares, option, future, bond, account };

// A row without a leg of legValid: the shares and the account are always valid.
inline constexpr int8_t noLeg = -1;
// A validity test that the row's leg does not have.
inline constexpr int8_t noMessage = -1;

// Where the texts of the failed validity tests stand, below the row's top.
struct LegMessages {
    int8_t wrongUnderlying = noMessage;
    int8_t wrongDividend = noMessage;
    int8_t noRemainingLife = noMessage;
};

// One row of the combination screen's left part. The row shows its data and its boxes while its
// count field applies; its validity texts whenever it is drawn.
struct LegRow {
    LegKind kind;
    int8_t leg = noLeg;     // its place in legValid and legChecks (the option slot for an option)
    int16_t y = 0;          // the row's first line of text
    int16_t separatorY = 0; // the black line under the row
    const InputField<CombinationRecord>* percent = nullptr; // the left box, with a "%" and a tiny caption
    const InputField<CombinationRecord>* count = nullptr;   // the right box
    TextRef boxCaption{};
    int16_t boxCaptionX = 0;
    LegMessages messages{};
    // The cash flow written under the count, if the row has one.
    double (*cash)(const CombinationRecord&) = nullptr;
};

// The rows from top to bottom: the shares, the three option slots, the future, the bond and the
// account.
std::span<const LegRow> combinationLegRows();

// Whether the row shows its data and boxes now.
bool legRowShown(const LegRow& row, const CombinationRecord& combination);

} // namespace tarvolix
