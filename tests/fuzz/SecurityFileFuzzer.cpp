// Any bytes as a security file of each kind: the reader must not crash or hang, and whatever it
// accepts must leave every input of the record inside its limits, with a name the name dialog
// could have made.

#include "model/bond/BondLimits.h"
#include "model/files/SecurityFile.h"
#include "model/files/SecurityName.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"
#include "support/LimitChecks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

// The readers keep a maturity year from the first year a date may have on (an expired security
// stays expired): the limits a screen's maturity has on a day of that year.
constexpr int todayYear = firstAcceptedYear;

template <typename Record>
void check(std::span<const LimitedInput<Record>> limits,
           FileReadResult (*read)(const std::string&, Record&), const std::string& bytes,
           const char* kind) {
    Record record = recordAtLowerLimits(limits, todayYear);
    read(bytes, record);
    std::vector<std::string> violations;
    collectLimitViolations(limits, record, todayYear, kind, violations);
    if (nameLength(record.name) > maxNameLength)
        violations.push_back(std::string(kind) + ".name \"" + record.name + "\" longer than " +
                             std::to_string(maxNameLength));
    if (violations.empty())
        return;
    for (const std::string& violation : violations)
        std::fprintf(stderr, "%s\n", violation.c_str());
    std::abort();
}

} // namespace
} // namespace tarvolix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvolix;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    check(OptionLimits::inputs(), readOptionFile, bytes, "option");
    check(FutureLimits::inputs(), readFutureFile, bytes, "future");
    check(BondLimits::inputs(), readBondFile, bytes, "bond");
    return 0;
}
