/*
 * Lays out the printed pages of a warrant, a future, a bond and a combination as texts placed on a
 * Page at fixed columns and at y positions that grow down the page. The records come in already
 * computed and are only read, so a page shows whatever run was stored last. Inputs and results
 * stand above a table of consecutive grid rows. A record's what-if flag adds a block above the
 * table and moves the table down. From there rowY carries the position, and the basis lines after
 * a warrant, future or bond table build on the value it leaves.
 */
#include "model/pages/PrintedTables.h"

#include "base/FormatNumber.h"
#include "base/DateArithmetic.h"
#include "base/ModelArithmetic.h"
#include "model/warrant/OptionTypeLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvolix {

namespace {

// Lines of dashes: across the page, the combination's two kinds of leg rule, and the rule
// under the combination table's heading.
constexpr int pageRule = 139;
// Drawn under the title and the share line, under the bond and account legs and above the what-if
// block.
constexpr int combinationRule = 133;
// Drawn under the option and future legs.
constexpr int legRule = 134;
constexpr int tableRule = 120;

// The length counts dashes, not page units. It must not be negative, since the cast to size_t
// would turn it into a huge count.
void dashLine(Page& job, int y, int length = pageRule) {
    job.text(pageColumns::margin, y, std::string(static_cast<size_t>(length), '-'));
}

// A date as the pages write it: "    1. Apr  2024".
std::string dateText(int day, int month, int year) {
    // The width of 5 pads the day on the left. This also makes the gap to a label written straight
    // before the date, as on the combination page.
    return formatFixed(day, 5, 0) + ". " + monthName(month) + formatFixed(year, 4, 0);
}

// The first table row: the row of the price, a few rows higher so that the price stands near
// the middle, kept within the table.
int topRowFor(double price, int above, int lowest, int highest) {
    // Row n stands for the price 10 n. A price of 1234.5 with `above` 10 is cut to 1234, the
    // whole-number division gives 123 and the top row is 133. A table that goes 20 rows further
    // down, to 113, then has the price's own row 123 in its middle.
    const int row = static_cast<int>(std::trunc(price)) / 10 + above;
    // The callers pass as `lowest` the same number of rows they go down from the top row (20, 25
    // or 30), so the bottom row cannot fall below 0. A price of 50 gives 5 + 10 = 15, held to 20,
    // and the table ends at row 0. At the other end 1000 is the last row of the grid, the price 10
    // 000.
    return std::clamp(row, lowest, highest);
}


// The expenses line of the warrant and future pages, left out when there are none.
void expensesLine(Page& job, const TextCatalogue& texts, int y, double percent, int fixedAmount,
                  int minimum) {
    // One positive figure is enough to print all three. A minimum of 50 with no percentage and no
    // fixed amount still gets the line, with zeros in the other two places.
    if (!(percent + fixedAmount + minimum > 0))
        return;
    const auto& col = pageColumns::expenses;
    job.text(col.label, y, texts.messages[Message::expenses]);
    job.text(col.percent, y, formatFixed(percent, 5, 1) + " %");
    job.text(col.fixed, y, texts.messages[Message::fixed] + formatFixed(fixedAmount, 7, 0));
    job.text(col.minimum, y, texts.messages[Message::minimum] + formatFixed(minimum, 7, 0));
}

// The first basis line; the pages differ in the life they give and in what follows it.
void basisOfCalculation(Page& job, const TextCatalogue& texts, int rowY, double life) {
    // rowY is where the caller's next table row would have gone, 60 below the last one printed, so
    // this line stands 90 below that row. Callers that add a rate or a volatility put them at rowY
    // + 90 and rowY + 150, under this line.
    job.text(pageColumns::basis.label, rowY + 30, texts.messages[Message::basisOfCalculation]);
    job.text(pageColumns::basis.figures, rowY + 30,
             formatFixed(life, 8, 3) + "  " + texts.messages[Message::yearsRemainingLife]);
}

// A label and its value in the left-hand or the right-hand pair of the figures' columns.
void leftFigure(Page& job, int y, const std::string& label, const std::string& value) {
    job.text(pageColumns::figures.label, y, label);
    job.text(pageColumns::figures.value, y, value);
}
void rightFigure(Page& job, int y, const std::string& label, const std::string& value) {
    job.text(pageColumns::figures.rightLabel, y, label);
    job.text(pageColumns::figures.rightValue, y, value);
}

// The title line of the warrant, future and bond pages: the security, and today's date.
void titleLine(Page& job, const std::string& title, const Today& today) {
    // The title and its rule take y 100 and 150, which is why the pages' own figures start at 200.
    job.text(pageColumns::figures.label, 100, title);
    job.text(pageColumns::figures.rightLabel, 100, todayText(today));
    dashLine(job, 150);
}

// A line of a what-if block: a label and its value.
void whatIfLine(Page& job, int y, const std::string& label, const std::string& value) {
    job.text(pageColumns::whatIf.label, y, label);
    job.text(pageColumns::whatIf.value, y, value);
}

// Fills y 100 to 950 with the same places for any record. A put gets one text where a call has its
// two premium figures, and missing expenses leave their line blank, so nothing below has to move
// and the caller can start at a fixed y. The volatility, life and interest rate given here are the
// record's own, not the what-if ones.
void printWarrantHeader(Page& job, const TextCatalogue& texts, const OptionRecord& r, const Today& today) {
    const bool call = r.optionType == OptionType::call;
    titleLine(job, optionTypeLabel(texts, r.optionType) + ": " + r.name, today);
    leftFigure(job, 200, texts.warrantTexts[WarrantText::underlying], formatFixed(r.underlyingPrice, 7, 1));
    // The dividend is kept in tenths: 120 prints as 12.
    rightFigure(job, 200, texts.warrantTexts[WarrantText::dividend], formatFixed(r.dividend / 10.0, 5, 0));
    leftFigure(job, 260, texts.warrantTexts[WarrantText::warrant], formatFixed(r.warrantPrice, 7, 1));
    rightFigure(job, 260, texts.warrantTexts[WarrantText::strikePrice], formatFixed(r.strike, 7, 1));
    leftFigure(job, 320, texts.warrantTexts[WarrantText::numberOfAssets], formatFixed(r.ratio, 8, 2));
    // An option record keeps its rate in per cent and prints it as it is. The future and bond
    // pages multiply theirs by 100, because those records hold fractions.
    rightFigure(job, 320, texts.messages[Message::interestRate], formatFixed(r.interestRate, 7, 1) + " %");
    leftFigure(job, 380, texts.messages[Message::maturityDate],
               dateText(r.maturityDay, r.maturityMonth, r.maturityYear));
    expensesLine(job, texts, 440, r.expensePercent, r.fixedExpenses, r.minimumExpenses);
    dashLine(job, 490);

    job.text(pageColumns::figures.label, 540, texts.warrantTexts[WarrantText::actualValues]);
    leftFigure(job, 600, texts.messages[Message::optionVolatility],
               formatFixed(r.impliedVolatility, 6, 0) + " %");
    rightFigure(job, 600, texts.messages[Message::remainingLife],
                formatFixed(r.remainingLife, 10, 3) + texts.messages[Message::years]);
    leftFigure(job, 660, texts.warrantTexts[WarrantText::delta], formatFixed(r.delta, 9, 2));
    rightFigure(job, 660, texts.warrantTexts[WarrantText::vega], formatFixed(r.vega, 9, 2));
    leftFigure(job, 720, texts.warrantTexts[WarrantText::theta], formatFixed(r.theta, 9, 2));
    rightFigure(job, 720, texts.warrantTexts[WarrantText::gearing], formatFixed(gearing(r), 9, 2));
    if (call) {
        leftFigure(job, 780, texts.warrantTexts[WarrantText::premium],
                   formatFixed(premiumPercent(r), 9, 2) + " %");
        rightFigure(job, 780, texts.warrantTexts[WarrantText::yearly],
                    formatFixed(yearlyPremiumPercent(r), 9, 2) + " %");
    } else {
        job.text(pageColumns::figures.label, 780, texts.warrantTexts[WarrantText::putPremiumNotApplicable]);
    }
    leftFigure(job, 840, texts.messages[Message::yield], formatFixed(yieldPercent(r), 9, 2) + " %");
    leftFigure(job, 900, texts.warrantTexts[WarrantText::interest], formatFixed(yearlyInterest(r), 9, 2));
    rightFigure(job, 900, texts.warrantTexts[WarrantText::lossInValue], formatFixed(yearlyLoss(r), 9, 2));
    dashLine(job, 950);
}

} // namespace

