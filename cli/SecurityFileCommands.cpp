/*
 * Turns inputs typed on the command line into the fields of one security record and writes that
 * record as a file. runNewCommand starts from the start values of the day and runSetCommand from a
 * file it reads; both then hand their inputs to setSecurityInputs, which picks the record by its
 * kind, and the result to writeSecurity. A refused input travels up as a Refusal and ends the
 * command before anything is written. Inputs are set one after another in the same record, so
 * their order counts, and the maturity is tested against the calendar after the last of them.
 */
#include "cli/SecurityFileCommands.h"

#include "cli/ValueCommand.h"
#include "base/ClockOffset.h"
#include "base/PrintableText.h"
#include "model/bond/BondLimits.h"
#include "model/files/SecurityName.h"
#include "model/Securities.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"
#include "storage/FileStore.h"
#include "storage/SecurityFileOnDisk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>

namespace tarvolix {

namespace {

// A failure: the message and the exit code it ends the command with.
struct Refusal {
    // The refusals built here carry exitUsage, which makes refused add the pointer to --help.
    int status = 0;
    std::string message;
};

// "interest-rate" gives "interestRate"; a name already written so stays as it is.
std::string camelCase(std::string_view name) {
    // A dash goes only when a small letter follows it. Any other dash stays, so a name such as
    // "strike-" keeps it and is then looked up in that form.
    std::string camel;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '-' && i + 1 < name.size() && name[i + 1] >= 'a' && name[i + 1] <= 'z')
            camel += static_cast<char>(name[++i] - 'a' + 'A');
        else
            camel += name[i];
    }
    return camel;
}

// The way back from camelCase: "maturityYear" gives "maturity-year". setInputs runs a name through
// both, so a message shows the same spelling whichever of the two was typed.
std::string kebabCase(std::string_view name) {
    std::string kebab;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            kebab += '-';
            kebab += static_cast<char>(c - 'A' + 'a');
        } else {
            kebab += c;
        }
    }
    return kebab;
}

