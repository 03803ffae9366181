/*
 * Times drawing the whole main menu and copying and repainting the screen area, at scales 1 and 2.
 * Both benchmarks build a started program before their timing loop, so the start-up does not
 * count.
 */
#include "app/MainMenu.h"
#include "app/Program.h"
#include "app/StartUp.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

namespace tarvolix {
namespace {

// A started program at the given scale on the scripted platform.
struct StartedProgram {
    explicit StartedProgram(int scale) {
        // Set before the Program is built on the platform, so that the start-up already runs at
        // this scale.
        platform.scale = scale;
        program = std::make_unique<Program>(platform);
        startUp(*program);
    }
    // Declared ahead of the program, so it is destroyed after it.
    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
};

void drawWholeMainMenu(benchmark::State& state) {
    StartedProgram started(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        drawMainMenu(*started.program, true);
        benchmark::DoNotOptimize(started.program->shell.canvas.image().data());
    }
}
BENCHMARK(drawWholeMainMenu)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void copyAndPaintWholeScreen(benchmark::State& state) {
    StartedProgram started(static_cast<int>(state.range(0)));
    Canvas& canvas = started.program->shell.canvas;
    drawMainMenu(*started.program, true);
    for (auto _ : state) {
        // Painted back where it was taken, so each round starts from the same picture.
        ScreenCopy copy = canvas.copyArea(0, 0, 637, 399);
        canvas.paintCopy(0, 0, copy);
        benchmark::DoNotOptimize(canvas.image().data());
    }
}
BENCHMARK(copyAndPaintWholeScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