// valuationMode 1 marks a record whose last run was a what-if one. The flag decides on the extra
// block and on the life, rate and volatility named below the table, so these have to switch
// together: the basis lines must describe the run that filled the table.
void printWarrantTable(Page& job, const TextCatalogue& texts, const OptionRecord& r, const Today& today) {
    const bool whatIf = r.valuationMode == 1;
    printWarrantHeader(job, texts, r, today);

    // Without a what-if block the table's heading stands at 1100. The block's last line is at
    // 1180, so with it the heading moves down to 1300.
    int rowY = 1100;
    if (whatIf) {
        job.text(pageColumns::whatIf.label, 1000, texts.messages[Message::whatIfCalculations]);
        whatIfLine(job, 1060, texts.messages[Message::shorteningOfLifeInWeeks],
                   formatFixed(r.whatIfShortening, 6, 0));
        whatIfLine(job, 1120, texts.messages[Message::optionVolatility],
                   formatFixed(r.whatIfVolatility, 6, 0) + "   %");
        whatIfLine(job, 1180, texts.messages[Message::interestRate],
                   formatFixed(r.whatIfInterestRate, 8, 1) + " %");
        rowY = 1300;
    }

    const auto& col = pageColumns::warrantTable;
    const int topRow = topRowFor(r.underlyingPrice, 10, 20, 1000);
    // Both ends are printed, 21 rows in all. The 20 must not exceed the lower bound given to
    // topRowFor, or a low price would lead to an index below 0.
    const int bottomRow = topRow - 20;
    job.text(col.underlying, rowY, texts.warrantTexts[WarrantText::underlying]);
    job.text(col.warrant, rowY, texts.warrantTexts[WarrantText::warrant]);
    job.text(col.net, rowY, texts.warrantTexts[WarrantText::net]);
    job.text(col.delta, rowY, texts.warrantTexts[WarrantText::delta]);
    dashLine(job, rowY + 50);
    rowY += 110;
    for (int row = topRow; row >= bottomRow; --row) {
        job.text(col.underlying, rowY, formatFixed(10.0 * row, 5, 0));
        // The table holds tenths: an entry of 1234 prints as 123.40.
        job.text(col.warrant, rowY, formatFixed(r.valueTable[row] / 10.0, 7, 2));
        job.text(col.net, rowY, formatFixed(rowNet(r, row), 7, 2));
        // The grid's top row, 10 000, has no row above it and prints no delta.
        if (row < 1000)
            job.text(col.delta, rowY, formatFixed(rowDelta(r, row), 7, 2));
        rowY += 60;
    }

    // The shortened life is taken ready from the record here, while the future and bond pages
    // subtract the shortening themselves.
    basisOfCalculation(job, texts, rowY, whatIf ? r.shortenedLife : r.remainingLife);
    const double rate = whatIf ? r.whatIfInterestRate : r.interestRate;
    const double volatility = whatIf ? r.whatIfVolatility : r.impliedVolatility;
    job.text(pageColumns::basis.figures, rowY + 90,
             formatFixed(rate, 6, 1) + " %  " + texts.messages[Message::basisInterestRate]);
    job.text(pageColumns::basis.figures, rowY + 150,
             formatFixed(volatility, 4, 0) + "   %  " + texts.messages[Message::basisVolatility]);
}

