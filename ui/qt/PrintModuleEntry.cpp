#include "ui/qt/QtPrinting.h"

// The print module exports this entry alone.
extern "C" __attribute__((visibility("default"))) const tarvolix::PrintModule* tarvolix_print_module_1() {
    return &tarvolix::linkedPrintModule();
}
