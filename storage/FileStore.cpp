#include "storage/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolix {

namespace fs = std::filesystem;

namespace {

// The dialogs hand over UTF-8; a path made from it directly would be read in the local code page
// on some systems.
fs::path pathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string systemReason(int error) {
    return std::strerror(error);
}

// The words for a file of the wrong type, in the system's manner.
std::string notRegularReason(mode_t mode) {
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    if (S_ISFIFO(mode))
        return "Is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "Is a device";
    if (S_ISSOCK(mode))
        return "Is a socket";
    return "Is not a regular file";
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }

  private:
    int fd;
};

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The temporary files of a target are ".NAME.tarvolix-" and eight hexadecimal digits, a pattern
// no user gives a file, so that the clean-up below cannot take a file of the user's.
constexpr const char* temporaryMark = ".tarvolix-";
constexpr std::size_t temporaryDigits = 8;

std::string temporaryPrefix(const std::string& targetName) {
    return "." + targetName + temporaryMark;
}

bool isTemporaryOf(const std::string& entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + temporaryDigits || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    return entry.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

// A save holds a lock on its temporary file until the file is in place; one whose lock can be had
// belongs to a save that ended without finishing. Only the name is removed: no file is opened for
// writing, so a link or another user's file is never changed.
void removeLeftTemporaries(int folder, const std::string& targetName) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    const std::string prefix = temporaryPrefix(targetName);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (!isTemporaryOf(name, prefix))
            continue;
        const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(entries);
}

std::string randomDigits() {
    static std::mt19937 generator{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < temporaryDigits; ++i)
        text += digits[generator() % 16];
    return text;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

WriteResult writeFailure(int error) {
    const bool full = error == ENOSPC || error == EDQUOT;
    return {full ? WriteOutcome::noSpace : WriteOutcome::failed, systemReason(error)};
}

WriteResult refusal(std::string reason) {
    return {WriteOutcome::failed, std::move(reason)};
}

} // namespace

WriteResult replaceFile(const std::string& path, const std::string& bytes, const BeforeCreate& beforeCreate) {
    // The file the path names, through its links.
    std::string target = path;
    struct stat old {};
    bool exists = ::lstat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return writeFailure(errno);
    if (exists && S_ISLNK(old.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved)
            return errno == ENOENT ? refusal("Is a symbolic link to a file that does not exist")
                                   : writeFailure(errno);
        target = resolved;
        std::free(resolved);
        if (::stat(target.c_str(), &old) != 0)
            return writeFailure(errno);
    }
    if (exists && !S_ISREG(old.st_mode))
        return refusal(notRegularReason(old.st_mode));
    // No write permission for anyone marks a file the user protected; root, whom permissions do
    // not stop, respects it too.
    if (exists && (old.st_mode & 0222) == 0)
        return writeFailure(EACCES);
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return writeFailure(errno);

    const fs::path targetPath(target);
    const std::string name = targetPath.filename().string();
    if (name.empty() || name == "." || name == "..")
        return writeFailure(EISDIR);
    const std::string folderName = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
    const Descriptor folder(::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return writeFailure(errno);
    removeLeftTemporaries(folder.get(), name);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryPrefix(name) + randomDigits();
        if (beforeCreate)
            beforeCreate((fs::path(folderName) / temporary).string());
        fd = ::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return writeFailure(errno);
    }
    if (fd < 0)
        return writeFailure(EEXIST);
    const Descriptor file(fd);
    const auto failWith = [&](int error) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return writeFailure(error);
    };
    // Held until the file is in place, so that no other save takes it for a crashed one's.
    if (::flock(file.get(), LOCK_EX) != 0 || !writeAll(file.get(), bytes) || ::fsync(file.get()) != 0)
        return failWith(errno);
    if (exists) {
        // Root saving a user's file leaves it the user's; others cannot change the owner.
        [[maybe_unused]] const int owned = ::fchown(file.get(), old.st_uid, old.st_gid);
        if (::fchmod(file.get(), old.st_mode & 07777) != 0)
            return failWith(errno);
    } else if (::fchmod(file.get(), 0666 & ~currentUmask()) != 0) {
        return failWith(errno);
    }
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0)
        return failWith(errno);
    // The new name itself reaches the disk with the folder; some file systems cannot flush a
    // folder, and the file is in place all the same.
    ::fsync(folder.get());
    return {};
}

ReadResult readFile(const std::string& path, std::size_t limit) {
    // Told before opening: opening a device or a pipe may already act on it.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {std::nullopt, systemReason(errno)};
    if (!S_ISREG(status.st_mode))
        return {std::nullopt, notRegularReason(status.st_mode)};
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file)
        return {std::nullopt, systemReason(errno)};
    // The file may have been swapped for another since it was looked at.
    if (::fstat(file.get(), &status) != 0)
        return {std::nullopt, systemReason(errno)};
    if (!S_ISREG(status.st_mode))
        return {std::nullopt, notRegularReason(status.st_mode)};
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return {std::nullopt, systemReason(EFBIG)};
    // Read into a buffer of the size fstat gave and one byte more, so that a file read whole ends
    // with a short read at its size and needs no further call to find its end. A file that grows
    // meanwhile fills the byte more and is read on, still held to the limit; one that reports no
    // size (a file of /proc) is read to its end.
    const auto size = static_cast<std::size_t>(status.st_size);
    std::string bytes(size + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(std::min(2 * bytes.size() + 4096, limit + 1));
        const std::size_t asked = bytes.size() - got;
        const ssize_t read = ::read(file.get(), bytes.data() + got, asked);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return {std::nullopt, systemReason(errno)};
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
        if (got > limit)
            return {std::nullopt, systemReason(EFBIG)};
        if (got == size && static_cast<std::size_t>(read) < asked)
            break;
    }
    bytes.resize(got);
    return {std::move(bytes), {}};
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit) {
    return readFile(path, limit).bytes;
}

std::optional<std::uintmax_t> freeSpaceFor(const std::string& path) {
    fs::path folder = pathOf(path).parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (error)
        return std::nullopt;
    return space.available;
}

} // namespace tarvolix
