#pragma once

#include <string>

namespace tarvolix {

// Writes x with `decimals` digits after the point, rounded half away from zero, right-aligned in
// a field of exactly `width` characters. A number too wide for the field loses its decimals one
// by one, and a number that does not fit even without them fills the field with '#', so that no
// figure is ever shown as another one: a negative number keeps its sign. A NaN or an infinity is
// no figure at all; the models never give one, and it is shown as a field of '#' too. This is
// the plain rule of the printed tables. Up to 19 decimals; more are taken as 19.
std::string formatFixed(double x, int width, int decimals);

// x to `decimals` places as formatFixed rounds it, unpadded and never shortened: a double's
// widest figure has 309 digits before the point. A NaN or an infinity is "#".
std::string formatFigure(double x, int decimals);

// The screen form of formatFixed: every leading blank is doubled, and a negative number gets
// one blank more, so that right-aligned columns line up in the proportional screen fonts,
// where a blank is about half as wide as a digit. A '#' is an eighth wider than a digit in the
// standard face, so a field of '#' has fewer of them than places, behind as many blanks as fill the
// digits' room: "####" for 123456 in five places, "    ########" in eleven.
//   formatNumber(-5, 6, 1): "  -5.0" becomes "     -5.0" (two pad blanks doubled, one for the sign).
std::string formatNumber(double x, int width, int decimals);

} // namespace tarvolix
