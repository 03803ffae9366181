#pragma once

#include "ui/Fonts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvolix {

// One coat of ink of a glyph: how much of each device pixel it covers (0 to 255), in a box whose
// top-left corner lies (x, y) device pixels from the pen on the cell's top row. A glyph's coats
// are laid on one after the other: an accented capital that the small faces have no room for is
// its plain letter and then its small letter's accent.
struct GlyphCoat {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The redrawn digits of the small faces mix their edges with exact rounding; every other coat
    // as the faces' own smoothing does.
    bool exactMix = false;
    std::vector<std::uint8_t> coverage; // row by row, width x height
};

// A glyph of a face: its advance in logical pixels and its ink.
struct Glyph {
    int advance = 0;
    std::vector<GlyphCoat> coats;
};

// A face of the program's glyph table at one scale: the text cell's height and the baseline's
// place in it (logical pixels), the width of a blank where the face sets blanks of its own (0:
// the blank's glyph), every glyph the program can draw, and the sequences the face joins into one
// glyph (DejaVu's ff, fi, fl, ffi and ffl).
class GlyphFace {
  public:
    int ascent = 0;
    int height = 0;
    int blankWidth = 0;

    // The glyph of a character; the replacement character's for one the table lacks.
    const Glyph& glyph(char32_t character) const;
    // The longest sequence the face joins that starts at `at`, with its length; 0 if none does.
    std::size_t joined(std::u32string_view text, std::size_t at, const Glyph*& glyph) const;

    // Filled by the table's reader.
    void add(std::u32string key, Glyph glyph);

  private:
    std::array<int, 256> latin{}; // index + 1 into `glyphs` for U+0000 .. U+00FF, 0 if none
    std::unordered_map<char32_t, int> others;
    std::vector<Glyph> glyphs;
    std::vector<std::pair<std::u32string, Glyph>> sequences; // longest first
    int replacement = -1;
};

// The characters of a text in UTF-8; a byte that begins no character reads as U+FFFD.
std::u32string decodeUtf8(const std::string& text);

// The largest device scale the glyph table holds.
inline constexpr int largestGlyphScale = 2;

// The table's face of a role at a device scale (1 or 2), read from the program's own data on first
// use and kept to the end of the run.
const GlyphFace& glyphFace(FontRole role, int scale);

// Reads one face as the table's data writes it; false where the data is not a face.
bool readGlyphFace(std::string_view data, GlyphFace& face);
// The data of one face, as readGlyphFace reads it: written by the tool that makes the table.
std::string writeGlyphFace(int ascent, int height, int blankWidth,
                           const std::vector<std::pair<std::u32string, Glyph>>& glyphs);

// How the faces' own smoothing lays ink of `coverage` in `ink` over `paper` (0xRRGGBB).
inline std::uint32_t smoothMix(std::uint32_t ink, std::uint32_t paper, int coverage) {
    // Each channel is multiplied and rounded by itself: x * a / 255 as (t + t / 256 + 128) / 256.
    const auto multiply = [](std::uint32_t x, std::uint32_t a) {
        std::uint32_t t = (x & 0xFF00FFu) * a;
        t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
        std::uint32_t u = ((x >> 8) & 0xFF00FFu) * a;
        u = (u + ((u >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
        return t | u;
    };
    const auto a = static_cast<std::uint32_t>(coverage);
    const std::uint32_t inked = multiply(0xFF000000u | ink, a);
    return (inked + multiply(paper | 0xFF000000u, 255 - (inked >> 24))) | 0xFF000000u;
}

// How the redrawn digits of the small faces lay their ink: each channel rounded to the nearest.
inline std::uint32_t exactMix(std::uint32_t ink, std::uint32_t paper, int coverage) {
    const auto mix = [&](int shift) {
        const int a = static_cast<int>((ink >> shift) & 0xFF);
        const int b = static_cast<int>((paper >> shift) & 0xFF);
        return static_cast<std::uint32_t>((a * coverage + b * (255 - coverage) + 127) / 255) << shift;
    };
    return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

} // namespace tarvolix
