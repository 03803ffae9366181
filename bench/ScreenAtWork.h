#pragma once

#include "app/Program.h"
#include "app/StartUp.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tarvolix {

// An analysis screen entered on 1 January 2027 (the scripted platform's date; on the Qt platform
// the clock's), its record prepared and valued once by GO, as the user sees it after a worked
// example. The scripted platform's pause returns at once, so its figures leave out the 165 ms
// pause after each click; on the Qt platform (offscreen in the benchmarks) the window is real.
template <typename PlatformType> struct ScreenAtWorkOn {
    template <typename Prepare>
    ScreenAtWorkOn(const ScreenLayout& layout, const ScreenBehaviour& behaviour, Prepare prepare)
        : program(std::make_unique<Program>(platform)) {
        startUp(*program);
        screen = std::make_unique<AnalysisScreen>(program->context(), layout, behaviour);
        screen->enter();
        screen->showValues();
        prepare(program->securities);
        screen->click(270, 382, +1);
        screen->showValues();
    }
    // The program refers to the platform: the screen stays where it was made.
    ScreenAtWorkOn(const ScreenAtWorkOn&) = delete;
    ScreenAtWorkOn& operator=(const ScreenAtWorkOn&) = delete;

    const void* picture() const { return program->shell.canvas.image().data(); }

    PlatformType platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<AnalysisScreen> screen;
};
using ScreenAtWork = ScreenAtWorkOn<ScriptedPlatform>;

// One click on a field at (x, y) per round, alternately up and down: the stepping and the value
// display that follows every click.
inline void clickBackAndForth(benchmark::State& state, ScreenAtWork& at, int x, int y) {
    int direction = 1;
    for (auto _ : state) {
        at.screen->click(x, y, direction);
        at.screen->showValues();
        direction = -direction;
        benchmark::DoNotOptimize(at.picture());
    }
}

} // namespace tarvolix
