#include "app/CheckCommand.h"
#include "app/CombineCommand.h"
#include "app/CommandLine.h"
#include "app/SecurityFileCommands.h"
#include "app/ValueCommand.h"
#include "app/PrintCommand.h"
#include "model/report/SecurityReport.h"
#include "app/StartUp.h"
#include "ui/qt/FontConfiguration.h"
#include "ui/qt/QtPlatform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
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
    tarvolix::FontConfigurationReader fontConfiguration;
    QApplication application(argc, argv);
    fontConfiguration.wait();
    // Without its faces every text of the screens would be boxes.
    if (const tarvolix::MissingFonts missing = tarvolix::missingFonts(tarvolix::FontUse::screens);
        !missing.faces.empty()) {
        std::fprintf(stderr, "tarvolix: %s\n", tarvolix::missingFontsMessage(missing).c_str());
        return 1;
    }
    tarvolix::QtPlatform platform;
    // The program's loops run from here, not from inside application.exec().
    return tarvolix::runProgram(platform, securityFile);
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarvolix;
    standInForClosedStreams();
    // The commands are told apart before Qt starts, so that `value`, --help and --version need
    // neither Qt's start-up nor a display.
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
        case CommandKind::print:
            return runPrintCommand(*parsed.command, argv[0], std::cout, std::cerr);
        case CommandKind::combine:
            if (parsed.command->pdfPath.empty())
                return runCombineCommand(*parsed.command, std::cout, std::cerr);
            return runPrintCommand(*parsed.command, argv[0], std::cout, std::cerr);
        case CommandKind::newFile:
            return runNewCommand(*parsed.command, std::cout, std::cerr);
        case CommandKind::set:
            return runSetCommand(*parsed.command, std::cout, std::cerr);
        case CommandKind::check:
            return runCheckCommand(*parsed.command, std::cout, std::cerr);
        case CommandKind::window:
            break;
        }
    } catch (const std::bad_alloc&) {
        std::cerr << "tarvolix: not enough memory\n";
        return exitFailed;
    }
    const std::vector<std::string>& files = parsed.command->files;
    return runWindow(argc, argv, files.empty() ? std::string() : files.front());
}
