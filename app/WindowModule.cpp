#include "app/WindowModule.h"

#include "cli/CommandLine.h"
#include "app/PrintCommand.h"
#include "app/StartUp.h"
#include "ui/qt/DesktopWindow.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The window, as the program starts without arguments or with the one security file to open.
int runWindow(int argc, char** argv, const std::string& securityFile) {
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    const bool needsDisplay = !platformName || std::string_view(platformName).rfind("xcb", 0) == 0 ||
                              std::string_view(platformName).rfind("wayland", 0) == 0;
    if (needsDisplay && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "tarvolix: no display found; start it from a desktop session (DISPLAY is not set).\n");
        return 1;
    }
    return tarvolix::runInDesktopWindow(
        argc, argv, [&](tarvolix::Platform& platform) { return tarvolix::runProgram(platform, securityFile); });
}

} // namespace

extern "C" __attribute__((visibility("default"))) int tarvolix_window_main_1(int argc, char** argv, int command) {
    using namespace tarvolix;
    // The command read the same arguments already; they are read again here for the options of
    // the window or the page.
    const ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.command && static_cast<int>(parsed.command->kind) == command) {
        const CommandLine& line = *parsed.command;
        switch (line.kind) {
        case CommandKind::window:
            return runWindow(argc, argv, line.files.empty() ? std::string() : line.files.front());
        case CommandKind::print:
        case CommandKind::combine: // with --pdf: its page
            return runPrintCommand(line, argv[0], std::cout, std::cerr);
        case CommandKind::help:
        case CommandKind::version:
        case CommandKind::value:
        case CommandKind::check:
        case CommandKind::newFile:
        case CommandKind::set:
            break;
        }
    }
    std::cerr << "tarvolix: the window module does not belong to this program; install Tarvolix 1 again\n";
    return exitFailed;
}
