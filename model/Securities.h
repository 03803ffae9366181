#pragma once

#include "model/bond/BondModel.h"
#include "model/combination/CombinationModel.h"
#include "model/future/FutureModel.h"
#include "base/DateArithmetic.h"
#include "model/warrant/NormalTable.h"
#include "model/warrant/OptionModel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tarvolix {

// The securities of the three analyses, three slots each, the one combination, and what
// their valuations read: the normal table and today's date.
struct Securities {
    std::array<OptionRecord, 3> options;
    OptionRunParameters optionRun;
    OptionRunResult optionRunResult;
    uint8_t currentOptionSlot = 0;
    std::array<FutureRecord, 3> futures;
    FutureRun futureRun;
    uint8_t currentFutureSlot = 0;
    std::array<BondRecord, 3> bonds;
    uint8_t currentBondSlot = 0;
    CombinationRecord combination;

    std::unique_ptr<NormalTable> normalTable = std::make_unique<NormalTable>(); // built at start
    Today today;

    OptionRecord& currentOption() { return options[currentOptionSlot]; }
    FutureRecord& currentFuture() { return futures[currentFutureSlot]; }
    BondRecord& currentBond() { return bonds[currentBondSlot]; }
    // The combination's legs: option slots 0 ... 2, and the future and the bond in these slots.
    static constexpr std::size_t combinationFutureSlot = 0;
    static constexpr std::size_t combinationBondSlot = 0;
    CombinationLegs combinationLegs() {
        FutureRecord& future = futures[combinationFutureSlot];
        BondRecord& bond = bonds[combinationBondSlot];
        return {options, optionRun, future, futureRun, bond, *normalTable, today};
    }
};

// Sets the start values of every security slot, with today's date as the maturity and settlement
// dates: the slots as the program starts them, and the new security of the command line.
void setStartValues(Securities& securities, const Today& today);

} // namespace tarvolix
