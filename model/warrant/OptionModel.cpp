#include "model/warrant/OptionModel.h"

#include "base/ModelArithmetic.h"
#include "base/PriceGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace tarvolix {

namespace {

int32_t rateInTenths(double percent) {
    return static_cast<int32_t>(std::nearbyint(percent * 10));
}

} // namespace

namespace {

// |d| x 1000 rounds to 4760 or more, beyond the rows the lookup reads, exactly when it is not below
// this; the argument is tested before it becomes an index, so a huge |d| can never wrap into a
// small index.
constexpr double tableReach = 4759.5;

bool beyondTable(double d) {
    return !(std::fabs(d) * 1000 < tableReach);
}

} // namespace

double cumulativeNormal(const NormalTable& table, double d) {
    if (beyondTable(d))
        return d > 0 ? 1.0 : 0.0;
    const double t = table.probabilities[static_cast<size_t>(nearestWhole(std::fabs(d) * 1000))];
    return d > 0 ? t : 1 - t;
}

namespace {

// The parts of a model value that depend on the volatility and the life but not on the underlying
// price, so that a value table or a volatility search computes them once rather than per value.
// Each part keeps the operation order of the whole formula, so a value from the parts is the same
// to the last bit as one computed in one go.
struct FixedParts {
    double v = 0;                // sigma sqrt(T)
    double upDrift = 0;          // (r' + sigma^2 / 2) T
    double downDrift = 0;        // (r' - sigma^2 / 2) T
    double discountedStrike = 0; // X' e^(-r' T)
};

// X' e^(-r' T), the strike discounted at the carry rate, held at noUpperLimit. A large dividend on a
// small price makes the carry rate strongly negative (a dividend of 450 a year on a price of 100
// gives r' = -4.43 at 7 %), and over a long life e^(-r' T) lies far beyond any double: this was the
// one place where a model value overflowed, and a call's K' N(d2) became 0 times infinity. The
// exponent is compared with the one at which the product would reach noUpperLimit, and the product
// is formed only below it, so it is the same as before to the last bit wherever it stays below
// noUpperLimit. Where it is held, d2 lies more than 19 standard deviations below 0 for a call and
// above 0 for a put (ln(K' / S) > 681 over v = sigma sqrt(T) < 35, the lives being at most the 301
// years from 1900 to 2200), so N(d2) is exactly 0 or 1: the call is S N(d1) as before, and the put
// stands at noUpperLimit, beyond every figure, which a normal run calibrates to the market price.
double discountedStrike(double strike, double carryRate, double T) {
    const double exponent = -carryRate * T;
    if (exponent < std::log(noUpperLimit / strike))
        return strike * std::exp(exponent);
    return noUpperLimit;
}

FixedParts fixedParts(double sigma, double sqrtT, double T, double carryRate, double discountedStrike) {
    return {sigma * sqrtT, (carryRate + sigma * sigma / 2) * T, (carryRate - sigma * sigma / 2) * T,
            discountedStrike};
}

// The model value at S from n1 = N(d1) and n2 = N(d2), both taken of the negated arguments for a put.
inline double valueFromNormals(double S, double n1, double n2, double strike, double discountedStrike, bool put,
                               bool american) {
    if (!put)
        return S * n1 - discountedStrike * n2;
    double value = discountedStrike * n2 - S * n1;
    // Exercising early is worth the intrinsic value plus one currency unit, compared against the
    // strike itself rather than the discounted one.
    if (american && S + value <= strike)
        value = strike - S + 1;
    return value;
}

// The model value at S with h = log(S / X').
inline double valueFromParts(const NormalTable& table, double S, double h, double strike, const FixedParts& f,
                             bool put, bool american) {
    double d1 = (h + f.upDrift) / f.v;
    double d2 = (h + f.downDrift) / f.v;
    if (put) {
        d1 = -d1;
        d2 = -d2;
    }
    return valueFromNormals(S, cumulativeNormal(table, d1), cumulativeNormal(table, d2), strike,
                            f.discountedStrike, put, american);
}

// value / calibration x ratio, the model value of one warrant. Formed in that order, as always,
// wherever it stays below noUpperLimit; beyond, where a tiny model value at the input price
// calibrates a huge market price, it is held there rather than overflow.
class WarrantValue {
  public:
    WarrantValue(double calibration, double ratio)
        : calibration(calibration), ratio(ratio), limit(calibration * (noUpperLimit / ratio)) {}
    double operator()(double value) const { return value < limit ? value / calibration * ratio : noUpperLimit; }

