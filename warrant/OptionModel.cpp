/*
 * Values a warrant with a Black-Scholes style formula and fills a table of its value at underlying
 * prices 10 apart. runNormalValuation and runWhatIfValuation set the run's parameters and hand
 * over to valueOption, which prices through priceOption and a tabulated normal distribution. A
 * normal run derives the volatility and a calibration factor from the warrant's price. A what-if
 * run takes its volatility from the record and relies on the remaining life already stored there,
 * which a normal run writes. The smaller functions read their figures from the filled record.
 */
#include "warrant/OptionModel.h"

#include "panels/PriceGrid.h"

#include <cmath>

namespace tarvolix {

namespace {

// valueOption divides this by 1000 to get a fraction: 4.5 percent becomes 45, then 0.045.
int32_t rateInTenths(double percent) {
    return static_cast<int32_t>(std::nearbyint(percent * 10));
}

} // namespace

// The table holds the upper half of the distribution in steps of 0.001, scaled by 1e8; symmetry
// gives the lower half. For d = -0.5 the result is 1 - entries[500] / 1e8.
double cumulativeNormal(const NormalTable& table, double d) {
    // The index stays a double until it is known to be inside the table, so a huge |d| can never
    // wrap into a small index.
    const double index = std::nearbyint(std::fabs(d) * 1000);
    // Written as a negated comparison so that a NaN also ends here, giving 0, and never becomes an
    // index.
    if (!(index < 4760))
        return d > 0 ? 1.0 : 0.0;
    const double t = table.entries[static_cast<size_t>(index)] / 1e8;
    return d > 0 ? t : 1 - t;
}

// T and sigma must be above 0, since v divides both d1 and d2. The carry rate, already reduced by
// the dividend yield, serves for growth and discounting alike.
double priceOption(const NormalTable& table, double S, double strike, double carryRate, double sigma,
                   double T, bool put, bool american) {
    const double v = sigma * std::sqrt(T);
    const double h = std::log(S / strike);
    double d1 = (h + (carryRate + sigma * sigma / 2) * T) / v;
    double d2 = (h + (carryRate - sigma * sigma / 2) * T) / v;
    const double discountedStrike = strike * std::exp(-carryRate * T);
    if (put) {
        d1 = -d1;
        d2 = -d2;
    }
    const double n1 = cumulativeNormal(table, d1);
    const double n2 = cumulativeNormal(table, d2);
    if (!put)
        return S * n1 - discountedStrike * n2;
    // With strike 100, S 80 and a model value of 18, the sum 98 does not exceed the strike, so an
    // American put is worth 21.
    double value = discountedStrike * n2 - S * n1;
    // Exercising early is worth the intrinsic value plus one currency unit, compared against the
    // strike itself rather than the discounted one.
    if (american && S + value <= strike)
        value = strike - S + 1;
    return value;
}

// Rows are 10 apart, so the bound times 10 is the highest price tabulated: S = 1100 gives 300
// rows, up to 3000.
int16_t optionTableBound(double S) {
    if (S >= 6000)
        return 1000;
    if (S >= 4000)
        return 800;
    if (S >= 2500)
        return 600;
    if (S >= 1700)
        return 400;
    if (S >= 1100)
        return 300;
    if (S >= 550)
        return 200;
    if (S >= 300)
        return 100;
    return 50;
}

OptionRunResult valueOption(OptionRecord& record, OptionRunParameters& run, const NormalTable& table,
                            const Today& today) {
    OptionRunResult w;
    const double S = record.underlyingPrice;
    const int K = optionTableBound(S);
    record.tableBound = static_cast<int16_t>(K);

    w.put = record.optionType != OptionType::call;
    w.american = record.optionType == OptionType::americanPut;
    w.pricePerAsset = record.warrantPrice / record.ratio;
    // A strike of at least 1 keeps the logarithm in priceOption finite. The time value figures
    // below still use the strike as entered.
    w.strikeUsed = record.strike < 1 ? 1 : record.strike;
    const double X = w.strikeUsed;
    const double n = record.ratio;
    const double P = record.warrantPrice;

    // The dividend yield is taken at the input price and kept for every row of the table.
    w.carryRate = run.rate / 1000.0;
    if (record.dividend > 0) {
        // The dividend is in tenths: 30 at a price of 100 is a yield of 0.03, which lowers a rate
        // of 0.045 to 0.015.
        w.dividendYield = (record.dividend / 10.0) / S;
        w.carryRate -= w.dividendYield;
    }
    const double r = w.carryRate;
    const bool normalRun = record.valuationMode == 0;
    auto price = [&](double s, double sigma, double T) {
        return priceOption(table, s, X, r, sigma, T, w.put, w.american);
    };

    if (!normalRun) {
        w.calibration = 1;
        w.sigma = run.volatility / 100.0;
        if (w.sigma <= 0)
            w.sigma = 0.001;
    } else {
        // Cleared first, so a warrant at or past maturity keeps zeros here instead of an earlier
        // run's figures.
        record.timeValueShortfall = 0;
        record.lossPerYear = 0;
        record.yearlyTotal = 0;
        record.yearlyYield = 0;
        record.impliedVolatility = 0;
        run.volatility = 0;
        double T = remainingLifeYears(record.maturityDay, record.maturityMonth, record.maturityYear, today);
        // Lives shorter than the one-day step of theta would make the theta run past maturity.
        if (T > 0 && T < 0.003)
            T = 0.003;
        record.remainingLife = T;
        if (T > 0) {
            const double P1 = w.pricePerAsset;
            double A = 0;
            double interest = 0;
            if (!w.put) {
                // What is left at maturity if the underlying stands still, less the price paid: S
                // 120, strike 100 and price 25 give -5. Out of the money the whole price is lost.
                A = record.strike > S ? -P1 : S - P1 - record.strike;
                // A call ties up less capital than the asset itself; the difference earns a year's
                // interest.
                interest = (S - P1) * run.rate / 1000.0;
            } else {
                A = record.strike < S ? -P1 : record.strike - S - P1;
            }
            record.timeValueShortfall = A;
            record.lossPerYear = A / T;
            record.yearlyTotal = record.lossPerYear + interest;
            record.yearlyYield = record.yearlyTotal / S;

            // The search adds 0.01 each step, so its 200th step lies just above 2.0 and always ends it.
            double sigma = 0;
            for (;;) {
                sigma += 0.01;
                if (sigma > 2.0)
                    break;
                if (price(S, sigma, T) >= P1)
                    break;
            }
            // Takes the middle of the last step: a search ending at 0.30 gives 0.295, stored as 29
            // percent.
            sigma -= 0.005;
            run.volatility = static_cast<int32_t>(std::trunc(sigma * 100));
            record.impliedVolatility = run.volatility;
            w.sigma = sigma;
            // Dividing by this factor makes the model meet the warrant's price at S: model 8.2
            // against 8 gives 1.025.
            w.calibration = price(S, sigma, T) / P1;
            // A model value of 0 at the middle volatility leaves nothing to calibrate to; the run then
            // shows the plain model values instead of dividing by zero.
            if (!(w.calibration > 0) || !std::isfinite(w.calibration)) {
                w.calibration = 1;
                w.calibrated = false;
            }
        }
    }

    // The shortening is in weeks: 13 of them take a quarter of a year off.
    double lifeUsed = record.remainingLife - run.shortening / 52.0;
    if (lifeUsed <= 0)
        lifeUsed = 0;
    w.lifeUsed = lifeUsed;
    const double c = w.calibration;
    auto& entries = record.valueTable;

    // priceOption cannot take a life of 0, so the table gets the plain intrinsic values.
    if (lifeUsed == 0) {
        for (int k = 0; k <= K; ++k) {
            const double p = 10.0 * k;
            double intrinsic = 0;
            if (!w.put && p > X)
                intrinsic = p - X;
            if (w.put && p <= X)
                intrinsic = X - p;
            entries[k] = tableEntry(intrinsic * n * 10);
        }
        if (normalRun) {
            record.vega = 0;
            double intrinsic = (w.put ? X - S : S - X) * n;
            if (intrinsic < 0)
                intrinsic = 0;
            // At maturity the whole time value is lost at once.
            record.theta = intrinsic - P;
        }
        return w;
    }

    // Entries hold ten times the warrant's value. Row 0 copies row 1 because a price of 0 has no
    // logarithm.
    for (int k = 1; k <= K; ++k)
        entries[k] = tableEntry(price(10.0 * k, w.sigma, lifeUsed) / c * n * 10);
    entries[0] = entries[1];
    if (!normalRun)
        return w;

    auto warrantValue = [&](double sigma, double T) {
        const double v = price(S, sigma, T) / c * n;
        return v > 0 ? v : 0.0;
    };
    record.vega = warrantValue(w.sigma + 0.01, lifeUsed) - P;
    // Averages the loss over a week where the life allows it, otherwise takes a single day.
    // Without shortening, the 0.003 minimum life leaves that day's step above 0.
    if (lifeUsed - 7.0 / 365 > 0)
        record.theta = (warrantValue(w.sigma, lifeUsed - 7.0 / 365) - P) / 7;
    else
        record.theta = warrantValue(w.sigma, lifeUsed - 1.0 / 365) - P;
    return w;
}

double optionExpenses(const OptionRecord& record) {
    double E = record.warrantPrice * record.expensePercent / 100 + record.fixedExpenses;
    if (record.minimumExpenses > E)
        E = record.minimumExpenses;
    return E;
}

// A price of 1234.5 gives row 123; prices below 10 give row 1, as row 0 is just a copy.
int16_t currentPriceIndex(const OptionRecord& record) {
    const int k0 = static_cast<int>(std::trunc(record.underlyingPrice)) / 10;
    return static_cast<int16_t>(k0 <= 0 ? 1 : k0);
}

// Neighbouring entries differ by 10 in price and are in tenths, hence 100 for one step and 200 for
// two. At the table's ends the difference is one-sided.
double rowDelta(const OptionRecord& record, int k) {
    const auto& e = record.valueTable;
    const int K = record.tableBound;
    if (K <= 0)
        return 0;
    if (k >= K)
        return (e[K] - e[K - 1]) / 100.0;
    if (k <= 0)
        return (e[1] - e[0]) / 100.0;
    return (e[k + 1] - e[k - 1]) / 200.0;
}

double gearing(const OptionRecord& record) {
    const double g = record.underlyingPrice / record.warrantPrice * record.ratio;
    return record.optionType == OptionType::call ? g : -g;
}

double premiumPercent(const OptionRecord& record) {
    if (record.optionType != OptionType::call)
        return 0;
    return -record.timeValueShortfall * 100 / record.underlyingPrice;
}

double yearlyPremiumPercent(const OptionRecord& record) {
    if (record.optionType != OptionType::call)
        return 0;
    return -record.lossPerYear * 100 / record.underlyingPrice;
}

// valueOption stored the total as loss plus interest, so subtracting the loss recovers the
// interest.
double yearlyInterest(const OptionRecord& record) {
    return record.yearlyTotal - record.lossPerYear;
}

double yearlyLoss(const OptionRecord& record) {
    return record.lossPerYear;
}

double yieldPercent(const OptionRecord& record) {
    return record.yearlyYield * 100;
}

double rowNet(const OptionRecord& record, int k) {
    return record.valueTable[k] / 10.0 - record.warrantPrice - record.expenses;
}

// The order matters: the delta needs both the filled table and the current row.
OptionRunResult runNormalValuation(OptionRecord& record, OptionRunParameters& run, const NormalTable& table,
                                   const Today& today) {
    record.valuationMode = 0;
    run.shortening = 0;
    run.rate = rateInTenths(record.interestRate);
    const OptionRunResult result = valueOption(record, run, table, today);
    record.expenses = optionExpenses(record);
    record.currentPriceIndex = currentPriceIndex(record);
    record.delta = rowDelta(record, record.currentPriceIndex);
    return result;
}

// Overwrites the value table and its bound, while expenses, delta, vega and theta stay as they
// were.
OptionRunResult runWhatIfValuation(OptionRecord& record, OptionRunParameters& run, const NormalTable& table,
                                   const Today& today) {
    record.valuationMode = 1;
    run.shortening = record.whatIfShortening;
    run.volatility = record.whatIfVolatility;
    run.rate = rateInTenths(record.whatIfInterestRate);
    const OptionRunResult result = valueOption(record, run, table, today);
    record.shortenedLife = result.lifeUsed;
    return result;
}

} // namespace tarvolix
