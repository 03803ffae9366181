/*
 * Draws the fixed texts of a layout, taking font, colour and background from each label unless a
 * colour is passed in. A non-null literal is drawn instead of the catalogue text.
 */
#include "ui/Label.h"

#include "ui/Canvas.h"

#include <string>

namespace tarvolix {

void drawLabel(Canvas& canvas, const TextCatalogue& texts, const Label& label, std::optional<int> colour) {
    canvas.selectFont(label.font);
    canvas.setColour(colour.value_or(label.colour));
    canvas.setTextBackground(label.background);
    canvas.drawText(label.x, label.y, label.literal ? std::string(label.literal) : textOf(texts, label.text));
}

void drawLabels(Canvas& canvas, const TextCatalogue& texts, std::span<const Label> labels,
                std::optional<int> colour) {
    for (const Label& label : labels)
        drawLabel(canvas, texts, label, colour);
}

} // namespace tarvolix
