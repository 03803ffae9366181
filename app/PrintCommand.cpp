#include "app/PrintCommand.h"

#include "app/ValueCommand.h"
#include "base/PrintableText.h"
#include "model/pages/PrintedTables.h"
#include "model/report/SecurityReport.h"
#include "output/PrintDialog.h"
#include "storage/FileStore.h"
#include "storage/SecurityFileOnDisk.h"
#include "ui/qt/QtPlatform.h"

#include <QDir>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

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

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// The page of the security's analysis, from the security's own record.
void printSecurityPage(Page& job, const TextCatalogue& texts, const ValuedSecurity& security,
                       const Today& today) {
    switch (security.kind) {
    case SecurityKind::option:
        printWarrantTable(job, texts, security.option, today);
        return;
    case SecurityKind::future:
        printFutureTable(job, texts, security.future, today);
        return;
    case SecurityKind::bond:
        printBondTable(job, texts, security.bond, today);
        return;
    }
}

// The name the window's print gives the job of the security in its first slot.
std::string jobName(const ValuedSecurity& security) {
    PrintNaming naming;
    switch (security.kind) {
    case SecurityKind::option:
        return printDocumentName(naming, {Module::warrants, security.option.name, 0});
    case SecurityKind::future:
        return printDocumentName(naming, {Module::futures, security.future.name, 0});
    case SecurityKind::bond:
        break;
    }
    return printDocumentName(naming, {Module::bonds, security.bond.name, 0});
}

ReadResult printToPdf(const std::string& path, const TextCatalogue& texts, const ValuedSecurity& security,
                      const Today& today) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setDocName(QString::fromStdString(jobName(security)));
    printer->setPageSize(QPageSize(QPageSize::A4));
    std::unique_ptr<PrintJob> job = makePrintJob(std::move(printer), defaultPrintFont());
    try {
        printSecurityPage(*job, texts, security, today);
        job->endPage();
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

// Makes the page with Qt and puts it in place of the target.
int printPage(const CommandLine& command, const char* programName, const ValuedSecurity& security,
              const TextCatalogue& texts, const Today& today, std::ostream& err) {
    int qtArgc = 1;
    char* qtArgv[] = {const_cast<char*>(programName), nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    const std::string shownTarget = withControlsEscaped(command.pdfPath);
    // Without its font the page would be black bars.
    if (const MissingFonts missing = missingFonts(FontUse::printedPage); !missing.faces.empty()) {
        err << "tarvolix: " << missingFontsMessage(missing) << '\n';
        return exitFailed;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        err << "tarvolix: no temporary folder for the page\n";
        return exitFailed;
    }
    const ReadResult pdf =
        printToPdf(QDir(folder.path()).filePath("page.pdf").toStdString(), texts, security, today);
    if (!pdf.bytes || pdf.bytes->empty()) {
        err << "tarvolix: " << shownTarget << ": the page could not be printed\n";
        return exitFailed;
    }
    const WriteResult written = replaceFile(command.pdfPath, *pdf.bytes);
    if (written.outcome == WriteOutcome::written)
        return 0;
    err << "tarvolix: " << shownTarget << ": write error: " << written.reason << '\n';
    return exitFailed;
}

} // namespace

int runPrintCommand(const CommandLine& command, const char* programName, std::ostream& err) {
    const std::string& file = command.files.front();
    const std::string& target = command.pdfPath;
    const std::string shownFile = withControlsEscaped(file);
    const std::string shownTarget = withControlsEscaped(target);
    if (sameFile(file, target)) {
        err << "tarvolix: " << shownTarget << ": is the security file itself; choose another --pdf file\n";
        return exitFailed;
    }
    if (std::filesystem::is_directory(target)) {
        err << "tarvolix: " << shownTarget << ": is a folder; --pdf needs a file name\n";
        return exitFailed;
    }
    const std::optional<CommandValuation> valuation = commandValuation(command, err);
    if (!valuation)
        return exitFailed;
    const Today& today = valuation->today;
    const TextCatalogue& texts = valuation->texts;
    const ValuationOutcome outcome =
        valueSecurityFile(file, today, command.futures, *valuation->normalTable, texts);
    if (!outcome.security) {
        err << "tarvolix: " << shownFile << ": " << outcome.error << '\n';
        return exitFailed;
    }

    // The page needs fonts and a paint engine but no window.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(onlyQtErrors);
    HeldBackErrors heldBack;
    const int status = printPage(command, programName, *outcome.security, texts, today, err);
    heldBack.release(status != 0);
    return status;
}

} // namespace tarvolix
