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
static_assert(std::size(helpText) <= 84, "the closing line must be reachable by the help box");

} // namespace

void loadEnglishTexts(TextCatalogue& texts) {
    // Start from an empty catalogue so that no text of the other language survives.
    texts = TextCatalogue{};
    std::copy(std::begin(helpText), std::end(helpText), texts.helpLines.begin());

    texts.dateTexts[1] = "Please confirm today's date:";
    texts.dateTexts[2] = "The date must be correct, as it is used as a base for calculating interest and";
    texts.dateTexts[3] = "yields. If the date is erroeous, interst will be wronlgy calculated.";
    texts.dateTexts[4] = "Input of time is optional.";
    texts.dateTexts[6] = "Date   :";
    texts.dateTexts[7] = "OK";
    texts.dateTexts[8] = "Day";
    texts.dateTexts[9] = "Month";
    texts.dateTexts[10] = "Year";
    texts.dateTexts[11] = "Time :";
    texts.dateTexts[12] = " Hours";
    texts.dateTexts[13] = "Minutes";

    texts.menuTexts[0] = "Tarvolix 1";
    texts.menuTexts[6] = "For more information please click on this field ...";
    texts.menuTexts[7] = "Warrant analysis";
    texts.menuTexts[8] = "Bond analysis";
    texts.menuTexts[9] = "Future analysis";
    texts.menuTexts[10] = "Exit";
    texts.menuTexts[11] = "Version:  Windows - ";
    texts.menuTexts[16] = "Scroll: mouse left / right                                                     "
                          "End: click out of the box";

    texts.nameTexts[1] = "Please name the security:";
    texts.nameTexts[2] =
        "Maximum 8 characters. First character always has to be a real letter, not a numeral";
    texts.nameTexts[3] = "or a _ . If necessary use an abbreviation. ";
    texts.nameTexts[6] = "Delete name";
    texts.nameTexts[7] = "OK";

    texts.messages[0] =
        "Copy screen to Clipboard ?|or|Print detailed table (please use printer font courier 10-12 cpi) ?";
    texts.messages[1] = "Cancel|Clipboard|Print table";
    texts.messages[7] = "What-if-calculations:";
    texts.messages[8] = "Maturity date:    Day            Month          Year";
    texts.messages[9] = "Expenses:      Per cent        Fixed         Minimum";
    texts.messages[10] = "Life:";
    texts.messages[11] = "%";
    texts.messages[12] = "PLEASE RIGHT / LEFT CLICK IN THE RELEVANT AREAS";
    texts.messages[13] = "            IN %                     IN CURRENCY            IN CURRENCY";
    texts.messages[14] = "INPUT";
    texts.messages[15] = "OPTIONAL";
    texts.messages[17] = "REMAINING LIFE IN YEARS";
    texts.messages[18] = "IMPLICIT VOLATILITY";
    texts.messages[19] = "YEARLY AMOUNT";
    texts.messages[20] = "EXPECTED VALUE";
    texts.messages[21] = "SHORTENING IN WEEKS";
    texts.messages[22] = "PRINT";
    texts.messages[23] = "GO";
    texts.messages[24] = "RESTORE";
    texts.messages[25] = "Basis:";
    texts.messages[26] = "Interest rate: ";
    texts.messages[27] = "Option:";
    texts.messages[28] = "Life:";
    texts.messages[29] = " Years";
    texts.messages[30] = "Yield:";
    texts.messages[31] = "Market interest rate:";
    texts.messages[32] = "Compute:";
    texts.messages[33] = " Fair Value";
    texts.messages[34] = "SHORTENING IN MONTHS";
    texts.messages[35] = "Bond price:";
    texts.messages[36] = "Spot price:";
    texts.messages[37] = " Interest";
    texts.messages[38] = "Today´s date:";
    texts.messages[39] = "Name:";
    texts.messages[40] = "RETURN";
    texts.messages[41] = "SCROLL: MOUSE LEFT / RIGHT";
    texts.messages[42] = " Yield";
    texts.messages[43] = "RETURN";
    texts.messages[44] = "Interest:";
    texts.messages[45] = "Maturity date:";
    texts.messages[46] = "Volatility";
    texts.messages[47] = "Interest:";
    texts.messages[48] = "Shortening of life in months:";
    texts.messages[49] = "Shortening of life in weeks:";
    texts.messages[50] = "Basis of calculation:";
    texts.messages[51] = "Years remaining life";
    texts.messages[52] = "Expenses:";
    texts.messages[53] = "Fixed:";
    texts.messages[54] = "Minimum:";
    texts.messages[55] = "Fair Value:";
    texts.messages[56] = "Marked interest rate";
    texts.messages[57] = "Option";
    texts.messages[58] = "Duration";
    texts.messages[59] = "Insufficient memory for this program !";
    texts.messages[60] = "Insufficient resolution; VGA obligatory !";
    texts.messages[63] = "  Yes  |    No    ";
    texts.messages[64] = "Quit program ?";
    texts.messages[65] = "First name the security !";
    texts.messages[66] = "Drive capacity exhausted !";
    texts.messages[67] = "This is not an option file !";
    texts.messages[68] = "This is not a future file !";
    texts.messages[69] = "This is not a bond file !";
    texts.messages[70] = "Wrong file or reading error !";
    texts.messages[71] = "The file could not be written !";
    texts.messages[72] = "expired";

    texts.warrantTexts[1] = "Input value for warrant analysis:";
    texts.warrantTexts[2] = "Actual values:";
    texts.warrantTexts[3] =
        "Underlying  Warrant        Net         Delta   Vega   Theta   Gearing  Premium  Yearly";
    texts.warrantTexts[5] = "Underlying:                       Dividend:";
    texts.warrantTexts[6] = "Warrant:";
    texts.warrantTexts[7] = "Call";
    texts.warrantTexts[8] = "Amer.Put";
    texts.warrantTexts[9] = "Euro.Put";
    texts.warrantTexts[10] = "Strike price:                       Assets:";
    texts.warrantTexts[12] = "Interest:";
    texts.warrantTexts[13] = "Loss in value:";
    texts.warrantTexts[14] = "PRICE OF UNDERLYING ASSET (SHARE, INDEX, ETC.)";
    texts.warrantTexts[15] = "WARRANT PRICE";
    texts.warrantTexts[16] = "PER WARRANT";
    texts.warrantTexts[17] = "INTEREST / LOSS";
    texts.warrantTexts[18] = "UNDERLYING EQUITY PRICE";
    texts.warrantTexts[19] = "WARRANT THEORETICAL VALUE";
    texts.warrantTexts[21] = "Warrant:";
    texts.warrantTexts[22] = "Dividend:";
    texts.warrantTexts[23] = "No. of Assets:";
    texts.warrantTexts[24] = "Strike price:";
    texts.warrantTexts[25] = "Delta:";
    texts.warrantTexts[26] = "Theta:";
    texts.warrantTexts[27] = "Put: Premium not applicable !";
    texts.warrantTexts[28] = "Vega:";
    texts.warrantTexts[29] = "Gearing:";
    texts.warrantTexts[30] = "Premium:";
    texts.warrantTexts[31] = "Yearly:";
    texts.warrantTexts[32] = "Net:";
    texts.warrantTexts[33] = "Underlying:";

    texts.bondTexts[1] = "Input value for bonds analysis:";
    texts.bondTexts[2] =
        "  Interest      Fair value        Vola      Duration    Remaining life (shortended) ";
    texts.bondTexts[4] = "Redemption:";
    texts.bondTexts[5] = "Coupon per year:";
    texts.bondTexts[6] = "FINAL BACK PAYMENT";
    texts.bondTexts[7] = "AMOUNT, NOT IN %, 0 FOR ZEROBONDS.";
    texts.bondTexts[8] = "REDEMPTION";
    texts.bondTexts[9] = "    Interest        Fair Value  ";
    texts.bondTexts[10] = "      Yield        Bond price  ";
    texts.bondTexts[11] = "YIELD TO MATURITY IN %";
    texts.bondTexts[12] = "BOND VALUE AS % OF NOMINAL";
    texts.bondTexts[13] = "Bond:";
    texts.bondTexts[14] = "Bond price:";

    texts.futureTexts[1] = "Input value for future analysis:";
    texts.futureTexts[2] =
        "Spot price       Future             Net          Remaining life       Shortened Life";
    texts.futureTexts[4] = "Premium/discount in %:";
    texts.futureTexts[7] = "PRICE OF THE UNDERLYING ASSET";
    texts.futureTexts[8] = "% DIFFERENCE SPOT/FUTURE FOR COMPUTING CARRYING COSTS";
    texts.futureTexts[9] = "FOR CARRYING COSTS";
    texts.futureTexts[10] = "FOR FUTURE";
    texts.futureTexts[12] = "Future price:  ";
    texts.futureTexts[13] = "Future";
    texts.futureTexts[14] = "Spot price";
    texts.futureTexts[15] = "Net";

    texts.combinationTexts[0] = "Maturity:";
    texts.combinationTexts[1] = "Strike:";
    texts.combinationTexts[2] = "Number:";
    texts.combinationTexts[3] = "Total cash investment:";
    texts.combinationTexts[4] = "Wrong underlying price !";
    texts.combinationTexts[5] = "No remaining life !";
    texts.combinationTexts[6] = "Wrong dividend !";
    texts.combinationTexts[7] = "EXPENSES:";
    texts.combinationTexts[8] = "INTEREST:";
    texts.combinationTexts[9] = "MARGIN:";
    texts.combinationTexts[10] = "Account:";
    texts.combinationTexts[11] = "Shares:";
    texts.combinationTexts[12] = "Underlying    Combination      Net";
    texts.combinationTexts[13] = " Table";
    texts.combinationTexts[14] = "Graph";
    texts.combinationTexts[15] = "PROFIT";
    texts.combinationTexts[16] = "LOSS";
    texts.combinationTexts[17] = "Number/Amount";
    texts.combinationTexts[18] = "Final-Combination";
    texts.combinationTexts[19] = "EXPECTED RELATIVE CHANGE (+ OR -)";
    texts.combinationTexts[20] = "Actual-Combination";
}

} // namespace tarvolix
