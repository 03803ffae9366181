#pragma once

#include "base/DateArithmetic.h"
#include "base/FieldValue.h"
#include "base/Limits.h"
#include "base/StepRule.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tarvolix {

// A word that stands for one value of a choice ("call", "fair-value").
struct ChoiceWord {
    const char* word;
    double value;
};

// One input of a record, the one place its facts are written: its name (as the files, json and,
// in words joined by "-", the command line name it), the record's member as a double, as a typed
// view and as the place it lives at, its limits, how its field and the command line show it, the
// changes of its field's clicks, its line in the security file and the words of a choice. The
// file reader and writer, new and set, the screens' fields, the fuzzer and the monkey read it.
// A maturity year runs from today's year, which the check is given.
template <typename Record> struct LimitedInput {
    const char* name;
    double (*get)(const Record&);
    void (*set)(Record&, double);
    const void* (*address)(const Record&);
    Limits limits{}; // unused for a maturity year
    bool maturityYear = false;
    FieldValue (*value)(Record&) = nullptr;
    // The record's value divided by `unit` (10: kept in tenths; 0.01: a rate kept as a fraction,
    // shown in per cent) is what is shown, to `decimals` places.
    double unit = 1;
    int decimals = 0;
    // The change each click area of its field makes, from left to right.
    std::array<StepRule, 3> steps{};
    int fileLine = 0; // its line in the security file; 0: not kept there
    std::span<const ChoiceWord> choices{};
    // GO may set it beyond its limits (an implied rate): a click or the next GO holds it to them.
    bool computedBeyond = false;

    Limits limitsFor(int todayYear) const { return maturityYear ? maturityYearLimits(todayYear) : limits; }

    constexpr LimitedInput shown(double shownUnit, int shownDecimals) const {
        LimitedInput input = *this;
        input.unit = shownUnit;
        input.decimals = shownDecimals;
        return input;
    }
    constexpr LimitedInput stepped(StepRule first, StepRule second = {}, StepRule third = {}) const {
        LimitedInput input = *this;
        input.steps = {first, second, third};
        return input;
    }
    constexpr LimitedInput onLine(int line) const {
        LimitedInput input = *this;
        input.fileLine = line;
        return input;
    }
    constexpr LimitedInput foundByGo() const {
        LimitedInput input = *this;
        input.computedBeyond = true;
        return input;
    }
    constexpr LimitedInput chosenBy(std::span<const ChoiceWord> words) const {
        LimitedInput input = *this;
        input.choices = words;
        return input;
    }
    // The finest change of a click, in the record's units: a STEP is 1 at the least; 0 for a
    // choice or an input no field steps.
    constexpr double finestStep() const {
        double finest = 0;
        for (const StepRule& rule : steps) {
            double step = 0;
            switch (rule.change) {
            case Change::step:
            case Change::day:
            case Change::month:
            case Change::year:
                step = 1;
                break;
            case Change::stepTenths:
                step = 10;
                break;
            case Change::stepHundredths:
                step = 0.01;
                break;
            case Change::fixed:
                step = rule.amount;
                break;
            default:
                break;
            }
            if (step > 0 && (finest == 0 || step < finest))
                finest = step;
        }
        return finest;
    }
};

// The input of the table named `name`; a name the table lacks stops the compilation where the
// table is read at compile time.
template <typename Record, std::size_t count>
constexpr const LimitedInput<Record>& inputNamed(const LimitedInput<Record> (&table)[count], std::string_view name) {
    for (const LimitedInput<Record>& input : table)
        if (std::string_view(input.name) == name)
            return input;
    throw "no input of that name";
}

template <typename Member> struct MemberOf;
template <typename Value, typename Record> struct MemberOf<Value Record::*> {
    using RecordType = Record;
};
template <auto member> using RecordOf = typename MemberOf<decltype(member)>::RecordType;

// The input `member` of its record (as &OptionRecord::strike), or one element of an array member
// (the combination's option counts).
template <auto member>
constexpr LimitedInput<RecordOf<member>> limitedInput(const char* name, Limits limits) {
    using Record = RecordOf<member>;
    using Value = std::remove_reference_t<decltype(std::declval<Record&>().*member)>;
    return {name,
            [](const Record& r) { return static_cast<double>(r.*member); },
            [](Record& r, double value) { r.*member = static_cast<Value>(value); },
            [](const Record& r) -> const void* { return &(r.*member); },
            limits,
            false,
            [](Record& r) { return FieldValue(r.*member); }};
}

template <auto member, std::size_t index>
constexpr LimitedInput<RecordOf<member>> limitedElement(const char* name, Limits limits) {
    using Record = RecordOf<member>;
    using Value = std::remove_reference_t<decltype((std::declval<Record&>().*member)[index])>;
    return {name,
            [](const Record& r) { return static_cast<double>((r.*member)[index]); },
            [](Record& r, double value) { (r.*member)[index] = static_cast<Value>(value); },
            [](const Record& r) -> const void* { return &(r.*member)[index]; },
            limits,
            false,
            [](Record& r) { return FieldValue((r.*member)[index]); }};
}

// A maturity year, whose limits start at today's year.
template <auto member> constexpr LimitedInput<RecordOf<member>> maturityYearInput(const char* name) {
    LimitedInput<RecordOf<member>> input = limitedInput<member>(name, {});
    input.maturityYear = true;
    return input;
}

} // namespace tarvolix
