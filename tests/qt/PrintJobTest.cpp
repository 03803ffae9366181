#include "model/pages/PrintedTables.h"
#include "support/ModelFixtures.h"
#include "ui/qt/QtPlatform.h"
#include "ui/qt/QtPrinting.h"

#include <QApplication>
#include <QDir>
#include <QFontDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

TEST(PrinterFontHeight, ConvertsPointsToPrinterDotsDroppingTheRemainder) {
    const struct {
        int points, dotsPerInch, dots;
    } cases[] = {{13, 300, 54}, {10, 300, 41}, {12, 300, 50}, {10, 600, 83}, {13, 1200, 216}, {9, 72, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(printerFontHeight(c.points, c.dotsPerInch), c.dots)
            << c.points << " points at " << c.dotsPerInch;
}

bool toolAvailable(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string output(const std::string& command) {
    std::string result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.append(buffer, n);
    pclose(pipe);
    return result;
}

// The lines of pdftotext's layout, each with its runs of blanks made one.
std::vector<std::string> layoutLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word, joined;
        while (words >> word)
            joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty())
            lines.push_back(joined);
    }
    return lines;
}

// A word of the PDF with its box in points, from pdftotext -bbox.
struct WordBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<std::pair<std::string, WordBox>> wordBoxes(const std::string& html) {
    std::vector<std::pair<std::string, WordBox>> words;
    std::istringstream in(html);
    std::string line;
    while (std::getline(in, line)) {
        WordBox box;
        char word[256] = {};
        if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]",
                        &box.xMin, &box.yMin, &box.xMax, &box.yMax, word) == 5)
            words.emplace_back(word, box);
    }
    return words;
}

// The warrant worked example printed through the Qt print job into PDF files.
class PrintJobTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        loadEnglishTexts(texts);
        option = workedExampleOption();
        option.name = "BASF";
        runNormalValuation(option, optionRun, normalTable(), today);
    }

    // `unprintable` are the printer's margins in millimetres, which it cannot print on.
    std::string printWarrantPage(int dotsPerInch, const QFont& font = defaultPrintFont(),
                                 const QMarginsF& unprintable = {}) {
        const std::string path =
            QDir(folder.path()).filePath(QString("warrant-%1.pdf").arg(dotsPerInch)).toStdString();
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(path));
        printer->setResolution(dotsPerInch);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, unprintable,
                                           QPageLayout::Millimeter, unprintable));
        EXPECT_EQ(printer->resolution(), dotsPerInch);
        std::unique_ptr<PrintJob> job = makePrintJob(std::move(printer), font);
        printWarrantTable(*job, texts, option, today);
        job->endPage();
        job->endDocument();
        return path;
    }

    QTemporaryDir folder;
    TextCatalogue texts;
    OptionRecord option;
    OptionRunParameters optionRun;
    const Today today = workedExampleToday();
};

