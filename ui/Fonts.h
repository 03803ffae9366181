#pragma once

#include <string>

namespace tarvolix {

// The four fonts of the program, created at start and kept for the whole run.
enum class FontRole { Title, Standard, Small, Tiny };

// A font as the program asks for it: a face with a character cell of height x width pixels.
struct FontSpec {
    std::string face;
    int height = 0;
    int width = 0;
    int weight = 400;
};

// Size > 12 asks for the "system" face with a cell of (size - 3) x (size - 3); smaller sizes
// for "small fonts" with height size and width size / 2.
FontSpec makeFont(int size);

// The size argument each role is made with: 20, 13, 11 and 10.
int fontSize(FontRole role);

// The DejaVu face that stands in for a requested face and cell height, from which the glyph
// table is made: the family name, whether it is bold, its pixel size, the width of a blank in
// pixels (0: the face's own), and whether its digits, parentheses and "=" are redrawn by
// FreeType's automatic hinter (the small faces' own hinting blurs them).
struct FontChoice {
    std::string family;
    bool bold = false;
    int pixelSize = 0;
    int blankWidth = 0;
    bool redrawsBlurredGlyphs = false;
};
FontChoice chooseDesktopFont(const FontSpec& request);

} // namespace tarvolix
