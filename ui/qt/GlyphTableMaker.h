#pragma once

#include "ui/GlyphTable.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvolix {

// The characters the glyph table holds: every character a security's name can hold (its file
// keeps Windows-1252), every character of the catalogue, and U+FFFD for the rest.
std::vector<char32_t> glyphTableCharacters();

// One face of the glyph table as Qt's font engine draws it today (QtTextDrawing): each
// character's advance and coats, then each sequence that the face joins into one glyph.
std::vector<std::pair<std::u32string, Glyph>> makeGlyphFace(FontRole role, int scale);

// The source file of the glyph table's data (ui/GlyphTableData.cpp) for every role and scale.
std::string glyphTableSource();

} // namespace tarvolix
