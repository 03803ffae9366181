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

// A field of '#' as the screen shows it, in the room of `places` digits. Counted in eighths of a
// digit of the standard face, a '#' takes nine and a blank four: the most '#' that leave a room a
// whole number of blanks can fill stand right-aligned behind those blanks, so that the row ends
// where the digits would and covers whatever stood there. A room of fewer than five places has
// no such count and takes the most '#' that fit, at least one.
std::string screenHashes(int places) {
    const int room = 8 * places;
    int hashes = room / 9;
    while (hashes > 0 && (room - 9 * hashes) % 4 != 0)
        --hashes;
    if (hashes == 0)
        hashes = std::max(room / 9, 1);
    const int blanks = std::max(room - 9 * hashes, 0) / 4;
    return std::string(static_cast<size_t>(blanks), ' ') + std::string(static_cast<size_t>(hashes), '#');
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
        return screenHashes(static_cast<int>(field.size()));
    size_t pad = field.find_first_not_of(' ');
    if (pad == std::string::npos)
        pad = field.size();
    std::string result = std::string(pad, ' ') + field;
    if (field.find('-') != std::string::npos)
        result.insert(result.begin(), ' ');
    return result;
}

} // namespace tarvolix
