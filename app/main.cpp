#include "app/StartUp.h"
#include "ui/qt/QtPlatform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    const bool needsDisplay = !platformName || std::string_view(platformName).rfind("xcb", 0) == 0 ||
                              std::string_view(platformName).rfind("wayland", 0) == 0;
    if (needsDisplay && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "tarvolix: no display found; start it from a desktop session (DISPLAY is not set).\n");
        return 1;
    }
    QApplication application(argc, argv);
    tarvolix::QtPlatform platform;
    // The program's loops run from here, not from inside application.exec().
    return tarvolix::runProgram(platform);
}
