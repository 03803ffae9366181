#include "ui/qt/PrintModule.h"

#include <dlfcn.h>

namespace tarvolix {

namespace {

const PrintModule* linkedFunctions = nullptr;

// The folder of the file this code was loaded from, the window module, by the path the program
// opened it with; empty when the loader does not tell.
std::string ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&printModule), &info) == 0 || !info.dli_fname || info.dli_fname[0] != '/')
        return {};
    const std::string file = info.dli_fname;
    return file.substr(0, file.rfind('/'));
}

// The print module is taken only from beside the window module, which the program took from its
// own folder; never from the current folder, an environment variable or the library search path.
LoadedPrintModule loadPrintModule() {
    const std::string folder = ownFolder();
    if (folder.empty())
        return {nullptr, "the window module's folder is unknown, and so the print module's"};
    const std::string path = folder + "/" TARVOLIX_PRINT_MODULE;
    // Bound lazily, as the window module is; the path has a slash, so the loader searches nowhere.
    void* const library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char* const reason = dlerror();
        return {nullptr, std::string("cannot load the print module: ") + (reason ? reason : path) +
                             "; install Tarvolix 1 again"};
    }
    const auto entry = reinterpret_cast<decltype(&tarvolix_print_module_1)>(dlsym(library, "tarvolix_print_module_1"));
    const PrintModule* const functions = entry ? entry() : nullptr;
    if (!functions)
        return {nullptr, path + " is no print module of this program; install Tarvolix 1 again"};
    // The module stays loaded until the process ends.
    return {functions, {}};
}

} // namespace

void usePrintModule(const PrintModule& linked) {
    linkedFunctions = &linked;
}

LoadedPrintModule printModule() {
    if (linkedFunctions)
        return {linkedFunctions, {}};
    static const LoadedPrintModule loaded = loadPrintModule();
    return loaded;
}

} // namespace tarvolix
