#pragma once

#include <string>
#include <string_view>

namespace tarvolix {

// Text from outside (a path, a name from a file) made safe for a terminal and for one line of a
// message: control characters are written as escapes ("\n", "\t", "\x1b", "\u009b" for the
// controls of UTF-8); everything else, also bytes that are not UTF-8, stays as it is.
std::string withControlsEscaped(std::string_view text);

} // namespace tarvolix
