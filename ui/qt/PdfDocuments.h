#pragma once

#include "base/Page.h"

#include <functional>
#include <string>
#include <vector>

namespace tarvolix {

// One page of a document: what draws it.
using PagePrinter = std::function<void(Page&)>;

// A document to print: its job name and its pages.
struct PdfDocument {
    std::string jobName;
    std::vector<PagePrinter> pages;
};

// What makePdfDocuments made: each document's PDF, or the reason none was made; `failed` is the
// document whose page could not be printed (-1 for a failure before the first).
struct PdfDocuments {
    std::vector<std::string> documents;
    std::string error;
    int failed = -1;
};

// Prints every document as PDF through Qt's print support on the offscreen platform, with the
// printed pages' font, each into a file of a private temporary folder; no display is needed. All
// are made before any is handed back, so that a failure hands back none. What Qt and fontconfig
// write to the standard error meanwhile is shown only where the print fails.
PdfDocuments makePdfDocuments(const char* programName, const std::vector<PdfDocument>& documents);

} // namespace tarvolix
