#pragma once

namespace tarvolix {

struct Program;
struct Shell;

// The main loop: runs the analysis that the module names, or draws the main menu and
// handles its clicks. Returns only through ProgramEnd in practice.
void mainMenu(Program& program);

// Draws the menu's panels, texts, buttons and language selector; the background only when
// asked, so that a language switch keeps it.
void drawMainMenu(Program& program, bool withBackground);
void drawLanguageSelector(Shell& shell);

// Runs the analysis screen that the module names.
void runAnalysis(Program& program);

} // namespace tarvolix
