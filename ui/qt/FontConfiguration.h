#pragma once

namespace tarvolix {

// Qt draws text through fontconfig. Reading the desktop's configuration (its dozens of files of
// rules) is the longest step of a Qt program's start-up, and the program needs none of it: it
// draws its screens and pages in the DejaVu faces. This makes a configuration of the program's own
// fontconfig's current one: the system's and the user's fonts, read from the font caches, with
// the rules Debian's default configuration applies to the DejaVu faces (slight hinting, smoothing,
// the default LCD filter, no hinting below 7.5 pixels as DejaVu's own rules ask) and the generic
// names (sans-serif, serif, monospace) led to them. The screens come out as under Debian's default
// configuration, and the same on every desktop; Qt's dialogs still offer every installed font.
//
// Called once, before the first font is asked for. Where the configuration cannot be made (no
// font is installed) nothing is changed, Qt reads the desktop's configuration as any Qt program
// does, and the missing faces of the printed page are reported by missingPrintFonts.
void useProgramFontConfiguration();

} // namespace tarvolix
