#pragma once

#include "ui/Fonts.h"
#include "ui/qt/QtTextDrawing.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvolix {

// The characters the glyph table holds: every character a security's name can hold (its file
// keeps Windows-1252), every character of the catalogue, and U+FFFD for the rest.
std::vector<char32_t> glyphTableCharacters();

// One face of the glyph table as Qt's font engine draws it (QtTextDrawing): each character's
// advance and coats in the order of the code points, then each sequence that the face joins into
// one glyph, longest first.
std::vector<std::pair<std::u32string, InkGlyph>> makeGlyphFace(FontRole role, int scale);

// The source file of the glyph table's data (ui/GlyphTableData.cpp) for every role and scale.
std::string glyphTableSource();

} // namespace tarvolix
