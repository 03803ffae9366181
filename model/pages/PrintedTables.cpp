#include "model/pages/PrintedTables.h"

#include "base/FormatNumber.h"
#include "base/DateArithmetic.h"
#include "base/ModelArithmetic.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tarvolix {

namespace {

// Lines of dashes: across the page, the combination's two kinds of leg rule, and the rule
// under the combination table's heading.
constexpr int pageRule = 139;
constexpr int combinationRule = 133;
constexpr int legRule = 134;
constexpr int tableRule = 120;

void dashLine(Page& job, int y, int length = pageRule) {
    job.text(200, y, std::string(static_cast<size_t>(length), '-'));
}

// A date as the pages write it: "    1. Apr  2024".
std::string dateText(int day, int month, int year) {
    return formatFixed(day, 5, 0) + ". " + monthName(month) + formatFixed(year, 4, 0);
}

// The first table row: the row of the price, a few rows higher so that the price stands near
// the middle, kept within the table.
int topRowFor(double price, int above, int lowest, int highest) {
    const int row = static_cast<int>(std::trunc(price)) / 10 + above;
    return std::clamp(row, lowest, highest);
}

const std::string& optionTypeLabel(const TextCatalogue& texts, uint8_t type) {
    static const std::string none;
    switch (type) {
    case OptionType::americanPut:
        return texts.warrantTexts[WarrantText::americanPut];
    case OptionType::call:
        return texts.warrantTexts[WarrantText::call];
    case OptionType::europeanPut:
        return texts.warrantTexts[WarrantText::europeanPut];
    default:
        return none;
    }
}

// The expenses line of the warrant and future pages, left out when there are none.
void expensesLine(Page& job, const TextCatalogue& texts, int y, double percent, int fixedAmount,
                  int minimum) {
    if (!(percent + fixedAmount + minimum > 0))
        return;
    job.text(200, y, texts.messages[Message::expenses]);
    job.text(500, y, formatFixed(percent, 5, 1) + " %");
    job.text(850, y, texts.messages[Message::fixed] + formatFixed(fixedAmount, 7, 0));
    job.text(1400, y, texts.messages[Message::minimum] + formatFixed(minimum, 7, 0));
}

// The first basis line; the pages differ in the life they give and in what follows it.
void basisOfCalculation(Page& job, const TextCatalogue& texts, int rowY, double life) {
    job.text(200, rowY + 30, texts.messages[Message::basisOfCalculation]);
    job.text(1000, rowY + 30, formatFixed(life, 8, 3) + "  " + texts.messages[Message::yearsRemainingLife]);
}

void printWarrantHeader(Page& job, const TextCatalogue& texts, const OptionRecord& r,
                        const Today& today) {
    const bool call = r.optionType == OptionType::call;
    job.text(200, 100, optionTypeLabel(texts, r.optionType) + ": " + r.name);
    job.text(1350, 100, todayText(today));
    dashLine(job, 150);
    job.text(200, 200, texts.warrantTexts[WarrantText::underlying]);
    job.text(700, 200, formatFixed(r.underlyingPrice, 7, 1));
    job.text(1350, 200, texts.warrantTexts[WarrantText::dividend]);
    job.text(1900, 200, formatFixed(r.dividend / 10.0, 5, 0));
    job.text(200, 260, texts.warrantTexts[WarrantText::warrant]);
    job.text(700, 260, formatFixed(r.warrantPrice, 7, 1));
    job.text(1350, 260, texts.warrantTexts[WarrantText::strikePrice]);
    job.text(1900, 260, formatFixed(r.strike, 7, 1));
    job.text(200, 320, texts.warrantTexts[WarrantText::numberOfAssets]);
    job.text(700, 320, formatFixed(r.ratio, 8, 2));
    job.text(1350, 320, texts.messages[Message::interestRate]);
    job.text(1900, 320, formatFixed(r.interestRate, 7, 1) + " %");
    job.text(200, 380, texts.messages[Message::maturityDate]);
    job.text(700, 380, dateText(r.maturityDay, r.maturityMonth, r.maturityYear));
    expensesLine(job, texts, 440, r.expensePercent, r.fixedExpenses, r.minimumExpenses);
    dashLine(job, 490);

    job.text(200, 540, texts.warrantTexts[WarrantText::actualValues]);
    job.text(200, 600, texts.messages[Message::optionVolatility]);
    job.text(700, 600, formatFixed(r.impliedVolatility, 6, 0) + " %");
    job.text(1350, 600, texts.messages[Message::remainingLife]);
    job.text(1900, 600, formatFixed(r.remainingLife, 10, 3) + texts.messages[Message::years]);
    job.text(200, 660, texts.warrantTexts[WarrantText::delta]);
    job.text(700, 660, formatFixed(r.delta, 9, 2));
    job.text(1350, 660, texts.warrantTexts[WarrantText::vega]);
    job.text(1900, 660, formatFixed(r.vega, 9, 2));
    job.text(200, 720, texts.warrantTexts[WarrantText::theta]);
    job.text(700, 720, formatFixed(r.theta, 9, 2));
    job.text(1350, 720, texts.warrantTexts[WarrantText::gearing]);
    job.text(1900, 720, formatFixed(gearing(r), 9, 2));
    if (call) {
        job.text(200, 780, texts.warrantTexts[WarrantText::premium]);
        job.text(700, 780, formatFixed(premiumPercent(r), 9, 2) + " %");
        job.text(1350, 780, texts.warrantTexts[WarrantText::yearly]);
        job.text(1900, 780, formatFixed(yearlyPremiumPercent(r), 9, 2) + " %");
    } else {
        job.text(200, 780, texts.warrantTexts[WarrantText::putPremiumNotApplicable]);
    }
    job.text(200, 840, texts.messages[Message::yield]);
    job.text(700, 840, formatFixed(yieldPercent(r), 9, 2) + " %");
    job.text(200, 900, texts.warrantTexts[WarrantText::interest]);
    job.text(700, 900, formatFixed(yearlyInterest(r), 9, 2));
    job.text(1350, 900, texts.warrantTexts[WarrantText::lossInValue]);
    job.text(1900, 900, formatFixed(yearlyLoss(r), 9, 2));
    dashLine(job, 950);
}

// The delta of one printed row, by the central difference over the rows either side. The top
// row of the grid has no row above it and prints none; at price 0, where there is no row below,
// the difference with the row above stands in.
std::optional<std::string> rowDeltaText(const OptionRecord& r, int row) {
    if (row >= 1000)
        return std::nullopt;
    const auto& e = r.valueTable;
    const double delta = row > 0 ? (e[row + 1] - e[row - 1]) / 200.0 : (e[1] - e[0]) / 100.0;
    return formatFixed(delta, 7, 2);
}

} // namespace