// A text in quotes for a message.
std::string quote(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

// A value in the record's units from the one the screen shows, which is the record's divided by
// the display's divisor; a divisor below 1 (a rate kept as a fraction) divides by its inverse,
// so that "6" gives 0.06 exactly as a decimal reads.
double recordUnits(double shown, double divisor) {
    // With a divisor of 10, "2.5" gives 25. With 0.01 the inverse is rounded to exactly 100 and 6
    // / 100 is the double nearest to 0.06. The rounding expects a divisor below 1 to have a whole
    // number as its inverse.
    return divisor >= 1 ? shown * divisor : shown / std::round(1 / divisor);
}
// The inverse of recordUnits, for messages: a limit of 0.06 with a divisor of 0.01 is shown as 6.
// The two must change together, or a message would name limits the input is not held to.
double shownUnits(double value, double divisor) {
    return divisor >= 1 ? value / divisor : value * std::round(1 / divisor);
}

// The kind and the input table that belong to one record type. The overloads of tables pick them
// at compile time, so that setInput can be one template for the three records.
template <typename Record> struct KindTables {
    SecurityKind kind;
    std::span<const LimitedInput<Record>> inputs;
};

// The argument only selects the overload; its contents are not read.
KindTables<OptionRecord> tables(const OptionRecord&) {
    return {SecurityKind::option, OptionLimits::inputs()};
}
KindTables<FutureRecord> tables(const FutureRecord&) {
    return {SecurityKind::future, FutureLimits::inputs()};
}
KindTables<BondRecord> tables(const BondRecord&) {
    return {SecurityKind::bond, BondLimits::inputs()};
}

// The names of the kind's inputs as options, for a message.
std::string inputNames(SecurityKind kind) {
    // The name and the maturity as a whole date are put in front by hand, because setInput answers
    // them itself before it searches the table.
    std::string names = "name, maturity";
    for (const FileInput& input : fileInputs(kind))
        names += ", " + kebabCase(input.input);
    return names;
}

// Sets one input of the record as its screen's field would hold it, or refuses it.
template <typename Record>
std::optional<Refusal> setInput(Record& record, const NamedInput& given, int todayYear,
                                const std::string& shownName) {
    // Tests run from the special names to the table: the name, the whole maturity date, a choice,
    // then a number with its limits and steps. The record is changed only by an input that passed,
    // except that a date may leave its earlier parts set.
    const KindTables<Record> t = tables(record);
    const std::string name = camelCase(given.name);
    const auto refuse = [&](std::string why) { return Refusal{exitUsage, shownName + ": " + why}; };
    if (name == "name") {
        // A name that cleaning would alter is refused, not altered, so the file never carries
        // another name than the one typed.
        if (given.value.empty() || cleanedName(given.value) != given.value ||
            nameLength(given.value) > maxNameLength)
            return refuse(quote(withControlsEscaped(given.value)) +
                          " is no name the name dialog gives: up to eight letters, digits and _, "
                          "the first a letter");
        record.name = given.value;
        return std::nullopt;
    }
    if (name == "maturity") {
        const std::string& date = given.value;
        // Only the length and the two dashes are tested here. Whether the parts are numbers within
        // their limits is found when each is set below.
        if (date.size() != 10 || date[4] != '-' || date[7] != '-')
            return refuse(quote(date) + " is no date written YYYY-MM-DD");
        // "2030-06-15" becomes maturityYear "2030", maturityMonth "06" and maturityDay "15", each
        // set by a call of this same function. They are given shownName, so a refusal names the
        // option as typed and not the part.
        for (const auto& [part, text] :
             {std::pair{"maturityYear", date.substr(0, 4)}, std::pair{"maturityMonth", date.substr(5, 2)},
              std::pair{"maturityDay", date.substr(8, 2)}})
            if (auto refusal = setInput(record, {part, text}, todayYear, shownName))
                return refusal;
        return std::nullopt;
    }
    // The inputs a file of the kind holds, as its table names them.
    const auto input = std::find_if(t.inputs.begin(), t.inputs.end(), [&](const LimitedInput<Record>& i) {
        // An input with fileLine 0 is treated like an unknown name, since the file would not hold
        // it.
        return i.fileLine != 0 && name == i.name;
    });
    if (input == t.inputs.end())
        return refuse("a security file of this kind holds no input " + quote(given.name) +
                      "; its inputs are " + inputNames(t.kind));
    // A choice among buttons takes the choice's word or its number.
    if (!input->choices.empty()) {
        // The words are gathered while searching; when no choice matches, the loop has passed them
        // all and the list for the message is complete. Text that is no number has an empty
        // numberValue, which equals no choice.
        std::string words;
        for (const ChoiceWord& choice : input->choices) {
            if (given.value == choice.word || numberValue(given.value) == choice.value) {
                input->set(record, choice.value);
                return std::nullopt;
            }
            words += std::string(words.empty() ? "" : ", ") + choice.word;
        }
        return refuse(quote(given.value) + " is none of " + words);
    }
    const std::optional<double> shown = numberValue(given.value);
    if (!shown)
        return refuse(quote(given.value) + " is not a number");
    const double divisor = input->unit;
    const Limits limits = input->limitsFor(todayYear);
    // Limits and steps are kept in the record's units, so the typed number is converted before
    // both tests and the bounds are converted back for the messages.
    const double value = recordUnits(*shown, divisor);
    if (value < limits.low || value > limits.high)
        return refuse(given.value + " is outside its limits " +
                      limitsText({shownUnits(limits.low, divisor), shownUnits(limits.high, divisor)}));
    // The quotient is compared with the nearest whole number within a tolerance, because decimal
    // steps are not exact in binary. With a step of 0.05, 0.15 gives about 3 and passes, while
    // 0.12 gives 2.4 and is refused. A step of 0 switches the test off.
    const double step = input->finestStep();
    const double steps = value / step;
    if (step > 0 && std::fabs(steps - std::round(steps)) > 1e-6 * std::max(1.0, std::fabs(steps)))
        return refuse(given.value + " is not on its steps of " + shortestText(shownUnits(step, divisor)));
    input->set(record, value);
    return std::nullopt;
}

// Stops at the first refusal, with the inputs before it already set. When a name is given twice,
// the later value stands.
template <typename Record>
std::optional<Refusal> setInputs(Record& record, const std::vector<NamedInput>& inputs, int todayYear,
                                 const char* prefix) {
    for (const NamedInput& input : inputs)
        if (auto refusal = setInput(record, input, todayYear, prefix + kebabCase(camelCase(input.name))))
            return refusal;
    return std::nullopt;
}

// The bond is returned after the switch, so that every path through the function returns a text.
std::string fileText(const SecurityOfFile& security) {
    switch (security.kind) {
    case SecurityKind::option:
        return optionFileText(security.option);
    case SecurityKind::future:
        return futureFileText(security.future);
    case SecurityKind::bond:
        break;
    }
    return bondFileText(security.bond);
}

// The record's maturity, which the command line gives as a date of the calendar (the screens'
// day field runs to 31 in every month; a file keeps what they set).
template <typename Record>
std::optional<Refusal> refusedMaturity(const Record& record, const std::vector<NamedInput>& inputs, const char* prefix) {
    // Matches "maturity" as well as its single parts, such as "maturity-day". Without one of them
    // the date is not tested, so a file that holds day 31 in a short month can still have its
    // other inputs changed.
    const bool given = std::any_of(inputs.begin(), inputs.end(), [](const NamedInput& input) {
        return camelCase(input.name).rfind("maturity", 0) == 0;
    });
    if (!given || isValidDate(record.maturityDay, record.maturityMonth, record.maturityYear))
        return std::nullopt;
    return Refusal{exitUsage, std::string(prefix) + "maturity: " +
                                  reportDate(record.maturityDay, record.maturityMonth, record.maturityYear) +
                                  " is no date of the calendar"};
}

// The calendar test comes after all inputs, because a date may be impossible halfway: from 31
// January, month 2 followed by day 28 ends in a valid date.
template <typename Record>
std::optional<Refusal> setRecordInputs(Record& record, const std::vector<NamedInput>& inputs, int todayYear,
                                       const char* prefix) {
    if (auto refusal = setInputs(record, inputs, todayYear, prefix))
        return refusal;
    return refusedMaturity(record, inputs, prefix);
}

std::optional<Refusal> setSecurityInputs(SecurityOfFile& security, const std::vector<NamedInput>& inputs,
                                         int todayYear, const char* prefix) {
    switch (security.kind) {
    case SecurityKind::option:
        return setRecordInputs(security.option, inputs, todayYear, prefix);
    case SecurityKind::future:
        return setRecordInputs(security.future, inputs, todayYear, prefix);
    case SecurityKind::bond:
        break;
    }
    return setRecordInputs(security.bond, inputs, todayYear, prefix);
}

// Writes the file through SAVE's safe save; an existing target other than the file being changed
// only with --force.
int writeSecurity(const std::string& target, bool replaces, const CommandLine& command,
                  const std::string& bytes, std::ostream& out, std::ostream& err) {
    const std::string shown = withControlsEscaped(target);
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing. The form with an error code keeps a failed look from throwing.
    if (!replaces && !command.force &&
        std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        err << "tarvolix: " << shown << ": exists already; give --force to replace it\n";
        return exitFailed;
    }
    const WriteResult written = replaceFile(target, bytes);
    if (written.outcome != WriteOutcome::written) {
        err << "tarvolix: " << shown << ": write error: " << written.reason << '\n';
        return exitFailed;
    }
    // The path is printed once the file is written. If that output fails the command answers
    // exitFailed, although the file is there.
    out << shown << '\n';
    return flushedOrReported(out, err) ? 0 : exitFailed;
}

int refused(const Refusal& refusal, std::ostream& err) {
    err << "tarvolix: " << refusal.message << '\n';
    if (refusal.status == exitUsage)
        err << "Try 'tarvolix --help' for more information.\n";
    return refusal.status;
}

} // namespace

