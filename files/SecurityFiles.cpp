/*
 * Saves one security to a file the user picks, or reads one back into its record, with an alert
 * when that fails. The typed functions at the end choose the kind and the text writer or reader;
 * saveSecurity and loadSecurity hold the shared steps. A save returns nothing, so the alert is its
 * only sign of failure, while a load returns true only if the record was read.
 */
#include "files/SecurityFiles.h"

#include "files/FileChooser.h"
#include "model/files/SecurityFile.h"
#include "ui/Toolkit.h"

namespace tarvolix {

namespace {

constexpr std::uintmax_t leastFreeSpace = 1024;

// Indices into messages.
constexpr int unnamedMessage = 65;
constexpr int driveFullMessage = 66;
constexpr int wrongFileMessage = 70;
constexpr int notWrittenMessage = 71;

// The kind is the one asked for, not the one found in the file: loading a future from a file of
// another kind shows message 68.
int wrongKindMessage(SecurityKind kind) {
    switch (kind) {
    case SecurityKind::option:
        return 67;
    case SecurityKind::future:
        return 68;
    case SecurityKind::bond:
        break;
    }
    return 69;
}

void showMessage(Shell& shell, int message) {
    alert(shell, AlertIcon::Exclamation, shell.texts.messages[static_cast<std::size_t>(message)], 1,
          "    OK    ");
}

void saveSecurity(Shell& shell, SecurityKind kind, const std::string& name, const std::string& bytes,
                  const FreeSpaceProbe& freeSpace) {
    // An unnamed security is refused before the chooser opens, since the proposed file name is
    // made from the name.
    if (name.empty()) {
        showMessage(shell, unnamedMessage);
        return;
    }
    const std::string path = chooseFileToSave(shell, proposedFileName(name, kind));
    if (path.empty())
        return;
    // A probe that gives no figure does not stop the save; the write then shows whether there is
    // room. With a figure, 1023 is refused and 1024 goes on.
    if (const std::optional<std::uintmax_t> free = freeSpace(path); free && *free < leastFreeSpace) {
        showMessage(shell, driveFullMessage);
        return;
    }
    switch (replaceFile(path, bytes).outcome) {
    case WriteOutcome::written:
        break;
    case WriteOutcome::noSpace:
        showMessage(shell, driveFullMessage);
        break;
    case WriteOutcome::failed:
        showMessage(shell, notWrittenMessage);
        break;
    }
}

// Record is deduced from both the record and the reader, so a reader for another record type does
// not compile.
template <typename Record>
bool loadSecurity(Shell& shell, SecurityKind kind, Record& record, int todayYear,
                  FileReadResult (*read)(const std::string&, Record&, int)) {
    const std::string path = chooseFileToLoad(shell, loadFilter(kind));
    if (path.empty())
        return false;
    const std::optional<std::string> bytes = readWholeFile(path);
    // A file that could not be read counts as wrongFile, so bytes is dereferenced only when it
    // holds a value.
    switch (bytes ? read(*bytes, record, todayYear) : FileReadResult::wrongFile) {
    case FileReadResult::ok:
        return true;
    case FileReadResult::wrongKind:
        showMessage(shell, wrongKindMessage(kind));
        return false;
    case FileReadResult::wrongFile:
        break;
    }
    showMessage(shell, wrongFileMessage);
    return false;
}

} // namespace

void saveOption(Shell& shell, const OptionRecord& record, const FreeSpaceProbe& freeSpace) {
    saveSecurity(shell, SecurityKind::option, record.name, optionFileText(record), freeSpace);
}

void saveFuture(Shell& shell, const FutureRecord& record, const FreeSpaceProbe& freeSpace) {
    saveSecurity(shell, SecurityKind::future, record.name, futureFileText(record), freeSpace);
}

void saveBond(Shell& shell, const BondRecord& record, const FreeSpaceProbe& freeSpace) {
    saveSecurity(shell, SecurityKind::bond, record.name, bondFileText(record), freeSpace);
}

bool loadOption(Shell& shell, OptionRecord& record, int todayYear) {
    return loadSecurity(shell, SecurityKind::option, record, todayYear, readOptionFile);
}

bool loadFuture(Shell& shell, FutureRecord& record, int todayYear) {
    return loadSecurity(shell, SecurityKind::future, record, todayYear, readFutureFile);
}

bool loadBond(Shell& shell, BondRecord& record, int todayYear) {
    return loadSecurity(shell, SecurityKind::bond, record, todayYear, readBondFile);
}

} // namespace tarvolix
