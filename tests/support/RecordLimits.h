#pragma once

// The limits the screens' input fields hold each input of a record to, field by field, for the
// checks of the file fuzzer and the monkey. Models and the standard library only, so that the
// fuzzer builds without Qt; a screen test compares these tables with the screens' own field
// tables, so the two cannot drift apart.

#include "model/bond/BondModel.h"
#include "model/combination/CombinationModel.h"
#include "model/future/FutureModel.h"
#include "model/warrant/OptionModel.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarvolix {

inline constexpr double unlimited = 1e300; // the screens' upper limit of a field that has none
inline constexpr int lastYear = 2200;      // the last maturity year a year field reaches

// One input of a record and the range its screen field keeps it in. A maturity year runs from
// today's year, which the check is given.
template <typename Record> struct LimitedField {
    const char* name;
    double (*get)(const Record&);
    void (*set)(Record&, double);
    const void* (*address)(const Record&);
    double low;
    double high;
    bool fromTodaysYear = false;

    double lowFor(int todayYear) const { return fromTodaysYear ? todayYear : low; }
};

template <auto member, typename Record>
constexpr LimitedField<Record> limited(const char* name, double low, double high,
                                       bool fromTodaysYear = false) {
    using Value = std::remove_reference_t<decltype(std::declval<Record&>().*member)>;
    return {name,
            [](const Record& r) { return static_cast<double>(r.*member); },
            [](Record& r, double value) { r.*member = static_cast<Value>(value); },
            [](const Record& r) -> const void* { return &(r.*member); },
            low,
            high,
            fromTodaysYear};
}

// The same for one element of an array member (the combination's option counts).
template <auto member, std::size_t index, typename Record>
constexpr LimitedField<Record> limitedElement(const char* name, double low, double high) {
    using Value = std::remove_reference_t<decltype((std::declval<Record&>().*member)[index])>;
    return {name,
            [](const Record& r) { return static_cast<double>((r.*member)[index]); },
            [](Record& r, double value) { (r.*member)[index] = static_cast<Value>(value); },
            [](const Record& r) -> const void* { return &(r.*member)[index]; },
            low,
            high};
}

