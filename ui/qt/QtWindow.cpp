#include "ui/qt/QtWindow.h"

#include "ui/Canvas.h"
#include "ui/qt/QtImage.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tarvolix {

namespace {

int programButtons(Qt::MouseButtons buttons) {
    int result = 0;
    if (buttons & Qt::LeftButton)
        result |= LeftButton;
    if (buttons & Qt::RightButton)
        result |= RightButton;
    if (buttons & Qt::MiddleButton)
        result |= MiddleButton;
    return result;
}

} // namespace

QtWindow::QtWindow(Canvas& canvas, std::deque<Event>& queue)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      canvas(canvas), queue(queue) {
    setWindowTitle("Tarvolix 1");
    setFixedSize(Canvas::width, Canvas::height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Only the changed part of the picture is copied to the window.
void QtWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painted += event->region();
    const int s = canvas.scale();
    painter.drawImage(area.topLeft(), sharedQImage(canvas.image()), QRect(area.topLeft() * s, area.size() * s));
}

void QtWindow::queueMouse(QMouseEvent* event, Event::Action action) {
    const QPoint position = event->position().toPoint();
    const Event mouse{Event::Mouse, position.x(), position.y(), programButtons(event->buttons()), action};
    const bool merge = action == Event::Move;
    // Moves waiting in the queue collapse into the latest, so a held button repeats its step
    // at most once per pause.
    if (merge && lastQueuedWasMove && !queue.empty() && queue.back().kind == Event::Mouse &&
        queue.back().buttons == mouse.buttons)
        queue.back() = mouse;
    else
        queue.push_back(mouse);
    lastQueuedWasMove = merge;
}

void QtWindow::mousePressEvent(QMouseEvent* event) {
    queueMouse(event, Event::Press);
}
void QtWindow::mouseReleaseEvent(QMouseEvent* event) {
    queueMouse(event, Event::Release);
}
void QtWindow::mouseMoveEvent(QMouseEvent* event) {
    queueMouse(event, Event::Move);
}
// The second press of a double click is a click of its own.
void QtWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    queueMouse(event, Event::Press);
}

void QtWindow::closeEvent(QCloseEvent* event) {
    // The window is not closed by its close box; the click loops ask the user first.
    event->ignore();
    queue.push_back({Event::Close, 0, 0, 0});
    lastQueuedWasMove = false;
}

} // namespace tarvolix
