// The smallest Qt 6 window that shows a picture the way Tarvolix 1 shows its Canvas: an image of the
// program's client size with one line of text in the program's font, drawn in paintEvent. Without
// the text the yardstick would leave out the font machinery that any window with words loads.
// bench/startup.sh compares the program's start-up time and resident memory with this window's; it ends
// itself as the program does under TARVOLIX_STARTUP_PROBE, once its picture is on the screen.
#include "ui/qt/StartupProbe.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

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

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ImageWindow window;
    window.move(0, 0);
    window.show();
    tarvolix::reportStartupAndEnd(window);
}
