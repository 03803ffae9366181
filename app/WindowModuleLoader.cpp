#include "app/WindowModule.h"

#include "cli/CommandLine.h"
#include "base/PrintableText.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolix {

namespace {

int refused(const std::string& why) {
    std::fprintf(stderr, "tarvolix: %s\n", withControlsEscaped(why).c_str());
    return exitFailed;
}

// The folder of the program's own file as the kernel ran it, links resolved; nothing when the
// kernel does not tell.
std::optional<std::string> programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof path) || path[0] != '/')
        return std::nullopt;
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

// The loader's reason names the file.
std::string cannotLoad() {
    const char* const reason = dlerror();
    return std::string("cannot load the window module: ") + (reason ? reason : "unknown reason");
}

bool exists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

} // namespace

int runInWindowModule(int argc, char** argv, int command) {
    const std::optional<std::string> folder = programFolder();
    if (!folder)
        return refused("cannot find the program's own file in /proc/self/exe, and so not its window module");
    // The program's folder is its real path, so "bin/../lib" may be shortened as written.
    const std::string installed =
        std::filesystem::path(*folder + "/" TARVOLIX_WINDOW_MODULE_FROM_BIN "/" TARVOLIX_WINDOW_MODULE)
            .lexically_normal()
            .string();
    const std::string beside = *folder + "/" TARVOLIX_WINDOW_MODULE;
    const std::string& module = exists(installed) ? installed : beside;
    if (!exists(module))
        return refused("the window module is missing: neither " + installed + " nor " + beside +
                       " exists; install Tarvolix 1 again");
    // The path has a slash, so the loader takes this file and searches nowhere. Its functions are
    // bound as they are first called, as those of a program's own libraries are: binding every
    // function of Qt and the libraries below it at once would cost the start-up more than the
    // window's first frame. The module was linked with nothing left undefined, and the versions
    // of the libraries' symbols it needs are checked as it loads.
    void* const library = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return refused(cannotLoad());
    auto* const entry = reinterpret_cast<decltype(&tarvolix_window_main_1)>(dlsym(library, windowModuleEntry));
    if (!entry)
        return refused(cannotLoad());
    // The module stays loaded until the process ends: Qt's own clean-up runs at exit.
    return entry(argc, argv, command);
}

} // namespace tarvolix
