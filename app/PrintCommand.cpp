#include "app/PrintCommand.h"

#include "model/report/SecurityReport.h"
#include "model/files/FileStore.h"
#include "model/pages/PrintedTables.h"
#include "ui/qt/QtPlatform.h"

#include <QDir>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace tarvolix {

namespace {

// Qt's notes about the environment (no runtime folder, a font substituted) are no news to the
// caller of `print`, who learns from the exit code and its own message whether the page came out.
void onlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "tarvolix: %s\n", message.toLocal8Bit().constData());
}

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

std::optional<std::string> printToPdf(const std::string& path, const TextCatalogue& texts,
                                      const ValuedSecurity& security, const Today& today) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(QPageSize::A4));
    std::unique_ptr<PrintJob> job = makePrintJob(std::move(printer), defaultPrintFont());
    printSecurityPage(*job, texts, security, today);
    job->endPage();
    job->endDocument();
    job.reset(); // the printer closes its file here
    return readWholeFile(path, std::size_t{1} << 30);
}

} // namespace

int runPrintCommand(const CommandLine& command, const char* programName, std::ostream& err) {
    const std::string& file = command.files.front();
    const std::string& target = command.pdfPath;
    if (sameFile(file, target)) {
        err << "tarvolix: " << target << ": is the security file itself; choose another --pdf file\n";
        return exitFailed;
    }
    if (std::filesystem::is_directory(target)) {
        err << "tarvolix: " << target << ": is a folder; --pdf needs a file name\n";
        return exitFailed;
    }
    const Today today = command.today ? *command.today : computerToday();
    TextCatalogue texts;
    loadTexts(texts, command.language);
    const auto normalTable = std::make_unique<NormalTable>(buildNormalTable());
    const ValuationOutcome outcome = valueSecurityFile(file, today, command.futures, *normalTable, texts);
    if (!outcome.security) {
        err << "tarvolix: " << file << ": " << outcome.error << '\n';
        return exitFailed;
    }

    // The page needs fonts and a paint engine but no window.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(onlyQtErrors);
    int qtArgc = 1;
    char* qtArgv[] = {const_cast<char*>(programName), nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    QTemporaryDir folder;
    if (!folder.isValid()) {
        err << "tarvolix: no temporary folder for the page\n";
        return exitFailed;
    }
    const std::optional<std::string> pdf =
        printToPdf(QDir(folder.path()).filePath("page.pdf").toStdString(), texts, *outcome.security, today);
    if (!pdf || pdf->empty()) {
        err << "tarvolix: " << target << ": the page could not be printed\n";
        return exitFailed;
    }
    switch (replaceFile(target, *pdf)) {
    case WriteOutcome::written:
        return 0;
    case WriteOutcome::noSpace:
        err << "tarvolix: " << target << ": " << texts.messages[Message::driveFull] << '\n';
        return exitFailed;
    case WriteOutcome::failed:
        break;
    }
    err << "tarvolix: " << target << ": cannot be written\n";
    return exitFailed;
}

} // namespace tarvolix
