#include "texts/TextCatalogue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolix {
namespace {

using TextVisitor = std::function<void(std::string_view array, std::size_t index, const std::string& text)>;

// Walks every element of every array, so a comparison can name the element that differs.
void forEachText(const TextCatalogue& t, const TextVisitor& visit) {
    auto walk = [&](std::string_view name, std::span<const std::string> array) {
        for (std::size_t i = 0; i < array.size(); ++i)
            visit(name, i, array[i]);
    };
    walk("helpLines", t.helpLines);
    walk("dateTexts", t.dateTexts);
    walk("menuTexts", t.menuTexts);
    walk("nameTexts", t.nameTexts);
    walk("messages", t.messages);
    walk("warrantTexts", t.warrantTexts);
    walk("bondTexts", t.bondTexts);
    walk("futureTexts", t.futureTexts);
    walk("combinationTexts", t.combinationTexts);
}

std::vector<std::string> flatten(const TextCatalogue& t) {
    std::vector<std::string> all;
    forEachText(t, [&](std::string_view, std::size_t, const std::string& text) { all.push_back(text); });
    return all;
}

// The elements in which two catalogues differ, named "array index", so a failure says where.
std::vector<std::string> differingElements(const TextCatalogue& a, const TextCatalogue& b) {
    const std::vector<std::string> other = flatten(b);
    std::vector<std::string> differing;
    std::size_t k = 0;
    forEachText(a, [&](std::string_view array, std::size_t index, const std::string& text) {
        if (text != other[k++])
            differing.push_back(std::string(array) + ' ' + std::to_string(index));
    });
    return differing;
}

const std::vector<std::string> none;

TextCatalogue english() {
    TextCatalogue t;
    loadEnglishTexts(t);
    return t;
}

TextCatalogue german() {
    TextCatalogue t;
    loadGermanTexts(t);
    return t;
}

std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(text.substr(start, bar - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Characters, not bytes: the umlauts take two bytes in UTF-8.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

TEST(TextCatalogueSwitch, GermanAndBackRestoresEveryElement) {
    const TextCatalogue en = english();
    const TextCatalogue de = german();
    ASSERT_NE(en, de);

    TextCatalogue t = en;
    loadGermanTexts(t);
    EXPECT_EQ(differingElements(t, de), none);
    loadEnglishTexts(t);
    EXPECT_EQ(differingElements(t, en), none);
    loadGermanTexts(t);
    EXPECT_EQ(differingElements(t, de), none);
}

TEST(TextCatalogueSwitch, LoadTextsFollowsTheLanguageCode) {
    TextCatalogue t;
    loadTexts(t, germanLanguage);
    EXPECT_EQ(differingElements(t, german()), none);
    loadTexts(t, englishLanguage);
    EXPECT_EQ(differingElements(t, english()), none);
}

// A loader that left an element untouched would keep the other language's text there.
TEST(TextCatalogueSwitch, NoElementKeepsTheOtherLanguage) {
    TextCatalogue filled;
    auto poison = [](TextCatalogue& t) {
        auto fill = [](auto& array) {
            for (auto& text : array)
                text = "stale";
        };
        fill(t.helpLines), fill(t.dateTexts), fill(t.menuTexts), fill(t.nameTexts), fill(t.messages);
        fill(t.warrantTexts), fill(t.bondTexts), fill(t.futureTexts), fill(t.combinationTexts);
    };
    poison(filled);
    loadEnglishTexts(filled);
    EXPECT_EQ(differingElements(filled, english()), none);
    poison(filled);
    loadGermanTexts(filled);
    EXPECT_EQ(differingElements(filled, german()), none);
}

// Both languages fill the same elements, apart from the few lines only the German
// wording needs; an index slip in one table shows up here.
TEST(TextCatalogueContent, BothLanguagesFillTheSameElements) {
    const TextCatalogue englishTexts = english();
    const std::vector<std::string> en = flatten(englishTexts);
    const std::vector<std::string> de = flatten(german());
    ASSERT_EQ(en.size(), de.size());

    std::vector<std::string> germanOnly;
    std::size_t k = 0;
    forEachText(englishTexts, [&](std::string_view array, std::size_t index, const std::string&) {
        if (array != "helpLines" && en[k].empty() != de[k].empty()) {
            EXPECT_TRUE(en[k].empty()) << array << ' ' << index << " is empty in German";
            germanOnly.push_back(std::string(array) + ' ' + std::to_string(index));
        }
        ++k;
    });
    EXPECT_EQ(germanOnly, (std::vector<std::string>{"dateTexts 5", "nameTexts 4", "nameTexts 5",
                                                    "messages 16", "futureTexts 11"}));
}

struct TextCase {
    const char* name;
    const std::string& (*element)(const TextCatalogue&);
    const char* english;
    const char* german;
};

// Column headings whose blanks place the words over their value columns, texts that
// keep the program's own spelling, and texts whose non-ASCII letters must be UTF-8.
const TextCase exactTexts[] = {
    {"warrant table heading",
     [](const TextCatalogue& t) -> const std::string& { return t.warrantTexts[WarrantText::titleHeadings]; },
     "Underlying  Warrant        Net         Delta   Vega   Theta   Gearing  Premium  Yearly",
     "Leitkurs      OS-Kurs     OS-Netto    Delta   Vega    Theta    Hebel     Agio    j\xC3\xA4hr.Agio"},
    {"bond table heading",
     [](const TextCatalogue& t) -> const std::string& { return t.bondTexts[BondText::titleHeadings]; },
     "  Interest      Fair value        Vola      Duration    Remaining life (shortended) ",
     "  Marktzins      Fair.Wert      Vola      Duration     Restlaufzeit    (verk\xC3\xBCrzt ) "},
    {"bond computed column",
     [](const TextCatalogue& t) -> const std::string& { return t.bondTexts[BondText::fairValueHeadings]; },
     "    Interest        Fair Value  ", "  Marktzins    Fair.Wert  "},
    {"future table heading",
     [](const TextCatalogue& t) -> const std::string& { return t.futureTexts[FutureText::titleHeadings]; },
     "Spot price       Future             Net          Remaining life       Shortened Life",
     "Leitkurs          Future           F-Netto      Restlaufzeit         verk\xC3\xBCrzte Restlaufzeit"},
    {"expense units",
     [](const TextCatalogue& t) -> const std::string& { return t.messages[Message::expenseUnits]; },
     "            IN %                     IN CURRENCY            IN CURRENCY",
     "     IN PROZENT           IN WAEHRUNG            IN WAEHRUNG"},
    {"maturity date fields",
     [](const TextCatalogue& t) -> const std::string& { return t.messages[Message::maturityDateFields]; },
     "Maturity date:    Day            Month          Year",
     "Ablauf:                Tag            Monat          Jahr"},
    {"combination heading",
     [](const TextCatalogue& t) -> const std::string& {
         return t.combinationTexts[CombinationText::titleHeadings];
     },
     "Underlying    Combination      Net", "Leitkurs      Kombination      Netto"},
    {"help box footer",
     [](const TextCatalogue& t) -> const std::string& { return t.menuTexts[MenuText::helpBoxFooter]; },
     "Scroll: mouse left / right                                                     End: click out of the "
     "box",
     "Textsrollen: Mausklick links / rechts           Ende: Mausklick au\xC3\x9F"
     "erhalb Textbox"},
    {"version line without the version",
     [](const TextCatalogue& t) -> const std::string& { return t.menuTexts[MenuText::versionLine]; },
     "Version:  Windows - ", "<Tarvolix 1>  Version:  Windows - "},
    {"date warning",
     [](const TextCatalogue& t) -> const std::string& { return t.dateTexts[DateText::explanationLine2]; },
     "yields. If the date is erroeous, interst will be wronlgy calculated.",
     "zeitabh\xC3\xA4ngige Daten (Rendite, Zinsen), und ohne korrektes Datum ist"},
    {"today's date label",
     [](const TextCatalogue& t) -> const std::string& { return t.messages[Message::todaysDate]; },
     "Today\xC2\xB4s date:", "Tagesdatum:"},
    {"memory failure",
     [](const TextCatalogue& t) -> const std::string& { return t.messages[Message::insufficientMemory]; },
     "Insufficient memory for this program !", "Nicht genug Speicher zur Programmausf\xC3\xBChrung !"},
    {"resolution failure",
     [](const TextCatalogue& t) -> const std::string& { return t.messages[Message::insufficientResolution]; },
     "Insufficient resolution; VGA obligatory !", "Zu geringe Aufl\xC3\xB6sung; VGA notwendig !"},
    {"shortening in weeks",
     [](const TextCatalogue& t) -> const std::string& { return t.messages[Message::shorteningInWeeks]; },
     "SHORTENING IN WEEKS", "VERK\xC3\x9CRZUNG DER RESTLAUFZEIT UM WOCHEN"},
    {"German-only date line",
     [](const TextCatalogue& t) -> const std::string& { return t.dateTexts[DateText::explanationLine4]; }, "",
     "Die Einstellung der Uhrzeit ist dagegen nicht zwingend."},
};

TEST(TextCatalogueContent, TextsKeepTheirExactLettersAndBlanks) {
    const TextCatalogue en = english();
    const TextCatalogue de = german();
    for (const TextCase& c : exactTexts) {
        EXPECT_EQ(c.element(en), c.english) << c.name;
        EXPECT_EQ(c.element(de), c.german) << c.name;
    }
}

// Texts that read alike in one language belong to different places and differ in the other.
TEST(TextCatalogueContent, LookAlikePairsStayDistinct) {
    const TextCatalogue en = english();
    const TextCatalogue de = german();

    EXPECT_EQ(en.messages[Message::returnFromTable], "RETURN");
    EXPECT_EQ(en.messages[Message::returnFromScreen], "RETURN");
    EXPECT_EQ(de.messages[Message::returnFromTable], "OK, ZUR\xC3\x9C"
                                                     "CK");
    EXPECT_EQ(de.messages[Message::returnFromScreen], "ABBRUCH");

    EXPECT_EQ(en.messages[Message::interestRate], "Interest rate: ");
    EXPECT_EQ(en.messages[Message::marketInterestRate], "Market interest rate:");
    EXPECT_EQ(de.messages[Message::interestRate], "Marktzins:");
    EXPECT_EQ(de.messages[Message::marketInterestRate], "Marktzins:");

    // Life: on the screens, Restlaufzeit: in the tables.
    EXPECT_EQ(en.messages[Message::life], en.messages[Message::remainingLife]);
    EXPECT_NE(de.messages[Message::life], de.messages[Message::remainingLife]);
}

struct SeparatedCase {
    const char* name;
    std::size_t index;
    std::vector<std::string> english;
    std::vector<std::string> german;
};

TEST(TextCatalogueContent, AlertTextsSplitIntoTheirLinesAndButtons) {
    const SeparatedCase cases[] = {
        {"print or clipboard question",
         0,
         {"Copy screen to Clipboard ?", "or",
          "Print detailed table (please use printer font courier 10-12 cpi) ?"},
         {"Bildschirm ins Clipboard kopieren ?", "oder",
          "Ausf\xC3\xBChrlicher Tabellendruck (m\xC3\xB6glichst Druckerfont Courier 10-12 cpi "
          "w\xC3\xA4hlen)?"}},
        {"print or clipboard buttons",
         1,
         {"Cancel", "Clipboard", "Print table"},
         {"Abbruch", "Clipboard", "Tabellendruck"}},
        {"quit buttons", 63, {"  Yes  ", "    No    "}, {"   Ja   ", "  Nein  "}},
        {"unnamed security",
         65,
         {"First name the security !"},
         {"Bitte erst einen Namen f\xC3\xBCr", " das Wertpapier eingeben !"}},
    };
    const TextCatalogue en = english();
    const TextCatalogue de = german();
    for (const SeparatedCase& c : cases) {
        EXPECT_EQ(splitAtBars(en.messages[c.index]), c.english) << c.name;
        EXPECT_EQ(splitAtBars(de.messages[c.index]), c.german) << c.name;
    }
}

struct HelpCase {
    const char* language;
    void (*load)(TextCatalogue&);
    std::string closingLine;
    std::size_t paragraphs;
    std::size_t introductionLines;
    const char* mouseParagraphStart;
};

// Names the case in test output instead of its bytes.
void PrintTo(const HelpCase& c, std::ostream* out) {
    *out << c.language;
}

class HelpText : public ::testing::TestWithParam<HelpCase> {};

// The help box shows 11 lines from helpScroll 0 … 73, so line 83 is the last one it can show.
constexpr std::size_t lastVisibleHelpLine = 73 + 10;

TEST_P(HelpText, FitsTheScrollingBox) {
    const HelpCase& c = GetParam();
    TextCatalogue t;
    c.load(t);
    const auto& lines = t.helpLines;

    EXPECT_EQ(lines[0], "");
    std::size_t closing = lines.size() - 1;
    while (closing > 0 && lines[closing].empty())
        --closing;
    EXPECT_EQ(lines[closing], c.closingLine);
    EXPECT_LE(closing, lastVisibleHelpLine);
    EXPECT_EQ(lines[closing - 1], "") << "the closing line stands apart from the last paragraph";

    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_LE(characterCount(lines[i]), 100u) << "line " << i;

    // Paragraphs are separated by exactly one empty line.
    std::vector<std::size_t> paragraphLengths;
    for (std::size_t i = 1; i + 1 < closing; ++i) {
        if (lines[i].empty()) {
            EXPECT_FALSE(lines[i + 1].empty()) << "two empty lines at " << i;
            continue;
        }
        if (lines[i - 1].empty())
            paragraphLengths.push_back(0);
        ++paragraphLengths.back();
    }
    ASSERT_EQ(paragraphLengths.size(), c.paragraphs);
    EXPECT_EQ(paragraphLengths[0], c.introductionLines);
    EXPECT_EQ(lines[c.introductionLines + 2].rfind(c.mouseParagraphStart, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    TextCatalogue, HelpText,
    ::testing::Values(HelpCase{"English", loadEnglishTexts, std::string(55, ' ') + "End of text", 6, 3,
                               "As every program from Quillmere"},
                      HelpCase{"German", loadGermanTexts, std::string(56, ' ') + "Textende", 5, 4,
                               "Wie alle Programme von Quillmere"}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.language); });

} // namespace
} // namespace tarvolix
