#pragma once

#include "texts/TextCatalogue.h"
#include "ui/Rect.h"

namespace tarvolix {

struct Shell;

// A choice of the selector: its frame, a field of the screen's input box (a choiceButton of
// mode 1 or 2) that takes its clicks, and the face drawn inside it.
struct ComputeChoice {
    Rect frame;
    Rect face;
};

inline constexpr ComputeChoice fairValueChoice{{120, 197, 220, 217}, {121, 198, 219, 216}};
inline constexpr ComputeChoice otherChoice{{230, 197, 330, 217}, {231, 198, 328, 216}};

// The "Compute:" selector of the bond and future screens: " Fair Value" (mode 1) or the other
// figure (mode 2), the chosen one black with yellow text, and the label of the field below it
// that the mode asks for.
struct ComputeSelector {
    TextRef otherCaption; // beside " Fair Value"
    int otherCaptionX;
    TextRef fairValueLabel; // the field's label in mode 1
    TextRef otherLabel;     // in mode 2
};

void drawComputeSelector(Shell& shell, const ComputeSelector& selector, bool fairValue);

} // namespace tarvolix
