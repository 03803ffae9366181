#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarvolix {

// Whole files by path (UTF-8, as the file dialogs return it).

enum class WriteOutcome {
    written,
    noSpace, // the drive ran full while writing
    failed,  // the file could not be created, written or put in place
};

// How a write ended; a failure carries the system's words for it ("Permission denied", "No space
// left on device", "Is a named pipe").
struct WriteResult {
    WriteOutcome outcome = WriteOutcome::written;
    std::string reason;
};

// Called with the path of the temporary file just before it is created: where another program
// could plant a file or a link in a shared folder. Tests plant one there.
using BeforeCreate = std::function<void(const std::string& temporaryPath)>;

// Writes the bytes to the file `path` names, through symbolic links, as `cp` does: into a new
// file beside it, created for this save alone (mode 0600 until it is complete), flushed to the
// disk and only then renamed over the old one, so that a save that fails at any point leaves the
// file that was there as it was and no new file behind. The new file keeps the permissions and
// the owner of the one it replaces. A target that is no regular file (a folder, a device, a
// pipe), a link that leads nowhere and a write-protected file are refused. Temporary files that
// a crashed save of the same target left behind are removed first; nothing else is touched.
WriteResult replaceFile(const std::string& path, const std::string& bytes, const BeforeCreate& beforeCreate = {});

// Far more than any security file can hold (its widest figures are a few hundred digits).
inline constexpr std::size_t securityFileLimit = std::size_t{1} << 20;

// The bytes of a file, or the system's words for why there are none ("No such file or
// directory", "Is a named pipe", "File too large").
struct ReadResult {
    std::optional<std::string> bytes;
    std::string reason;
};

// Reads a regular file whole without waiting on it: anything else (a folder, a pipe, a device) is
// refused before a byte is read, and so is a file of more than `limit` bytes.
ReadResult readFile(const std::string& path, std::size_t limit = securityFileLimit);
std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit = securityFileLimit);

// The bytes free for a new file at `path` on its drive; nothing when that cannot be told (a folder
// that does not exist).
std::optional<std::uintmax_t> freeSpaceFor(const std::string& path);

} // namespace tarvolix
