// Any bytes as a security file of each kind: the reader must not crash or hang; whatever it
// accepts must leave every input of the record inside its limits, with a name the name dialog
// could have made, and must come back the same from the file the program writes of it; whatever it
// refuses must leave the record as it was.

#include "fuzz/FuzzCheck.h"
#include "model/bond/BondLimits.h"
#include "model/files/SecurityFile.h"
#include "model/files/SecurityName.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"
#include "support/LimitChecks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

// The readers keep a maturity year from the first year a date may have on (an expired security
// stays expired): the limits a screen's maturity has on a day of that year.
constexpr int todayYear = firstAcceptedYear;

template <typename Record> struct FileKind {
    const char* name;
    std::span<const LimitedInput<Record>> limits;
    FileReadResult (*read)(const std::string&, Record&);
    std::string (*write)(const Record&);
};

// The differences of the two records' inputs and names; a number may differ by `tolerance`, the
// rounding of the file's fixed decimals (four), relative to its size too.
template <typename Record>
void collectDifferences(const FileKind<Record>& kind, const Record& a, const Record& b, double tolerance,
                        const std::string& what, std::vector<std::string>& out) {
    for (const LimitedInput<Record>& input : kind.limits) {
        const double x = input.get(a);
        const double y = input.get(b);
        if (!(std::fabs(x - y) <= tolerance * (1 + 1e-9) + std::fabs(x) * 0x1p-50))
            out.push_back(what + ": " + kind.name + "." + input.name + " " + shortNumber(x) + " became " +
                          shortNumber(y));
    }
    if (a.name != b.name)
        out.push_back(what + ": " + kind.name + ".name \"" + a.name + "\" became \"" + b.name + "\"");
}

template <typename Record> void check(const FileKind<Record>& kind, const std::string& bytes) {
    std::vector<std::string> findings;
    // A record the file cannot give as it is: every input at its lower limit and a name.
    Record before = recordAtLowerLimits(kind.limits, todayYear);
    before.name = "KEPT";
    Record record = before;
    if (kind.read(bytes, record) != FileReadResult::ok) {
        collectDifferences(kind, before, record, 0, "a refused file changed the record", findings);
        if (kind.write(record) != kind.write(before))
            findings.push_back(std::string("a refused file changed the ") + kind.name + " record's file");
        return stopOnFindings(findings);
    }
    collectLimitViolations(kind.limits, record, todayYear, kind.name, findings);
    if (nameLength(record.name) > maxNameLength)
        findings.push_back(std::string(kind.name) + ".name \"" + record.name + "\" longer than " +
                           std::to_string(maxNameLength));

    // Read, written and read again: the same record, but for the file's four decimals, and the
    // same file when written once more.
    const std::string written = kind.write(record);
    Record again = before;
    if (kind.read(written, again) != FileReadResult::ok)
        findings.push_back(std::string("the ") + kind.name + " file the program wrote was refused");
    else if (kind.write(again) != written)
        findings.push_back(std::string("the ") + kind.name + " file changed when written a second time");
    collectDifferences(kind, record, again, 0.00005, "read, written and read again", findings);
    stopOnFindings(findings);
}

} // namespace
} // namespace tarvolix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvolix;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    check(FileKind<OptionRecord>{"option", OptionLimits::inputs(), readOptionFile, optionFileText}, bytes);
    check(FileKind<FutureRecord>{"future", FutureLimits::inputs(), readFutureFile, futureFileText}, bytes);
    check(FileKind<BondRecord>{"bond", BondLimits::inputs(), readBondFile, bondFileText}, bytes);
    return 0;
}