  private:
    double calibration;
    double ratio;
    double limit; // the model value whose warrant value would reach noUpperLimit
};

// The first k from `from` to `to` - 1 at which `reached` holds, or `to` where it holds nowhere, for
// a test that holds from some k on. Tried at the guess first, so that a guess one above the answer
// settles it with two tests; a worse guess costs a halving search at most.
template <class Reached>
int firstReached(const Reached& reached, int from, int to, double guess) {
    // Every k below `from` fails, every k from `to` on holds.
    const auto probe = [&](int k) {
        if (k < from || k >= to)
            return;
        if (reached(k))
            to = k;
        else
            from = k + 1;
    };
    const int g = !(guess >= from) ? from : guess < to ? static_cast<int>(guess) : to;
    probe(g - 1);
    probe(g);
    while (from < to) {
        const int middle = from + (to - from) / 2;
        probe(middle);
    }
    return from;
}

} // namespace

double priceOption(const NormalTable& table, double S, double strike, double carryRate, double sigma,
                   double T, bool put, bool american) {
    const FixedParts f =
        fixedParts(sigma, std::sqrt(T), T, carryRate, discountedStrike(strike, carryRate, T));
    return valueFromParts(table, S, std::log(S / strike), strike, f, put, american);
}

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

OptionTerms optionTerms(const OptionRecord& record, int32_t rate, const NormalTable& table) {
    OptionTerms terms{table};
    terms.put = record.optionType != OptionType::call;
    terms.american = record.optionType == OptionType::americanPut;
    terms.strike = record.strike < 1 ? 1 : record.strike;
    terms.carryRate = rate / 1000.0;
    if (record.dividend > 0) {
        terms.dividendYield = (record.dividend / 10.0) / record.underlyingPrice;
        terms.carryRate -= terms.dividendYield;
    }
    return terms;
}

TimeValueFigures timeValueFigures(const OptionRecord& record, int32_t rate, double T) {
    const double S = record.underlyingPrice;
    const double X = record.strike;
    const double P1 = record.warrantPrice / record.ratio;
    TimeValueFigures f;
    double interest = 0;
    if (record.optionType == OptionType::call) {
        f.shortfall = X > S ? -P1 : S - P1 - X;
        // The interest earned on the money not tied up in the underlying, at the market rate.
        interest = (S - P1) * rate / 1000.0;
    } else {
        f.shortfall = X < S ? -P1 : X - S - P1;
    }
    f.lossPerYear = f.shortfall / T;
    f.yearlyTotal = f.lossPerYear + interest;
    f.yearlyYield = f.yearlyTotal / S;
    return f;
}

double searchVolatility(const OptionTerms& terms, double S, double T, double pricePerAsset) {
    // The search adds 0.01 each step, so its 200th step lies just above 2.0 and always ends it.
    // Only the volatility changes from step to step.
    const double h = std::log(S / terms.strike);
    const double sqrtT = std::sqrt(T);
    const double strikeDiscounted = discountedStrike(terms.strike, terms.carryRate, T);
    double sigma = 0;
    for (;;) {
        sigma += 0.01;
        if (sigma > 2.0)
            break;
        const FixedParts f = fixedParts(sigma, sqrtT, T, terms.carryRate, strikeDiscounted);
        if (valueFromParts(terms.table, S, h, terms.strike, f, terms.put, terms.american) >= pricePerAsset)
            break;
    }
    return sigma - 0.005;
}

int32_t volatilityPercent(double sigma) {
    return static_cast<int32_t>(truncateKeepingWhole(sigma * 100));
}

