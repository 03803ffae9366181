#include "app/CommandLine.h"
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
#include <string>
#include <string_view>
#include <vector>

namespace {

// The window, as the program starts without arguments.
int runWindow(int argc, char** argv) {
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
    tarvolix::QtPlatform platform;
    // The program's loops run from here, not from inside application.exec().
    return tarvolix::runProgram(platform);
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarvolix;
    // The commands are told apart before Qt starts, so that `value`, --help and --version need
    // neither Qt's start-up nor a display.
    const ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.command) {
        std::cerr << "tarvolix: " << parsed.error << "\nTry 'tarvolix --help' for more information.\n";
        return exitUsage;
    }
    switch (parsed.command->kind) {
    case CommandKind::help:
        std::cout << helpText();
        return 0;
    case CommandKind::version:
        std::cout << versionText();
        return 0;
    case CommandKind::value:
        return runValueCommand(*parsed.command, std::cout, std::cerr);
    case CommandKind::print:
        return runPrintCommand(*parsed.command, argv[0], std::cerr);
    case CommandKind::window:
        break;
    }
    return runWindow(argc, argv);
}
