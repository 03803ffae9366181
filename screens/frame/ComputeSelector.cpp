#include "screens/frame/ComputeSelector.h"

#include "ui/Button.h"
#include "ui/Shell.h"

#include <string>

namespace tarvolix {

namespace {

constexpr int fairValueCaptionX = 135;
// The label of the field below the selector.
constexpr int fieldLabelX = 3;
constexpr int fieldLabelY = 235;
constexpr int fieldLabelBlanksX = 50;
constexpr TextRef fairValueCaption{TextArray::messages, Message::computeFairValue};

} // namespace

void drawComputeSelector(Shell& shell, const ComputeSelector& selector, bool fairValue) {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    canvas.selectFont(FontRole::Standard);
    ChoiceFace{fairValueChoice.face, fairValueCaptionX}.draw(canvas, textOf(shell.texts, fairValueCaption),
                                                             fairValue);
    ChoiceFace{otherChoice.face, selector.otherCaptionX}.draw(
        canvas, textOf(shell.texts, selector.otherCaption), !fairValue);
    // The shorter label of mode 2 needs more of the longer one blanked out.
    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    canvas.drawText(fieldLabelBlanksX, fieldLabelY, std::string(fairValue ? 13 : 22, ' '));
    canvas.drawText(fieldLabelX, fieldLabelY,
                    textOf(shell.texts, fairValue ? selector.fairValueLabel : selector.otherLabel));
}

} // namespace tarvolix
