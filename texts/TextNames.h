#pragma once

#include <cstddef>

namespace tarvolix {

// The names of the catalogue's texts: one namespace for each array of TextCatalogue, one name
// for each element that holds a text in either language, so that the code says which text it
// draws (texts.messages[Message::volatility]) and never a number. A name stands for its
// element in both languages; where the two languages use an element differently, the name
// follows the English text or what the element is for. The help box's lines have no names:
// the box shows them by scroll position only.

namespace DateText {
inline constexpr std::size_t confirmDate = 1;
// The explanation below the prompt, one line each; the German wording needs one line more.
inline constexpr std::size_t explanationLine1 = 2;
inline constexpr std::size_t explanationLine2 = 3;
inline constexpr std::size_t explanationLine3 = 4;
inline constexpr std::size_t explanationLine4 = 5;
inline constexpr std::size_t date = 6;
inline constexpr std::size_t ok = 7;
inline constexpr std::size_t day = 8;
inline constexpr std::size_t month = 9;
inline constexpr std::size_t year = 10;
inline constexpr std::size_t time = 11;
inline constexpr std::size_t hours = 12;
inline constexpr std::size_t minutes = 13;
} // namespace DateText

namespace MenuText {
inline constexpr std::size_t title = 0;
inline constexpr std::size_t moreInformation = 6;
inline constexpr std::size_t warrantAnalysis = 7;
inline constexpr std::size_t bondAnalysis = 8;
inline constexpr std::size_t futureAnalysis = 9;
inline constexpr std::size_t exit = 10;
// The version line without the version; the main menu appends versionText.
inline constexpr std::size_t versionLine = 11;
inline constexpr std::size_t helpBoxFooter = 16;
} // namespace MenuText

namespace NameText {
inline constexpr std::size_t prompt = 1;
// The explanation below the prompt, one line each; the German wording needs two lines more.
inline constexpr std::size_t explanationLine1 = 2;
inline constexpr std::size_t explanationLine2 = 3;
inline constexpr std::size_t explanationLine3 = 4;
inline constexpr std::size_t explanationLine4 = 5;
inline constexpr std::size_t deleteName = 6;
inline constexpr std::size_t ok = 7;
} // namespace NameText

namespace Message {
inline constexpr std::size_t printOrClipboardQuestion = 0;
inline constexpr std::size_t printOrClipboardButtons = 1;
inline constexpr std::size_t whatIfCalculations = 7;
inline constexpr std::size_t maturityDateFields = 8;
inline constexpr std::size_t expenseFields = 9;
// The what-if box's life; the tables and pages label theirs with remainingLife.
inline constexpr std::size_t life = 10;
inline constexpr std::size_t percent = 11;
inline constexpr std::size_t clickHint = 12;
inline constexpr std::size_t expenseUnits = 13;
// "Input optional" under the expenses in two lines, and under the name in one line (German only).
inline constexpr std::size_t inputOptionalLine1 = 14;
inline constexpr std::size_t inputOptionalLine2 = 15;
inline constexpr std::size_t nameInputOptional = 16;
inline constexpr std::size_t remainingLifeInYears = 17;
inline constexpr std::size_t implicitVolatility = 18;
inline constexpr std::size_t yearlyAmount = 19;
inline constexpr std::size_t expectedValue = 20;
inline constexpr std::size_t shorteningInWeeks = 21;
inline constexpr std::size_t print = 22;
inline constexpr std::size_t go = 23;
inline constexpr std::size_t restore = 24;
inline constexpr std::size_t basis = 25;
inline constexpr std::size_t interestRate = 26;
// "Option:", the label of the option's (implied) volatility.
inline constexpr std::size_t optionVolatility = 27;
inline constexpr std::size_t remainingLife = 28;
inline constexpr std::size_t years = 29;
inline constexpr std::size_t yield = 30;
inline constexpr std::size_t marketInterestRate = 31;
inline constexpr std::size_t compute = 32;
// The choices of the "Compute:" selector.
inline constexpr std::size_t computeFairValue = 33;
inline constexpr std::size_t shorteningInMonths = 34;
inline constexpr std::size_t bondPrice = 35;
inline constexpr std::size_t spotPrice = 36;
inline constexpr std::size_t computeInterest = 37;
inline constexpr std::size_t todaysDate = 38;
inline constexpr std::size_t name = 39;
// The two "RETURN" buttons: the table sheet's (back to its screen) and the analysis screens'.
inline constexpr std::size_t returnFromTable = 40;
inline constexpr std::size_t scrollHint = 41;
inline constexpr std::size_t computeYield = 42;
inline constexpr std::size_t returnFromScreen = 43;
inline constexpr std::size_t interest = 44;
inline constexpr std::size_t maturityDate = 45;
inline constexpr std::size_t volatility = 46;
// The future's rate of calculation ("Rechenzins" in German).
inline constexpr std::size_t calculationInterest = 47;
inline constexpr std::size_t shorteningOfLifeInMonths = 48;
inline constexpr std::size_t shorteningOfLifeInWeeks = 49;
// The basis lines under the printed tables.
inline constexpr std::size_t basisOfCalculation = 50;
inline constexpr std::size_t yearsRemainingLife = 51;
inline constexpr std::size_t expenses = 52;
inline constexpr std::size_t fixed = 53;
inline constexpr std::size_t minimum = 54;
inline constexpr std::size_t fairValue = 55;
inline constexpr std::size_t basisInterestRate = 56;
inline constexpr std::size_t basisVolatility = 57;
inline constexpr std::size_t duration = 58;
inline constexpr std::size_t insufficientMemory = 59;
inline constexpr std::size_t insufficientResolution = 60;
inline constexpr std::size_t quitButtons = 63;
inline constexpr std::size_t quitQuestion = 64;
inline constexpr std::size_t unnamedSecurity = 65;
inline constexpr std::size_t driveFull = 66;
inline constexpr std::size_t notAnOptionFile = 67;
inline constexpr std::size_t notAFutureFile = 68;
inline constexpr std::size_t notABondFile = 69;
inline constexpr std::size_t wrongFile = 70;
// SAVE's failure, apart from a reading error.
inline constexpr std::size_t writeFailed = 71;
// The word that marks an expired security in value's output.
inline constexpr std::size_t expired = 72;
// A start on a computer whose date the program cannot take as today.
inline constexpr std::size_t clockOutsideYears = 73;
// value's labels of the inputs GO found beyond their fields' limits and of those reading held.
inline constexpr std::size_t outsideInputLimits = 74;
inline constexpr std::size_t heldOnReading = 75;
} // namespace Message

namespace WarrantText {
inline constexpr std::size_t inputTitle = 1;
inline constexpr std::size_t actualValues = 2;
inline constexpr std::size_t titleHeadings = 3;
// The input box's labels; the printed pages and the report use the single labels below.
inline constexpr std::size_t underlyingAndDividendFields = 5;
inline constexpr std::size_t warrantField = 6;
inline constexpr std::size_t call = 7;
inline constexpr std::size_t americanPut = 8;
inline constexpr std::size_t europeanPut = 9;
inline constexpr std::size_t strikeAndAssetsFields = 10;
inline constexpr std::size_t interest = 12;
inline constexpr std::size_t lossInValue = 13;
inline constexpr std::size_t priceOfUnderlyingAsset = 14;
inline constexpr std::size_t warrantPrice = 15;
inline constexpr std::size_t perWarrant = 16;
inline constexpr std::size_t interestOrLoss = 17;
inline constexpr std::size_t underlyingEquityPrice = 18;
inline constexpr std::size_t warrantTheoreticalValue = 19;
inline constexpr std::size_t warrant = 21;
inline constexpr std::size_t dividend = 22;
inline constexpr std::size_t numberOfAssets = 23;
inline constexpr std::size_t strikePrice = 24;
inline constexpr std::size_t delta = 25;
inline constexpr std::size_t theta = 26;
inline constexpr std::size_t putPremiumNotApplicable = 27;
inline constexpr std::size_t vega = 28;
inline constexpr std::size_t gearing = 29;
inline constexpr std::size_t premium = 30;
inline constexpr std::size_t yearly = 31;
inline constexpr std::size_t net = 32;
inline constexpr std::size_t underlying = 33;
} // namespace WarrantText

namespace BondText {
inline constexpr std::size_t inputTitle = 1;
inline constexpr std::size_t titleHeadings = 2;
inline constexpr std::size_t redemption = 4;
inline constexpr std::size_t couponPerYear = 5;
inline constexpr std::size_t finalBackPayment = 6;
inline constexpr std::size_t amountNotInPercent = 7;
inline constexpr std::size_t redemptionDate = 8;
// The first two headings of the title row, for each choice of the "Compute:" selector.
inline constexpr std::size_t fairValueHeadings = 9;
inline constexpr std::size_t yieldHeadings = 10;
inline constexpr std::size_t yieldToMaturity = 11;
inline constexpr std::size_t bondValueAsPercent = 12;
inline constexpr std::size_t bond = 13;
inline constexpr std::size_t bondPrice = 14;
} // namespace BondText

namespace FutureText {
inline constexpr std::size_t inputTitle = 1;
inline constexpr std::size_t titleHeadings = 2;
inline constexpr std::size_t premiumOrDiscount = 4;
inline constexpr std::size_t priceOfUnderlyingAsset = 7;
inline constexpr std::size_t spotFutureDifference = 8;
inline constexpr std::size_t forCarryingCosts = 9;
// "For future" under the maturity date; the German wording needs a second line.
inline constexpr std::size_t forFuture = 10;
inline constexpr std::size_t forFutureLine2 = 11;
inline constexpr std::size_t futurePrice = 12;
inline constexpr std::size_t future = 13;
inline constexpr std::size_t spotPrice = 14;
inline constexpr std::size_t net = 15;
} // namespace FutureText

namespace CombinationText {
inline constexpr std::size_t maturity = 0;
inline constexpr std::size_t strike = 1;
inline constexpr std::size_t number = 2;
inline constexpr std::size_t totalCashInvestment = 3;
inline constexpr std::size_t wrongUnderlyingPrice = 4;
inline constexpr std::size_t noRemainingLife = 5;
inline constexpr std::size_t wrongDividend = 6;
inline constexpr std::size_t expenses = 7;
inline constexpr std::size_t interest = 8;
inline constexpr std::size_t margin = 9;
inline constexpr std::size_t account = 10;
inline constexpr std::size_t shares = 11;
inline constexpr std::size_t titleHeadings = 12;
inline constexpr std::size_t table = 13;
inline constexpr std::size_t graph = 14;
inline constexpr std::size_t profit = 15;
inline constexpr std::size_t loss = 16;
inline constexpr std::size_t numberOrAmount = 17;
inline constexpr std::size_t finalCombination = 18;
inline constexpr std::size_t expectedRelativeChange = 19;
inline constexpr std::size_t actualCombination = 20;
} // namespace CombinationText

} // namespace tarvolix
