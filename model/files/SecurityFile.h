#pragma once

#include "model/bond/BondModel.h"
#include "model/future/FutureModel.h"
#include "model/warrant/OptionModel.h"

#include "base/Limits.h"

#include <span>
#include <string>
#include <vector>

namespace tarvolix {

// The three kinds of security file; the value is the kind code of the file's first line.
enum class SecurityKind { option = 1, future = 2, bond = 3 };

// A value in a message: the shortest text that reads back as the same double, in plain decimals
// ("100000", not "1e+05") unless that runs past 20 characters.
std::string shortestText(double value);

// The kind in English messages with its article: "an option", "a future", "a bond".
const char* kindWithArticle(SecurityKind kind);

// The extension a file of the kind is saved with (".OPT") and the filter it is loaded with ("*.opt").
const char* fileExtension(SecurityKind kind);
const char* loadFilter(SecurityKind kind);
// The file name the save dialog proposes: the name padded to eight characters and the extension,
// "ABC" gives "ABC_____.OPT".
std::string proposedFileName(const std::string& name, SecurityKind kind);

// A security file is plain text, one field per line in a fixed order, each line ended by CR LF,
// numbers in fixed-width patterns. The example call (name "ABC", dividend 1.5, 15 June 1994,
// strike 110, underlying 100, price 5, ratio 1, rate 7 %) begins
//   " 1", "ABC", "ABC_____", "    15", "     2", "    15", "     6", "  1994", ...
// A value wider than its pattern is written in full. The name is written as Windows-1252 bytes.
std::string optionFileText(const OptionRecord& record);
std::string futureFileText(const FutureRecord& record);
std::string bondFileText(const BondRecord& record);

// How reading a file ended.
enum class FileReadResult {
    ok,        // the record holds the file's values
    wrongKind, // the first line holds another kind's code (or no number at all)
    wrongFile, // a line is missing or not a number
};

// Reads a file's bytes into the record. Numeric lines may have any leading blanks and any number
// of decimals; integer fields are truncated toward zero; a line that is no finite decimal number
// ("nan", "inf", "1e400", hexadecimal) is a reading error. Nothing is stored unless the whole file
// reads: then the stored fields are replaced at once and the results stay those of the last
// valuation. Values outside their inputs' limits are clamped to them (OptionLimits and the like),
// except that the maturity year may lie before today's: it is kept within acceptedYearLimits, so
// that an expired security stays expired. The name is decoded and cleaned by cleanedName.
FileReadResult readOptionFile(const std::string& bytes, OptionRecord& into);
FileReadResult readFutureFile(const std::string& bytes, FutureRecord& into);
FileReadResult readBondFile(const std::string& bytes, BondRecord& into);

// A value the reader stored otherwise than the file wrote it: held to its input's limits, an
// integer field truncated, or the name cleaned. `input` is the name of the record's input in its
// limits table (OptionLimits::inputs(), "strike"), or "name".
struct ChangedValue {
    int line = 0;
    std::string input;
    std::string read;   // as the file wrote it, without its blanks
    std::string stored; // as the record holds it
    Limits limits{};    // the input's limits (none for the name)
    bool held = false;  // the value lay outside them; otherwise an integer field cut its decimals
};

// How a read went, line by line: where it stopped and why, and which values it changed.
struct FileReadReport {
    FileReadResult result = FileReadResult::ok;
    int line = 0;         // the line the read stopped at (0 with ok)
    std::string problem;  // what is wrong on it, in English
    std::vector<ChangedValue> changed;
};
FileReadResult readOptionFile(const std::string& bytes, OptionRecord& into, FileReadReport& report);
FileReadResult readFutureFile(const std::string& bytes, FutureRecord& into, FileReadReport& report);
FileReadResult readBondFile(const std::string& bytes, BondRecord& into, FileReadReport& report);

// The inputs a file of the kind holds, with their lines, in the order of the lines; the names
// are those of the kind's limits table.
struct FileInput {
    int line;
    const char* input;
};
std::span<const FileInput> fileInputs(SecurityKind kind);

} // namespace tarvolix
