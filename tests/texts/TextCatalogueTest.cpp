/*
 * Checks the English and German wording that the loaders put into a TextCatalogue. The helpers at
 * the top walk the catalogue's arrays in one fixed order, and the comparisons rely on that order
 * to pair an element of one language with its counterpart in the other. A table of names with
 * their array and index then ties the constants to the elements, so that gaps, shared indexes and
 * index slips are reported by name. The remaining tests pin exact strings, the lines and buttons
 * inside bar-separated alerts, and the layout of the help text. The catalogues are built afresh
 * inside each test, so no test depends on the order of running.
 */
#include "texts/TextCatalogue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolix {
namespace {

using ArrayVisitor = std::function<void(std::string_view array, std::span<const std::string> texts)>;
using TextVisitor = std::function<void(std::string_view array, std::size_t index, const std::string& text)>;

// Walks every array, named as in TextCatalogue.
void forEachArray(const TextCatalogue& t, const ArrayVisitor& visit) {
    // The strings must equal the member names, because the table of named texts derives its array
    // names from those members and arrayNamed looks them up here. An array missing from this list
    // would escape the comparisons without a failure, so a new array in TextCatalogue needs a line
    // here and in the poison lambda further down.
    visit("helpLines", t.helpLines);
    visit("dateTexts", t.dateTexts);
    visit("menuTexts", t.menuTexts);
    visit("nameTexts", t.nameTexts);
    visit("messages", t.messages);
    visit("warrantTexts", t.warrantTexts);
    visit("bondTexts", t.bondTexts);
    visit("futureTexts", t.futureTexts);
    visit("combinationTexts", t.combinationTexts);
}

// Walks every element of every array, so a comparison can name the element that differs.
void forEachText(const TextCatalogue& t, const TextVisitor& visit) {
    // The index starts again at 0 for each array, so only array name and index together identify
    // an element.
    forEachArray(t, [&](std::string_view name, std::span<const std::string> array) {
        for (std::size_t i = 0; i < array.size(); ++i)
            visit(name, i, array[i]);
    });
}

// Looks an array up by its name in forEachArray. The span points into the catalogue, so the
// catalogue has to outlive it; callers therefore keep the catalogue in a local variable instead of
// passing a temporary.
std::span<const std::string> arrayNamed(const TextCatalogue& t, std::string_view name) {
    // Stays empty when no array has the name, which EachNameHasAnElementOfItsOwn uses to detect a
    // wrong name.
    std::span<const std::string> found;
    forEachArray(t, [&](std::string_view array, std::span<const std::string> texts) {
        if (array == name)
            found = texts;
    });
    return found;
}

// Copies the texts into one list in the order of forEachText. A counter that goes up by one per
// visited element is therefore the right index into this list, which differingElements and
// BothLanguagesFillTheSameElements depend on.
std::vector<std::string> flatten(const TextCatalogue& t) {
    std::vector<std::string> all;
    forEachText(t, [&](std::string_view, std::size_t, const std::string& text) { all.push_back(text); });
    return all;
}

// The elements in which two catalogues differ, named "array index", so a failure says where.
std::vector<std::string> differingElements(const TextCatalogue& a, const TextCatalogue& b) {
    // Indexed below without a bounds check, so b must hold at least as many elements as a.
    const std::vector<std::string> other = flatten(b);
    std::vector<std::string> differing;
    std::size_t k = 0;
    forEachText(a, [&](std::string_view array, std::size_t index, const std::string& text) {
        // The counter has to advance for equal elements too. It does, since the increment is part
        // of the comparison; moved into the branch, it would pair the wrong elements after the
        // first match.
        if (text != other[k++])
            differing.push_back(std::string(array) + ' ' + std::to_string(index));
    });
    return differing;
}

// The expected result of differingElements for equal catalogues. Comparing with an empty list
// instead of testing for emptiness makes a failure print the names of the differing elements.
const std::vector<std::string> none;

// Loads into a new catalogue, so the result holds nothing but what the loader wrote and can serve
// as the reference for a catalogue that has been reloaded.
TextCatalogue english() {
    TextCatalogue t;
    loadEnglishTexts(t);
    return t;
}

// The German reference, built in the same way from an empty catalogue.
TextCatalogue german() {
    TextCatalogue t;
    loadGermanTexts(t);
    return t;
}

// Splits a text at its '|' characters without trimming, so blanks around a word survive. "a|b" has
// its bar at 1: "a" is stored, start becomes 2, and the rest "b" follows after the loop. A text
// without a bar comes back as one part, and a bar at the very end gives an empty last part.
std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(text.substr(start, bar - start));
    // What follows the last bar has no bar of its own to end it, so the loop never stores it.
    parts.push_back(text.substr(start));
    return parts;
}

