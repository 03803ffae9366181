#pragma once

#include "panels/InputField.h"

#include <span>

namespace tarvolix {

struct Program;
struct OptionRecord;

// The record the warrant screen shows: the current option slot.
OptionRecord& currentOption(Program& program);

// The dialogs that the input box's action fields open.
enum class WarrantAction { todaysDate = 1, name = 2 };

// The input box of the warrant screen, in the order of its hit tests.
std::span<const InputField> warrantInputFields();
// The what-if box: volatility, interest rate and shortening (x 520 .. 590).
std::span<const InputField> warrantWhatIfFields();

} // namespace tarvolix