TEST_F(PrintJobTest, PdfOfTheWarrantPageReadsLikeTheTable) {
    if (!toolAvailable("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = output("pdftotext -layout '" + printWarrantPage(300) + "' -");
    // One page: pdftotext ends each page with a form feed.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
    const std::vector<std::string> expected = {
        "Call: BASF 01.01.2024",
        "Underlying: 1000.0 Dividend: 0",
        "Warrant: 25.0 Strike price: 1100.0",
        "No. of Assets: 1.00 Interest rate: 7.0 %",
        "Maturity date: 1. Apr 2024",
        "Actual values:",
        "Option: 27 % Life: 0.250 Years",
        "Delta: 0.29 Vega: 1.75",
        "Theta: -0.30 Gearing: 40.00",
        "Premium: 2.50 % Yearly: 10.00 %",
        "Yield: -3.17 %",
        "Interest: 68.25 Loss in value: -99.96",
        "Underlying: Warrant: Net: Delta:",
        "1010 28.20 3.20 0.33",
        "1000 25.00 0.00 0.29",
        "990 22.40 -2.60 0.28",
        "Basis of calculation: 0.250 Years remaining life",
        "7.0 % Marked interest rate",
        "27 % Option",
    };
    const std::vector<std::string> lines = layoutLines(text);
    auto next = lines.begin();
    for (const std::string& line : expected) {
        next = std::find(next, lines.end(), line);
        ASSERT_NE(next, lines.end()) << "missing or out of order: " << line << "\n" << text;
    }
}

TEST_F(PrintJobTest, UmlautsReachThePdf) {
    if (!toolAvailable("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    loadGermanTexts(texts);
    option.whatIfShortening = 6;
    option.whatIfVolatility = 30;
    option.whatIfInterestRate = 8;
    runWhatIfValuation(option, optionRun, normalTable(), today);
    const std::vector<std::string> lines =
        layoutLines(output("pdftotext -layout '" + printWarrantPage(300) + "' -"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Was-wäre-wenn-Einstellungen:"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Leitkurs: OS-Kurs: OS-Netto: Delta:"), lines.end());
}

// The layout's dots are those of a 300-dots-per-inch page: a printer of another resolution
// prints the same page, neither shrunk into a corner nor running off it.
TEST_F(PrintJobTest, EveryResolutionPrintsTheSamePage) {
    if (!toolAvailable("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto boxOf = [&](int dotsPerInch, const std::string& word) {
        const auto words = wordBoxes(output("pdftotext -bbox '" + printWarrantPage(dotsPerInch) + "' -"));
        for (const auto& [text, box] : words)
            if (text == word)
                return box;
        ADD_FAILURE() << word << " not printed at " << dotsPerInch << " dots per inch";
        return WordBox{};
    };
    // "Basis of calculation:" at (200, 2500) dots of 300 per inch: 48 points from the left
    // edge and 600 from the top, in a 10-point font.
    const WordBox at300 = boxOf(300, "Basis");
    EXPECT_NEAR(at300.xMin, 48, 1);
    EXPECT_NEAR(at300.yMin, 600, 3);
    EXPECT_NEAR(at300.yMax - at300.yMin, 10 * 1.17, 1);
    for (int dotsPerInch : {150, 600, 1200}) {
        const WordBox box = boxOf(dotsPerInch, "Basis");
        EXPECT_NEAR(box.xMin, at300.xMin, 0.5) << dotsPerInch;
        EXPECT_NEAR(box.yMin, at300.yMin, 0.5) << dotsPerInch;
        // The font is whole dots high, so a coarse printer's is up to a dot smaller.
        EXPECT_NEAR(box.xMax - box.xMin, at300.xMax - at300.xMin, 1) << dotsPerInch;
        EXPECT_NEAR(box.yMax - box.yMin, at300.yMax - at300.yMin, 0.6) << dotsPerInch;
    }
}

// A printer with margins it cannot print on gets the same page moved into its printable area,
// and the long rules end at that area's right edge instead of running off the paper.
TEST_F(PrintJobTest, ThePageLiesInsideThePrintableArea) {
    if (!toolAvailable("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    constexpr double pointsPerMillimetre = 72 / 25.4;
    constexpr double a4Width = 210 * pointsPerMillimetre;
    const auto words = [&](const QMarginsF& margins) {
        return wordBoxes(output("pdftotext -bbox '" + printWarrantPage(300, defaultPrintFont(), margins) + "' -"));
    };
    const auto first = [](const std::vector<std::pair<std::string, WordBox>>& boxes, const std::string& word) {
        for (const auto& [text, box] : boxes)
            if (text == word)
                return box;
        ADD_FAILURE() << word << " not printed";
        return WordBox{};
    };
    const auto widestRule = [](const std::vector<std::pair<std::string, WordBox>>& boxes) {
        WordBox widest;
        for (const auto& [text, box] : boxes)
            if (text.find_first_not_of('-') == std::string::npos && box.xMax > widest.xMax)
                widest = box;
        return widest;
    };
    const auto paper = words({});
    const auto printer = words({5, 6, 7, 8});
    const WordBox basis = first(paper, "Basis");
    const WordBox moved = first(printer, "Basis");
    EXPECT_NEAR(moved.xMin - basis.xMin, 5 * pointsPerMillimetre, 0.5);
    EXPECT_NEAR(moved.yMin - basis.yMin, 6 * pointsPerMillimetre, 0.5);
    // A dash of the 10-point monospaced font is 6 points wide: a rule ends within one of the edge.
    const WordBox onPaper = widestRule(paper);
    EXPECT_LE(onPaper.xMax, a4Width);
    EXPECT_GT(onPaper.xMax, a4Width - 6.5);
    const WordBox onPrinter = widestRule(printer);
    EXPECT_LE(onPrinter.xMax, a4Width - 7 * pointsPerMillimetre);
    EXPECT_GT(onPrinter.xMax, a4Width - 7 * pointsPerMillimetre - 6.5);
}

// Answers the print dialog, choosing a PDF file when it accepts, and then the font dialog, as
// soon as each is shown.
struct DialogAnswers {
    DialogAnswers(const QString& pdfPath, bool acceptPrint, bool acceptFont)
        : pdfPath(pdfPath), acceptPrint(acceptPrint), acceptFont(acceptFont) {}

    QString pdfPath;
    bool acceptPrint;
    bool acceptFont;
    bool sawFontDialog = false;
    QTimer timer;

    void start() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
                if (!acceptPrint) {
                    print->reject();
                    return;
                }
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(pdfPath);
                // Accepted without the dialog's own fields, which would choose a printer of their own.
                print->done(QDialog::Accepted);
            } else if (auto* font = qobject_cast<QFontDialog*>(modal)) {
                sawFontDialog = true;
                if (acceptFont)
                    font->accept();
                else
                    font->reject();
            }
        });
        timer.start(10);
    }
};

// The font dialog opens on the monospaced default, upright: closed without a choice or accepted
// as it opens, the page is in that font (it had opened on the oblique face of the family).
TEST_F(PrintJobTest, TheFontDialogProposesTheUprightMonospacedDefault) {
    if (!toolAvailable("pdffonts"))
        GTEST_SKIP() << "pdffonts (poppler-utils) is not installed";
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted as it opens" : "cancelled");
        const QString path = QDir(folder.path()).filePath(accepted ? "accepted-font.pdf" : "cancelled-font.pdf");
        QtPlatform platform;
        DialogAnswers answers(path, true, accepted);
        answers.start();
        std::unique_ptr<PrintJob> job = platform.startPrintJob("Option 1");
        EXPECT_TRUE(answers.sawFontDialog);
        ASSERT_NE(job, nullptr);
        printWarrantTable(*job, texts, option, today);
        job->endPage();
        job->endDocument();
        job.reset();
        // The first word of the line below the rule is the embedded font's name.
        std::istringstream fonts(output("pdffonts '" + path.toStdString() + "'"));
        std::string line, name;
        while (std::getline(fonts, line) && line.rfind("---", 0) != 0) {
        }
        fonts >> name;
        EXPECT_EQ(name, "DejaVuSansMono");
    }
}

TEST(PrintDialog, CancelledPrintDialogStartsNoJob) {
    QtPlatform platform;
    DialogAnswers answers({}, false, false);
    answers.start();
    EXPECT_EQ(platform.startPrintJob("Option 1"), nullptr);
    EXPECT_FALSE(answers.sawFontDialog);
}

} // namespace
} // namespace tarvolix