#define TARVOLIX_LIMITED(Record, member, low, high) limited<&Record::member, Record>(#member, low, high)
#define TARVOLIX_YEAR(Record, member) limited<&Record::member, Record>(#member, 0, lastYear, true)
#define TARVOLIX_ELEMENT(Record, member, index, low, high)                                                   \
    limitedElement<&Record::member, index, Record>(#member "[" #index "]", low, high)

inline std::span<const LimitedField<OptionRecord>> optionLimits() {
    static const LimitedField<OptionRecord> fields[] = {
        TARVOLIX_LIMITED(OptionRecord, interestRate, 0.1, 99),
        TARVOLIX_LIMITED(OptionRecord, underlyingPrice, 1, 9999),
        TARVOLIX_LIMITED(OptionRecord, dividend, 0, 31500),
        TARVOLIX_LIMITED(OptionRecord, warrantPrice, 1, unlimited),
        TARVOLIX_LIMITED(OptionRecord, optionType, OptionType::americanPut, OptionType::europeanPut),
        TARVOLIX_LIMITED(OptionRecord, strike, 1, unlimited),
        TARVOLIX_LIMITED(OptionRecord, ratio, 0.01, 99999),
        TARVOLIX_LIMITED(OptionRecord, maturityDay, 1, 31),
        TARVOLIX_LIMITED(OptionRecord, maturityMonth, 1, 12),
        TARVOLIX_YEAR(OptionRecord, maturityYear),
        TARVOLIX_LIMITED(OptionRecord, expensePercent, 0, 50),
        TARVOLIX_LIMITED(OptionRecord, fixedExpenses, 0, 32000),
        TARVOLIX_LIMITED(OptionRecord, minimumExpenses, 0, 32000),
        TARVOLIX_LIMITED(OptionRecord, whatIfVolatility, 0, 200),
        TARVOLIX_LIMITED(OptionRecord, whatIfInterestRate, 0.1, 99),
        // Cut to the remaining life when clicked, but a later change of the date may leave it
        // longer (the screen then shows it inverted).
        TARVOLIX_LIMITED(OptionRecord, whatIfShortening, 0, unlimited),
    };
    return fields;
}

inline std::span<const LimitedField<FutureRecord>> futureLimits() {
    static const LimitedField<FutureRecord> fields[] = {
        TARVOLIX_LIMITED(FutureRecord, spotPrice, 1, 9999),
        TARVOLIX_LIMITED(FutureRecord, premiumDiscountPercent, 0, 90),
        TARVOLIX_LIMITED(FutureRecord, computeMode, 1, 2),
        TARVOLIX_LIMITED(FutureRecord, interestRate, -0.5, 0.5),
        TARVOLIX_LIMITED(FutureRecord, futurePrice, 1, unlimited),
        TARVOLIX_LIMITED(FutureRecord, maturityDay, 1, 31),
        TARVOLIX_LIMITED(FutureRecord, maturityMonth, 1, 12),
        TARVOLIX_YEAR(FutureRecord, maturityYear),
        TARVOLIX_LIMITED(FutureRecord, expensePercent, 0, 50),
        TARVOLIX_LIMITED(FutureRecord, expenseFixed, 0, 32000),
        TARVOLIX_LIMITED(FutureRecord, expenseMinimum, 0, 32000),
        TARVOLIX_LIMITED(FutureRecord, shorteningWeeks, 0, unlimited),
        TARVOLIX_LIMITED(FutureRecord, whatIfRate, -0.5, 0.5),
    };
    return fields;
}

inline std::span<const LimitedField<BondRecord>> bondLimits() {
    static const LimitedField<BondRecord> fields[] = {
        TARVOLIX_LIMITED(BondRecord, redemption, 1, 250000),
        TARVOLIX_LIMITED(BondRecord, couponPerYear, 0, 9999),
        TARVOLIX_LIMITED(BondRecord, computeMode, 1, 2),
        TARVOLIX_LIMITED(BondRecord, marketRate, 0.001, 0.3),
        TARVOLIX_LIMITED(BondRecord, bondPrice, 1, unlimited),
        TARVOLIX_LIMITED(BondRecord, maturityDay, 1, 31),
        TARVOLIX_LIMITED(BondRecord, maturityMonth, 1, 12),
        TARVOLIX_YEAR(BondRecord, maturityYear),
        TARVOLIX_LIMITED(BondRecord, shorteningMonths, 0, unlimited),
    };
    return fields;
}

// The combination's inputs as its fields hold them; its mode is the side panel's choice.
inline std::span<const LimitedField<CombinationRecord>> combinationLimits() {
    static const LimitedField<CombinationRecord> fields[] = {
        TARVOLIX_LIMITED(CombinationRecord, whatIfVolatilityChange, -50, 50),
        TARVOLIX_LIMITED(CombinationRecord, whatIfRateChange, -30, 30),
        TARVOLIX_LIMITED(CombinationRecord, whatIfWeeks, 0, unlimited),
        TARVOLIX_LIMITED(CombinationRecord, shareExpensePercent, 0, 90),
        TARVOLIX_LIMITED(CombinationRecord, futureMarginPercent, 0, 100),
        TARVOLIX_LIMITED(CombinationRecord, bondExpensePercent, 0, 90),
        TARVOLIX_LIMITED(CombinationRecord, accountInterestPercent, 0, 90),
        TARVOLIX_LIMITED(CombinationRecord, shareCount, 0, 100000),
        TARVOLIX_ELEMENT(CombinationRecord, optionCount, 0, -10000, 10000),
        TARVOLIX_ELEMENT(CombinationRecord, optionCount, 1, -10000, 10000),
        TARVOLIX_ELEMENT(CombinationRecord, optionCount, 2, -10000, 10000),
        TARVOLIX_LIMITED(CombinationRecord, futureCount, -10000, 10000),
        TARVOLIX_LIMITED(CombinationRecord, bondCount, 0, 10000),
        TARVOLIX_LIMITED(CombinationRecord, accountAmount, -10000000, 10000000),
        TARVOLIX_LIMITED(CombinationRecord, combinationMode, 0, 1),
    };
    return fields;
}

#undef TARVOLIX_LIMITED
#undef TARVOLIX_YEAR
#undef TARVOLIX_ELEMENT

inline std::string shortNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// One line for each input of the record outside its field's limits (NaN and infinity
// included), each starting with `what`.
template <typename Record>
void collectLimitViolations(std::span<const LimitedField<Record>> fields, const Record& record, int todayYear,
                            const std::string& what, std::vector<std::string>& out) {
    for (const LimitedField<Record>& field : fields) {
        const double value = field.get(record);
        if (!(value >= field.lowFor(todayYear) && value <= field.high) || !std::isfinite(value))
            out.push_back(what + "." + field.name + " = " + shortNumber(value) + " outside " +
                          shortNumber(field.lowFor(todayYear)) + " ... " + shortNumber(field.high));
    }
}

// Every field set to its lower limit: a record that the checks above accept.
template <typename Record>
Record recordAtLowerLimits(std::span<const LimitedField<Record>> fields, int todayYear) {
    Record record;
    for (const LimitedField<Record>& field : fields)
        field.set(record, field.lowFor(todayYear));
    return record;
}

} // namespace tarvolix
