/*
 * Builds the program's state on the platform and gathers its records, table and day for a
 * combination.
 */
#include "app/Program.h"

namespace tarvolix {

Program::Program(Platform& platform)
    : platform(platform), canvas(platform.displayScale()), normalTable(std::make_unique<NormalTable>()) {}

CombinationLegs Program::combinationLegs() {
    return {options, optionRun, futures[0], futureRun, bonds[0], *normalTable, today};
}

} // namespace tarvolix
