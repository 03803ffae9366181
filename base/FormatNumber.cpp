#include "base/FormatNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tarvolix {

namespace {

__extension__ using Wide = unsigned __int128;

constexpr int mostDecimals = 19; // 10^19 is the largest power of ten below 2^64

// The digits of |x| rounded half away from zero to `decimals` places, without a sign. The rounding
// is that of the exact binary value, so a decimal that binary holds a little below a half (2.675)
// rounds down and one held a little below a whole unit (0.29 is 0.28999...) rounds up: |x| is cut
// into its whole part and its fraction f / 2^s (f < 2^53), and f 10^decimals / 2^s is divided out in
// 128 bits, its remainder telling whether the rest reaches a half.
std::string roundedMagnitude(double x, int decimals) {
    const double magnitude = std::fabs(x);
    const double whole = std::trunc(magnitude);
    const double fraction = magnitude - whole; // exact
    uint64_t units = 0;                        // of the last place, within the fraction
    bool roundUp = false;
    uint64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    if (fraction > 0) {
        int exponent = 0;
        const double mantissa = std::frexp(fraction, &exponent); // fraction = mantissa 2^exponent
        const auto f = static_cast<uint64_t>(std::ldexp(mantissa, 53));
        const int s = 53 - exponent; // at least 53: the fraction is below 1
        const Wide scaled = Wide{f} * scale;
        // From 2^128 on the fraction's units and its half lie beyond the product, which is below 2^117.
        if (s < 128) {
            units = static_cast<uint64_t>(scaled >> s);
            roundUp = scaled - (Wide{units} << s) >= (Wide{1} << (s - 1));
        }
    }
    // The widest whole part has 309 digits; a point and at most 19 places follow.
    char digits[352];
    char* end = digits;
    bool carry = false;
    if (roundUp && ++units == scale) {
        units = 0;
        carry = true; // into the whole part, which is then below 2^53
    }
    if (whole < 0x1p64)
        end = std::to_chars(digits, digits + sizeof digits, static_cast<uint64_t>(whole) + (carry ? 1 : 0)).ptr;
    else // a whole number with no fraction to carry from; printed exactly
        end = std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0).ptr;
    if (decimals > 0) {
        char places[mostDecimals + 1];
        char* placesEnd = std::to_chars(places, places + sizeof places, units).ptr;
        *end++ = '.';
        end = std::fill_n(end, decimals - (placesEnd - places), '0');
        end = std::copy(places, placesEnd, end);
    }
    return std::string(digits, end);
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
    for (int d = std::clamp(decimals, 0, mostDecimals); d >= 0; --d) {
        const std::string text = signedFigure(x, d);
        if (text.size() <= w)
            return std::string(w - text.size(), ' ') + text;
    }
    return std::string(w, '#');
}

std::string formatFigure(double x, int decimals) {
    if (!std::isfinite(x))
        return "#";
    return signedFigure(x, std::clamp(decimals, 0, mostDecimals));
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