// What was given goes into the upper part and what was computed from it under the actual values:
// in mode 1 the rate above and the fair price below, otherwise the future price above and the rate
// below. runFutureGo turns mode 2 into mode 1 once it has found the rate, so a record printed
// after that GO takes the mode 1 layout, with the found rate as its calculation interest.
void printFutureTable(Page& job, const TextCatalogue& texts, const FutureRecord& f, const Today& today) {
    // Anything but mode 1 takes the implied-rate layout, mode `none` included.
    const bool impliedRate = f.computeMode != FutureComputeMode::fairPrice;
    titleLine(job, texts.futureTexts[FutureText::future] + ": " + f.name, today);
    leftFigure(job, 200, texts.messages[Message::spotPrice], formatFixed(f.spotPrice, 7, 1));
    rightFigure(job, 200, texts.futureTexts[FutureText::premiumOrDiscount],
                formatFixed(f.premiumDiscountPercent, 5, 0) + "   %");
    leftFigure(job, 260, texts.messages[Message::maturityDate],
               dateText(f.maturityDay, f.maturityMonth, f.maturityYear));
    if (impliedRate)
        rightFigure(job, 260, texts.futureTexts[FutureText::futurePrice], formatFixed(f.futurePrice, 7, 1));
    else
        rightFigure(job, 260, texts.messages[Message::calculationInterest],
                    formatFixed(f.interestRate * 100, 7, 1) + " %");
    expensesLine(job, texts, 320, f.expensePercent, f.expenseFixed, f.expenseMinimum);
    dashLine(job, 370);

    job.text(pageColumns::figures.label, 420, texts.warrantTexts[WarrantText::actualValues]);
    if (impliedRate)
        rightFigure(job, 420, texts.messages[Message::calculationInterest],
                    formatFixed(f.interestRate * 100, 8, 2) + " %");
    else
        rightFigure(job, 420, texts.messages[Message::fairValue], formatFixed(f.futurePrice, 7, 1));
    rightFigure(job, 480, texts.messages[Message::remainingLife],
                formatFixed(f.remainingLife, 9, 3) + texts.messages[Message::years]);
    dashLine(job, 530);

    // A what-if run of computeFuture leaves futurePrice and expenses alone and refills the price
    // table. The part above therefore still gives the actual values, while the table holds the
    // what-if prices that this block explains.
    const bool whatIf = f.whatIf == 1;
    int rowY = 700;
    if (whatIf) {
        job.text(pageColumns::whatIf.label, 590, texts.messages[Message::whatIfCalculations]);
        whatIfLine(job, 650, texts.messages[Message::shorteningOfLifeInWeeks],
                   formatFixed(f.shorteningWeeks, 6, 0));
        whatIfLine(job, 710, texts.messages[Message::calculationInterest],
                   formatFixed(f.whatIfRate * 100, 8, 1) + " %");
        rowY = 850;
    }

    const auto& col = pageColumns::futureTable;
    // A spot price of 1000 gives 100 + 13 = 113, so the 26 rows run from 1130 down to 880. Below a
    // spot price of 130 they run from 250 down to 0, and the last one prints entry 0, which
    // computeFuture sets to 0.
    const int topRow = topRowFor(f.spotPrice, 13, 25, 1000);
    const int bottomRow = topRow - 25;
    job.text(col.spot, rowY, texts.futureTexts[FutureText::spotPrice]);
    job.text(col.future, rowY, texts.futureTexts[FutureText::future]);
    job.text(col.net, rowY, texts.futureTexts[FutureText::net]);
    dashLine(job, rowY + 50);
    rowY += 110;
    for (int row = topRow; row >= bottomRow; --row) {
        // The entry is the fair price in tenths, so 10500 stands for 1050.
        const double price = f.priceTable[row] / 10.0;
        job.text(col.spot, rowY, formatFixed(10.0 * row, 5, 0));
        job.text(col.future, rowY, formatFixed(price, 7, 2));
        // The same sum as futureRowNet. In a what-if table, too, the price and expenses subtracted
        // are those of the last normal run. At a table price of 1050, a future price of 1020 and
        // expenses of 5 the net is 25.00.
        job.text(col.net, rowY, formatFixed(price - f.futurePrice - f.expenses, 7, 2));
        rowY += 60;
    }

    // The page gives the life less the shortening as it is, not held at 0.
    basisOfCalculation(job, texts, rowY,
                       whatIf ? f.remainingLife - shorteningYears(f.shorteningWeeks) : f.remainingLife);
    // The rate is a fraction: 0.045 times 100 prints as 4.5 %.
    const double rate = whatIf ? f.whatIfRate : f.interestRate;
    job.text(pageColumns::basis.figures, rowY + 90,
             formatFixed(rate * 100, 6, 1) + " %  " + texts.messages[Message::basisInterestRate]);
}