void printWarrantTable(Page& job, const TextCatalogue& texts, const Securities& securities) {
    const OptionRecord& r = securities.options[securities.currentOptionSlot];
    const bool whatIf = r.valuationMode == 1;
    printWarrantHeader(job, texts, r, securities.today);

    int rowY = 1100;
    if (whatIf) {
        job.text(200, 1000, texts.messages[Message::whatIfCalculations]);
        job.text(200, 1060, texts.messages[Message::shorteningOfLifeInWeeks]);
        job.text(1400, 1060, formatFixed(r.whatIfShortening, 6, 0));
        job.text(200, 1120, texts.messages[Message::optionVolatility]);
        job.text(1400, 1120, formatFixed(r.whatIfVolatility, 6, 0) + "   %");
        job.text(200, 1180, texts.messages[Message::interestRate]);
        job.text(1400, 1180, formatFixed(r.whatIfInterestRate, 8, 1) + " %");
        rowY = 1300;
    }

    const int topRow = topRowFor(r.underlyingPrice, 10, 20, 1000);
    const int bottomRow = topRow - 20;
    job.text(200, rowY, texts.warrantTexts[WarrantText::underlying]);
    job.text(700, rowY, texts.warrantTexts[WarrantText::warrant]);
    job.text(1200, rowY, texts.warrantTexts[WarrantText::net]);
    job.text(1700, rowY, texts.warrantTexts[WarrantText::delta]);
    dashLine(job, rowY + 50);
    rowY += 110;
    for (int row = topRow; row >= bottomRow; --row) {
        job.text(200, rowY, formatFixed(10.0 * row, 5, 0));
        job.text(700, rowY, formatFixed(r.valueTable[row] / 10.0, 7, 2));
        job.text(1200, rowY, formatFixed(rowNet(r, row), 7, 2));
        if (const auto delta = rowDeltaText(r, row))
            job.text(1700, rowY, *delta);
        rowY += 60;
    }

    basisOfCalculation(job, texts, rowY, whatIf ? r.shortenedLife : r.remainingLife);
    const double rate = whatIf ? r.whatIfInterestRate : r.interestRate;
    const double volatility = whatIf ? r.whatIfVolatility : r.impliedVolatility;
    job.text(1000, rowY + 90, formatFixed(rate, 6, 1) + " %  " + texts.messages[Message::basisInterestRate]);
    job.text(1000, rowY + 150,
             formatFixed(volatility, 4, 0) + "   %  " + texts.messages[Message::basisVolatility]);
}

