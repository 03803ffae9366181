/*
 * Asks whether to copy the screen to the clipboard or print the detailed table of the current
 * analysis, and carries out the answer. printAnalysis ties the parts together: it takes the
 * subject from the current slot and hands the dialog a callback that ends in printTable, which
 * runs only once a print job exists. The document name is kept in the caller's PrintNaming, so one
 * print can influence the name of a later one.
 */
#include "screens/dialogs/PrintDialog.h"

#include "model/pages/PrintedTables.h"
#include "ui/Toolkit.h"

namespace tarvolix {

namespace {

void copyScreenToClipboard(Shell& shell) {
    showCursor(shell, Cursor::Hourglass);
    // The check comes before the copy; when it fails, the user gets the message, the clipboard
    // call is skipped and the arrow cursor returns.
    if (!fullScreenCopyFits(shell)) {
        reportInsufficientMemory(shell);
        showCursor(shell, Cursor::Arrow);
        return;
    }
    shell.platform.copyToClipboard(shell.canvas);
    showCursor(shell, Cursor::Arrow);
}

void printDetailedTable(Shell& shell, PrintNaming& naming, const PrintSubject& subject,
                        const std::function<void(PrintJob&)>& printPage) {
    // The job is named even when the user then cancels the print dialog.
    const std::string documentName = printDocumentName(naming, subject);
    const std::unique_ptr<PrintJob> job = shell.platform.startPrintJob(documentName);
    // Without a job nothing is drawn, and the hourglass has not been shown yet, so there is no
    // cursor to restore.
    if (!job)
        return;
    showCursor(shell, Cursor::Hourglass);
    printPage(*job);
    // Every table is one page; what the printer reports is not asked, the job ends anyway.
    job->endPage();
    job->endDocument();
    showCursor(shell, Cursor::Arrow);
}

} // namespace

PrintSubject printSubjectOf(Module module, const Securities& securities) {
    switch (module) {
    case Module::warrants:
        return {module, securities.options[securities.currentOptionSlot].name, securities.currentOptionSlot};
    case Module::futures:
        return {module, securities.futures[securities.currentFutureSlot].name, securities.currentFutureSlot};
    case Module::bonds:
        return {module, securities.bonds[securities.currentBondSlot].name, securities.currentBondSlot};
    case Module::combinations:
    case Module::mainMenu:
        break;
    }
    // Neither module has a slot of its own; printDocumentName returns before reading the empty
    // name and the 0.
    return {module, {}, 0};
}

std::string printDocumentName(PrintNaming& naming, const PrintSubject& subject) {
    const char* kind = nullptr;
    switch (subject.module) {
    case Module::warrants:
        kind = "Option ";
        break;
    case Module::futures:
        kind = "Future ";
        break;
    case Module::bonds:
        kind = "Bond ";
        break;
    case Module::combinations:
    case Module::mainMenu:
        // These modules reuse the last name: after a bond printed as "Bond 2", a combination's job
        // is also called "Bond 2".
        return naming.lastDocumentName;
    }
    // Slots count from 0 but names from 1, so an unnamed warrant in slot 0 gives "Option 1"; a
    // security with a name uses that alone, without the kind.
    naming.lastDocumentName =
        subject.securityName.empty() ? kind + std::to_string(subject.slot + 1) : subject.securityName;
    return naming.lastDocumentName;
}

void printOrCopyDialog(Shell& shell, PrintNaming& naming, const PrintSubject& subject,
                       const std::function<void(PrintJob&)>& printPage) {
    const int answer =
        alert(shell, AlertIcon::Question, shell.texts.messages[Message::printOrClipboardQuestion], 1,
              shell.texts.messages[Message::printOrClipboardButtons]);
    // Answers other than 2 and 3 leave the dialog with nothing done.
    if (answer == 2)
        copyScreenToClipboard(shell);
    else if (answer == 3)
        printDetailedTable(shell, naming, subject, printPage);
}

} // namespace tarvolix

namespace tarvolix {

void printAnalysis(AnalysisContext context, Module module) {
    // The callback captures by reference, which holds because it is called before
    // printOrCopyDialog returns, while context and module still exist.
    printOrCopyDialog(
        context.shell, context.state.printNaming, printSubjectOf(module, context.securities),
        [&](PrintJob& job) { printTable(job, context.shell.texts, context.securities, module); });
}

void printTable(Page& job, const TextCatalogue& texts, const Securities& securities, Module module) {
    // Taken before the switch because two cases need it: the warrant table, and the combination
    // for its underlying price.
    const OptionRecord& currentOption = securities.options[securities.currentOptionSlot];
    switch (module) {
    case Module::warrants:
        printWarrantTable(job, texts, currentOption, securities.today);
        break;
    case Module::futures:
        printFutureTable(job, texts, securities.futures[securities.currentFutureSlot], securities.today);
        break;
    case Module::bonds:
        printBondTable(job, texts, securities.bonds[securities.currentBondSlot], securities.today);
        break;
    case Module::combinations:
        // The legs the combination values; its table follows the current warrant.
        printCombinationTable(job, texts, securities.combination,
                              {securities.options, securities.futures[Securities::combinationFutureSlot],
                               securities.bonds[Securities::combinationBondSlot],
                               currentOption.underlyingPrice},
                              securities.today);
        break;
    case Module::mainMenu:
        break;
    }
}

} // namespace tarvolix
