#pragma once

#include "cli/CommandLine.h"

#include <ostream>

namespace tarvolix {

// `new KIND NAME`: a security file with the start values of a new slot of the kind, the name and
// the inputs given ("--strike 110"), each named after its input in the kind's table (optionInputs
// and the like, with "-" between the words: --interest-rate) and given in the units and on the
// steps of its screen's field, within its limits, as the table has them; "--maturity YYYY-MM-DD" gives the three parts of the
// date at once. Written through the safe save of SAVE, to -o FILE or to the name SAVE proposes;
// an existing file only with --force. The path written goes to `out`.
int runNewCommand(const CommandLine& command, std::ostream& out, std::ostream& err);

// `set FILE FIELD=VALUE...`: the file read as LOAD reads it, the inputs changed as `new` takes
// them, and the file written back (or to -o FILE, which must not exist without --force).
int runSetCommand(const CommandLine& command, std::ostream& out, std::ostream& err);

// Sets inputs of an option record as `new` takes them; or, for an input its field does not take,
// says why on `err` (after "tarvolix: PREFIX--NAME: ") and answers false.
bool setOptionInputs(OptionRecord& record, const std::vector<NamedInput>& inputs, int todayYear,
                     const char* prefix, std::ostream& err);

} // namespace tarvolix
