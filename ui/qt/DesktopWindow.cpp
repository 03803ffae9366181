/*
 * Prepares fonts, Qt and the platform in that order, then lends the platform to the given program.
 */
#include "ui/qt/DesktopWindow.h"

#include "ui/qt/FontConfiguration.h"
#include "ui/qt/QtPlatform.h"

#include <QApplication>

namespace tarvolix {

int runInDesktopWindow(int argc, char** argv, const std::function<int(Platform&)>& program) {
    useProgramFontConfiguration();
    QApplication application(argc, argv);
    // Declared after the application, so it is destroyed first, while Qt's application still
    // exists.
    QtPlatform platform;
    return program(platform);
}

} // namespace tarvolix
