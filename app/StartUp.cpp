#include "app/StartUp.h"

#include "app/MainMenu.h"
#include "app/Program.h"
#include "ui/Toolkit.h"

namespace tarvolix {

void setStartValues(Program& program, const ClockTime& clock) {
    const auto day = static_cast<int16_t>(clock.day);
    const auto month = static_cast<int16_t>(clock.month);
    const auto year = static_cast<int16_t>(clock.year);
    for (OptionRecord& option : program.options) {
        option.optionType = OptionType::call;
        option.interestRate = 7.0;
        option.whatIfInterestRate = 7.0;
        option.underlyingPrice = 1000;
        option.warrantPrice = 25;
        option.strike = 1100;
        option.ratio = 1;
        option.maturityDay = day;
        option.maturityMonth = month;
        option.maturityYear = year;
    }
    for (BondRecord& bond : program.bonds) {
        bond.computeMode = 1;
        bond.marketRate = 0.075;
        bond.redemption = 100;
        bond.bondPrice = 100;
        bond.couponPerYear = 7.5;
        bond.maturityDay = day;
        bond.maturityMonth = month;
        bond.maturityYear = year;
    }
    for (FutureRecord& future : program.futures) {
        future.computeMode = 1;
        future.interestRate = 0.06;
        future.spotPrice = 1000;
        future.futurePrice = 1000;
        future.maturityDay = day;
        future.maturityMonth = month;
        future.maturityYear = year;
    }
}

void readToday(Program& program) {
    const ClockTime clock = program.platform.now();
    program.today = makeToday(clock.day, clock.month, clock.year);
}

bool startUp(Program& program) {
    // The records and arrays exist with the Program; the normal table is built from its
    // stored rows.
    *program.normalTable = buildNormalTable();
    program.versionText = "Aug93";
    program.language = englishLanguage;
    loadEnglishTexts(program.texts);
    setStartValues(program, program.platform.now());
    program.monthNames = {"   ",   "Jan  ", "Feb  ", "Mar  ", "Apr  ", "May  ", "Jun  ",
                          "Jul  ", "Aug  ", "Sep  ", "Oct  ", "Nov  ", "Dec  "};
    // The colour roles and the click pause are constants of the toolkit.
    for (FontRole role : {FontRole::Title, FontRole::Standard, FontRole::Small, FontRole::Tiny})
        program.canvas.createFont(role, makeFont(fontSize(role)));
    program.canvas.selectFont(FontRole::Standard);

    const DisplaySize display = program.platform.displaySize();
    program.screenWidth = static_cast<int16_t>(display.width);
    program.screenHeight = static_cast<int16_t>(display.height);
    if (display.width < 640 || display.height < 480) {
        alert(program, AlertIcon::Exclamation, program.texts.messages[60], 1, "    OK    ");
        releaseAndClose(program);
        return false;
    }
    program.platform.openWindow(program.canvas);
    readToday(program);
    return true;
}

int runProgram(Platform& platform) {
    Program program(platform);
    try {
        if (!startUp(program))
            return 0;
        mainMenu(program);
        releaseAndClose(program);
    } catch (const ProgramEnd&) {
    }
    return 0;
}

} // namespace tarvolix
