#pragma once

#include "ui/Fonts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tarvolix {

// A row of covered device pixels of a glyph's coat: x1 .. x2 - 1 of row y of the coat's box.
// `coverage` is where the coverage of each of its pixels (1 to 254) begins in the face's
// coverage bytes, or -1 where the run covers its pixels whole.
struct GlyphRun {
    std::int16_t y;
    std::int16_t x1;
    std::int16_t x2;
    std::int32_t coverage;
};

// One coat of ink of a glyph, in a box whose top-left corner lies (x, y) device pixels from the pen
// on the cell's top row. A glyph's coats are laid on one after the other: an accented capital that
// the small faces have no room for is its plain letter and then its small letter's accent. The
// redrawn digits of the small faces mix their edges with exact rounding, every other coat as the
// faces' own smoothing does.
struct GlyphCoat {
    std::int16_t x;
    std::int16_t y;
    bool exactMix;
    std::uint32_t firstRun;
    std::uint32_t runCount;
};

// A glyph: the character or the joined sequence it draws, its advance in logical pixels and its
// coats.
struct Glyph {
    std::u32string_view key;
    std::int16_t advance;
    std::uint32_t firstCoat;
    std::uint32_t coatCount;
};

// A face of the glyph table at one scale, as its tool writes it: the text cell's height and the
// baseline's place in it (logical pixels), the width of a blank where the face sets blanks of its
// own (0: the blank's glyph), every glyph the program can draw (single characters in the order of
// their code points, then the sequences the face joins into one glyph, longest first) and their
// coats, runs and coverages.
struct GlyphFaceData {
    int ascent;
    int height;
    int blankWidth;
    std::span<const Glyph> glyphs;
    std::span<const GlyphCoat> coats;
    std::span<const GlyphRun> runs;
    std::span<const std::uint8_t> coverage;
};

// A face of the table ready to draw with: its data and a look-up of its glyphs.
class GlyphFace {
  public:
    explicit GlyphFace(const GlyphFaceData& data);

    int ascent() const { return data.ascent; }
    int height() const { return data.height; }
    int blankWidth() const { return data.blankWidth; }

    // The glyph of a character; the replacement character's for one the table lacks.
    const Glyph& glyph(char32_t character) const;
    // The longest sequence the face joins that starts at `at`, with its length; 0 if none does.
    std::size_t joined(std::u32string_view text, std::size_t at, const Glyph*& glyph) const;

    std::span<const GlyphCoat> coats(const Glyph& glyph) const {
        return data.coats.subspan(glyph.firstCoat, glyph.coatCount);
    }
    std::span<const GlyphRun> runs(const GlyphCoat& coat) const {
        return data.runs.subspan(coat.firstRun, coat.runCount);
    }
    const std::uint8_t* coverage(const GlyphRun& run) const {
        return data.coverage.data() + run.coverage;
    }

  private:
    GlyphFaceData data;
    std::array<int, 256> latin{}; // index + 1 into the glyphs for U+0000 .. U+00FF, 0 if none
    std::unordered_map<char32_t, int> others;
    std::span<const Glyph> sequences;
    const Glyph* replacement = nullptr;
};

// The largest device scale the glyph table holds.
inline constexpr int largestGlyphScale = 2;

// The table's face of a role at a device scale (1 or 2), made ready on first use and kept to the
// end of the run.
const GlyphFace& glyphFace(FontRole role, int scale);

// The characters of a text in UTF-8; a byte that begins no character reads as U+FFFD.
std::u32string decodeUtf8(const std::string& text);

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
