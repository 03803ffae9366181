#include "support/OffscreenQt.h"
#include "ui/qt/QtPrinting.h"

#include <QApplication>

#include <gtest/gtest.h>

// The platform tests run a real QApplication on the offscreen platform, which has fonts,
// dialogs and a clipboard but needs no display.
int main(int argc, char** argv) {
    tarvolix::prepareOffscreenQt();
    // The tests link the print code the program loads from its print module.
    tarvolix::usePrintModule(tarvolix::linkedPrintModule());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
