#pragma once

#include "base/DateArithmetic.h"
#include "base/Limits.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tarvolix {

// One input of a record with its limits, for the checks that walk a whole record (the file
// fuzzer, the monkey): its name, a view onto its value as a double and the place it lives at.
// A maturity year runs from today's year, which the check is given.
template <typename Record> struct LimitedInput {
    const char* name;
    double (*get)(const Record&);
    void (*set)(Record&, double);
    const void* (*address)(const Record&);
    Limits limits{}; // unused for a maturity year
    bool maturityYear = false;

    Limits limitsFor(int todayYear) const { return maturityYear ? maturityYearLimits(todayYear) : limits; }
};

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
            limits};
}

template <auto member, std::size_t index>
constexpr LimitedInput<RecordOf<member>> limitedElement(const char* name, Limits limits) {
    using Record = RecordOf<member>;
    using Value = std::remove_reference_t<decltype((std::declval<Record&>().*member)[index])>;
    return {name,
            [](const Record& r) { return static_cast<double>((r.*member)[index]); },
            [](Record& r, double value) { (r.*member)[index] = static_cast<Value>(value); },
            [](const Record& r) -> const void* { return &(r.*member)[index]; },
            limits};
}

// A maturity year, whose limits start at today's year.
template <auto member> constexpr LimitedInput<RecordOf<member>> maturityYearInput(const char* name) {
    LimitedInput<RecordOf<member>> input = limitedInput<member>(name, {});
    input.maturityYear = true;
    return input;
}

} // namespace tarvolix