// Runs the tests of the single fields; the calendar test of refusedMaturity is part of
// setRecordInputs and not of this path. After a false answer the record may hold the inputs that
// came before the refused one.
bool setOptionInputs(OptionRecord& record, const std::vector<NamedInput>& inputs, int todayYear,
                     const char* prefix, std::ostream& err) {
    if (const auto refusal = setInputs(record, inputs, todayYear, prefix)) {
        refused(*refusal, err);
        return false;
    }
    return true;
}

int runNewCommand(const CommandLine& command, std::ostream& out, std::ostream& err) {
    const std::optional<Today> today = commandDay(command, err);
    if (!today)
        return exitFailed;
    // A new slot's start values, as the program starts them on this day.
    auto securities = std::make_unique<Securities>();
    setStartValues(*securities, *today);
    SecurityOfFile security;
    // newKind must be set by now. All three records get start values, but only the one of this
    // kind takes the inputs and is written.
    security.kind = *command.newKind;
    security.option = securities->options[0];
    security.future = securities->futures[0];
    security.bond = securities->bonds[0];
    // The name goes through the same tests as the other inputs, and first, so a bad name is
    // reported before a bad input.
    std::vector<NamedInput> inputs = {{"name", command.newName}};
    inputs.insert(inputs.end(), command.inputs.begin(), command.inputs.end());
    if (const auto refusal = setSecurityInputs(security, inputs, today->todayYear, "new: --"))
        return refused(*refusal, err);
    const std::string name = security.kind == SecurityKind::option   ? security.option.name
                             : security.kind == SecurityKind::future ? security.future.name
                                                                     : security.bond.name;
    const std::string target =
        command.output.empty() ? proposedFileName(name, security.kind) : command.output;
    // replaces is false here even for a proposed file name, so an existing file needs --force
    // either way.
    return writeSecurity(target, false, command, fileText(security), out, err);
}

int runSetCommand(const CommandLine& command, std::ostream& out, std::ostream& err) {
    const std::optional<Today> today = commandDay(command, err);
    if (!today)
        return exitFailed;
    // Expects at least one file in the command.
    const std::string& path = command.files.front();
    SecurityOfFile security;
    TextCatalogue texts;
    loadTexts(texts, command.language);
    if (const std::optional<std::string> error = readSecurityFile(path, texts, security)) {
        err << "tarvolix: " << withControlsEscaped(path) << ": " << *error << '\n';
        return exitFailed;
    }
    if (const auto refusal = setSecurityInputs(security, command.inputs, today->todayYear, "set: "))
        return refused(*refusal, err);
    // Without -o the file read is the one written, which needs no --force. An -o that names that
    // same file counts as another target and does need it.
    const bool inPlace = command.output.empty();
    return writeSecurity(inPlace ? path : command.output, inPlace, command, fileText(security), out, err);
}

} // namespace tarvolix
