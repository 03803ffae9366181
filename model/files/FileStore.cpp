#include "model/files/FileStore.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tarvolix {

namespace fs = std::filesystem;

namespace {

// The dialogs hand over UTF-8; a path made from it directly would be read in the local code page
// on some systems.
fs::path pathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A name beside the target that no file has yet, so that saving does not overwrite a file the
// user may have called by that name (after a hundred taken names it takes the last).
fs::path unusedNameBeside(const fs::path& target) {
    for (int n = 0;; ++n) {
        fs::path candidate = target;
        candidate += n == 0 ? std::string(".saving") : ".saving" + std::to_string(n);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error)) || n == 99)
            return candidate;
    }
}

} // namespace

WriteOutcome replaceFile(const std::string& path, const std::string& bytes) {
    const fs::path target = pathOf(path);
    const fs::path temporary = unusedNameBeside(target);
    std::error_code error;

    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    bool good = static_cast<bool>(out);
    if (good) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        good = out.good();
        out.close();
        good = good && !out.fail();
    }
    if (!good) {
        const bool full = errno == ENOSPC;
        fs::remove(temporary, error);
        return full ? WriteOutcome::noSpace : WriteOutcome::failed;
    }

    const fs::file_status old = fs::status(target, error);
    if (fs::exists(old))
        fs::permissions(temporary, old.permissions(), error);
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return WriteOutcome::failed;
    }
    return WriteOutcome::written;
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit) {
    const fs::path file = pathOf(path);
    std::error_code error;
    if (fs::is_directory(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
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
