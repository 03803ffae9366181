#pragma once

#include "texts/TextCatalogue.h"

namespace tarvolix {

struct Shell;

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
