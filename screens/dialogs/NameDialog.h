#pragma once

#include <string>

namespace tarvolix {

struct Shell;

// The full-screen name dialog: the user clicks a name together in the letter bar ("A" to "Z") and
// the digit bar ("0" to "9", "_"), which takes no click while the name is empty, so that a name
// always starts with a letter. A ninth character is ignored; "Delete name" empties the name; "OK"
// returns it (there is no cancelling, so the starting name comes back if nothing was changed).
// The left and the right button act alike. The caller repaints its own screen afterwards.
std::string editSecurityName(Shell& shell, const std::string& name);

} // namespace tarvolix