void printFutureTable(Page& job, const TextCatalogue& texts, const Securities& securities) {
    const FutureRecord& f = securities.futures[securities.currentFutureSlot];
    const bool impliedRate = f.computeMode != 1;
    job.text(200, 100, texts.futureTexts[FutureText::future] + ": " + f.name);
    job.text(1350, 100, todayText(securities.today));
    dashLine(job, 150);
    job.text(200, 200, texts.messages[Message::spotPrice]);
    job.text(700, 200, formatFixed(f.spotPrice, 7, 1));
    job.text(1350, 200, texts.futureTexts[FutureText::premiumOrDiscount]);
    job.text(1900, 200, formatFixed(f.premiumDiscountPercent, 5, 0) + "   %");
    job.text(200, 260, texts.messages[Message::maturityDate]);
    job.text(700, 260, dateText(f.maturityDay, f.maturityMonth, f.maturityYear));
    if (impliedRate) {
        job.text(1350, 260, texts.futureTexts[FutureText::futurePrice]);
        job.text(1900, 260, formatFixed(f.futurePrice, 7, 1));
    } else {
        job.text(1350, 260, texts.messages[Message::calculationInterest]);
        job.text(1900, 260, formatFixed(f.interestRate * 100, 7, 1) + " %");
    }
    expensesLine(job, texts, 320, f.expensePercent, f.expenseFixed, f.expenseMinimum);
    dashLine(job, 370);

    job.text(200, 420, texts.warrantTexts[WarrantText::actualValues]);
    if (impliedRate) {
        job.text(1350, 420, texts.messages[Message::calculationInterest]);
        job.text(1900, 420, formatFixed(f.interestRate * 100, 8, 2) + " %");
    } else {
        job.text(1350, 420, texts.messages[Message::fairValue]);
        job.text(1900, 420, formatFixed(f.futurePrice, 7, 1));
    }
    job.text(1350, 480, texts.messages[Message::remainingLife]);
    job.text(1900, 480, formatFixed(f.remainingLife, 9, 3) + texts.messages[Message::years]);
    dashLine(job, 530);

    const bool whatIf = f.whatIf == 1;
    int rowY = 700;
    if (whatIf) {
        job.text(200, 590, texts.messages[Message::whatIfCalculations]);
        job.text(200, 650, texts.messages[Message::shorteningOfLifeInWeeks]);
        job.text(1400, 650, formatFixed(f.shorteningWeeks, 6, 0));
        job.text(200, 710, texts.messages[Message::calculationInterest]);
        job.text(1400, 710, formatFixed(f.whatIfRate * 100, 8, 1) + " %");
        rowY = 850;
    }

    const int topRow = topRowFor(f.spotPrice, 13, 25, 1000);
    const int bottomRow = topRow - 25;
    job.text(200, rowY, texts.futureTexts[FutureText::spotPrice]);
    job.text(700, rowY, texts.futureTexts[FutureText::future]);
    job.text(1200, rowY, texts.futureTexts[FutureText::net]);
    dashLine(job, rowY + 50);
    rowY += 110;
    for (int row = topRow; row >= bottomRow; --row) {
        const double price = f.priceTable[row] / 10.0;
        job.text(200, rowY, formatFixed(10.0 * row, 5, 0));
        job.text(700, rowY, formatFixed(price, 7, 2));
        job.text(1200, rowY, formatFixed(price - f.futurePrice - f.expenses, 7, 2));
        rowY += 60;
    }

    basisOfCalculation(job, texts, rowY,
                       whatIf ? f.remainingLife - f.shorteningWeeks / 52.0 : f.remainingLife);
    const double rate = whatIf ? f.whatIfRate : f.interestRate;
    job.text(1000, rowY + 90,
             formatFixed(rate * 100, 6, 1) + " %  " + texts.messages[Message::basisInterestRate]);
}

