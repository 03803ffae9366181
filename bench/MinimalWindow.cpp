// The smallest Qt 6 window that shows a picture the way Tarvolix 1 shows its Canvas: an image of the
// program's client size with one line of text in the program's font, drawn in paintEvent. Without
// the text the yardstick would leave out the font machinery that any window with words loads.
// bench/startup.sh compares the program's start-up time and resident memory with this window's; it ends
// itself as the program does under TARVOLIX_STARTUP_PROBE, once its picture is on the screen.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

class ImageWindow : public QWidget {
  public:
    ImageWindow() : picture(638, 400, QImage::Format_RGB32) {
        picture.fill(Qt::darkCyan);
        QPainter painter(&picture);
        painter.setFont(QFont("DejaVu Sans", 12, QFont::Bold));
        painter.drawText(20, 40, "Tarvolix 1");
        setFixedSize(picture.size());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), picture);
    }

  private:
    QImage picture;
};

// The same report as the program's start-up probe: wall-clock nanoseconds, VmRSS in kB and CPU
// nanoseconds.
[[noreturn]] void reportAndEnd(QWidget& window) {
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

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ImageWindow window;
    window.move(0, 0);
    window.show();
    reportAndEnd(window);
}
