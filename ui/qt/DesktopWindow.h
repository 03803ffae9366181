#pragma once

#include "ui/Platform.h"

#include <functional>

namespace tarvolix {

// Runs the program in a window of the desktop: Qt's application with the program's font
// configuration for its dialogs, and the Qt platform. The program's loops run from here, not from
// inside Qt's event loop. Answers the program's status.
int runInDesktopWindow(int argc, char** argv, const std::function<int(Platform&)>& program);

} // namespace tarvolix
