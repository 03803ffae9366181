/*
 * Checks security files without keeping what they hold: the bytes of a file are read into a
 * scratch record, and what the reader reports about them is turned into lines of text.
 * runCheckCommand fetches the bytes, from disk or standard input, and checkSecurityText judges
 * them. One bad file does not end the run, but it settles the exit status.
 */
#include "cli/CheckCommand.h"

#include "cli/ValueCommand.h"
#include "base/PrintableText.h"
#include "model/files/AnySecurityFile.h"
#include "model/report/SecurityReport.h"
#include "storage/SecurityFileOnDisk.h"

#include <cerrno>
#include <iostream>

namespace tarvolix {

namespace {

// The maturity of the record the file was read into, where it leaves no life today.
template <typename Record> std::string expiry(const Record& record, const Today& today) {
    // An empty answer means that the security still has life; checkSecurityText relies on this
    // when it joins its remarks.
    if (!hasNoLifeLeft(record.maturityDay, record.maturityMonth, record.maturityYear, today))
        return {};
    return "expired on " + reportDate(record.maturityDay, record.maturityMonth, record.maturityYear);
}

std::string expiryOf(const SecurityOfFile& security, const Today& today) {
    // The bond case leaves the switch for the last return, so the function returns a value on
    // every path.
    switch (security.kind) {
    case SecurityKind::option:
        return expiry(security.option, today);
    case SecurityKind::future:
        return expiry(security.future, today);
    case SecurityKind::bond:
        break;
    }
    return expiry(security.bond, today);
}


} // namespace

std::string changeLine(const ChangedValue& change) {
    std::string line = "line " + std::to_string(change.line) + ": " + change.input + " ";
    // A name is free text, so it is quoted and its control characters are escaped. It has no
    // limits to quote, hence the early return.
    if (change.input == "name")
        return line + "\"" + withControlsEscaped(change.read) + "\" loads as \"" + change.stored + "\"";
    line += change.read + " loads as " + change.stored;
    return line + (change.held ? " (its limits run " + limitsText(change.limits) + ")" : " (a whole number)");
}

FileCheck checkSecurityText(const std::string& shownPath, const std::string& bytes, const Today& today) {
    SecurityOfFile security;
    FileReadReport report;
    TextCatalogue texts;
    FileCheck check;
    // A true answer means the read stopped. FileCheck starts with unchanged false, so returning at
    // once counts as a failure.
    if (readSecurityText(shownPath, bytes, texts, security, report)) {
        check.lines = shownPath + ": line " + std::to_string(report.line) + ": " + report.problem + "\n";
        return check;
    }
    for (const ChangedValue& change : report.changed)
        check.lines += shownPath + ": " + changeLine(change) + "\n";
    // Only changed values count here. A file that is expired or has a misleading extension but
    // loads unchanged still gets "ok", with the remark after it, and leaves the exit status at 0.
    check.unchanged = report.changed.empty();
    std::string expired = expiryOf(security, today);
    // LOAD of the kind the name promises would call it a file of another kind.
    if (const std::optional<SecurityKind> promised = kindOfExtension(shownPath);
        promised && *promised != security.kind) {
        expired += std::string(expired.empty() ? "" : ", ") + kindWithArticle(security.kind) +
                   " file, although its name ends in " + fileExtension(*promised);
    }
    // With changed values the remarks get a line of their own; without remarks nothing is added,
    // as the change lines have said it all.
    if (check.unchanged)
        check.lines += shownPath + ": ok" + (expired.empty() ? "" : ", " + expired) + "\n";
    else if (!expired.empty())
        check.lines += shownPath + ": " + expired + "\n";
    return check;
}

int runCheckCommand(const CommandLine& command, std::ostream& out, std::ostream& err) {
    const std::optional<Today> today = commandDay(command, err);
    if (!today)
        return exitFailed;
    int status = 0;
    // The outer optional tells whether standard input has been read, the inner one whether it
    // fitted. The stream can be read just once, so a second "-" gets the same bytes again.
    std::optional<std::optional<std::string>> standardInputBytes;
    for (const std::string& path : command.files) {
        const std::string shown = withControlsEscaped(path);
        SecurityFileBytes read;
        if (path == "-") {
            if (!standardInputBytes)
                standardInputBytes = standardInput(std::cin);
            read = *standardInputBytes
                       ? SecurityFileBytes{**standardInputBytes, {}}
                       : SecurityFileBytes{std::nullopt,
                                           "the standard input holds more than a security file can"};
        } else {
            read = readSecurityFileBytes(path);
        }
        if (!read.bytes) {
            err << "tarvolix: " << shown << ": " << read.error << '\n';
            status = exitFailed;
            continue;
        }
        const FileCheck check = checkSecurityText(shown, *read.bytes, *today);
        if (!check.unchanged)
            status = exitFailed;
        // Cleared so that an error number found after the write does not stem from an earlier
        // call, such as opening a file.
        errno = 0;
        out << check.lines;
        if (!flushedOrReported(out, err))
            return exitFailed;
    }
    return status;
}

} // namespace tarvolix
