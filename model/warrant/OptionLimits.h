#pragma once

#include "base/LimitedInput.h"
#include "base/ModelArithmetic.h"
#include "model/warrant/OptionModel.h"

#include <span>

namespace tarvolix {

// The limits of an option record's inputs: the warrant screen's fields hold each input to them
// and the file reader clamps to them. The maturity date's limits are the dates' own
// (base/DateArithmetic.h).
struct OptionLimits {
    static constexpr Limits interestRate{0.1, 99}; // per cent
    static constexpr Limits underlyingPrice{1, 9999};
    static constexpr Limits dividend{0, 31500}; // tenths
    static constexpr Limits warrantPrice{1, 9999999}; // the most its field shows
    static constexpr Limits optionType{OptionType::americanPut, OptionType::europeanPut};
    static constexpr Limits strike{1, 9999999};
    static constexpr Limits ratio{0.01, 99999};
    static constexpr Limits expensePercent = expensePercentLimits;
    static constexpr Limits fixedExpenses = expenseAmountLimits;
    static constexpr Limits minimumExpenses = expenseAmountLimits;
    static constexpr Limits whatIfVolatility{0, 200}; // whole per cent
    static constexpr Limits whatIfInterestRate = interestRate;
    // Cut to the remaining life when clicked, but a later change of the date may leave it longer
    // (the screen then shows it inverted).
    static constexpr Limits whatIfShortening = shorteningLimits;

    // Every limited input of the record: optionInputs.
    static std::span<const LimitedInput<OptionRecord>> inputs();
};

// The words of the option types, as the command line takes them.
inline constexpr ChoiceWord optionTypeWords[] = {
    {"call", OptionType::call},
    {"american-put", OptionType::americanPut},
    {"european-put", OptionType::europeanPut},
};

// Every input of an option record, once: its limits, its display, its clicks and its file line.
inline constexpr LimitedInput<OptionRecord> optionInputs[] = {
    limitedInput<&OptionRecord::interestRate>("interestRate", OptionLimits::interestRate)
        .shown(1, 1).stepped({Change::fixed, 1}, {Change::fixed, 0.1}).onLine(12),
    limitedInput<&OptionRecord::underlyingPrice>("underlyingPrice", OptionLimits::underlyingPrice)
        .shown(1, 1).stepped({Change::step}, {Change::fixed, 0.1}).onLine(13),
    limitedInput<&OptionRecord::dividend>("dividend", OptionLimits::dividend)
        .shown(10, 0).stepped({Change::stepTenths}).onLine(4),
    limitedInput<&OptionRecord::warrantPrice>("warrantPrice", OptionLimits::warrantPrice)
        .shown(1, 1).stepped({Change::step}, {Change::fixed, 0.1}).onLine(14),
    limitedInput<&OptionRecord::optionType>("optionType", OptionLimits::optionType).chosenBy(optionTypeWords).onLine(5),
    limitedInput<&OptionRecord::strike>("strike", OptionLimits::strike)
        .shown(1, 1).stepped({Change::step}, {Change::fixed, 0.1}).onLine(15),
    limitedInput<&OptionRecord::ratio>("ratio", OptionLimits::ratio)
        .shown(1, 2).stepped({Change::step}, {Change::fixed, 0.1}, {Change::fixed, 0.01}).onLine(18),
    limitedInput<&OptionRecord::maturityDay>("maturityDay", maturityDayLimits).stepped({Change::day}).onLine(6),
    limitedInput<&OptionRecord::maturityMonth>("maturityMonth", maturityMonthLimits).stepped({Change::month}).onLine(7),
    maturityYearInput<&OptionRecord::maturityYear>("maturityYear").stepped({Change::year}).onLine(8),
    limitedInput<&OptionRecord::expensePercent>("expensePercent", OptionLimits::expensePercent)
        .shown(1, 1).stepped({Change::fixed, 0.1}).onLine(16),
    limitedInput<&OptionRecord::fixedExpenses>("fixedExpenses", OptionLimits::fixedExpenses)
        .stepped({Change::step}).onLine(9),
    limitedInput<&OptionRecord::minimumExpenses>("minimumExpenses", OptionLimits::minimumExpenses)
        .stepped({Change::step}).onLine(10),
    limitedInput<&OptionRecord::whatIfVolatility>("whatIfVolatility", OptionLimits::whatIfVolatility)
        .stepped({Change::step}),
    limitedInput<&OptionRecord::whatIfInterestRate>("whatIfInterestRate", OptionLimits::whatIfInterestRate)
        .shown(1, 1).stepped({Change::fixed, 1}, {Change::fixed, 0.1}),
    limitedInput<&OptionRecord::whatIfShortening>("whatIfShortening", OptionLimits::whatIfShortening)
        .stepped({Change::step}),
};

} // namespace tarvolix