// Characters, not bytes: the umlauts take two bytes in UTF-8.
std::size_t characterCount(const std::string& text) {
    // Counts the bytes that begin a character. UTF-8 continuation bytes have the top bits 10, so
    // masking them with 0xC0 gives 0x80. For \xC3\xBC the first byte gives 0xC0 and counts, the
    // second gives 0x80 and does not, which makes one character.
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// Reloads one and the same catalogue three times, so that each loader has to overwrite what the
// other one left behind.
TEST(TextCatalogueSwitch, GermanAndBackRestoresEveryElement) {
    const TextCatalogue en = english();
    const TextCatalogue de = german();
    // If both languages were equal, the comparisons below would pass without showing that anything
    // was switched, so the test stops here in that case.
    ASSERT_NE(en, de);

    TextCatalogue t = en;
    loadGermanTexts(t);
    EXPECT_EQ(differingElements(t, de), none);
    loadEnglishTexts(t);
    EXPECT_EQ(differingElements(t, en), none);
    loadGermanTexts(t);
    EXPECT_EQ(differingElements(t, de), none);
}

// The catalogue is used again for the second call, so the English load has to replace the German
// texts and not just fill empty elements.
TEST(TextCatalogueSwitch, LoadTextsFollowsTheLanguageCode) {
    TextCatalogue t;
    loadTexts(t, germanLanguage);
    EXPECT_EQ(differingElements(t, german()), none);
    loadTexts(t, englishLanguage);
    EXPECT_EQ(differingElements(t, english()), none);
}

// A loader that left an element untouched would keep the other language's text there.
TEST(TextCatalogueSwitch, NoElementKeepsTheOtherLanguage) {
    // Overwrites the elements with a marker before each load. An element that the loader skips
    // still reads "stale" and differs from the reference, where it would be empty. Elements that
    // are blank on purpose must therefore be assigned as well.
    TextCatalogue filled;
    auto poison = [](TextCatalogue& t) {
        // Generic, so that the arrays need not share one type.
        auto fill = [](auto& array) {
            for (auto& text : array)
                text = "stale";
        };
        // Lists the arrays by hand because forEachArray hands out read-only spans. An array left
        // out here would not carry the marker, and a skipped element in it could go unnoticed.
        fill(t.helpLines), fill(t.dateTexts), fill(t.menuTexts), fill(t.nameTexts), fill(t.messages);
        fill(t.warrantTexts), fill(t.bondTexts), fill(t.futureTexts), fill(t.combinationTexts);
    };
    poison(filled);
    loadEnglishTexts(filled);
    EXPECT_EQ(differingElements(filled, english()), none);
    // Poisoned again, so that a gap in the German loader shows as "stale" and not as leftover
    // English.
    poison(filled);
    loadGermanTexts(filled);
    EXPECT_EQ(differingElements(filled, german()), none);
}

// Every name of TextNames.h, with its array. A few elements only the German wording needs
// (a line more in a paragraph or caption) are blank in English on purpose.
struct NamedText {
    // The qualified name, such as "DateText::ok", used in failure messages only.
    const char* name;
    // Has to match a name that forEachArray passes to its visitor.
    std::string_view array;
    // The value of the named constant, counted from 0 within its own array.
    std::size_t index;
    // True means that the English element must be empty and the German one filled; both directions
    // are tested.
    bool blankInEnglish = false;
};

// Writes the constant once and derives the rest from it, so text and index cannot drift apart.
// NAMED(dateTexts, DateText, ok) becomes {"DateText::ok", "dateTexts", DateText::ok}, with
// blankInEnglish left at false.
#define NAMED(array, space, name)                                                                            \
    NamedText {                                                                                              \
#space "::" #name, #array, space::name                                                               \
    }
// The same entry with blankInEnglish set to true.
#define GERMAN_ONLY(array, space, name)                                                                      \
    NamedText {                                                                                              \
#space "::" #name, #array, space::name, true                                                         \
    }

// Kept by hand. A constant that is removed or renamed stops the table from compiling; an added one
// has to be entered here, or EveryTextHasAName fails as soon as its element holds a text. Use
// GERMAN_ONLY where English is meant to stay blank, since BothLanguagesFillTheSameElements
// compares those entries with the elements that really differ.
const NamedText namedTexts[] = {
    NAMED(dateTexts, DateText, confirmDate),
    NAMED(dateTexts, DateText, explanationLine1),
    NAMED(dateTexts, DateText, explanationLine2),
    NAMED(dateTexts, DateText, explanationLine3),
    GERMAN_ONLY(dateTexts, DateText, explanationLine4),
    NAMED(dateTexts, DateText, date),
    NAMED(dateTexts, DateText, ok),
    NAMED(dateTexts, DateText, day),
    NAMED(dateTexts, DateText, month),
    NAMED(dateTexts, DateText, year),
    NAMED(dateTexts, DateText, time),
    NAMED(dateTexts, DateText, hours),
    NAMED(dateTexts, DateText, minutes),

    NAMED(menuTexts, MenuText, title),
    NAMED(menuTexts, MenuText, moreInformation),
    NAMED(menuTexts, MenuText, warrantAnalysis),
    NAMED(menuTexts, MenuText, bondAnalysis),
    NAMED(menuTexts, MenuText, futureAnalysis),
    NAMED(menuTexts, MenuText, exit),
    NAMED(menuTexts, MenuText, versionLine),
    NAMED(menuTexts, MenuText, helpBoxFooter),

    NAMED(nameTexts, NameText, prompt),
    NAMED(nameTexts, NameText, explanationLine1),
    NAMED(nameTexts, NameText, explanationLine2),
    GERMAN_ONLY(nameTexts, NameText, explanationLine3),
    GERMAN_ONLY(nameTexts, NameText, explanationLine4),
    NAMED(nameTexts, NameText, deleteName),
    NAMED(nameTexts, NameText, ok),

    NAMED(messages, Message, printOrClipboardQuestion),
    NAMED(messages, Message, printOrClipboardButtons),
    NAMED(messages, Message, whatIfCalculations),
    NAMED(messages, Message, maturityDateFields),
    NAMED(messages, Message, expenseFields),
    NAMED(messages, Message, life),
    NAMED(messages, Message, percent),
    NAMED(messages, Message, clickHint),
    NAMED(messages, Message, expenseUnits),
    NAMED(messages, Message, inputOptionalLine1),
    NAMED(messages, Message, inputOptionalLine2),
    GERMAN_ONLY(messages, Message, nameInputOptional),
    NAMED(messages, Message, remainingLifeInYears),
    NAMED(messages, Message, implicitVolatility),
    NAMED(messages, Message, yearlyAmount),
    NAMED(messages, Message, expectedValue),
    NAMED(messages, Message, shorteningInWeeks),
    NAMED(messages, Message, print),
    NAMED(messages, Message, go),
    NAMED(messages, Message, restore),
    NAMED(messages, Message, basis),
    NAMED(messages, Message, interestRate),
    NAMED(messages, Message, optionVolatility),
    NAMED(messages, Message, remainingLife),
    NAMED(messages, Message, years),
    NAMED(messages, Message, yield),
    NAMED(messages, Message, marketInterestRate),
    NAMED(messages, Message, compute),
    NAMED(messages, Message, computeFairValue),
    NAMED(messages, Message, shorteningInMonths),
    NAMED(messages, Message, bondPrice),
    NAMED(messages, Message, spotPrice),
    NAMED(messages, Message, computeInterest),
    NAMED(messages, Message, todaysDate),
    NAMED(messages, Message, name),
    NAMED(messages, Message, returnFromTable),
    NAMED(messages, Message, scrollHint),
    NAMED(messages, Message, computeYield),
    NAMED(messages, Message, returnFromScreen),
    NAMED(messages, Message, interest),
    NAMED(messages, Message, maturityDate),
    NAMED(messages, Message, volatility),
    NAMED(messages, Message, calculationInterest),
    NAMED(messages, Message, shorteningOfLifeInMonths),
    NAMED(messages, Message, shorteningOfLifeInWeeks),
    NAMED(messages, Message, basisOfCalculation),
    NAMED(messages, Message, yearsRemainingLife),
    NAMED(messages, Message, expenses),
    NAMED(messages, Message, fixed),
    NAMED(messages, Message, minimum),
    NAMED(messages, Message, fairValue),
    NAMED(messages, Message, basisInterestRate),
    NAMED(messages, Message, basisVolatility),
    NAMED(messages, Message, duration),
    NAMED(messages, Message, insufficientMemory),
    NAMED(messages, Message, insufficientResolution),
    NAMED(messages, Message, quitButtons),
    NAMED(messages, Message, quitQuestion),
    NAMED(messages, Message, unnamedSecurity),
    NAMED(messages, Message, driveFull),
    NAMED(messages, Message, notAnOptionFile),
    NAMED(messages, Message, notAFutureFile),
    NAMED(messages, Message, notABondFile),
    NAMED(messages, Message, wrongFile),
    NAMED(messages, Message, writeFailed),
    NAMED(messages, Message, expired),
    NAMED(messages, Message, clockOutsideYears),
    NAMED(messages, Message, outsideInputLimits),
    NAMED(messages, Message, heldOnReading),

    NAMED(warrantTexts, WarrantText, inputTitle),
    NAMED(warrantTexts, WarrantText, actualValues),
    NAMED(warrantTexts, WarrantText, titleHeadings),
    NAMED(warrantTexts, WarrantText, underlyingAndDividendFields),
    NAMED(warrantTexts, WarrantText, warrantField),
    NAMED(warrantTexts, WarrantText, call),
    NAMED(warrantTexts, WarrantText, americanPut),
    NAMED(warrantTexts, WarrantText, europeanPut),
    NAMED(warrantTexts, WarrantText, strikeAndAssetsFields),
    NAMED(warrantTexts, WarrantText, interest),
    NAMED(warrantTexts, WarrantText, lossInValue),
    NAMED(warrantTexts, WarrantText, priceOfUnderlyingAsset),
    NAMED(warrantTexts, WarrantText, warrantPrice),
    NAMED(warrantTexts, WarrantText, perWarrant),
    NAMED(warrantTexts, WarrantText, interestOrLoss),
    NAMED(warrantTexts, WarrantText, underlyingEquityPrice),
    NAMED(warrantTexts, WarrantText, warrantTheoreticalValue),
    NAMED(warrantTexts, WarrantText, warrant),
    NAMED(warrantTexts, WarrantText, dividend),
    NAMED(warrantTexts, WarrantText, numberOfAssets),
    NAMED(warrantTexts, WarrantText, strikePrice),
    NAMED(warrantTexts, WarrantText, delta),
    NAMED(warrantTexts, WarrantText, theta),
    NAMED(warrantTexts, WarrantText, putPremiumNotApplicable),
    NAMED(warrantTexts, WarrantText, vega),
    NAMED(warrantTexts, WarrantText, gearing),
    NAMED(warrantTexts, WarrantText, premium),
    NAMED(warrantTexts, WarrantText, yearly),
    NAMED(warrantTexts, WarrantText, net),
    NAMED(warrantTexts, WarrantText, underlying),

    NAMED(bondTexts, BondText, inputTitle),
    NAMED(bondTexts, BondText, titleHeadings),
    NAMED(bondTexts, BondText, redemption),
    NAMED(bondTexts, BondText, couponPerYear),
    NAMED(bondTexts, BondText, finalBackPayment),
    NAMED(bondTexts, BondText, amountNotInPercent),
    NAMED(bondTexts, BondText, redemptionDate),
    NAMED(bondTexts, BondText, fairValueHeadings),
    NAMED(bondTexts, BondText, yieldHeadings),
    NAMED(bondTexts, BondText, yieldToMaturity),
    NAMED(bondTexts, BondText, bondValueAsPercent),
    NAMED(bondTexts, BondText, bond),
    NAMED(bondTexts, BondText, bondPrice),

    NAMED(futureTexts, FutureText, inputTitle),
    NAMED(futureTexts, FutureText, titleHeadings),
    NAMED(futureTexts, FutureText, premiumOrDiscount),
    NAMED(futureTexts, FutureText, priceOfUnderlyingAsset),
    NAMED(futureTexts, FutureText, spotFutureDifference),
    NAMED(futureTexts, FutureText, forCarryingCosts),
    NAMED(futureTexts, FutureText, forFuture),
    GERMAN_ONLY(futureTexts, FutureText, forFutureLine2),
    NAMED(futureTexts, FutureText, futurePrice),
    NAMED(futureTexts, FutureText, future),
    NAMED(futureTexts, FutureText, spotPrice),
    NAMED(futureTexts, FutureText, net),

    NAMED(combinationTexts, CombinationText, maturity),
    NAMED(combinationTexts, CombinationText, strike),
    NAMED(combinationTexts, CombinationText, number),
    NAMED(combinationTexts, CombinationText, totalCashInvestment),
    NAMED(combinationTexts, CombinationText, wrongUnderlyingPrice),
    NAMED(combinationTexts, CombinationText, noRemainingLife),
    NAMED(combinationTexts, CombinationText, wrongDividend),
    NAMED(combinationTexts, CombinationText, expenses),
    NAMED(combinationTexts, CombinationText, interest),
    NAMED(combinationTexts, CombinationText, margin),
    NAMED(combinationTexts, CombinationText, account),
    NAMED(combinationTexts, CombinationText, shares),
    NAMED(combinationTexts, CombinationText, titleHeadings),
    NAMED(combinationTexts, CombinationText, table),
    NAMED(combinationTexts, CombinationText, graph),
    NAMED(combinationTexts, CombinationText, profit),
    NAMED(combinationTexts, CombinationText, loss),
    NAMED(combinationTexts, CombinationText, numberOrAmount),
    NAMED(combinationTexts, CombinationText, finalCombination),
    NAMED(combinationTexts, CombinationText, expectedRelativeChange),
    NAMED(combinationTexts, CombinationText, actualCombination),
};

#undef NAMED
#undef GERMAN_ONLY

// Gives the key "array index", for instance "messages 3", in the same form that differingElements
// reports. The array name is part of it because the same index occurs in several arrays.
std::string elementName(std::string_view array, std::size_t index) {
    return std::string(array) + ' ' + std::to_string(index);
}

// Two constants with the same index in one array would make two places in the program show the
// same text. The map from element to first owner reveals such a pair.
TEST(TextNames, EachNameHasAnElementOfItsOwn) {
    const TextCatalogue en = english();
    std::map<std::string, const char*> owners;
    for (const NamedText& n : namedTexts) {
        const std::span<const std::string> array = arrayNamed(en, n.array);
        // Ends the test at an unknown array name, whereas an index out of range or a shared
        // element is only recorded and the loop goes on to the next name.
        ASSERT_FALSE(array.empty()) << n.name << ": no array " << n.array;
        EXPECT_LT(n.index, array.size()) << n.name;
        // emplace leaves an existing entry alone and returns it, so on a clash owner still refers
        // to the earlier name and the message can give both.
        const auto [owner, fresh] = owners.emplace(elementName(n.array, n.index), n.name);
        EXPECT_TRUE(fresh) << n.name << " and " << owner->second << " name the same element";
    }
}

// Covers the named elements one by one, so a failure gives the constant and the language in which
// its text is missing.
TEST(TextNames, EveryNamedTextIsFilledInBothLanguages) {
    const TextCatalogue en = english();
    const TextCatalogue de = german();
    for (const NamedText& n : namedTexts) {
        // Inside the loop these two names hide the functions english() and german(), which is why
        // the catalogues are built before it.
        const std::span<const std::string> english = arrayNamed(en, n.array);
        const std::span<const std::string> german = arrayNamed(de, n.array);
        // Skips an index past the end before it is used. The check looks at the English array only
        // and counts for both, as the two catalogues have the same type and the loaders are
        // expected to leave the sizes alike.
        if (n.index >= english.size())
            continue; // the test above names it
        EXPECT_FALSE(german[n.index].empty()) << n.name << " is empty in German";
        // Compares two truth values, so it fails both for a blank text that is not marked German
        // only and for a marked one that has an English text.
        EXPECT_EQ(english[n.index].empty(), n.blankInEnglish)
            << n.name
            << (n.blankInEnglish ? " is German only but has an English text" : " is empty in English");
    }
}

// A text that the catalogue fills in either language has a name, so that the code can reach
// it without a number. The help box's lines go by scroll position and have none.
TEST(TextNames, EveryTextHasAName) {
    // Collected from the table up front, so the walk over the catalogues only has to look its
    // elements up.
    std::set<std::string> named;
    for (const NamedText& n : namedTexts)
        named.insert(elementName(n.array, n.index));
    // Both languages are walked because an element may be blank in one of them; a German-only line
    // would be missed in the English catalogue.
    for (const TextCatalogue& t : {english(), german()})
        forEachText(t, [&](std::string_view array, std::size_t index, const std::string& text) {
            // Elements blank in this language need no name here, so unused slots in an array do no
            // harm.
            if (array != "helpLines" && !text.empty()) {
                EXPECT_TRUE(named.contains(elementName(array, index))) << elementName(array, index);
            }
        });
}

// Both languages fill the same elements, apart from the few lines only the German
// wording needs; an index slip in one table shows up here.
TEST(TextCatalogueContent, BothLanguagesFillTheSameElements) {
    // Kept in a variable because it is walked again below, in step with the two flattened lists.
    const TextCatalogue englishTexts = english();
    const std::vector<std::string> en = flatten(englishTexts);
    const std::vector<std::string> de = flatten(german());
    // The lists are read with one common index, so unequal lengths must end the test before the
    // walk.
    ASSERT_EQ(en.size(), de.size());

    std::set<std::string> germanOnly;
    std::size_t k = 0;
    forEachText(englishTexts, [&](std::string_view array, std::size_t index, const std::string&) {
        // The help lines are left out because the two languages break their help into different
        // paragraphs, so their blank lines fall in different places.
        if (array != "helpLines" && en[k].empty() != de[k].empty()) {
            // Only a blank on the English side is allowed. A text that exists in English alone
            // fails at once.
            EXPECT_TRUE(en[k].empty()) << elementName(array, index) << " is empty in German";
            germanOnly.insert(elementName(array, index));
        }
        // Has to run for the help lines too, since flatten includes them. Inside the condition
        // above, the index would fall behind from the first element that is skipped.
        ++k;
    });
    std::set<std::string> blankInEnglish;
    for (const NamedText& n : namedTexts)
        if (n.blankInEnglish)
            blankInEnglish.insert(elementName(n.array, n.index));
    // Equality of the sets works both ways: it reports a German-only element that the table does
    // not mark, and a marked element where the languages do not differ.
    EXPECT_EQ(germanOnly, blankInEnglish);
}

// One text with its expected wording in both languages. The strings are compared byte by byte,
// blanks and unusual spellings included, so a deliberate change of such a text in the catalogue
// has to be repeated in the table below.
struct TextCase {
    const char* name;
    // A function instead of an index, because the cases come from different arrays. The lambdas
    // below capture nothing and so convert to this pointer; they must spell out the reference as
    // return type, or they would return a copy and no longer match it. The reference is valid as
    // long as the catalogue passed in.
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

// Uses expectations that do not stop the test, so one run lists every case that deviates, with its
// name.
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

    // The English labels are equal, but German says one thing for leaving a table and another for
    // leaving a screen. Replacing both names by one would lose that difference.
    EXPECT_EQ(en.messages[Message::returnFromTable], "RETURN");
    EXPECT_EQ(en.messages[Message::returnFromScreen], "RETURN");
    // The literal is split because a hex escape takes in as many hex digits as follow, and the C
    // of the next part is one. The help box footer above is split before its "e" for the same
    // reason.
    EXPECT_EQ(de.messages[Message::returnFromTable], "OK, ZUR\xC3\x9C"
                                                     "CK");
    EXPECT_EQ(de.messages[Message::returnFromScreen], "ABBRUCH");

    // The reverse case: German has one wording for both places, while the English texts differ in
    // words and in the blank at the end.
    EXPECT_EQ(en.messages[Message::interestRate], "Interest rate: ");
    EXPECT_EQ(en.messages[Message::marketInterestRate], "Market interest rate:");
    EXPECT_EQ(de.messages[Message::interestRate], "Marktzins:");
    EXPECT_EQ(de.messages[Message::marketInterestRate], "Marktzins:");

    // Life: on the screens, Restlaufzeit: in the tables.
    EXPECT_EQ(en.messages[Message::life], en.messages[Message::remainingLife]);
    EXPECT_NE(de.messages[Message::life], de.messages[Message::remainingLife]);
}

// A message and the parts it should fall into at its bars. The number of parts may differ between
// the languages: the unnamed security alert has one line in English and two in German.
struct SeparatedCase {
    const char* name;
    // Index into the messages array; the other arrays are not covered by this test.
    std::size_t index;
    std::vector<std::string> english;
    std::vector<std::string> german;
};

// Comparing the lists checks the number of parts, their order and their blanks together. The quit
// buttons, for example, must give "  Yes  " and "    No    " with the padding intact, since
// splitAtBars does not trim.
TEST(TextCatalogueContent, AlertTextsSplitIntoTheirLinesAndButtons) {
    const SeparatedCase cases[] = {
        {"print or clipboard question",
         Message::printOrClipboardQuestion,
         {"Copy screen to Clipboard ?", "or",
          "Print detailed table (please use printer font courier 10-12 cpi) ?"},
         {"Bildschirm ins Clipboard kopieren ?", "oder",
          "Ausf\xC3\xBChrlicher Tabellendruck (m\xC3\xB6glichst Druckerfont Courier 10-12 cpi "
          "w\xC3\xA4hlen)?"}},
        {"print or clipboard buttons",
         Message::printOrClipboardButtons,
         {"Cancel", "Clipboard", "Print table"},
         {"Abbruch", "Clipboard", "Tabellendruck"}},
        {"quit buttons", Message::quitButtons, {"  Yes  ", "    No    "}, {"   Ja   ", "  Nein  "}},
        {"unnamed security",
         Message::unnamedSecurity,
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

// The shape expected of one language's help text, handed to the HelpText test as its parameter.
struct HelpCase {
    const char* language;
    // The loader itself, so the test body is the same for both languages.
    void (*load)(TextCatalogue&);
    // Includes the leading blanks, as the whole line is compared.
    std::string closingLine;
    // Number of text blocks between the blank first line and the closing line, which is not
    // counted itself.
    std::size_t paragraphs;
    // Number of lines in the first paragraph; it also determines where the second one is looked
    // for.
    std::size_t introductionLines;
    // Only the beginning of the second paragraph, not its full first line.
    const char* mouseParagraphStart;
};

// Names the case in test output instead of its bytes.
void PrintTo(const HelpCase& c, std::ostream* out) {
    *out << c.language;
}

// Adds nothing of its own, but TEST_P needs a class that carries the parameter type. The test
// below runs once for each HelpCase supplied at the end.
class HelpText : public ::testing::TestWithParam<HelpCase> {};

// The help box shows 11 lines from helpScroll 0 … 73, so line 83 is the last one it can show.
constexpr std::size_t lastVisibleHelpLine = 73 + 10;

TEST_P(HelpText, FitsTheScrollingBox) {
    const HelpCase& c = GetParam();
    TextCatalogue t;
    c.load(t);
    const auto& lines = t.helpLines;

    EXPECT_EQ(lines.front(), "");
    // Searches backwards for the last line with text, since the array may end in unused blank
    // lines. The test for closing > 0 keeps the unsigned index from wrapping round.
    std::size_t closing = lines.size() - 1;
    while (closing > 0 && lines[closing].empty())
        --closing;
    EXPECT_EQ(lines[closing], c.closingLine);
    // A closing line further down could never be scrolled into view.
    EXPECT_LE(closing, lastVisibleHelpLine);
    EXPECT_EQ(lines[closing - 1], "") << "the closing line stands apart from the last paragraph";

    // Uses characterCount because size() would count an umlaut twice and reject German lines that
    // keep to the limit.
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
    // Must hold before the first length is read, so a wrong count ends the test.
    ASSERT_EQ(paragraphLengths.size(), c.paragraphs);
    EXPECT_EQ(paragraphLengths[0], c.introductionLines);
    EXPECT_EQ(lines[c.introductionLines + 2].rfind(c.mouseParagraphStart, 0), 0u);
}

// The lambda at the end turns the language into the last part of the test name, as in
// TextCatalogue/HelpText.FitsTheScrollingBox/English. GoogleTest requires such names to be unique
// and free of blanks and punctuation, so a further case needs a language label of that kind.
INSTANTIATE_TEST_SUITE_P(
    TextCatalogue, HelpText,
    ::testing::Values(HelpCase{"English", loadEnglishTexts, std::string(55, ' ') + "End of text", 6, 3,
                               "As every program from Quillmere"},
                      HelpCase{"German", loadGermanTexts, std::string(56, ' ') + "Textende", 5, 4,
                               "Wie alle Programme von Quillmere"}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.language); });

} // namespace
} // namespace tarvolix
