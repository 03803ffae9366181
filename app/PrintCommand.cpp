/*
 * Writes security files and combinations as PDF. runPrintCommand checks the targets, values every
 * file, wraps each security in a page printer and gives the resulting documents to printTargets; a
 * combination takes its own path to the same function. Nothing is written until all files are
 * valued and all documents made, so an error before that point leaves existing files as they were.
 */
#include "app/PrintCommand.h"

#include "cli/CombineCommand.h"
#include "cli/ValueCommand.h"
#include "base/PrintableText.h"
#include "model/pages/PrintedTables.h"
#include "model/report/SecurityReport.h"
#include "screens/dialogs/PrintDialog.h"
#include "storage/FileStore.h"
#include "storage/SecurityFileOnDisk.h"
#include "ui/qt/PdfDocuments.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

namespace tarvolix {

namespace {

// Compares the files themselves, so two spellings of a path or a link to the same file count as
// equal. With the error_code form a target that does not exist yet gives false instead of an
// exception.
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
    // A new PrintNaming for each call, so no state is carried from one document's name to the
    // next.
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

// One PDF file to write: where ("-": the standard output), and its document.
struct PdfTarget {
    std::string path;
    PdfDocument document;
};

// Makes the pages and puts each document in place of its target.
int printTargets(const char* programName, const std::vector<PdfTarget>& targets, std::ostream& out,
                 std::ostream& err) {
    // Kept in the order of the targets, since made.failed and made.documents are used with the
    // same indexes below.
    std::vector<PdfDocument> documents;
    for (const PdfTarget& target : targets)
        documents.push_back(target.document);
    const PdfDocuments made = makePdfDocuments(programName, documents);
    if (made.failed >= 0) {
        err << "tarvolix: " << withControlsEscaped(targets[static_cast<std::size_t>(made.failed)].path)
            << ": the page could not be printed\n";
        return exitFailed;
    }
    if (!made.error.empty()) {
        err << "tarvolix: " << made.error << '\n';
        return exitFailed;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].path == "-") {
            // Cleared so that a value left by an earlier call cannot be taken for the result of
            // this write.
            errno = 0;
            out << made.documents[i];
            if (!flushedOrReported(out, err))
                return exitFailed;
            continue;
        }
        // Targets are written one after the other; if a later one fails, those before it stay
        // written.
        const WriteResult written = replaceFile(targets[i].path, made.documents[i]);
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
    // stem() drops the folder and the last extension: "a/x.OPT" and "b/x.BON" both become "x.pdf".
    // That is why the caller looks for equal targets.
    return std::filesystem::path(file).stem().string() + ".pdf";
}

// `combine --pdf`: the combination's page, as the combination screen prints it.
int runCombinationPrint(const CommandLine& command, const char* programName, std::ostream& out,
                        std::ostream& err);

} // namespace

int runPrintCommand(const CommandLine& command, const char* programName, std::ostream& out, std::ostream& err) {
    if (command.kind == CommandKind::combine)
        return runCombinationPrint(command, programName, out, err);
    std::vector<std::string> targetPaths;
    // With --out-dir each file gets a PDF of its own, and targetPaths runs parallel to
    // command.files. Otherwise there is one target, and for "-" the list stays empty, as standard
    // output needs none of the file checks below.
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
        // Each target is compared with every input, not just its own, since a PDF could otherwise
        // replace a security file that belongs to another target.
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
    // A failing file does not end the loop, so one run reports all the bad files. The return after
    // it then prints nothing at all, which also keeps `securities` in step with targetPaths.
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
    // The printers hold references to the security, the texts and the day, and are called later,
    // inside printTargets. `valuation` and `securities` must therefore live until it returns. The
    // securities sit behind unique_ptr, so growth of the vector does not move them.
    const auto pageOf = [&](const ValuedSecurity& security) -> PagePrinter {
        return [&](Page& job) { printSecurityPage(job, texts, security, today); };
    };
    std::vector<PdfTarget> targets;
    if (command.outDir.empty()) {
        // One document with a page printer per security, named after the first; front() needs at
        // least one file in the command.
        targets.push_back({command.pdfPath, {jobName(*securities.front()), {}}});
        for (const auto& security : securities)
            targets.back().document.pages.push_back(pageOf(*security));
    } else {
        for (std::size_t i = 0; i < securities.size(); ++i)
            targets.push_back({targetPaths[i], {jobName(*securities[i]), {pageOf(*securities[i])}}});
    }
    return printTargets(programName, targets, out, err);
}

namespace {

int runCombinationPrint(const CommandLine& command, const char* programName, std::ostream& out,
                        std::ostream& err) {
    // "-" means standard output and is not looked up as a path.
    if (command.pdfPath != "-" && std::filesystem::is_directory(command.pdfPath)) {
        err << "tarvolix: " << withControlsEscaped(command.pdfPath) << ": is a folder; --pdf needs a file name\n";
        return exitFailed;
    }
    int status = 0;
    const std::optional<CommandCombination> run = commandCombination(command, err, status);
    // Without a combination the exit code is whatever commandCombination left in `status`.
    if (!run)
        return status;
    const CommandValuation* valuation = &run->valuation;
    const Securities& securities = *run->combination.securities;
    PrintNaming naming;
    const PdfTarget target{
        command.pdfPath,
        {printDocumentName(naming, printSubjectOf(Module::combinations, securities)),
         {[&](Page& job) { printTable(job, valuation->texts, securities, Module::combinations); }}}};
    return printTargets(programName, {target}, out, err);
}

} // namespace

} // namespace tarvolix
