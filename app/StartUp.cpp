#include "app/StartUp.h"

#include "app/MainMenu.h"
#include "app/OpenAtStart.h"
#include "app/Program.h"
#include "base/Version.h"
#include "ui/Toolkit.h"

namespace tarvolix {

void readToday(Program& program) {
    const ClockTime clock = program.shell.platform.now();
    program.securities.today = makeToday(clock.day, clock.month, clock.year);
}

bool startUp(Program& program) {
    Shell& shell = program.shell;
    // The records and arrays exist with the Program; the normal table is built from its
    // stored rows.
    *program.securities.normalTable = buildNormalTable();
    program.versionText = programVersion;
    shell.language = englishLanguage;
    loadEnglishTexts(shell.texts);
    const ClockTime start = shell.platform.now();
    setStartValues(program.securities, makeToday(start.day, start.month, start.year));
    // The colour roles and the click pause are constants of the toolkit.
    for (FontRole role : {FontRole::Title, FontRole::Standard, FontRole::Small, FontRole::Tiny})
        shell.canvas.createFont(role, makeFont(fontSize(role)));
    shell.canvas.selectFont(FontRole::Standard);

    const DisplaySize display = shell.platform.displaySize();
    shell.screenWidth = static_cast<int16_t>(display.width);
    shell.screenHeight = static_cast<int16_t>(display.height);
    if (display.width < 640 || display.height < 480) {
        alert(shell, AlertIcon::Exclamation, shell.texts.messages[Message::insufficientResolution], 1,
              "    OK    ");
        releaseAndClose(shell);
        return false;
    }
    // Today's year must be one the records and the command line accept, or no life is sure to fit
    // its fields; a computer's clock beyond them is refused as the command line's --today is.
    const ClockTime clock = shell.platform.now();
    if (!isPossibleToday(clock.day, clock.month, clock.year)) {
        alert(shell, AlertIcon::Exclamation, shell.texts.messages[Message::clockOutsideYears], 1, "    OK    ");
        releaseAndClose(shell);
        return false;
    }
    shell.platform.openWindow(shell.canvas);
    readToday(program);
    return true;
}

int runProgram(Platform& platform, const std::string& securityFile) {
    Program program(platform);
    try {
        if (!startUp(program))
            return refusedExitCode;
        if (!securityFile.empty())
            openSecurityAtStart(program, securityFile);
        mainMenu(program);
        releaseAndClose(program.shell);
    } catch (const ProgramEnd& end) {
        return end.refused ? refusedExitCode : 0;
    }
    return 0;
}

} // namespace tarvolix
