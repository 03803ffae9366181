#pragma once

#include <array>
#include <cstdint>

namespace tarvolix {

// The 16 standard VGA colours by palette index. Unscoped so that screens can write either
// darkRed or Colour::darkRed.
enum Colour : int {
    black = 0,
    darkRed = 1,
    darkGreen = 2,
    darkYellow = 3,
    darkBlue = 4,
    darkMagenta = 5,
    darkCyan = 6,
    lightGrey = 7,
    darkGrey = 8,
    red = 9,
    green = 10,
    yellow = 11,
    blue = 12,
    magenta = 13,
    cyan = 14,
    white = 15,
};

// 0xRRGGBB of each palette index.
inline constexpr std::array<std::uint32_t, 16> paletteRgb = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The colour of the screen background's checkerboard on white paper (`fillScreenBackground`).
inline constexpr int backgroundColour = lightGrey;
// The pause after a detected click, in ticks of 55 ms.
inline constexpr int clickPauseTicks = 3;

// Fill patterns the screens use.
enum FillPattern : int {
    solidFill = 0,   // the drawing colour
    checkerFill = 4, // 8 x 8 checkerboard of the drawing colour and the text background
    whiteFill = 37,  // white, whatever the drawing colour
};

} // namespace tarvolix
