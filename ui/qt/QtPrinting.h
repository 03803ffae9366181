#pragma once

#include "ui/Platform.h"
#include "ui/qt/PrintModule.h"

#include <QFont>

#include <memory>

class QPrinter;

namespace tarvolix {

// A print job on the printer (a real one or a PDF file) in the chosen font. The pages are laid
// out in the dots of a 300-dots-per-inch printer; on any other resolution positions and font
// are scaled to it, so the page comes out the same. The page starts at the corner of the
// printer's printable area, and a line ends at that area's right edge.
std::unique_ptr<PrintJob> makePrintJob(std::unique_ptr<QPrinter> printer, const QFont& font);

// The print module's functions, as the print module and the programs that link them offer them.
const PrintModule& linkedPrintModule();

} // namespace tarvolix