Calibration calibrate(const OptionTerms& terms, double S, double sigma, double T, double pricePerAsset) {
    const double factor = terms.value(S, sigma, T) / pricePerAsset;
    if (!(factor > 0) || !std::isfinite(factor))
        return {1, false};
    return {factor, true};
}

void fillValueTable(OptionValueTable& entries, int K, const OptionTerms& terms, double ratio, double sigma,
                    double T, double calibration) {
    const double X = terms.strike;
    if (T == 0) {
        for (int k = 0; k <= K; ++k) {
            const double p = 10.0 * k;
            double intrinsic = 0;
            if (!terms.put && p > X)
                intrinsic = p - X;
            if (terms.put && p <= X)
                intrinsic = X - p;
            entries[k] = tableEntry(intrinsic * ratio * 10);
        }
        return;
    }
    // Only the underlying price changes along the table.
    const double strikeDiscounted = discountedStrike(X, terms.carryRate, T);
    const FixedParts f = fixedParts(sigma, std::sqrt(T), T, terms.carryRate, strikeDiscounted);
    const WarrantValue warrantValue(calibration, ratio);
    const auto entryOf = [&](double value) { return tableEntry(warrantValue(value) * 10); };
    // Both arguments rise with the price: neighbouring prices differ in log(S / X') by at least
    // log(1001 / 1000), far more than the rounding of any step, and each later step rounds
    // monotonically. And d1 >= d2 at every price, the drifts differing by sigma^2 T > 0. So the
    // table falls into three stretches: at the low prices d1 lies below the table's reach, and d2
    // with it; at the high prices d2 lies above it, and d1 with it; only the prices between read
    // the table. The two ends are found by testing the formula itself at a few prices around the
    // ones where d1 = -4.7595 and d2 = 4.7595.
    const auto argument = [&](int k, double drift) { return (std::log(10.0 * k / X) + drift) / f.v; };
    const auto readsAbove = [&](int k) {
        const double d1 = argument(k, f.upDrift);
        return !(d1 < 0 && beyondTable(d1));
    };
    const auto beyondAbove = [&](int k) {
        const double d2 = argument(k, f.downDrift);
        return d2 > 0 && beyondTable(d2);
    };
    const double reach = tableReach / 1000;
    const int firstRead = firstReached(readsAbove, 1, K + 1, X * std::exp(-reach * f.v - f.upDrift) / 10 + 1);
    const int firstAbove =
        firstReached(beyondAbove, firstRead, K + 1, std::ceil(X * std::exp(reach * f.v - f.downDrift) / 10));

    // Beyond the reach N is 0 or 1 for both arguments alike (1 - N for a put's negated ones).
    const auto fillBeyond = [&](int from, int to, double n) {
        // Where both are 0, every value is 0 times a finite figure, 0 at every price, unless the
        // American floor lifts it.
        if (n == 0 && !terms.american) {
            std::fill(entries.begin() + from, entries.begin() + to, entryOf(0.0));
            return;
        }
        for (int k = from; k < to; ++k)
            entries[k] = entryOf(valueFromNormals(10.0 * k, n, n, X, strikeDiscounted, terms.put, terms.american));
    };
    fillBeyond(1, firstRead, terms.put ? 1 : 0);
    // Each step in a loop of its own, for every price in turn: the logarithms' calls then follow
    // each other without waiting, and the look-ups and the calibration's divisions of neighbouring
    // prices overlap. The column holds log(S / X') and then the model value.
    std::array<double, std::tuple_size_v<OptionValueTable>> column;
    for (int k = firstRead; k < firstAbove; ++k)
        column[k] = std::log(10.0 * k / X);
    for (int k = firstRead; k < firstAbove; ++k)
        column[k] = valueFromParts(terms.table, 10.0 * k, column[k], X, f, terms.put, terms.american);
    for (int k = firstRead; k < firstAbove; ++k)
        entries[k] = entryOf(column[k]);
    fillBeyond(firstAbove, K + 1, terms.put ? 0 : 1);
    entries[0] = entries[1];
}

