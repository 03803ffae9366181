#pragma once

#include "ui/Platform.h"

#include <QFont>

#include <string>

class QPrinter;
class QWidget;

namespace tarvolix {

// The printed pages are drawn through Qt's print support, which the window's first frame does not
// need: it is linked into the print module tarvolix-print.so beside the window module, and loaded
// the first time a page is printed. The window module never makes or deletes a QPrinter itself;
// it hands on the one it is given.
struct PrintModule {
    // The printer chosen in the print dialog for a job of that name on A4, or null when the
    // dialog was closed without printing.
    QPrinter* (*printDialog)(const char* jobName, QWidget* parent);
    // A printer on A4 that writes a PDF file.
    QPrinter* (*pdfPrinter)(const char* path, const char* documentName);
    // The job on a printer, which it takes over, in a font (see makePrintJob).
    PrintJob* (*printJob)(QPrinter* printer, const QFont& font);
};

// The print module, loaded once; or, where it cannot be, why not.
struct LoadedPrintModule {
    const PrintModule* module = nullptr;
    std::string error;
};
LoadedPrintModule printModule();

// For a program that links the print code itself (the tests): the module to use instead of
// loading one. Called before the first page is printed.
void usePrintModule(const PrintModule& linked);

} // namespace tarvolix

// The print module's entry: its functions.
extern "C" const tarvolix::PrintModule* tarvolix_print_module_1();
