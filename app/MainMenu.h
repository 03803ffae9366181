#pragma once

namespace tarvolix {

struct Program;
struct Shell;

// The main loop: runs the analysis that moduleCode names, or draws the main menu and
// handles its clicks. Returns only through ProgramEnd in practice.
void mainMenu(Program& program);

// Draws the menu's panels, texts, buttons and language selector; the background only when
// asked, so that a language switch keeps it.
void drawMainMenu(Program& program, bool withBackground);
void drawLanguageSelector(Shell& shell);

// Runs the analysis screen of moduleCode. An analysis this build does not have sends the
// program straight back to the main menu.
void runAnalysis(Program& program);

} // namespace tarvolix
