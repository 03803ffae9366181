#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace tarvolix {

// The report of bench/startup.sh, for the program and for the minimal window it is measured
// against: once the window is on the screen, the wall-clock time in nanoseconds, the resident
// memory in kB and the process's CPU time in nanoseconds go to stderr, and the process ends.
[[noreturn]] inline void reportStartupAndEnd(QWidget& window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.repaint();
    timespec now{}, cpu{};
    clock_gettime(CLOCK_REALTIME, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::ifstream status("/proc/self/status");
    std::string line;
    long rss = -1;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            rss = std::atol(line.c_str() + 6);
    std::fprintf(stderr, "tarvolix-startup %lld %ld %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, rss,
                 static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
    std::fflush(stderr);
    std::_Exit(0);
}

} // namespace tarvolix
