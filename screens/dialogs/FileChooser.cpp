/*
 * Passes both file choices to the platform's dialog and turns an answer without a path into an
 * empty string, so callers test one plain string.
 */
#include "screens/dialogs/FileChooser.h"

#include "ui/Shell.h"

namespace tarvolix {

namespace {

constexpr const char* dialogTitle = "Fileselect";

} // namespace

std::string chooseFileToSave(Shell& shell, const std::string& proposedName) {
    return shell.platform.chooseFileToSave(dialogTitle, proposedName, proposedName).value_or("");
}

std::string chooseFileToLoad(Shell& shell, const std::string& filter) {
    return shell.platform.chooseFileToOpen(dialogTitle, filter, filter).value_or("");
}

} // namespace tarvolix