Sensitivities sensitivities(const OptionTerms& terms, double S, double ratio, double warrantPrice,
                            double sigma, double T, const Calibration& calibration) {
    Sensitivities s;
    if (T == 0) {
        double intrinsic = (terms.put ? terms.strike - S : S - terms.strike) * ratio;
        if (intrinsic < 0)
            intrinsic = 0;
        s.theta = intrinsic - warrantPrice;
        return s;
    }
    const WarrantValue warrantOf(calibration.factor, ratio);
    auto warrantValue = [&](double sigmaUsed, double life) {
        const double v = warrantOf(terms.value(S, sigmaUsed, life));
        return v > 0 ? v : 0.0;
    };
    // Calibrated, the model gives the market price at the implied volatility. Without calibration
    // its own value there is 0, not the price, and the changes are measured from that value.
    const double base = calibration.calibrated ? warrantPrice : warrantValue(sigma, T);
    s.vega = warrantValue(sigma + 0.01, T) - base;
    if (T - 7.0 / 365 > 0)
        s.theta = (warrantValue(sigma, T - 7.0 / 365) - base) / 7;
    else
        s.theta = warrantValue(sigma, T - 1.0 / 365) - base;
    return s;
}

OptionRunResult valueOption(OptionRecord& record, OptionRunParameters& run, const NormalTable& table,
                            const Today& today) {
    const double S = record.underlyingPrice;
    const int K = optionTableBound(S);
    record.tableBound = static_cast<int16_t>(K);
    const OptionTerms terms = optionTerms(record, run.rate, table);

    OptionRunResult w;
    w.put = terms.put;
    w.american = terms.american;
    w.strikeUsed = terms.strike;
    w.dividendYield = terms.dividendYield;
    w.carryRate = terms.carryRate;
    w.pricePerAsset = record.warrantPrice / record.ratio;
    const bool normalRun = record.valuationMode == 0;

    if (!normalRun) {
        w.sigma = run.volatility / 100.0;
        if (w.sigma <= 0)
            w.sigma = 0.001;
    } else {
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
            const TimeValueFigures figures = timeValueFigures(record, run.rate, T);
            record.timeValueShortfall = figures.shortfall;
            record.lossPerYear = figures.lossPerYear;
            record.yearlyTotal = figures.yearlyTotal;
            record.yearlyYield = figures.yearlyYield;

            w.sigma = searchVolatility(terms, S, T, w.pricePerAsset);
            run.volatility = volatilityPercent(w.sigma);
            record.impliedVolatility = run.volatility;
            const Calibration calibration = calibrate(terms, S, w.sigma, T, w.pricePerAsset);
            w.calibration = calibration.factor;
            w.calibrated = calibration.calibrated;
        }
    }

    const double lifeUsed = shortenedLife(record.remainingLife, run.shortening);
    w.lifeUsed = lifeUsed;
    fillValueTable(record.valueTable, K, terms, record.ratio, w.sigma, lifeUsed, w.calibration);
    if (normalRun) {
        const Sensitivities s = sensitivities(terms, S, record.ratio, record.warrantPrice, w.sigma, lifeUsed,
                                              {w.calibration, w.calibrated});
        record.vega = s.vega;
        record.theta = s.theta;
    }
    return w;
}

double optionExpenses(const OptionRecord& record) {
    return tradeExpenses(record.warrantPrice, record.expensePercent, record.fixedExpenses,
                         record.minimumExpenses);
}

int16_t currentPriceIndex(const OptionRecord& record) {
    const int k0 = static_cast<int>(truncateKeepingWhole(record.underlyingPrice)) / 10;
    return static_cast<int16_t>(k0 <= 0 ? 1 : k0);
}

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

int openingTableRow(const OptionRecord& record) {
    const int K = record.tableBound == 0 ? 100 : record.tableBound;
    return std::min(record.currentPriceIndex - 10, K - 20);
}

} // namespace tarvolix
