#pragma once

// Records with every stored field set to a value of its own, the lines of a file, and the
// comparison of the fields a security file stores. Models and the standard library only.

#include "model/bond/BondModel.h"
#include "model/future/FutureModel.h"
#include "model/warrant/OptionModel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvolix {

// The example call: "ABC", dividend 1.5, 15 June 1994, strike 110, underlying 100, price 5,
// ratio 1, 7 %, no expenses.
inline OptionRecord exampleCall() {
    OptionRecord r;
    r.name = "ABC";
    r.dividend = 15;
    r.optionType = OptionType::call;
    r.maturityDay = 15;
    r.maturityMonth = 6;
    r.maturityYear = 1994;
    r.strike = 110;
    r.underlyingPrice = 100;
    r.warrantPrice = 5;
    r.ratio = 1;
    r.interestRate = 7;
    return r;
}

// Every stored field differs from the start values and from the other fields.
inline OptionRecord sampleOption() {
    OptionRecord r;
    r.name = "WARRANT1";
    r.dividend = 123;
    r.optionType = OptionType::europeanPut;
    r.maturityDay = 28;
    r.maturityMonth = 11;
    r.maturityYear = 2031;
    r.fixedExpenses = 45;
    r.minimumExpenses = 12;
    r.interestRate = 6.25;
    r.underlyingPrice = 4321.5;
    r.warrantPrice = 12.3456;
    r.strike = 4000.75;
    r.expensePercent = 1.5;
    r.ratio = 0.25;
    return r;
}

inline FutureRecord sampleFuture() {
    FutureRecord r;
    r.name = "FDAX0629";
    r.premiumDiscountPercent = 12;
    r.maturityDay = 30;
    r.maturityMonth = 9;
    r.maturityYear = 2029;
    r.expenseFixed = 20;
    r.expenseMinimum = 5;
    r.interestRate = -0.0125;
    r.spotPrice = 8765.4;
    r.futurePrice = 8800.25;
    r.expensePercent = 0.3;
    return r;
}

inline BondRecord sampleBond() {
    BondRecord r;
    r.name = "BUND_29X";
    r.maturityDay = 1;
    r.maturityMonth = 2;
    r.maturityYear = 2040;
    r.computeMode = BondComputeMode::yield;
    r.couponPerYear = 3.25;
    r.redemption = 1000;
    r.marketRate = 0.0425;
    r.bondPrice = 98.7654;
    return r;
}

// Results and what-if inputs, which a file does not store, set so that a load that touched them
// would show.
inline void setResults(OptionRecord& r) {
    r.remainingLife = 2.5;
    r.impliedVolatility = 31;
    r.valueTable[7] = 4242;
    r.whatIfVolatility = 40;
    r.whatIfInterestRate = 3.5;
    r.valuationMode = 1;
}
inline void setResults(FutureRecord& r) {
    r.computeMode = FutureComputeMode::impliedRate;
    r.remainingLife = 1.25;
    r.whatIfRate = 0.02;
    r.priceTable[7] = 4242;
}
inline void setResults(BondRecord& r) {
    r.remainingLife = 9.5;
    r.yieldToMaturity = 0.031;
    r.shorteningMonths = 6;
    r.priceTable[7] = 4242;
}

