#include "ui/qt/QtPrinting.h"

#include "ui/qt/PrintFont.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace tarvolix {

namespace {

// The pages' dots per inch.
constexpr int layoutResolution = 300;

// Prints text at the coordinates of a page laid out for 300 dots per inch, scaled to the
// printer's resolution, from the corner of the printer's printable area: the paper's corner may
// lie in a margin that the printer cannot reach.
class QtPrintJob : public PrintJob {
  public:
    QtPrintJob(std::unique_ptr<QPrinter> device, const QFont& chosen) : printer(std::move(device)) {
        printer->setFullPage(true);
        const int resolution = printer->resolution();
        factor = resolution / static_cast<double>(layoutResolution);
        QPageLayout printable = printer->pageLayout();
        printable.setMode(QPageLayout::StandardMode);
        printable.setMargins(printable.minimumMargins());
        area = printable.paintRectPixels(resolution);
        QFont font(chosen, printer.get());
        const int points = chosen.pointSize() > 0 ? chosen.pointSize() : defaultPrintFont().pointSize();
        font.setPixelSize(std::max(1, printerFontHeight(points, resolution)));
        // A printer that cannot start leaves the painter inactive; the page is then dropped.
        if (painter.begin(printer.get()))
            painter.setFont(font);
    }
    // The resolution the pages are laid out in, whatever the printer's.
    int verticalResolution() override { return layoutResolution; }
    void text(int x, int y, const std::string& text) override {
        if (!painter.isActive())
            return;
        // A page is begun only when something is drawn on it, so the last endPage leaves no
        // empty page behind.
        if (pageEnded) {
            printer->newPage();
            pageEnded = false;
        }
        const QFontMetrics metrics = painter.fontMetrics();
        const double left = area.left() + x * factor;
        // A line wider than the printable area (the long rules on A4) ends at its edge, with the
        // last character that fits whole.
        QString line = QString::fromStdString(text);
        while (!line.isEmpty() && left + metrics.horizontalAdvance(line) > area.right() + 1)
            line.chop(1);
        painter.drawText(QPointF(left, area.top() + y * factor + metrics.ascent()), line);
    }
    void endPage() override { pageEnded = true; }
    void endDocument() override {
        if (painter.isActive())
            painter.end();
    }

  private:
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    double factor = 1;
    QRect area; // the printable area in the printer's dots, from the paper's corner
    bool pageEnded = false;
};

QPrinter* printDialogPrinter(const char* jobName, QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(QString::fromUtf8(jobName));
    QPrintDialog printDialog(printer.get(), parent);
    return printDialog.exec() == QDialog::Accepted ? printer.release() : nullptr;
}

QPrinter* pdfPrinter(const char* path, const char* documentName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromUtf8(path));
    printer->setDocName(QString::fromUtf8(documentName));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer.release();
}

PrintJob* printJob(QPrinter* printer, const QFont& font) {
    return makePrintJob(std::unique_ptr<QPrinter>(printer), font).release();
}

} // namespace

std::unique_ptr<PrintJob> makePrintJob(std::unique_ptr<QPrinter> printer, const QFont& font) {
    return std::make_unique<QtPrintJob>(std::move(printer), font);
}

const PrintModule& linkedPrintModule() {
    static const PrintModule functions{printDialogPrinter, pdfPrinter, printJob};
    return functions;
}

} // namespace tarvolix
