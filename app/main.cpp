#include "cli/CheckCommand.h"
#include "cli/CombineCommand.h"
#include "cli/CommandLine.h"
#include "cli/SecurityFileCommands.h"
#include "cli/ValueCommand.h"
#include "app/WindowModule.h"

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard stream the caller closed gets a stand-in that cannot be written, so that no file the
// program opens takes its number and output meant for the terminal is reported as a write error.
void standInForClosedStreams() {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int standIn = open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (standIn >= 0 && standIn != fd) {
                dup2(standIn, fd);
                close(standIn);
            }
        }
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarvolix;
    standInForClosedStreams();
    // The commands are told apart before anything of Qt is loaded: only the window and the printed
    // pages load the module that holds Qt, so the others need neither Qt's start-up nor a display.
    const ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.command) {
        std::cerr << "tarvolix: " << parsed.error << "\nTry 'tarvolix --help' for more information.\n";
        return exitUsage;
    }
    try {
        switch (parsed.command->kind) {
        case CommandKind::help:
            std::cout << helpText();
            return flushedOrReported(std::cout, std::cerr) ? 0 : exitFailed;
        case CommandKind::version:
            std::cout << versionText();
            return flushedOrReported(std::cout, std::cerr) ? 0 : exitFailed;
        case CommandKind::value:
            return runValueCommand(*parsed.command, std::cout, std::cerr);
        case CommandKind::check:
            return runCheckCommand(*parsed.command, std::cout, std::cerr);
        case CommandKind::newFile:
            return runNewCommand(*parsed.command, std::cout, std::cerr);
        case CommandKind::set:
            return runSetCommand(*parsed.command, std::cout, std::cerr);
        case CommandKind::combine:
            if (parsed.command->pdfPath.empty())
                return runCombineCommand(*parsed.command, std::cout, std::cerr);
            return runInWindowModule(argc, argv, static_cast<int>(parsed.command->kind));
        case CommandKind::print:
        case CommandKind::window:
            return runInWindowModule(argc, argv, static_cast<int>(parsed.command->kind));
        }
    } catch (const std::bad_alloc&) {
        std::cerr << "tarvolix: not enough memory\n";
        return exitFailed;
    }
    return exitFailed;
}