inline void expectSameInputs(const OptionRecord& a, const OptionRecord& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.dividend, b.dividend);
    EXPECT_EQ(a.optionType, b.optionType);
    EXPECT_EQ(a.maturityDay, b.maturityDay);
    EXPECT_EQ(a.maturityMonth, b.maturityMonth);
    EXPECT_EQ(a.maturityYear, b.maturityYear);
    EXPECT_EQ(a.fixedExpenses, b.fixedExpenses);
    EXPECT_EQ(a.minimumExpenses, b.minimumExpenses);
    EXPECT_EQ(a.interestRate, b.interestRate);
    EXPECT_EQ(a.underlyingPrice, b.underlyingPrice);
    EXPECT_EQ(a.warrantPrice, b.warrantPrice);
    EXPECT_EQ(a.strike, b.strike);
    EXPECT_EQ(a.expensePercent, b.expensePercent);
    EXPECT_EQ(a.ratio, b.ratio);
}
inline void expectSameInputs(const FutureRecord& a, const FutureRecord& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.premiumDiscountPercent, b.premiumDiscountPercent);
    EXPECT_EQ(a.maturityDay, b.maturityDay);
    EXPECT_EQ(a.maturityMonth, b.maturityMonth);
    EXPECT_EQ(a.maturityYear, b.maturityYear);
    EXPECT_EQ(a.expenseFixed, b.expenseFixed);
    EXPECT_EQ(a.expenseMinimum, b.expenseMinimum);
    EXPECT_EQ(a.interestRate, b.interestRate);
    EXPECT_EQ(a.spotPrice, b.spotPrice);
    EXPECT_EQ(a.futurePrice, b.futurePrice);
    EXPECT_EQ(a.expensePercent, b.expensePercent);
}
inline void expectSameInputs(const BondRecord& a, const BondRecord& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.maturityDay, b.maturityDay);
    EXPECT_EQ(a.maturityMonth, b.maturityMonth);
    EXPECT_EQ(a.maturityYear, b.maturityYear);
    EXPECT_EQ(a.computeMode, b.computeMode);
    EXPECT_EQ(a.couponPerYear, b.couponPerYear);
    EXPECT_EQ(a.redemption, b.redemption);
    EXPECT_EQ(a.marketRate, b.marketRate);
    EXPECT_EQ(a.bondPrice, b.bondPrice);
}

// What the file stores and more: inputs, results and what-if values all equal.
inline void expectUnchanged(const OptionRecord& a, const OptionRecord& b) {
    expectSameInputs(a, b);
    EXPECT_EQ(a.remainingLife, b.remainingLife);
    EXPECT_EQ(a.impliedVolatility, b.impliedVolatility);
    EXPECT_EQ(a.valueTable, b.valueTable);
    EXPECT_EQ(a.whatIfVolatility, b.whatIfVolatility);
    EXPECT_EQ(a.whatIfInterestRate, b.whatIfInterestRate);
    EXPECT_EQ(a.valuationMode, b.valuationMode);
}
inline void expectUnchanged(const FutureRecord& a, const FutureRecord& b) {
    expectSameInputs(a, b);
    EXPECT_EQ(a.computeMode, b.computeMode);
    EXPECT_EQ(a.remainingLife, b.remainingLife);
    EXPECT_EQ(a.whatIfRate, b.whatIfRate);
    EXPECT_EQ(a.priceTable, b.priceTable);
}
inline void expectUnchanged(const BondRecord& a, const BondRecord& b) {
    expectSameInputs(a, b);
    EXPECT_EQ(a.remainingLife, b.remainingLife);
    EXPECT_EQ(a.yieldToMaturity, b.yieldToMaturity);
    EXPECT_EQ(a.shorteningMonths, b.shorteningMonths);
    EXPECT_EQ(a.priceTable, b.priceTable);
}

// The lines, each ended by CR LF.
inline std::string fileLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Line n (1-based) of a file's text without its CR LF; "" past the end.
inline std::string lineOf(const std::string& text, int n) {
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = text.find("\r\n", start);
        if (start == std::string::npos)
            return {};
        start += 2;
    }
    const std::size_t end = text.find("\r\n", start);
    return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The text with line n (1-based) replaced.
inline std::string withLine(const std::string& text, int n, std::string_view line) {
    std::size_t start = 0;
    for (int i = 1; i < n; ++i)
        start = text.find("\r\n", start) + 2;
    const std::size_t end = text.find("\r\n", start);
    return text.substr(0, start) + std::string(line) + text.substr(end);
}

// The first n lines of a file's text.
inline std::string firstLines(const std::string& text, int n) {
    std::size_t end = 0;
    for (int i = 0; i < n; ++i)
        end = text.find("\r\n", end) + 2;
    return text.substr(0, end);
}

} // namespace tarvolix
