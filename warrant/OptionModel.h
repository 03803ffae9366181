#pragma once

#include "panels/DateArithmetic.h"
#include "warrant/NormalTable.h"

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
    // Entry k: value of one warrant at the underlying price 10 k, in tenths, never negative.
    std::array<int32_t, 1002> valueTable{};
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
