#include "app/PrintCommand.h"

#include "app/CombineCommand.h"
#include "app/ValueCommand.h"
#include "base/PrintableText.h"
#include "model/pages/PrintedTables.h"
#include "model/report/SecurityReport.h"
#include "output/PrintDialog.h"
#include "storage/FileStore.h"
#include "storage/SecurityFileOnDisk.h"
#include "ui/qt/PrintModule.h"
#include "ui/qt/QtPlatform.h"
#include "ui/qt/FontConfiguration.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <vector>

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

// One page of a document: what draws it.
using PagePrinter = std::function<void(Page&)>;

// One PDF file to write: where ("-": the standard output), its job name and its pages.
struct PdfTarget {
    std::string path;
    std::string jobName;
    std::vector<PagePrinter> pages;
};

// The pages of a document in one PDF file.
ReadResult printToPdf(const PrintModule& printing, const std::string& path, const PdfTarget& target) {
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

// Makes the pages with Qt and puts each document in place of its target.
int printPages(const char* programName, const std::vector<PdfTarget>& targets, std::ostream& out,
               std::ostream& err) {
    int qtArgc = 1;
    char* qtArgv[] = {const_cast<char*>(programName), nullptr};
    useProgramFontConfiguration();
    QGuiApplication application(qtArgc, qtArgv);
    // Without its font the page would be black bars.
    if (const MissingFonts missing = missingPrintFonts(); !missing.faces.empty()) {
        err << "tarvolix: " << missingFontsMessage(missing) << '\n';
        return exitFailed;
    }
    const LoadedPrintModule printing = printModule();
    if (!printing.module) {
        err << "tarvolix: " << withControlsEscaped(printing.error) << '\n';
        return exitFailed;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        err << "tarvolix: no temporary folder for the page\n";
        return exitFailed;
    }
    // Every document is made before the first is written, so that a failure writes none.
    std::vector<std::string> documents;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const ReadResult pdf = printToPdf(
            *printing.module, QDir(folder.path()).filePath(QString::fromStdString("page" + std::to_string(i) + ".pdf")).toStdString(),
            targets[i]);
        if (!pdf.bytes || pdf.bytes->empty()) {
            err << "tarvolix: " << withControlsEscaped(targets[i].path) << ": the page could not be printed\n";
            return exitFailed;
        }
        documents.push_back(*pdf.bytes);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].path == "-") {
            errno = 0;
            out << documents[i];
            if (!flushedOrReported(out, err))
                return exitFailed;
            continue;
        }
        const WriteResult written = replaceFile(targets[i].path, documents[i]);
        if (written.outcome != WriteOutcome::written) {
            err << "tarvolix: " << withControlsEscaped(targets[i].path) << ": write error: " << written.reason << '\n';
            return exitFailed;
        }
    }
    return 0;
}

// The PDF of a file in --out-dir: the file's name with ".pdf" for its extension.
std::string pdfNameFor(const std::string& file) {
    if (file == "-")
        return "stdin.pdf";
    return std::filesystem::path(file).stem().string() + ".pdf";
}

// The page needs fonts and a paint engine but no window.
int printTargets(const char* programName, const std::vector<PdfTarget>& targets, std::ostream& out,
                 std::ostream& err) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(onlyQtErrors);
    HeldBackErrors heldBack;
    const int printed = printPages(programName, targets, out, err);
    heldBack.release(printed != 0);
    return printed;
}

// `combine --pdf`: the combination's page, as the combination screen prints it.
int runCombinationPrint(const CommandLine& command, const char* programName, std::ostream& out,
                        std::ostream& err);

} // namespace

int runPrintCommand(const CommandLine& command, const char* programName, std::ostream& out, std::ostream& err) {
    if (command.kind == CommandKind::combine)
        return runCombinationPrint(command, programName, out, err);
    std::vector<std::string> targetPaths;
    if (!command.outDir.empty()) {
        if (!std::filesystem::is_directory(command.outDir)) {
            err << "tarvolix: " << withControlsEscaped(command.outDir) << ": is no folder; --out-dir needs one\n";
            return exitFailed;
        }
        for (const std::string& file : command.files) {
            const std::string target = (std::filesystem::path(command.outDir) / pdfNameFor(file)).string();
            if (std::find(targetPaths.begin(), targetPaths.end(), target) != targetPaths.end()) {
                err << "tarvolix: " << withControlsEscaped(target) << ": two files would be printed into it\n";
                return exitFailed;
            }
            targetPaths.push_back(target);
        }
    } else if (command.pdfPath != "-") {
        targetPaths.push_back(command.pdfPath);
    }
    for (const std::string& target : targetPaths) {
        const std::string shownTarget = withControlsEscaped(target);
        for (const std::string& file : command.files)
            if (sameFile(file, target)) {
                err << "tarvolix: " << shownTarget << ": is the security file itself; choose another --pdf file\n";
                return exitFailed;
            }
        if (std::filesystem::is_directory(target)) {
            err << "tarvolix: " << shownTarget << ": is a folder; --pdf needs a file name\n";
            return exitFailed;
        }
    }
    const std::optional<CommandValuation> valuation = commandValuation(command, err);
    if (!valuation)
        return exitFailed;
    std::vector<std::unique_ptr<ValuedSecurity>> securities;
    int status = 0;
    for (const std::string& file : command.files) {
        ValuationOutcome outcome = valueCommandFile(file, command, *valuation);
        if (!outcome.security) {
            err << "tarvolix: " << withControlsEscaped(file) << ": " << outcome.error << '\n';
            status = exitFailed;
            continue;
        }
        securities.push_back(std::move(outcome.security));
    }
    if (status != 0)
        return status;
    const TextCatalogue& texts = valuation->texts;
    const Today& today = valuation->today;
    const auto pageOf = [&](const ValuedSecurity& security) -> PagePrinter {
        return [&](Page& job) { printSecurityPage(job, texts, security, today); };
    };
    std::vector<PdfTarget> targets;
    if (command.outDir.empty()) {
        targets.push_back({command.pdfPath, jobName(*securities.front()), {}});
        for (const auto& security : securities)
            targets.back().pages.push_back(pageOf(*security));
    } else {
        for (std::size_t i = 0; i < securities.size(); ++i)
            targets.push_back({targetPaths[i], jobName(*securities[i]), {pageOf(*securities[i])}});
    }
    return printTargets(programName, targets, out, err);
}

namespace {

int runCombinationPrint(const CommandLine& command, const char* programName, std::ostream& out,
                        std::ostream& err) {
    if (command.pdfPath != "-" && std::filesystem::is_directory(command.pdfPath)) {
        err << "tarvolix: " << withControlsEscaped(command.pdfPath) << ": is a folder; --pdf needs a file name\n";
        return exitFailed;
    }
    int status = 0;
    const std::optional<CommandCombination> run = commandCombination(command, err, status);
    if (!run)
        return status;
    const CommandValuation* valuation = &run->valuation;
    const Securities& securities = *run->combination.securities;
    PrintNaming naming;
    const PdfTarget target{command.pdfPath,
                           printDocumentName(naming, printSubjectOf(Module::combinations, securities)),
                           {[&](Page& job) { printTable(job, valuation->texts, securities, Module::combinations); }}};
    return printTargets(programName, {target}, out, err);
}

} // namespace

} // namespace tarvolix
