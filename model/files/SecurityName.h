#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvolix {

// A security's name has at most eight characters; the name dialog offers "A" to "Z", "0" to "9"
// and "_", and its first character is always a letter. Names are UTF-8 in the program and
// Windows-1252 bytes in the security files.
inline constexpr std::size_t maxNameLength = 8;

// The number of characters of a UTF-8 text (a byte that starts no valid sequence counts as one).
std::size_t nameLength(std::string_view name);

// The name padded on the right with "_" to eight characters: "ABC" gives "ABC_____". A longer
// name comes back unchanged.
std::string paddedName(const std::string& name);

// Security-file bytes to the program's UTF-8 and back. A byte that Windows-1252 leaves undefined
// becomes U+FFFD; a character that Windows-1252 cannot hold is written as "?".
std::string windows1252ToUtf8(std::string_view bytes);
std::string utf8ToWindows1252(std::string_view text);

// A name read from a file, made one the screens can hold: its letters (those of Windows-1252,
// umlauts included), digits and "_", from its first letter on, at most eight of them.
// "ab-c 1" gives "abc1", "_1X" gives "X".
std::string cleanedName(std::string_view name);

} // namespace tarvolix
