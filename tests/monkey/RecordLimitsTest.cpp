// The limits the fuzzer and the monkey check against are the model's tables of limited inputs,
// and the screens' fields hold the record to them: every field of a screen that holds a value is
// an input of its table, and a click from either end of an input's limits leaves it inside them,
// at the end it started from unless a day or a month wraps round.

#include "screens/bond/BondFields.h"
#include "screens/combination/CombinationFields.h"
#include "screens/future/FutureFields.h"
#include "model/Securities.h"
#include "model/bond/BondLimits.h"
#include "model/combination/CombinationLimits.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"
#include "screens/frame/AnalysisState.h"
#include "support/LimitChecks.h"
#include "screens/warrant/WarrantFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

constexpr int todayYear = 2027;

bool wraps(Change change) {
    return change == Change::day || change == Change::month;
}

// The fields of the screens that hold the value at `address`.
template <typename Record>
std::vector<const InputField<Record>*> fieldsOf(const std::vector<std::span<const InputField<Record>>>& tables,
                                                Record& record, const void* address) {
    std::vector<const InputField<Record>*> fields;
    for (std::span<const InputField<Record>> table : tables)
        for (const InputField<Record>& field : table)
            if (field.value && field.value(record).refersTo(address))
                fields.push_back(&field);
    return fields;
}

// Each input of the table against the fields that hold it: one field, or a row of choice buttons
// whose choices run from the lower limit to the upper one; a click of each area from each end of
// the input's limits leaves the value inside them. Then each field of the screens that holds a
// value against the table.
template <typename Record>
void expectFieldsHoldTheLimits(std::span<const LimitedInput<Record>> inputs,
                               std::vector<std::span<const InputField<Record>>> tables, Record& record,
                               const std::set<std::string>& notOnScreen = {}) {
    AnalysisState state;
    state.stepValue = 1000; // any step from an end of the limits leaves them
    std::set<const void*> listed;
    for (const LimitedInput<Record>& input : inputs) {
        SCOPED_TRACE(input.name);
        listed.insert(input.address(record));
        const std::vector<const InputField<Record>*> fields = fieldsOf(tables, record, input.address(record));
        if (notOnScreen.count(input.name)) {
            EXPECT_TRUE(fields.empty()) << "a field after all";
            continue;
        }
        ASSERT_FALSE(fields.empty()) << "no field of its screen";
        const Limits limits = input.limitsFor(todayYear);
        std::vector<double> choices;
        for (const InputField<Record>* field : fields) {
            for (const ClickArea& area : field->areas) {
                if (area.change == Change::none)
                    continue;
                if (area.change == Change::choose) {
                    choices.push_back(area.amount);
                    stepField(state, record, FieldHit<Record>{field, &area}, +1, todayYear);
                    EXPECT_GE(input.get(record), limits.low);
                    EXPECT_LE(input.get(record), limits.high);
                    continue;
                }
                SCOPED_TRACE("area " + std::to_string(area.x1) + " ... " + std::to_string(area.x2));
                input.set(record, limits.low);
                stepField(state, record, FieldHit<Record>{field, &area}, -1, todayYear);
                if (wraps(area.change))
                    EXPECT_EQ(input.get(record), limits.high) << "from the lower limit down";
                else
                    EXPECT_EQ(input.get(record), limits.low) << "from the lower limit down";
                // The upper limit of a shortening is the record's own.
                if (limits.high == noUpperLimit || field->upperLimit)
                    continue;
                input.set(record, limits.high);
                stepField(state, record, FieldHit<Record>{field, &area}, +1, todayYear);
                if (wraps(area.change))
                    EXPECT_EQ(input.get(record), limits.low) << "from the upper limit up";
                else
                    EXPECT_EQ(input.get(record), limits.high) << "from the upper limit up";
            }
        }
        if (!choices.empty()) {
            EXPECT_EQ(fields.size(), choices.size()) << "a choice button and another field";
            EXPECT_EQ(*std::min_element(choices.begin(), choices.end()), limits.low);
            EXPECT_EQ(*std::max_element(choices.begin(), choices.end()), limits.high);
        } else {
            EXPECT_EQ(fields.size(), 1u) << "more than one field of its screen";
        }
    }
    for (std::span<const InputField<Record>> table : tables)
        for (const InputField<Record>& field : table) {
            if (!field.value)
                continue;
            const bool found = std::any_of(listed.begin(), listed.end(), [&](const void* address) {
                return field.value(record).refersTo(address);
            });
            EXPECT_TRUE(found) << "the field framed at " << field.frame.x1 << "," << field.frame.y1
                               << " holds a value the limit table does not list";
        }
}

TEST(RecordLimits, AreWhatTheScreensFieldsHoldTheirValuesTo) {
    Securities s;
    s.today = makeToday(1, 6, todayYear);
    expectFieldsHoldTheLimits(OptionLimits::inputs(), {warrantInputFields(), warrantWhatIfFields()},
                              s.currentOption());
    expectFieldsHoldTheLimits(FutureLimits::inputs(), {futureInputFields(), futureWhatIfFields()},
                              s.currentFuture());
    expectFieldsHoldTheLimits(BondLimits::inputs(), {bondInputFields(), bondWhatIfFields()}, s.currentBond());
    // The combination's mode is chosen on the side panel, not in a field.
    expectFieldsHoldTheLimits(CombinationLimits::inputs(), {combinationFields()}, s.combination,
                              {"combinationMode"});
}

TEST(RecordLimits, ReportEveryInputOutsideItsRangeAndAcceptTheLowerLimits) {
    OptionRecord record = recordAtLowerLimits(OptionLimits::inputs(), todayYear);
    std::vector<std::string> violations;
    collectLimitViolations(OptionLimits::inputs(), record, todayYear, "option", violations);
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
        {"a year after the last", [](OptionRecord& r) { r.maturityYear = lastMaturityYear + 1; },
         "option.maturityYear"},
    };
    for (const Case& c : cases) {
        OptionRecord spoilt = record;
        c.spoil(spoilt);
        violations.clear();
        collectLimitViolations(OptionLimits::inputs(), spoilt, todayYear, "option", violations);
        ASSERT_EQ(violations.size(), 1u) << c.why;
        EXPECT_EQ(violations[0].rfind(c.reported, 0), 0u) << c.why << ": " << violations[0];
    }
}

} // namespace
} // namespace tarvolix
