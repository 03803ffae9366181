#include "ui/qt/PdfDocuments.h"

#include "base/PrintableText.h"
#include "storage/FileStore.h"
#include "ui/qt/FontConfiguration.h"
#include "ui/qt/PrintModule.h"
#include "ui/qt/QtPlatform.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <unistd.h>

namespace tarvolix {

namespace {

// Qt's notes about the environment (no runtime folder, a font substituted) are no news to the
// caller of `print`, who learns from the exit code and its own message whether the page came out.
void onlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "tarvolix: %s\n", message.toLocal8Bit().constData());
}

// What Qt and fontconfig write to the standard error while the page is made (fontconfig's notes
// about a cache it cannot write, among them) is held back, and shown only if the print fails.
class HeldBackErrors {
  public:
    HeldBackErrors() {
        std::fflush(stderr);
        held = std::tmpfile();
        saved = held ? ::dup(STDERR_FILENO) : -1;
        if (saved >= 0)
            ::dup2(::fileno(held), STDERR_FILENO);
    }
    ~HeldBackErrors() { release(false); }
    HeldBackErrors(const HeldBackErrors&) = delete;
    HeldBackErrors& operator=(const HeldBackErrors&) = delete;

    // Gives the standard error back, with what was held back when `show`.
    void release(bool show) {
        if (saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
        if (show) {
            std::rewind(held);
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held)) > 0;)
                std::fwrite(buffer, 1, n, stderr);
        }
        std::fclose(held);
    }

  private:
    std::FILE* held = nullptr;
    int saved = -1;
};

// The pages of a document in one PDF file.
ReadResult printToPdf(const PrintModule& printing, const std::string& path, const PdfDocument& target) {
    std::unique_ptr<PrintJob> job(printing.printJob(printing.pdfPrinter(path.c_str(), target.jobName.c_str()),
                                                    defaultPrintFont()));
    try {
        for (const PagePrinter& page : target.pages) {
            page(*job);
            job->endPage();
        }
        job->endDocument();
    } catch (const std::bad_alloc&) {
        // A painter that ran out of memory inside Qt would end its page once more, and fail once
        // more, while it is destroyed; the command ends at once, so the job is left to the end.
        static_cast<void>(job.release());
        throw;
    }
    job.reset(); // the printer closes its file here
    // A page of text is a few ten kilobytes.
    return readFile(path, std::size_t{64} << 20);
}

PdfDocuments makeDocuments(const char* programName, const std::vector<PdfDocument>& documents) {
    int qtArgc = 1;
    char* qtArgv[] = {const_cast<char*>(programName), nullptr};
    useProgramFontConfiguration();
    QGuiApplication application(qtArgc, qtArgv);
    PdfDocuments made;
    // Without its font the page would be black bars.
    if (const MissingFonts missing = missingPrintFonts(); !missing.faces.empty()) {
        made.error = missingFontsMessage(missing);
        return made;
    }
    const LoadedPrintModule printing = printModule();
    if (!printing.module) {
        made.error = withControlsEscaped(printing.error);
        return made;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        made.error = "no temporary folder for the page";
        return made;
    }
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const std::string path =
            QDir(folder.path()).filePath(QString::fromStdString("page" + std::to_string(i) + ".pdf")).toStdString();
        const ReadResult pdf = printToPdf(*printing.module, path, documents[i]);
        if (!pdf.bytes || pdf.bytes->empty()) {
            made.documents.clear();
            made.failed = static_cast<int>(i);
            return made;
        }
        made.documents.push_back(*pdf.bytes);
    }
    return made;
}

} // namespace

// The page needs fonts and a paint engine but no window.
PdfDocuments makePdfDocuments(const char* programName, const std::vector<PdfDocument>& documents) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(onlyQtErrors);
    HeldBackErrors heldBack;
    PdfDocuments made = makeDocuments(programName, documents);
    heldBack.release(made.failed >= 0 || !made.error.empty());
    return made;
}

} // namespace tarvolix
