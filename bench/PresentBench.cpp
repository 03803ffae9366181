#include "bench/ScreenAtWork.h"
#include "ui/ClickLoop.h"
#include "ui/qt/QtPlatform.h"
#include "screens/warrant/WarrantScreen.h"
#include "support/OffscreenQt.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace tarvolix {
namespace {

using WarrantOnQt = ScreenAtWorkOn<QtPlatform>;

// The worked call example in a real window, maturing in April of the year after today's.
std::unique_ptr<WarrantOnQt> warrantOnQt() {
    return std::make_unique<WarrantOnQt>(warrantLayout(), warrantBehaviour(), [](Securities& s) {
        s.currentOption().maturityMonth = 4;
        s.currentOption().maturityYear += 1;
    });
}

// What the program does when it next waits: the window shows the Canvas's changes, painted
// and handed to the platform's backing store.
void present(WarrantOnQt& at) {
    at.platform.pause(0);
    QCoreApplication::processEvents();
}

// A field click as the user has it: the stepping, the display of its figures and presenting
// them.
void presentFieldClick(benchmark::State& state) {
    auto at = warrantOnQt();
    present(*at);
    int direction = 1;
    for (auto _ : state) {
        at->screen->click(110, 137, direction);
        at->screen->showValues();
        present(*at);
        direction = -direction;
    }
}
BENCHMARK(presentFieldClick)->Unit(benchmark::kMicrosecond);

// Presenting the whole window, as every frame did before only the changes were presented.
void presentWholeWindow(benchmark::State& state) {
    auto at = warrantOnQt();
    Canvas& canvas = at->program->shell.canvas;
    const ScreenCopy copy = canvas.copyArea(0, 0, Canvas::width - 1, Canvas::height - 1);
    present(*at);
    for (auto _ : state) {
        canvas.paintCopy(0, 0, copy);
        present(*at);
    }
}
BENCHMARK(presentWholeWindow)->Unit(benchmark::kMicrosecond);

// GO as the user has it: after the click pause (165 ms of waiting, not timed, in which the
// caches cool down), the valuation, the display of its figures and presenting them.
void presentFirstGoAfterThePause(benchmark::State& state) {
    auto at = warrantOnQt();
    present(*at);
    for (auto _ : state) {
        state.PauseTiming();
        at->platform.pause(clickPauseTicks);
        state.ResumeTiming();
        at->screen->click(270, 382, +1);
        at->screen->showValues();
        present(*at);
    }
}
BENCHMARK(presentFirstGoAfterThePause)->Unit(benchmark::kMicrosecond)->Iterations(30);

} // namespace
} // namespace tarvolix

int main(int argc, char** argv) {
    tarvolix::prepareOffscreenQt();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
