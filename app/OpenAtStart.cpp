/*
 * Loads the security file given at the start into a scratch record and, if it can be read, copies
 * the part of its kind into that kind's first slot. Setting the module then makes the main loop go
 * straight to the analysis. On failure it draws the menu and shows the message over it, with slots
 * and module untouched.
 */
#include "app/OpenAtStart.h"

#include "app/MainMenu.h"
#include "app/Program.h"
#include "model/files/AnySecurityFile.h"
#include "storage/FileStore.h"
#include "ui/Toolkit.h"

#include <memory>

namespace tarvolix {

void openSecurityAtStart(Program& program, const std::string& path) {
    Shell& shell = program.shell;
    Securities& securities = program.securities;
    // The reader replaces only the fields a file stores, so each kind starts from its slot 1.
    auto security = std::make_unique<SecurityOfFile>();
    security->option = securities.options[0];
    security->future = securities.futures[0];
    security->bond = securities.bonds[0];
    const std::optional<std::string> bytes = readWholeFile(path);
    // An empty message means success. A file that cannot be opened never reaches the reader and
    // gets the wrongFile text instead.
    const std::optional<std::string> message =
        bytes ? readSecurityText(path, *bytes, shell.texts, *security)
              : std::optional<std::string>(shell.texts.messages[Message::wrongFile]);
    if (message) {
        drawMainMenu(program, true);
        showCursor(shell, Cursor::Arrow);
        alert(shell, AlertIcon::Exclamation, *message, 1, "    OK    ");
        return;
    }
    switch (security->kind) {
    case SecurityKind::option:
        // Slots count from 0 here, so slot 1 is index 0. It is also made current, so that the
        // analysis shows the loaded security.
        securities.currentOptionSlot = 0;
        securities.options[0] = security->option;
        program.analysis.module = Module::warrants;
        break;
    case SecurityKind::future:
        securities.currentFutureSlot = 0;
        securities.futures[0] = security->future;
        program.analysis.module = Module::futures;
        break;
    case SecurityKind::bond:
        securities.currentBondSlot = 0;
        securities.bonds[0] = security->bond;
        program.analysis.module = Module::bonds;
        break;
    }
    program.analysis.inputsChanged = InputsChanged::changed;
}

} // namespace tarvolix
