/*
 * Fills a TextCatalogue with the English wording of the program. The help page stands in a fixed
 * table that is copied in by position, while the other texts are assigned one at a time under
 * named keys, grouped by the part of the program they belong to. The loader replaces the catalogue
 * it is given, so it can be called again on one that is already filled. FontsTest.cpp runs it and
 * the German loader in turn on one catalogue and draws every character found there in four font
 * roles at two scales, so a character new to these texts is tested too.
 */
#include "texts/TextCatalogue.h"

#include <algorithm>
#include <iterator>

namespace tarvolix {

namespace {

// The help box text, one element a line: paragraphs separated by single empty lines,
// then the closing line. The help box shows 11 lines and scrolls its first line up to 73.
const char* const helpText[] = {
    "",
    "Tarvolix 1 is the entry-level member of Quillmere's range of professional programs",
    "for the analysis of securities that fund managers, insurance companies and banks",
    "work with: their methods for warrants, options, bonds, futures and combinations.",
    "",
    "As every program from Quillmere, this program requires a mouse. You just",
    "need to click with the mouse on a number to change it: left mouse-button, the number",
    "increases, right mouse-button, it decreases. The step can be set up beforehand with",
    "<STEP> command. Sometimes the step will change according to if you click left or",
    "right of the decimal point.",
    "",
    "In each of the 3 main functions, clicking in the title box, a complete table appears.",
    "You can scroll left and right with the mouse.",
    "",
    "All normal inputs are shown in the left-hand-side box. Outputs are shown in title boxes",
    "and concealable tabels, and in options part, in the upper right box as well.",
    "",
    "In the right-hand-side box you can perform what-if calculations. Results are shown in",
    "the concealable box. All what-if calculations begin with the normal input values in the",
    "left-hand-side box, therefore always start with a calculation of <normal> conditions,",
    "the case being with estimates.",
    "",
    "You can also combine options and warrants with underlying shares, futures, bonds",
    "and deposits or borrowings, with diverse mathematical methods.",
    "You even have the posssibility to build your own synthetic securities, for example",
    "with drop-lock instruments (the price is protected against any fall in share price).",
    "",
    "                                                       End of text",
};
// The limit is the last scroll position plus the lines in view: with the first line at 73, counted
// from 0, the 11 visible lines are 73 to 83, so 84 elements can be reached. The table now has 28,
// so its closing line has index 27. A longer text fails to compile here instead of losing its end
// on the screen.
static_assert(std::size(helpText) <= 84, "the closing line must be reachable by the help box");

} // namespace

// Works in two stages: the whole catalogue is replaced by a fresh one, then each group is filled.
// Anything put into the catalogue before the call is lost, and pointers to the characters of its
// old strings may no longer be valid. The literals are stored as strings that FontsTest.cpp reads
// as UTF-8, so the source must keep that encoding.
void loadEnglishTexts(TextCatalogue& texts) {
    // Start from an empty catalogue so that no text of the other language survives.
    texts = TextCatalogue{};
    std::copy(std::begin(helpText), std::end(helpText), texts.helpLines.begin());

    // From here on each text is stored under its key. Leaving out an assignment gives no compile
    // error; the entry just keeps what the fresh catalogue holds, so a new key needs its line here
    // and in the German loader.
    texts.dateTexts[DateText::confirmDate] = "Please confirm today's date:";
    // The sentence runs on into the next entry, as each entry is one line of the explanation.
    // Rewording one line means reading both together, and moving words between them changes the
    // width of each.
    texts.dateTexts[DateText::explanationLine1] =
        "The date must be correct, as it is used as a base for calculating interest and";
    texts.dateTexts[DateText::explanationLine2] =
        "yields. If the date is erroeous, interst will be wronlgy calculated.";
    texts.dateTexts[DateText::explanationLine3] = "Input of time is optional.";
    texts.dateTexts[DateText::date] = "Date   :";
    texts.dateTexts[DateText::ok] = "OK";
    texts.dateTexts[DateText::day] = "Day";
    texts.dateTexts[DateText::month] = "Month";
    texts.dateTexts[DateText::year] = "Year";
    texts.dateTexts[DateText::time] = "Time :";
    texts.dateTexts[DateText::hours] = " Hours";
    texts.dateTexts[DateText::minutes] = "Minutes";

    // The program name is also written out in the help page above, so a change of name has to be
    // made in both places.
    texts.menuTexts[MenuText::title] = "Tarvolix 1";
    texts.menuTexts[MenuText::moreInformation] = "For more information please click on this field ...";
    texts.menuTexts[MenuText::warrantAnalysis] = "Warrant analysis";
    texts.menuTexts[MenuText::bondAnalysis] = "Bond analysis";
    texts.menuTexts[MenuText::futureAnalysis] = "Future analysis";
    texts.menuTexts[MenuText::exit] = "Exit";
    texts.menuTexts[MenuText::versionLine] = "Version:  Windows - ";
    // The two literals are joined into one string because no comma stands between them. With a
    // comma the statement would still compile, but the second half would be dropped. The long run
    // of blanks keeps the two mouse hints apart on one line.
    texts.menuTexts[MenuText::helpBoxFooter] =
        "Scroll: mouse left / right                                                     "
        "End: click out of the box";

    texts.nameTexts[NameText::prompt] = "Please name the security:";
    // States the naming rule in words, 8 characters with a letter or an underscore first, and ends
    // in the middle of the sentence that the next entry completes. It does not enforce anything,
    // so the wording has to agree with the check applied to a name.
    texts.nameTexts[NameText::explanationLine1] =
        "Maximum 8 characters. First character always has to be a real letter, not a numeral";
    texts.nameTexts[NameText::explanationLine2] = "or a _ . If necessary use an abbreviation. ";
    texts.nameTexts[NameText::deleteName] = "Delete name";
    texts.nameTexts[NameText::ok] = "OK";

    // The '|' marks divide the text into three parts: the first question, the word between, and
    // the second question. Such a mark cannot be used as ordinary punctuation within a part.
    texts.messages[Message::printOrClipboardQuestion] =
        "Copy screen to Clipboard ?|or|Print detailed table (please use printer font courier 10-12 cpi) ?";
    // Three captions divided by '|', in the order Cancel, Clipboard, Print table. A translation
    // should keep their number and order, because a choice told by its position would otherwise
    // mean something else.
    texts.messages[Message::printOrClipboardButtons] = "Cancel|Clipboard|Print table";
    texts.messages[Message::whatIfCalculations] = "What-if-calculations:";
    // One string labels the whole row of date fields, and the runs of blanks set where Day, Month
    // and Year begin. Changing a word moves all the captions behind it.
    texts.messages[Message::maturityDateFields] = "Maturity date:    Day            Month          Year";
    texts.messages[Message::expenseFields] = "Expenses:      Per cent        Fixed         Minimum";
    texts.messages[Message::life] = "Life:";
    texts.messages[Message::percent] = "%";
    texts.messages[Message::clickHint] = "PLEASE RIGHT / LEFT CLICK IN THE RELEVANT AREAS";
    // Gives the units for the three captions of expenseFields in the same order: IN % for Per
    // cent, IN CURRENCY for Fixed and again for Minimum. The leading blanks leave room for the
    // row's label, so both strings should be adjusted together.
    texts.messages[Message::expenseUnits] =
        "            IN %                     IN CURRENCY            IN CURRENCY";
    texts.messages[Message::inputOptionalLine1] = "INPUT";
    texts.messages[Message::inputOptionalLine2] = "OPTIONAL";
    texts.messages[Message::remainingLifeInYears] = "REMAINING LIFE IN YEARS";
    texts.messages[Message::implicitVolatility] = "IMPLICIT VOLATILITY";
    texts.messages[Message::yearlyAmount] = "YEARLY AMOUNT";
    texts.messages[Message::expectedValue] = "EXPECTED VALUE";
    texts.messages[Message::shorteningInWeeks] = "SHORTENING IN WEEKS";
    texts.messages[Message::print] = "PRINT";
    texts.messages[Message::go] = "GO";
    texts.messages[Message::restore] = "RESTORE";
    texts.messages[Message::basis] = "Basis:";
    // The blank at the end is part of the text. Canvas::drawText paints the background of the
    // whole cell, blanks included, so trimming it would narrow the painted area and move whatever
    // is placed by the text's width.
    texts.messages[Message::interestRate] = "Interest rate: ";
    texts.messages[Message::optionVolatility] = "Option:";
    texts.messages[Message::remainingLife] = "Life:";
    texts.messages[Message::years] = " Years";
    texts.messages[Message::yield] = "Yield:";
    texts.messages[Message::marketInterestRate] = "Market interest rate:";
    texts.messages[Message::compute] = "Compute:";
    texts.messages[Message::computeFairValue] = " Fair Value";
    texts.messages[Message::shorteningInMonths] = "SHORTENING IN MONTHS";
    texts.messages[Message::bondPrice] = "Bond price:";
    texts.messages[Message::spotPrice] = "Spot price:";
    texts.messages[Message::computeInterest] = " Interest";
    // The accent in this text is not an ASCII character and takes two bytes in UTF-8, so the
    // string's size in bytes is one more than the characters shown.
    texts.messages[Message::todaysDate] = "Today´s date:";
    texts.messages[Message::name] = "Name:";
    texts.messages[Message::returnFromTable] = "RETURN";
    texts.messages[Message::scrollHint] = "SCROLL: MOUSE LEFT / RIGHT";
    texts.messages[Message::computeYield] = " Yield";
    // Same wording as returnFromTable, but a separate entry: a change to one does not reach the
    // other, and another language may word them differently. The same goes for life and
    // remainingLife, and for interest and calculationInterest.
    texts.messages[Message::returnFromScreen] = "RETURN";
    texts.messages[Message::interest] = "Interest:";
    texts.messages[Message::maturityDate] = "Maturity date:";
    texts.messages[Message::volatility] = "Volatility";
    texts.messages[Message::calculationInterest] = "Interest:";
    texts.messages[Message::shorteningOfLifeInMonths] = "Shortening of life in months:";
    texts.messages[Message::shorteningOfLifeInWeeks] = "Shortening of life in weeks:";
    texts.messages[Message::basisOfCalculation] = "Basis of calculation:";
    texts.messages[Message::yearsRemainingLife] = "Years remaining life";
    texts.messages[Message::expenses] = "Expenses:";
    texts.messages[Message::fixed] = "Fixed:";
    texts.messages[Message::minimum] = "Minimum:";
    texts.messages[Message::fairValue] = "Fair Value:";
    texts.messages[Message::basisInterestRate] = "Marked interest rate";
    texts.messages[Message::basisVolatility] = "Option";
    texts.messages[Message::duration] = "Duration";
    texts.messages[Message::insufficientMemory] = "Insufficient memory for this program !";
    texts.messages[Message::insufficientResolution] = "Insufficient resolution; VGA obligatory !";
    // Two captions divided by '|'. The blanks belong to the captions: the first is 7 characters
    // long and the second 10.
    texts.messages[Message::quitButtons] = "  Yes  |    No    ";
    texts.messages[Message::quitQuestion] = "Quit program ?";
    texts.messages[Message::unnamedSecurity] = "First name the security !";
    texts.messages[Message::driveFull] = "Drive capacity exhausted !";
    texts.messages[Message::notAnOptionFile] = "This is not an option file !";
    texts.messages[Message::notAFutureFile] = "This is not a future file !";
    texts.messages[Message::notABondFile] = "This is not a bond file !";
    texts.messages[Message::wrongFile] = "Wrong file or reading error !";
    texts.messages[Message::writeFailed] = "The file could not be written !";
    texts.messages[Message::expired] = "expired";
    texts.messages[Message::outsideInputLimits] = "Outside input limits";
    texts.messages[Message::heldOnReading] = "Held on reading";
    // The years are written into the text, so they must be changed together with the limits that
    // the clock is checked against.
    texts.messages[Message::clockOutsideYears] = "The computer's date lies outside the years 1900 to 2200 !";

    texts.warrantTexts[WarrantText::inputTitle] = "Input value for warrant analysis:";
    texts.warrantTexts[WarrantText::actualValues] = "Actual values:";
    // Nine headings in one string, placed by blanks alone. Where a font gives letters and blanks
    // different widths, counting characters is not enough: after a change, compare positions by
    // Canvas::textWidth of the text up to each heading.
    texts.warrantTexts[WarrantText::titleHeadings] =
        "Underlying  Warrant        Net         Delta   Vega   Theta   Gearing  Premium  Yearly";
    texts.warrantTexts[WarrantText::underlyingAndDividendFields] =
        "Underlying:                       Dividend:";
    texts.warrantTexts[WarrantText::warrantField] = "Warrant:";
    texts.warrantTexts[WarrantText::call] = "Call";
    texts.warrantTexts[WarrantText::americanPut] = "Amer.Put";
    texts.warrantTexts[WarrantText::europeanPut] = "Euro.Put";
    // Labels two fields at once, with the gap between them made of blanks. The same terms also
    // exist singly as strikePrice and numberOfAssets below, so a new wording should be carried
    // through to those.
    texts.warrantTexts[WarrantText::strikeAndAssetsFields] = "Strike price:                       Assets:";
    texts.warrantTexts[WarrantText::interest] = "Interest:";
    texts.warrantTexts[WarrantText::lossInValue] = "Loss in value:";
    texts.warrantTexts[WarrantText::priceOfUnderlyingAsset] =
        "PRICE OF UNDERLYING ASSET (SHARE, INDEX, ETC.)";
    texts.warrantTexts[WarrantText::warrantPrice] = "WARRANT PRICE";
    texts.warrantTexts[WarrantText::perWarrant] = "PER WARRANT";
    texts.warrantTexts[WarrantText::interestOrLoss] = "INTEREST / LOSS";
    texts.warrantTexts[WarrantText::underlyingEquityPrice] = "UNDERLYING EQUITY PRICE";
    texts.warrantTexts[WarrantText::warrantTheoreticalValue] = "WARRANT THEORETICAL VALUE";
    texts.warrantTexts[WarrantText::warrant] = "Warrant:";
    texts.warrantTexts[WarrantText::dividend] = "Dividend:";
    texts.warrantTexts[WarrantText::numberOfAssets] = "No. of Assets:";
    texts.warrantTexts[WarrantText::strikePrice] = "Strike price:";
    texts.warrantTexts[WarrantText::delta] = "Delta:";
    texts.warrantTexts[WarrantText::theta] = "Theta:";
    texts.warrantTexts[WarrantText::putPremiumNotApplicable] = "Put: Premium not applicable !";
    texts.warrantTexts[WarrantText::vega] = "Vega:";
    texts.warrantTexts[WarrantText::gearing] = "Gearing:";
    texts.warrantTexts[WarrantText::premium] = "Premium:";
    texts.warrantTexts[WarrantText::yearly] = "Yearly:";
    texts.warrantTexts[WarrantText::net] = "Net:";
    texts.warrantTexts[WarrantText::underlying] = "Underlying:";

    texts.bondTexts[BondText::inputTitle] = "Input value for bonds analysis:";
    texts.bondTexts[BondText::titleHeadings] =
        "  Interest      Fair value        Vola      Duration    Remaining life (shortended) ";
    texts.bondTexts[BondText::redemption] = "Redemption:";
    texts.bondTexts[BondText::couponPerYear] = "Coupon per year:";
    texts.bondTexts[BondText::finalBackPayment] = "FINAL BACK PAYMENT";
    texts.bondTexts[BondText::amountNotInPercent] = "AMOUNT, NOT IN %, 0 FOR ZEROBONDS.";
    texts.bondTexts[BondText::redemptionDate] = "REDEMPTION";
    // The blanks keep the first caption of this heading and of yieldHeadings nearly in one place:
    // Interest follows 4 blanks and is centred on character 8, the shorter Yield follows 6 and is
    // centred on 8.5.
    texts.bondTexts[BondText::fairValueHeadings] = "    Interest        Fair Value  ";
    texts.bondTexts[BondText::yieldHeadings] = "      Yield        Bond price  ";
    texts.bondTexts[BondText::yieldToMaturity] = "YIELD TO MATURITY IN %";
    texts.bondTexts[BondText::bondValueAsPercent] = "BOND VALUE AS % OF NOMINAL";
    texts.bondTexts[BondText::bond] = "Bond:";
    texts.bondTexts[BondText::bondPrice] = "Bond price:";

    texts.futureTexts[FutureText::inputTitle] = "Input value for future analysis:";
    texts.futureTexts[FutureText::titleHeadings] =
        "Spot price       Future             Net          Remaining life       Shortened Life";
    texts.futureTexts[FutureText::premiumOrDiscount] = "Premium/discount in %:";
    texts.futureTexts[FutureText::priceOfUnderlyingAsset] = "PRICE OF THE UNDERLYING ASSET";
    texts.futureTexts[FutureText::spotFutureDifference] =
        "% DIFFERENCE SPOT/FUTURE FOR COMPUTING CARRYING COSTS";
    texts.futureTexts[FutureText::forCarryingCosts] = "FOR CARRYING COSTS";
    texts.futureTexts[FutureText::forFuture] = "FOR FUTURE";
    texts.futureTexts[FutureText::futurePrice] = "Future price:  ";
    texts.futureTexts[FutureText::future] = "Future";
    texts.futureTexts[FutureText::spotPrice] = "Spot price";
    texts.futureTexts[FutureText::net] = "Net";

    texts.combinationTexts[CombinationText::maturity] = "Maturity:";
    texts.combinationTexts[CombinationText::strike] = "Strike:";
    texts.combinationTexts[CombinationText::number] = "Number:";
    texts.combinationTexts[CombinationText::totalCashInvestment] = "Total cash investment:";
    texts.combinationTexts[CombinationText::wrongUnderlyingPrice] = "Wrong underlying price !";
    texts.combinationTexts[CombinationText::noRemainingLife] = "No remaining life !";
    texts.combinationTexts[CombinationText::wrongDividend] = "Wrong dividend !";
    // Differs from Message::expenses by its capitals, so the two are kept as entries of their own;
    // nothing converts one into the other here.
    texts.combinationTexts[CombinationText::expenses] = "EXPENSES:";
    texts.combinationTexts[CombinationText::interest] = "INTEREST:";
    texts.combinationTexts[CombinationText::margin] = "MARGIN:";
    texts.combinationTexts[CombinationText::account] = "Account:";
    texts.combinationTexts[CombinationText::shares] = "Shares:";
    texts.combinationTexts[CombinationText::titleHeadings] = "Underlying    Combination      Net";
    texts.combinationTexts[CombinationText::table] = " Table";
    texts.combinationTexts[CombinationText::graph] = "Graph";
    texts.combinationTexts[CombinationText::profit] = "PROFIT";
    texts.combinationTexts[CombinationText::loss] = "LOSS";
    texts.combinationTexts[CombinationText::numberOrAmount] = "Number/Amount";
    texts.combinationTexts[CombinationText::finalCombination] = "Final-Combination";
    texts.combinationTexts[CombinationText::expectedRelativeChange] = "EXPECTED RELATIVE CHANGE (+ OR -)";
    texts.combinationTexts[CombinationText::actualCombination] = "Actual-Combination";
}

} // namespace tarvolix
