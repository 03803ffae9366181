#pragma once

#include <string>

namespace tarvolix {

struct Program;
struct OptionRecord;

// What the warrant screen shows of the current record's last valuation, and its what-if box.
class WarrantResults {
  public:
    explicit WarrantResults(Program& program) : program(program) {}

    // The option-type buttons (when redrawSelector is set), the results box, the title band,
    // the input values and today's date.
    void showWarrantResults();

    // A click in the what-if box (520 < x < 590) at the mouse position; runs nothing.
    void editWhatIfField();

    // RESTORE: the what-if inputs go back to the last normal run's figures. The caller then
    // runs the normal valuation, as a click on GO.
    void restoreWhatIf();

    // The what-if GO. Returns false when the inputs changed since the last normal run: the
    // caller then runs the normal valuation first, which comes back here.
    bool runWhatIf();

  private:
    OptionRecord& record();
    void showTypeButtons();
    void showResultsBox();
    void showTitleBand();
    void showInputValues();

    Program& program;
};

// Today's date as the screens write it, DD.MM.YYYY.
std::string todayText(const Program& program);

} // namespace tarvolix
