#include "base/FormatNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace tarvolix {

namespace {

// The digits of |x| rounded half away from zero to `decimals` places, without a sign.
// printf rounds ties to even, so the number is written with many more digits than needed
// (glibc writes the exact binary value) and rounded here on the decimal text.
std::string roundedMagnitude(double x, int decimals) {
    constexpr int extra = 40;
    std::vector<char> buffer(static_cast<size_t>(decimals + extra + 360));
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals + extra, std::fabs(x));
    std::string text(buffer.data());

    size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<size_t>(decimals));
    bool roundUp = text[point + 1 + static_cast<size_t>(decimals)] >= '5';
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
            digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<size_t>(i)];
    }
    size_t integerDigits = digits.size() - static_cast<size_t>(decimals);
    if (decimals == 0)
        return digits;
    return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

bool isAllZero(const std::string& text) {
    for (char c : text)
        if (c >= '1' && c <= '9')
            return false;
    return true;
}

// x to `decimals` places with its sign, unpadded; a value that rounds to zero has no sign.
std::string signedFigure(double x, int decimals) {
    std::string text = roundedMagnitude(x, decimals);
    if (x < 0 && !isAllZero(text))
        text.insert(text.begin(), '-');
    return text;
}

} // namespace

std::string formatFixed(double x, int width, int decimals) {
    const auto w = static_cast<size_t>(width < 0 ? 0 : width);
    if (!std::isfinite(x))
        return std::string(w, '#');
    for (int d = decimals < 0 ? 0 : decimals; d >= 0; --d) {
        const std::string text = signedFigure(x, d);
        if (text.size() <= w)
            return std::string(w - text.size(), ' ') + text;
    }
    return std::string(w, '#');
}

std::string formatNumber(double x, int width, int decimals) {
    std::string field = formatFixed(x, width, decimals);
    if (!field.empty() && field.back() == '#')
        return std::string(std::max<size_t>(field.size() * 8 / 9, 1), '#');
    size_t pad = field.find_first_not_of(' ');
    if (pad == std::string::npos)
        pad = field.size();
    std::string result = std::string(pad, ' ') + field;
    if (field.find('-') != std::string::npos)
        result.insert(result.begin(), ' ');
    return result;
}

} // namespace tarvolix