void printBondTable(Page& job, const TextCatalogue& texts, const Securities& securities) {
    const BondRecord& b = securities.bonds[securities.currentBondSlot];
    const bool fairValue = b.computeMode == 1;
    job.text(200, 100, texts.bondTexts[BondText::bond] + " " + b.name);
    job.text(1350, 100, todayText(securities.today));
    dashLine(job, 150);
    job.text(200, 200, texts.bondTexts[BondText::redemption]);
    job.text(700, 200, formatFixed(b.redemption, 7, 1));
    job.text(1350, 200, texts.bondTexts[BondText::couponPerYear]);
    job.text(1900, 200, formatFixed(b.couponPerYear, 9, 2));
    job.text(200, 260, texts.messages[Message::maturityDate]);
    job.text(700, 260, dateText(b.maturityDay, b.maturityMonth, b.maturityYear));
    if (fairValue) {
        job.text(1350, 260, texts.messages[Message::marketInterestRate]);
        job.text(1900, 260, formatFixed(b.marketRate * 100, 8, 1) + "   %");
    } else {
        job.text(1350, 260, texts.bondTexts[BondText::bondPrice]);
        job.text(1900, 260, formatFixed(b.bondPrice, 9, 2));
    }
    dashLine(job, 310);

    job.text(200, 360, texts.warrantTexts[WarrantText::actualValues]);
    if (fairValue) {
        job.text(1350, 360, texts.messages[Message::fairValue]);
        job.text(1900, 360, formatFixed(b.bondPrice, 9, 2));
    } else {
        job.text(1350, 360, texts.messages[Message::yield]);
        job.text(1900, 360, formatFixed(b.yieldToMaturity * 100, 9, 2) + " %");
    }
    job.text(1350, 420, texts.messages[Message::remainingLife]);
    job.text(1900, 420, formatFixed(b.remainingLife, 10, 3) + texts.messages[Message::years]);
    dashLine(job, 470);

    const bool whatIf = b.whatIf == 1;
    int rowY = 650;
    if (whatIf) {
        job.text(200, 530, texts.messages[Message::whatIfCalculations]);
        job.text(200, 590, texts.messages[Message::shorteningOfLifeInMonths]);
        job.text(1400, 590, formatFixed(b.shorteningMonths, 6, 0));
        rowY = 750;
    }

    // Rows are yields in tenths of a per cent, from 1.5 points above the rate down.
    const double rate = fairValue ? b.marketRate : b.yieldToMaturity;
    const int topRow = std::clamp(static_cast<int>(truncateKeepingWhole(rate * 1000 + 15)), 30, 300);
    const int bottomRow = topRow - 30;
    if (fairValue) {
        job.text(200, rowY, texts.messages[Message::interestRate] + texts.messages[Message::percent]);
        job.text(700, rowY, texts.messages[Message::fairValue]);
    } else {
        job.text(200, rowY, texts.messages[Message::yield] + texts.messages[Message::percent]);
        job.text(700, rowY, texts.messages[Message::bondPrice]);
    }
    job.text(1200, rowY, texts.messages[Message::volatility]);
    job.text(1700, rowY, texts.messages[Message::duration]);
    dashLine(job, rowY + 50);
    rowY += 110;
    const double shortenedLife = b.remainingLife - b.shorteningMonths / 12.0;
    const auto& e = b.priceTable;
    for (int row = topRow; row >= bottomRow; --row) {
        job.text(200, rowY, formatFixed(row / 10.0, 5, 1));
        job.text(700, rowY, formatFixed(e[row] / 100.0, 8, 2));
        if (const auto figures = bondRowFigures(b, row)) {
            job.text(1200, rowY, formatFixed(figures->vola, 7, 2));
            job.text(1700, rowY, formatFixed(figures->duration, 7, 2));
        }
        rowY += 60;
    }

    basisOfCalculation(job, texts, rowY, whatIf ? shortenedLife : b.remainingLife);
}

