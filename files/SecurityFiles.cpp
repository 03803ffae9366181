#include "files/SecurityFiles.h"

#include "files/FileChooser.h"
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
    if (const std::optional<std::uintmax_t> free = freeSpace(path); free && *free < leastFreeSpace) {
        showMessage(shell, Message::driveFull);
        return;
    }
    switch (replaceFile(path, bytes)) {
    case WriteOutcome::written:
        break;
    case WriteOutcome::noSpace:
        showMessage(shell, Message::driveFull);
        break;
    case WriteOutcome::failed:
        // No message of the catalogue speaks of writing; this one names the file as the fault.
        showMessage(shell, Message::wrongFile);
        break;
    }
}

template <typename Record>
bool loadSecurity(Shell& shell, SecurityKind kind, Record& record, int todayYear,
                  FileReadResult (*read)(const std::string&, Record&, int)) {
    const std::string path = chooseFileToLoad(shell, loadFilter(kind));
    if (path.empty())
        return false;
    const std::optional<std::string> bytes = readWholeFile(path);
    const FileReadResult result = bytes ? read(*bytes, record, todayYear) : FileReadResult::wrongFile;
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
