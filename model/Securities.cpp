/*
 * Gives every option, bond and future slot the same start values, with today as the maturity date.
 * Fields not assigned here, securities.today, the combination and the current slot numbers keep
 * what they held.
 */
#include "model/Securities.h"

namespace tarvolix {

void setStartValues(Securities& securities, const Today& today) {
    const int16_t day = today.todayDay;
    const int16_t month = today.todayMonth;
    const int16_t year = today.todayYear;
    for (OptionRecord& option : securities.options) {
        option.optionType = OptionType::call;
        // Option rates are in per cent, 7.0 for 7 %, while the bond and future rates below are
        // fractions, 0.06 for 6 %.
        option.interestRate = 7.0;
        option.whatIfInterestRate = 7.0;
        option.underlyingPrice = 1000;
        option.warrantPrice = 25;
        option.strike = 1100;
        option.ratio = 1;
        option.maturityDay = day;
        option.maturityMonth = month;
        option.maturityYear = year;
    }
    for (BondRecord& bond : securities.bonds) {
        bond.computeMode = BondComputeMode::fairValue;
        bond.marketRate = 0.075;
        bond.redemption = 100;
        bond.bondPrice = 100;
        // 7.5 a year on a redemption of 100 matches the market rate of 0.075.
        bond.couponPerYear = 7.5;
        bond.maturityDay = day;
        bond.maturityMonth = month;
        bond.maturityYear = year;
    }
    for (FutureRecord& future : securities.futures) {
        future.computeMode = FutureComputeMode::fairPrice;
        future.interestRate = 0.06;
        future.spotPrice = 1000;
        future.futurePrice = 1000;
        future.maturityDay = day;
        future.maturityMonth = month;
        future.maturityYear = year;
    }
}

} // namespace tarvolix
