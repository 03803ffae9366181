#pragma once

#include "app/Program.h"
#include "app/StartUp.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tarvolix {

// An analysis screen entered on the scripted platform's 1 January 2027, its record prepared and
// valued once by GO, as the user sees it after a worked example. The scripted platform's pause
// returns at once, so the figures leave out the 165 ms pause after each click.
struct ScreenAtWork {
    template <typename Prepare>
    ScreenAtWork(const ScreenLayout& layout, const ScreenBehaviour& behaviour, Prepare prepare)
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
    ScreenAtWork(const ScreenAtWork&) = delete;
    ScreenAtWork& operator=(const ScreenAtWork&) = delete;

    const void* picture() const { return program->shell.canvas.image().constBits(); }

    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<AnalysisScreen> screen;
};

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
