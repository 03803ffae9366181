#pragma once

#include "screens/frame/InputField.h"
#include "texts/TextCatalogue.h"
#include "ui/Button.h"
#include "ui/ClickLoop.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Label.h"
#include "ui/Rect.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarvolix {

struct Shell;
struct AnalysisState;
struct Securities;
enum class Module : uint8_t;
class ScreenParts;

// What an analysis screen works on: the shell it draws with, the state the analyses share, the
// securities, and on the screen the parts it adds to the frame (none elsewhere).
struct AnalysisContext {
    Shell& shell;
    AnalysisState& state;
    Securities& securities;
    ScreenParts* parts = nullptr;
};

// A box of a layout's background: a band filled in one colour, or a white box with a black
// frame and a second frame inside it.
struct LayoutBox {
    Rect box;
    int colour = black; // a band's fill; a white box's frame
    bool white = false;
    Rect secondFrame{};
};

// The background of the bond and future screens: the two title rows, the input box and the
// what-if box.
inline constexpr LayoutBox titleRowsAndTwoBoxes[] = {
    {{0, 0, 637, 19}, lightGrey},
    {{0, 20, 637, 38}, black},
    {{0, 59, 329, 399}, black, true, {0, 60, 330, 399}},
    {{410, 254, 637, 399}, black, true, {411, 255, 637, 399}},
};

// The static layout of an analysis screen, drawn in this order: the background boxes, the
// texts, then the frames of the fields and the black value boxes, so that no opaque text cuts a
// frame; the side panel and the button row belong to every screen.
struct ScreenLayout {
    Module module;
    int checkerColour; // the background's checkerboard, on white
    std::span<const LayoutBox> boxes;
    std::span<const Label> labels;
    const FieldTable* inputFields;    // hit-tested after the side panel; none: the screen's own
    const FieldTable* whatIfFields;   // hit-tested after the input fields
    std::span<const Rect> valueBoxes; // black boxes the results are written into
};

// The button row every analysis screen has at y 370 .. 395, with its captions in messages.
struct ButtonRow {
    static constexpr Button returnButton{{20, 370, 100, 395}, {20, 369, 100, 396}};
    static constexpr Button printButton{{120, 370, 200, 395}, {120, 369, 200, 396}};
    static constexpr Button goButton{{220, 370, 320, 395}, {220, 369, 320, 396}};
    static constexpr Button restoreButton{{415, 370, 530, 395}, {415, 369, 530, 396}};
    static constexpr Button whatIfGoButton{{535, 370, 635, 395}, {535, 369, 635, 396}};
};

// What differs between the analysis screens besides their layout: the slot the screen shows, the
// display of everything that changes, GO's valuation and the what-if GO's, RESTORE's reset of the
// what-if inputs (GO follows), what a declined quit resets, the table sheet of the title rows, the
// name dialog of the name box, SAVE and LOAD of the current security, and PRINT.
struct ScreenBehaviour {
    // The slot that the side panel's bottom row chooses; on the combination screen that row
    // chooses Final or Actual.
    uint8_t& (*currentSlot)(Securities&);
    void (*showResults)(AnalysisContext);
    void (*computeNormal)(AnalysisContext);
    void (*computeWhatIf)(AnalysisContext);
    void (*restoreWhatIf)(AnalysisContext);
    void (*quitDeclined)(Securities&) = nullptr;       // none: nothing to reset
    void (*openTableSheet)(AnalysisContext) = nullptr; // none: the title rows take no clicks
    void (*editName)(AnalysisContext) = nullptr;
    // None where the side panel has no SAVE and LOAD (the combination screen).
    void (*save)(AnalysisContext) = nullptr;
    bool (*load)(AnalysisContext) = nullptr; // true when a security was read into the slot
    void (*print)(AnalysisContext);
};

// What a screen adds to the frame beyond its layout and its behaviour. The warrant, bond and
// future screens add nothing; the combination screen (screens/combination) its profit display, its
// leg rows and its Final and Actual parts, which depend on its data.
class ScreenParts {
  public:
    virtual ~ScreenParts() = default;
    // What the screen draws after its layout's tables: the parts that stay, then the part that
    // shows the slot, which a change of slot draws again over the screen copy into a new copy.
    virtual void drawOwnPart(AnalysisContext) {}
    virtual bool hasSlotPart() const { return false; }
    virtual void drawSlotPart(AnalysisContext) {}
    // Whether RESTORE and the what-if GO are there.
    virtual bool whatIfShown(const Securities&) const { return true; }
    // A click after the side panel's, before the input fields'; true when it was the screen's.
    virtual bool clickOwnArea(AnalysisContext, int /*x*/, int /*y*/, int /*direction*/) { return false; }
    // A valuation on leaving the screen, shown as GO at work; none unless valuesOnLeaving.
    virtual bool valuesOnLeaving() const { return false; }
    virtual void valueOnLeaving(AnalysisContext) {}
    // GO marks the inputs current and the what-if GO runs GO first after an input change; false:
    // they leave the inputs' change to the other screens.
    virtual bool goChainsThroughInputsChanged() const { return true; }
    // RESTORE keeps its pressed look for the click pause before GO.
    virtual bool restorePauses() const { return true; }
};

// The frame of every analysis screen: entering it, its click loop with the hit tests in their
// order (title rows, button row, side panel, the screen's own area, input fields, what-if
// fields), the repaint and close handling, the slot syncing with the side panel, GO, the what-if
// GO and RESTORE with their chaining through inputsChanged, and leaving. A screen is its layout,
// its behaviour and the parts it adds (none: the frame's alone).
class AnalysisScreen {
  public:
    AnalysisScreen(AnalysisContext context, const ScreenLayout& layout, const ScreenBehaviour& behaviour,
                   ScreenParts* parts = nullptr);

    // Runs until the user returns to the main menu or picks another analysis in the side panel;
    // state.module then says which.
    void run();

    // The steps of the loop, for the benchmarks: entering (draws the screen and keeps its copy),
    // the top of every round (arrow cursor and the value display), and one click. click returns
    // true when the screen is left.
    void enter();
    void showValues();
    bool click(int x, int y, int direction);

  private:
    AnalysisContext context() { return {shell, state, securities, &parts}; }
    bool whatIfShown() { return parts.whatIfShown(securities); }
    void drawButton(const Button& button, std::size_t caption, bool pressed);
    void drawWhatIfButtons();
    void drawStaticLayout();
    void drawSlotPart();
    void showResults() { behaviour.showResults(context()); }
    void paintFromCopy();
    void repaint();
    void showTableSheet();
    bool clickButtonRow(int x, int y);
    bool clickSidePanel(int x, int y);
    void slotChanged();
    void redrawValuedScreen();
    bool clickField(int x, int y, int direction);
    void fieldAction(FieldAction action, bool marksInputsChanged);
    void goClicked();
    void whatIfGoClicked();
    void restoreClicked();
    void leave();

    Shell& shell;
    AnalysisState& state;
    Securities& securities;
    const ScreenLayout& layout;
    const ScreenBehaviour& behaviour;
    ScreenParts& parts;
};

} // namespace tarvolix