void printCombinationTable(Page& job, const TextCatalogue& texts, const Securities& securities) {
    const CombinationRecord& c = securities.combination;
    const OptionRecord& first = securities.options[0];
    const bool actual = c.combinationMode == 1;
    job.text(200, 100, texts.combinationTexts[CombinationText::numberOrAmount]);
    job.text(1200, 100,
             (actual ? texts.combinationTexts[CombinationText::actualCombination]
                     : texts.combinationTexts[CombinationText::finalCombination]) +
                 "  " + todayText(securities.today));
    dashLine(job, 150, combinationRule);
    job.text(200, 200, formatFixed(c.shareCount, 6, 0) + "/" + formatFixed(c.shareCash, 10, 0));
    job.text(900, 200,
             texts.warrantTexts[WarrantText::underlying] + formatFixed(first.underlyingPrice, 7, 1));
    job.text(1800, 200, texts.warrantTexts[WarrantText::dividend]);
    job.text(2100, 200, formatFixed(first.dividend / 10.0, 5, 0));
    dashLine(job, 250, combinationRule);

    int rowY = 300;
    for (size_t i = 0; i < 3; ++i) {
        if (!c.legValid[i] || c.optionCount[i] == 0)
            continue;
        const OptionRecord& o = securities.options[i];
        job.text(200, rowY, formatFixed(c.optionCount[i], 6, 0) + "/" + formatFixed(c.optionCash[i], 10, 0));
        job.text(900, rowY,
                 optionTypeLabel(texts, o.optionType) + ":" + o.name + formatFixed(o.warrantPrice, 7, 1));
        job.text(1800, rowY,
                 texts.combinationTexts[CombinationText::maturity] +
                     dateText(o.maturityDay, o.maturityMonth, o.maturityYear));
        job.text(900, rowY + 60,
                 texts.combinationTexts[CombinationText::strike] + formatFixed(o.strike, 7, 1) + " -" +
                     formatFixed(o.ratio, 6, 2));
        job.text(1800, rowY + 60,
                 texts.messages[Message::optionVolatility] + formatFixed(o.impliedVolatility, 9, 0) + " %");
        dashLine(job, rowY + 110, legRule);
        rowY += 160;
    }

    // At maturity only the shares and the options count, so a Final page shows no other leg.
    if (actual) {
        const FutureRecord& f = securities.futures[0];
        if (c.legValid[futureLeg] && c.futureCount != 0) {
            job.text(200, rowY,
                     formatFixed(c.futureCount, 6, 0) + "/" + formatFixed(c.futureMarginCash, 10, 0));
            job.text(900, rowY, "Future:" + f.name + formatFixed(f.futurePrice, 7, 1));
            job.text(1800, rowY,
                     texts.combinationTexts[CombinationText::maturity] +
                         dateText(f.maturityDay, f.maturityMonth, f.maturityYear));
            dashLine(job, rowY + 50, legRule);
            rowY += 100;
        }
        const BondRecord& b = securities.bonds[0];
        if (c.legValid[bondLeg] && c.bondCount >= 1) {
            job.text(200, rowY, formatFixed(c.bondCount, 6, 0) + "/" + formatFixed(c.bondCash, 10, 0));
            job.text(900, rowY, texts.bondTexts[BondText::bond] + b.name + formatFixed(b.bondPrice, 10, 2));
            job.text(1800, rowY,
                     texts.combinationTexts[CombinationText::maturity] +
                         dateText(b.maturityDay, b.maturityMonth, b.maturityYear));
            dashLine(job, rowY + 50, combinationRule);
            rowY += 100;
        }
        if (c.accountAmount != 0) {
            job.text(410, rowY, formatFixed(c.accountAmount, 10, 0));
            job.text(900, rowY, texts.combinationTexts[CombinationText::account]);
            job.text(1800, rowY,
                     texts.messages[Message::interest] + formatFixed(c.accountInterestPercent, 7, 1) + " %");
            dashLine(job, rowY + 50, combinationRule);
            rowY += 100;
        }
    }

    job.text(408, rowY, formatFixed(c.totalCash, 12, 1));
    job.text(900, rowY, texts.combinationTexts[CombinationText::totalCashInvestment]);
    rowY += 50;
    if (c.lastRunWhatIf == 1) {
        // The weeks' label ends in one colon in both languages.
        std::string weeks = texts.messages[Message::shorteningOfLifeInWeeks];
        if (weeks.empty() || weeks.back() != ':')
            weeks += ':';
        dashLine(job, rowY + 50, combinationRule);
        job.text(200, rowY + 100,
                 texts.messages[Message::whatIfCalculations] + "  " +
                     texts.combinationTexts[CombinationText::expectedRelativeChange]);
        job.text(200, rowY + 160, texts.messages[Message::optionVolatility]);
        job.text(1400, rowY + 160, formatFixed(c.whatIfVolatilityChange, 5, 0) + " %");
        job.text(200, rowY + 220, texts.messages[Message::interestRate]);
        job.text(1400, rowY + 220, formatFixed(c.whatIfRateChange, 7, 1) + " %");
        job.text(200, rowY + 280, weeks);
        job.text(1400, rowY + 280, formatFixed(c.whatIfWeeks, 5, 0));
        rowY += 350;
    }

    const OptionRecord& current = securities.options[securities.currentOptionSlot];
    const int topRow = topRowFor(current.underlyingPrice, 15, 30, 1000);
    const int bottomRow = topRow - 30;
    job.text(200, rowY + 50, texts.combinationTexts[CombinationText::titleHeadings]);
    dashLine(job, rowY + 100, tableRule);
    rowY += 150;
    for (int row = topRow; row >= bottomRow; --row) {
        // Price 0 is no price to hold a position at; the grid's first price stands in.
        const size_t k = row == 0 ? 1 : static_cast<size_t>(row);
        job.text(200, rowY, formatFixed(10.0 * static_cast<double>(k), 6, 1));
        job.text(600, rowY, formatFixed(c.valueGrid[k], 10, 1));
        job.text(1000, rowY, formatFixed(c.valueGrid[k] + c.netBase, 11, 1));
        rowY += 60;
    }
}

} // namespace tarvolix
