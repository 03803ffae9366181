#pragma once

#include "base/DateArithmetic.h"
#include "model/warrant/NormalTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvolix {

// Option types as the warrant screen numbers them.
struct OptionType {
    static constexpr uint8_t americanPut = 1;
    static constexpr uint8_t call = 2;
    static constexpr uint8_t europeanPut = 3;
};

// Entry k: value of one warrant at the underlying price 10 k, in tenths, never negative.
using OptionValueTable = std::array<double, 1002>;

// One warrant or listed option with its inputs and the results of its last valuation.
// A default record is all zero and empty; the program's start-up sets the start values of each slot.
struct OptionRecord {
    // Inputs.
    double underlyingPrice = 0; // S, price of one underlying asset
    double warrantPrice = 0;    // P, market price of one warrant
    double strike = 0;          // X, per underlying asset
    double ratio = 0;           // n, underlying assets per warrant
    int32_t dividend = 0;       // yearly dividend per underlying asset, in tenths
    uint8_t optionType = 0;     // an OptionType
    uint8_t valuationMode = 0;  // 0 normal run, 1 what-if run
    int16_t maturityDay = 0;
    int16_t maturityMonth = 0;
    int16_t maturityYear = 0;
    double interestRate = 0;       // per cent
    double whatIfInterestRate = 0; // per cent
    int16_t whatIfVolatility = 0;  // whole per cent
    int16_t whatIfShortening = 0;  // weeks
    double expensePercent = 0;
    int16_t fixedExpenses = 0;
    int16_t minimumExpenses = 0;
    std::string name;

    // Results.
    double remainingLife = 0;      // T in years, written by normal runs only
    int32_t impliedVolatility = 0; // whole per cent
    int16_t tableBound = 0;        // K, last valid index of valueTable
    OptionValueTable valueTable{}; // valid up to tableBound

    double vega = 0;               // per warrant, for one volatility point more
    double theta = 0;              // per warrant and day
    double timeValueShortfall = 0; // A, per underlying asset, zero or negative
    double lossPerYear = 0;        // L = A / T
    double yearlyTotal = 0;        // Y = L plus the interest advantage
    double yearlyYield = 0;        // Y / S
    double shortenedLife = 0;      // life used by the last what-if run
    double delta = 0;
    double expenses = 0;           // E
    int16_t currentPriceIndex = 0; // k0
    int16_t firstTableRow = 0;     // scroll position of the table page
};

// Run parameters shared by all option records; the caller sets them before each run.
struct OptionRunParameters {
    int32_t rate = 0;       // interest rate in tenths of a per cent
    int32_t volatility = 0; // whole per cent; read by what-if runs, written by normal runs
    int16_t shortening = 0; // weeks
};

// Working values of the last run, for inspection; nothing else depends on them.
struct OptionRunResult {
    double carryRate = 0;     // r', interest rate less the dividend yield
    double dividendYield = 0; // q
    double strikeUsed = 0;    // X', the strike raised to at least 1
    double pricePerAsset = 0; // P1 = P / n
    double sigma = 0;         // volatility as a fraction, the middle of the last search step
    double lifeUsed = 0;      // T'
    // c, the model value at the input price divided by P1. When the model value is 0 no
    // calibration is possible; the run then uses c = 1 and says so in calibrated.
    double calibration = 1;
    bool calibrated = true;
    bool put = false;
    bool american = false;
};

// N(d) read from the table; arguments from 4.76 on give exactly 0 or 1.
double cumulativeNormal(const NormalTable& table, double d);

// Black-Scholes value on one underlying asset at the carry rate, with the American put floored at
// its intrinsic value plus one currency unit.
double priceOption(const NormalTable& table, double S, double strike, double carryRate, double sigma,
                   double T, bool put, bool american);

// The table bound K for an underlying price.
int16_t optionTableBound(double underlyingPrice);

// What one run values the option with besides the underlying price, the volatility and the life.
struct OptionTerms {
    const NormalTable& table;
    double strike = 0;        // X', the strike raised to at least 1
    double dividendYield = 0; // q, taken at the input price for the whole run
    double carryRate = 0;     // r', the interest rate less q
    bool put = false;
    bool american = false;

    // The model value on one underlying asset, uncalibrated.
    double value(double S, double sigma, double T) const {
        return priceOption(table, S, strike, carryRate, sigma, T, put, american);
    }
};

// The terms of the record at the rate in tenths of a per cent.
OptionTerms optionTerms(const OptionRecord& record, int32_t rate, const NormalTable& table);

