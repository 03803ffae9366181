/*
 * Draws both choice faces and then the field label beneath them, all from the one fairValue flag,
 * so exactly one face shows as chosen and the label matches it.
 */
#include "panels/ComputeSelector.h"

#include "ui/Button.h"
#include "ui/Shell.h"

#include <string>

namespace tarvolix {

namespace {

// Both rectangles repeat the faces in fairValueChoice and otherChoice; change them together.
constexpr Rect fairValueFace{121, 198, 219, 216};
constexpr Rect otherFace{231, 198, 328, 216};
constexpr int fairValueCaptionX = 135;
constexpr TextRef fairValueCaption{TextArray::messages, Message::computeFairValue};

} // namespace

void drawComputeSelector(Shell& shell, const ComputeSelector& selector, bool fairValue) {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    canvas.selectFont(FontRole::Standard);
    drawChoiceFace(canvas, fairValueFace, fairValueCaptionX, 199, textOf(shell.texts, fairValueCaption),
                   fairValue);
    drawChoiceFace(canvas, otherFace, selector.otherCaptionX, 199, textOf(shell.texts, selector.otherCaption),
                   !fairValue);
    // The shorter label of mode 2 needs more of the longer one blanked out.
    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    // Blanks go before the label: the label starts further left, and its part past x 50 would be
    // erased otherwise.
    canvas.drawText(50, 235, std::string(fairValue ? 13 : 22, ' '));
    canvas.drawText(3, 235, textOf(shell.texts, fairValue ? selector.fairValueLabel : selector.otherLabel));
}

} // namespace tarvolix