// As on the future page, the given figure stands in the upper part and the computed one under the
// actual values: the market rate above the fair value, or the bond price above the yield. The
// table differs from the other pages in that its rows are yields, not prices. There is no expenses
// line, and the basis after the table is the life alone.
void printBondTable(Page& job, const TextCatalogue& texts, const BondRecord& b, const Today& today) {
    const bool fairValue = b.computeMode == BondComputeMode::fairValue;
    titleLine(job, texts.bondTexts[BondText::bond] + " " + b.name, today);
    leftFigure(job, 200, texts.bondTexts[BondText::redemption], formatFixed(b.redemption, 7, 1));
    rightFigure(job, 200, texts.bondTexts[BondText::couponPerYear], formatFixed(b.couponPerYear, 9, 2));
    leftFigure(job, 260, texts.messages[Message::maturityDate],
               dateText(b.maturityDay, b.maturityMonth, b.maturityYear));
    if (fairValue)
        rightFigure(job, 260, texts.messages[Message::marketInterestRate],
                    formatFixed(b.marketRate * 100, 8, 1) + "   %");
    else
        rightFigure(job, 260, texts.bondTexts[BondText::bondPrice], formatFixed(b.bondPrice, 9, 2));
    dashLine(job, 310);

    job.text(pageColumns::figures.label, 360, texts.warrantTexts[WarrantText::actualValues]);
    if (fairValue)
        rightFigure(job, 360, texts.messages[Message::fairValue], formatFixed(b.bondPrice, 9, 2));
    else
        rightFigure(job, 360, texts.messages[Message::yield],
                    formatFixed(b.yieldToMaturity * 100, 9, 2) + " %");
    rightFigure(job, 420, texts.messages[Message::remainingLife],
                formatFixed(b.remainingLife, 10, 3) + texts.messages[Message::years]);
    dashLine(job, 470);

    const bool whatIf = b.whatIf == 1;
    int rowY = 650;
    if (whatIf) {
        job.text(pageColumns::whatIf.label, 530, texts.messages[Message::whatIfCalculations]);
        whatIfLine(job, 590, texts.messages[Message::shorteningOfLifeInMonths],
                   formatFixed(b.shorteningMonths, 6, 0));
        rowY = 750;
    }

    // Rows are yields in tenths of a per cent, from 1.5 points above the rate down.
    const auto& col = pageColumns::bondTable;
    const double rate = bondRate(b);
    // A rate of 0.06 gives 60 + 15 = 75, so the rows run from 7.5 % down to 4.5 % with 6.0 % in
    // the middle. The limits keep the rows between 0 and 300, that is 0 % to 30 %: a rate of 0.01
    // gives 25, which is held to 30, and the table ends at 0.0 %.
    const int topRow = std::clamp(static_cast<int>(truncateKeepingWhole(rate * 1000 + 15)), 30, 300);
    const int bottomRow = topRow - 30;
    if (fairValue) {
        job.text(col.yield, rowY, texts.messages[Message::interestRate] + texts.messages[Message::percent]);
        job.text(col.price, rowY, texts.messages[Message::fairValue]);
    } else {
        job.text(col.yield, rowY, texts.messages[Message::yield] + texts.messages[Message::percent]);
        job.text(col.price, rowY, texts.messages[Message::bondPrice]);
    }
    job.text(col.volatility, rowY, texts.messages[Message::volatility]);
    job.text(col.duration, rowY, texts.messages[Message::duration]);
    dashLine(job, rowY + 50);
    rowY += 110;
    const auto& e = b.priceTable;
    for (int row = topRow; row >= bottomRow; --row) {
        job.text(col.yield, rowY, formatFixed(row / 10.0, 5, 1));
        // Bond prices are kept in hundredths, not in tenths like the warrant and future tables:
        // 9850 prints as 98.50.
        job.text(col.price, rowY, formatFixed(e[row] / 100.0, 8, 2));
        // A row may have no such figures. It then keeps its yield and price, and its last two
        // columns stay blank.
        if (const auto figures = bondRowFigures(b, row)) {
            job.text(col.volatility, rowY, formatFixed(figures->vola, 7, 2));
            job.text(col.duration, rowY, formatFixed(figures->duration, 7, 2));
        }
        rowY += 60;
    }

    // The page gives the life less the shortening as it is, not held at 0.
    basisOfCalculation(job, texts, rowY,
                       whatIf ? b.remainingLife - shorteningYears(b.shorteningMonths, monthsPerYear)
                              : b.remainingLife);
}

