#pragma once

#include "texts/TextCatalogue.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

#include <optional>
#include <span>

namespace tarvolix {

class Canvas;

// A fixed text of a layout: where, which text, in which font and colours. A text that is the
// same in both languages may stand in `literal` instead.
struct Label {
    int x = 0;
    int y = 0;
    TextRef text;
    FontRole font = FontRole::Standard;
    int colour = darkRed;
    int background = white;
    const char* literal = nullptr;
};

// Draws the labels in the language of the moment, each in its font and colours, or all in
// `colour` where the screen gives one (a basis is black after a normal run and red after a
// what-if run).
void drawLabels(Canvas& canvas, const TextCatalogue& texts, std::span<const Label> labels,
                std::optional<int> colour = std::nullopt);
void drawLabel(Canvas& canvas, const TextCatalogue& texts, const Label& label,
               std::optional<int> colour = std::nullopt);

} // namespace tarvolix
