#pragma once

#include "ui/Platform.h"

#include <QRegion>
#include <QWidget>

#include <deque>
#include <utility>

namespace tarvolix {

class Canvas;

// The program's one window: shows the Canvas and turns mouse and close messages into the
// program's events. The picture is never lost, so it asks the program for no redraws.
class QtWindow : public QWidget {
    Q_OBJECT

  public:
    QtWindow(Canvas& canvas, std::deque<Event>& queue);

    // For the platform's own tests: the part of the window painted since the last call.
    QRegion takePainted() { return std::exchange(painted, QRegion()); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void queueMouse(QMouseEvent* event, Event::Action action);

    Canvas& canvas;
    std::deque<Event>& queue;
    bool lastQueuedWasMove = false;
    QRegion painted;
};

} // namespace tarvolix
