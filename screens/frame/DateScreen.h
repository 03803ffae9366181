#pragma once

namespace tarvolix {

struct Shell;
struct Today;

// The date and time screen, opened from the "Today´s date:" box of the warrant, bond and future
// screens. Every click other than on "OK" writes the date and time back to the program's clock;
// "OK" refreshes today's date (`today`) and returns. The caller repaints its own screen from its copy
// afterwards and recomputes whatever depends on the date.
void confirmDateTime(Shell& shell, Today& today);

} // namespace tarvolix
