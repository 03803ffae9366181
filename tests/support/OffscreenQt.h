#pragma once

#include "ui/qt/FontConfiguration.h"

#include <QByteArray>
#include <QtGlobal>

namespace tarvolix {

// The test and benchmark programs draw as the program does, without a display: on the offscreen
// platform unless another is asked for, with the program's font configuration. Called before
// the application is made.
inline void prepareOffscreenQt() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    useProgramFontConfiguration();
}

} // namespace tarvolix
