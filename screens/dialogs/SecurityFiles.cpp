/*
 * Saves and loads securities through two shared helpers; the public functions supply only the
 * kind, the record and the matching text or read function. The file text is built before the save
 * helper runs, so it exists even if the save is then refused or abandoned. Failures end in a
 * message box, while an empty path from a file dialog ends quietly.
 */
#include "screens/dialogs/SecurityFiles.h"

#include "screens/dialogs/FileChooser.h"
#include "model/files/AnySecurityFile.h"
#include "ui/Toolkit.h"

namespace tarvolix {

namespace {

constexpr std::uintmax_t leastFreeSpace = 1024;

void showMessage(Shell& shell, std::size_t message) {
    alert(shell, AlertIcon::Exclamation, shell.texts.messages[message], 1, "    OK    ");
}

void saveSecurity(Shell& shell, SecurityKind kind, const std::string& name, const std::string& bytes,
                  const FreeSpaceProbe& freeSpace) {
    if (name.empty()) {
        showMessage(shell, Message::unnamedSecurity);
        return;
    }
    const std::string path = chooseFileToSave(shell, proposedFileName(name, kind));
    if (path.empty())
        return;
    // Unknown free space does not block the save: 1023 bytes are refused, 1024 or no answer go on.
    // The write can still run out of space, which gives the same message below.
    if (const std::optional<std::uintmax_t> free = freeSpace(path); free && *free < leastFreeSpace) {
        showMessage(shell, Message::driveFull);
        return;
    }
    switch (replaceFile(path, bytes).outcome) {
    case WriteOutcome::written:
        break;
    case WriteOutcome::noSpace:
        showMessage(shell, Message::driveFull);
        break;
    case WriteOutcome::failed:
        showMessage(shell, Message::writeFailed);
        break;
    }
}

// Record ties the reader to the record type, so a mismatched pair does not compile. False covers
// both an empty path and a failed read.
template <typename Record>
bool loadSecurity(Shell& shell, SecurityKind kind, Record& record,
                  FileReadResult (*read)(const std::string&, Record&)) {
    const std::string path = chooseFileToLoad(shell, loadFilter(kind));
    if (path.empty())
        return false;
    const std::optional<std::string> bytes = readWholeFile(path);
    // A file that yields no bytes counts as a wrong file, so the reader is called only with
    // contents.
    const FileReadResult result = bytes ? read(*bytes, record) : FileReadResult::wrongFile;
    if (result == FileReadResult::ok)
        return true;
    showMessage(shell, readFailureMessage(result, kind));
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

bool loadOption(Shell& shell, OptionRecord& record) {
    return loadSecurity(shell, SecurityKind::option, record, readOptionFile);
}

bool loadFuture(Shell& shell, FutureRecord& record) {
    return loadSecurity(shell, SecurityKind::future, record, readFutureFile);
}

bool loadBond(Shell& shell, BondRecord& record) {
    return loadSecurity(shell, SecurityKind::bond, record, readBondFile);
}

} // namespace tarvolix
