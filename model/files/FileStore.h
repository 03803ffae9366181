#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvolix {

// Whole files by path (UTF-8, as the file dialogs return it).

enum class WriteOutcome {
    written,
    noSpace, // the drive ran full while writing
    failed,  // the file could not be created, written or put in place
};

// Writes the bytes to a new file beside `path`, flushes it and only then renames it over `path`,
// so that a save that fails at any point leaves the file that was there as it was (and no new
// file behind). The new file keeps the permissions of the one it replaces.
WriteOutcome replaceFile(const std::string& path, const std::string& bytes);

// The file's bytes, at most the first `limit` of them; nothing when it cannot be opened or read
// (a missing file, a folder).
std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit = 1 << 20);

// The bytes free for a new file at `path` on its drive; nothing when that cannot be told (a folder
// that does not exist).
std::optional<std::uintmax_t> freeSpaceFor(const std::string& path);

} // namespace tarvolix
