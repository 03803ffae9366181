#pragma once

#include <string>

namespace tarvolix {

struct Shell;

// The platform's file dialog titled "Fileselect", in the current folder. Saving proposes the
// file name (as "ABC_____.OPT") as both the name and the pattern; loading offers the filter
// (as "*.opt") as both. Each answers the chosen path, or "" when the user cancels.
std::string chooseFileToSave(Shell& shell, const std::string& proposedName);
std::string chooseFileToLoad(Shell& shell, const std::string& filter);

} // namespace tarvolix