// The time-value figures of a normal run at the life T > 0, per underlying asset.
struct TimeValueFigures {
    double shortfall = 0;   // A, intrinsic value less the price, zero or negative
    double lossPerYear = 0; // L = A / T
    double yearlyTotal = 0; // Y = L plus, for calls, the yearly interest on S - P / n at the rate
    double yearlyYield = 0; // Y / S
};
TimeValueFigures timeValueFigures(const OptionRecord& record, int32_t rate, double T);

// The implied-volatility search: the volatility grows from 0 in steps of 0.01 up to 2.0 until the
// model value at S reaches the price per asset. Gives the middle of the last step tried, so a price
// first reached at 0.28 gives 0.275, one reached at once 0.005, one never reached 1.995.
double searchVolatility(const OptionTerms& terms, double S, double T, double pricePerAsset);
// The volatility in whole per cent, truncated: 0.275 gives 27.
int32_t volatilityPercent(double sigma);

// The calibration factor c: the model value at S divided by the price per asset, by which every later
// value of the run is divided. A model value of 0 leaves nothing to calibrate to; the factor is then 1
// and calibrated false, and the run shows the plain model values.
struct Calibration {
    double factor = 1;
    bool calibrated = true;
};
Calibration calibrate(const OptionTerms& terms, double S, double sigma, double T, double pricePerAsset);

// Fills entries 0 ... K of the value table for the ratio n at the life T: the model values divided by
// the calibration factor when T > 0 (entry 0 repeats entry 1), the intrinsic values at maturity.
void fillValueTable(OptionValueTable& entries, int K, const OptionTerms& terms, double ratio, double sigma,
                    double T, double calibration);

// Vega and theta of one warrant bought at the warrant price, at S. Vega is the change for one
// volatility point more; theta the change per day, over a week, or over one day when less than a
// week is left. Calibrated, they are measured from the warrant price; uncalibrated, from the model's
// own value at the volatility (0), so that vega is never negative. At maturity (T = 0) vega is 0
// and theta loses the whole time value at once.
struct Sensitivities {
    double vega = 0;
    double theta = 0;
};
Sensitivities sensitivities(const OptionTerms& terms, double S, double ratio, double warrantPrice,
                            double sigma, double T, const Calibration& calibration);

// Values the record: a normal run (valuationMode 0) searches the implied volatility, writes it into
// run.volatility, calibrates the model to the market price and fills the value table, vega, theta and
// the time-value figures; a what-if run (valuationMode 1) only fills the value table, uncalibrated,
// at run.volatility and the life shortened by run.shortening weeks.
OptionRunResult valueOption(OptionRecord& record, OptionRunParameters& run, const NormalTable& table,
                            const Today& today);

// Figures derived from the record after a normal run.
double optionExpenses(const OptionRecord& record);     // E
int16_t currentPriceIndex(const OptionRecord& record); // k0
// Change of the value of one warrant per unit of the underlying price at row k, by a central
// difference over the rows k - 1 and k + 1. The run fills rows up to K only, so row K (and any
// row beyond) uses the one-sided difference with row K - 1, and row 0 the one with row 1.
double rowDelta(const OptionRecord& record, int k);
double gearing(const OptionRecord& record);
double premiumPercent(const OptionRecord& record);       // calls only
double yearlyPremiumPercent(const OptionRecord& record); // calls only
double yearlyInterest(const OptionRecord& record);       // Y - L
double yearlyLoss(const OptionRecord& record);           // L
double yieldPercent(const OptionRecord& record);
// The first row the table page opens with: ten rows below the current price index k0, so that the
// price stands in its middle, and no higher than K - 20 (K is 100 for a record never valued).
int openingTableRow(const OptionRecord& record);

// Result of buying at P, paying E and valuing at row k of the table.
double rowNet(const OptionRecord& record, int k);

// The normal run as the warrant screen's GO does it: mode 0, shortening 0, rate from the record's
// interest rate, then expenses, k0 and delta onto the record.
OptionRunResult runNormalValuation(OptionRecord& record, OptionRunParameters& run, const NormalTable& table,
                                   const Today& today);
// The what-if run as the warrant screen's what-if GO does it: mode 1 with the record's what-if
// shortening, volatility and interest rate; stores the life used as the shortened life.
OptionRunResult runWhatIfValuation(OptionRecord& record, OptionRunParameters& run, const NormalTable& table,
                                   const Today& today);

} // namespace tarvolix
