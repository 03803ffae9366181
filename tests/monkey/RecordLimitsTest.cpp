// The limits the fuzzer and the monkey check against are the screens' own: every input of the
// limit tables is a field of its screen with the same range, and every field of a screen that
// holds a value is in the tables.

#include "bond/BondFields.h"
#include "combination/CombinationFields.h"
#include "future/FutureFields.h"
#include "model/Securities.h"
#include "support/RecordLimits.h"
#include "warrant/WarrantFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

constexpr int todayYear = 2027;

struct Range {
    double low;
    double high;
    bool fromTodaysYear;
};

// The range a screen's fields give the value at `address`: a choice among buttons spans the
// choices, a date field its calendar range, any other field its limits.
std::vector<Range> rangesOnScreen(std::span<const std::span<const InputField>> tables, Securities& s,
                                  const void* address) {
    std::vector<Range> ranges;
    std::vector<double> choices;
    for (std::span<const InputField> table : tables)
        for (const InputField& field : table) {
            if (!field.value || !field.value(s).refersTo(address))
                continue;
            switch (field.areas[0].change) {
            case Change::choose:
                choices.push_back(field.areas[0].amount);
                break;
            case Change::day:
                ranges.push_back({1, 31, false});
                break;
            case Change::month:
                ranges.push_back({1, 12, false});
                break;
            case Change::year:
                ranges.push_back({0, lastYear, true});
                break;
            default:
                ranges.push_back({field.low, field.high, false});
            }
        }
    if (!choices.empty())
        ranges.push_back({*std::min_element(choices.begin(), choices.end()),
                          *std::max_element(choices.begin(), choices.end()), false});
    return ranges;
}

// Each entry of the limit table against the screen's fields, and each field of the screen that
// holds a value of the record against the table.
template <typename Record>
void expectSameLimits(std::span<const LimitedField<Record>> limits,
                      std::vector<std::span<const InputField>> tables, Securities& s, const Record& record,
                      const std::set<std::string>& notOnScreen = {}) {
    std::set<const void*> listed;
    for (const LimitedField<Record>& entry : limits) {
        const void* address = entry.address(record);
        listed.insert(address);
        const std::vector<Range> ranges = rangesOnScreen(tables, s, address);
        if (notOnScreen.count(entry.name)) {
            EXPECT_TRUE(ranges.empty()) << entry.name << " is a field after all";
            continue;
        }
        ASSERT_EQ(ranges.size(), 1u) << entry.name << " should be one field of its screen";
        EXPECT_EQ(ranges[0].low, entry.low) << entry.name;
        EXPECT_EQ(ranges[0].high, entry.high) << entry.name;
        EXPECT_EQ(ranges[0].fromTodaysYear, entry.fromTodaysYear) << entry.name;
    }
    for (std::span<const InputField> table : tables)
        for (const InputField& field : table) {
            if (!field.value)
                continue;
            const bool found = std::any_of(listed.begin(), listed.end(), [&](const void* address) {
                return field.value(s).refersTo(address);
            });
            EXPECT_TRUE(found) << "the field framed at " << field.frame.x1 << "," << field.frame.y1
                               << " holds a value the limit table does not list";
        }
}

TEST(RecordLimits, AreTheLimitsOfTheScreensFields) {
    Securities s;
    expectSameLimits(optionLimits(), {warrantInputFields(), warrantWhatIfFields()}, s, s.currentOption());
    expectSameLimits(futureLimits(), {futureInputFields(), futureWhatIfFields()}, s, s.currentFuture());
    expectSameLimits(bondLimits(), {bondInputFields(), bondWhatIfFields()}, s, s.currentBond());
    // The combination's mode is chosen on the side panel, not in a field.
    expectSameLimits(combinationLimits(), {combinationFields()}, s, s.combination, {"combinationMode"});
}

TEST(RecordLimits, ReportEveryInputOutsideItsRangeAndAcceptTheLowerLimits) {
    OptionRecord record = recordAtLowerLimits(optionLimits(), todayYear);
    std::vector<std::string> violations;
    collectLimitViolations(optionLimits(), record, todayYear, "option", violations);
    EXPECT_TRUE(violations.empty()) << violations.front();

    struct Case {
        const char* why;
        void (*spoil)(OptionRecord&);
        const char* reported;
    };
    const Case cases[] = {
        {"above the upper limit", [](OptionRecord& r) { r.underlyingPrice = 10000; },
         "option.underlyingPrice"},
        {"below the lower limit", [](OptionRecord& r) { r.ratio = 0.001; }, "option.ratio"},
        {"NaN", [](OptionRecord& r) { r.strike = std::nan(""); }, "option.strike"},
        {"infinity where there is no upper limit", [](OptionRecord& r) { r.warrantPrice = HUGE_VAL; },
         "option.warrantPrice"},
        {"a year before today's", [](OptionRecord& r) { r.maturityYear = todayYear - 1; },
         "option.maturityYear"},
        {"a year after the last", [](OptionRecord& r) { r.maturityYear = lastYear + 1; },
         "option.maturityYear"},
    };
    for (const Case& c : cases) {
        OptionRecord spoilt = record;
        c.spoil(spoilt);
        violations.clear();
        collectLimitViolations(optionLimits(), spoilt, todayYear, "option", violations);
        ASSERT_EQ(violations.size(), 1u) << c.why;
        EXPECT_EQ(violations[0].rfind(c.reported, 0), 0u) << c.why << ": " << violations[0];
    }
}

} // namespace
} // namespace tarvolix