// The number of legs differs from one combination to the next and a leg left out takes no space,
// so rowY carries the position from the first leg down to the table. With one option leg and
// nothing else the total stands at 460, and without a what-if block the table's heading follows at
// 560 and its first row at 660.
void printCombinationTable(Page& job, const TextCatalogue& texts, const CombinationRecord& c,
                           const CombinationPageLegs& legs, const Today& today) {
    const auto& col = pageColumns::combination;
    // The share line takes the underlying's price and its dividend from option slot 0, whether or
    // not that leg is itself printed below.
    const OptionRecord& first = legs.options[0];
    const bool actual = c.combinationMode == 1;
    job.text(col.position, 100, texts.combinationTexts[CombinationText::numberOrAmount]);
    job.text(col.runAndDate, 100,
             (actual ? texts.combinationTexts[CombinationText::actualCombination]
                     : texts.combinationTexts[CombinationText::finalCombination]) +
                 "  " + todayText(today));
    dashLine(job, 150, combinationRule);
    job.text(col.position, 200, formatFixed(c.shareCount, 6, 0) + "/" + formatFixed(c.shareCash, 10, 0));
    job.text(col.security, 200,
             texts.warrantTexts[WarrantText::underlying] + formatFixed(first.underlyingPrice, 7, 1));
    job.text(col.terms, 200, texts.warrantTexts[WarrantText::dividend]);
    job.text(col.dividend, 200, formatFixed(first.dividend / 10.0, 5, 0));
    dashLine(job, 250, combinationRule);

    int rowY = 300;
    for (size_t i = 0; i < 3; ++i) {
        // The flags, counts and cash amounts in `c` and the records in `legs` share the index i,
        // so a slot must mean the same option in all of them.
        if (!c.legValid[i] || c.optionCount[i] == 0)
            continue;
        const OptionRecord& o = legs.options[i];
        job.text(col.position, rowY,
                 formatFixed(c.optionCount[i], 6, 0) + "/" + formatFixed(c.optionCash[i], 10, 0));
        job.text(col.security, rowY,
                 optionTypeLabel(texts, o.optionType) + ":" + o.name + formatFixed(o.warrantPrice, 7, 1));
        job.text(col.terms, rowY,
                 texts.combinationTexts[CombinationText::maturity] +
                     dateText(o.maturityDay, o.maturityMonth, o.maturityYear));
        job.text(col.security, rowY + 60,
                 texts.combinationTexts[CombinationText::strike] + formatFixed(o.strike, 7, 1) + " -" +
                     formatFixed(o.ratio, 6, 2));
        job.text(col.terms, rowY + 60,
                 texts.messages[Message::optionVolatility] + formatFixed(o.impliedVolatility, 9, 0) + " %");
        // An option takes two lines, at rowY and rowY + 60, then its rule, and the next leg starts
        // 160 further down. The future, bond and account legs have one line and take 100.
        dashLine(job, rowY + 110, legRule);
        rowY += 160;
    }

    // At maturity only the shares and the options count, so a Final page shows no other leg.
    if (actual) {
        const FutureRecord& f = legs.future;
        // The future is printed at any count except 0, the bond below only from a count of 1 up.
        if (c.legValid[futureLeg] && c.futureCount != 0) {
            job.text(col.position, rowY,
                     formatFixed(c.futureCount, 6, 0) + "/" + formatFixed(c.futureMarginCash, 10, 0));
            job.text(col.security, rowY, "Future:" + f.name + formatFixed(f.futurePrice, 7, 1));
            job.text(col.terms, rowY,
                     texts.combinationTexts[CombinationText::maturity] +
                         dateText(f.maturityDay, f.maturityMonth, f.maturityYear));
            dashLine(job, rowY + 50, legRule);
            rowY += 100;
        }
        const BondRecord& b = legs.bond;
        if (c.legValid[bondLeg] && c.bondCount >= 1) {
            job.text(col.position, rowY,
                     formatFixed(c.bondCount, 6, 0) + "/" + formatFixed(c.bondCash, 10, 0));
            job.text(col.security, rowY,
                     texts.bondTexts[BondText::bond] + b.name + formatFixed(b.bondPrice, 10, 2));
            job.text(col.terms, rowY,
                     texts.combinationTexts[CombinationText::maturity] +
                         dateText(b.maturityDay, b.maturityMonth, b.maturityYear));
            dashLine(job, rowY + 50, combinationRule);
            rowY += 100;
        }
        // The account has no validity flag; its amount alone decides whether it is printed.
        if (c.accountAmount != 0) {
            job.text(col.account, rowY, formatFixed(c.accountAmount, 10, 0));
            job.text(col.security, rowY, texts.combinationTexts[CombinationText::account]);
            job.text(col.terms, rowY,
                     texts.messages[Message::interest] + formatFixed(c.accountInterestPercent, 7, 1) + " %");
            dashLine(job, rowY + 50, combinationRule);
            rowY += 100;
        }
    }

    // The total stands where the next leg would have gone, so with no legs at all it is at 300.
    job.text(col.total, rowY, formatFixed(c.totalCash, 12, 1));
    job.text(col.security, rowY, texts.combinationTexts[CombinationText::totalCashInvestment]);
    rowY += 50;
    if (c.lastRunWhatIf == 1) {
        // The weeks' label ends in one colon in both languages.
        std::string weeks = texts.messages[Message::shorteningOfLifeInWeeks];
        // The test for an empty text has to come first, because back() on an empty string is
        // undefined.
        if (weeks.empty() || weeks.back() != ':')
            weeks += ':';
        dashLine(job, rowY + 50, combinationRule);
        job.text(pageColumns::whatIf.label, rowY + 100,
                 texts.messages[Message::whatIfCalculations] + "  " +
                     texts.combinationTexts[CombinationText::expectedRelativeChange]);
        whatIfLine(job, rowY + 160, texts.messages[Message::optionVolatility],
                   formatFixed(c.whatIfVolatilityChange, 5, 0) + " %");
        whatIfLine(job, rowY + 220, texts.messages[Message::interestRate],
                   formatFixed(c.whatIfRateChange, 7, 1) + " %");
        whatIfLine(job, rowY + 280, weeks, formatFixed(c.whatIfWeeks, 5, 0));
        // The block's last line is at rowY + 280, so the 350 brings the table's heading clear of
        // it.
        rowY += 350;
    }

    const auto& table = pageColumns::combinationTable;
    // A centre price of 1500 gives 150 + 15 = 165, so the 31 rows run from 1650 down to 1350.
    // Below a centre price of 160 the bottom row is 0, the case the loop replaces by row 1.
    const int topRow = topRowFor(legs.centrePrice, 15, 30, 1000);
    const int bottomRow = topRow - 30;
    // The whole heading is one text written from the first column, so the spacing inside it has to
    // fit the columns below.
    job.text(table.underlying, rowY + 50, texts.combinationTexts[CombinationText::titleHeadings]);
    dashLine(job, rowY + 100, tableRule);
    rowY += 150;
    for (int row = topRow; row >= bottomRow; --row) {
        // Price 0 is no price to hold a position at; the grid's first price stands in.
        const size_t k = row == 0 ? 1 : static_cast<size_t>(row);
        job.text(table.underlying, rowY, formatFixed(10.0 * static_cast<double>(k), 6, 1));
        // The grid's values are printed as they stand, without the division by 10 of the warrant
        // and future tables. The net adds gridNetBase, the same amount in every row: a value of
        // 5200 with a base of -5000 gives 200.0.
        job.text(table.value, rowY, formatFixed(c.valueGrid[k], 10, 1));
        job.text(table.net, rowY, formatFixed(c.valueGrid[k] + c.gridNetBase, 11, 1));
        rowY += 60;
    }
}

} // namespace tarvolix
