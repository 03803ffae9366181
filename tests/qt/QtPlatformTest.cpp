#include "ui/Canvas.h"
#include "ui/ClickLoop.h"
#include "ui/Shell.h"
#include "ui/qt/QtPlatform.h"
#include "ui/qt/QtWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace tarvolix {
namespace {

void send(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

class QtPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform.openWindow(canvas);
        window = platform.window();
        ASSERT_NE(window, nullptr);
        // On the screen from the program's first wait, as the program's start puts it there.
        platform.pause(0);
    }
    void TearDown() override { platform.closeWindow(); }

    Canvas canvas;
    QtPlatform platform;
    QtWindow* window = nullptr;
};

TEST_F(QtPlatformTest, WindowIsFixedAtTheProgramsSize) {
    EXPECT_EQ(window->windowTitle(), "Tarvolix 1");
    EXPECT_EQ(window->size(), QSize(638, 400));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(platform.windowVisible());
    EXPECT_EQ(platform.displayScale(), 1);
}

// When the program waits, the window repaints only what the Canvas drew over since the last wait,
// and shows it.
TEST_F(QtPlatformTest, PresentsOnlyTheChangedRectangles) {
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    window->takePainted();
    canvas.setColour(black);
    canvas.fillBox(10, 10, 20, 20);
    canvas.fillBox(300, 200, 301, 203);
    platform.pause(0);
    settle();
    EXPECT_EQ(window->takePainted(), QRegion(10, 10, 11, 11) + QRegion(300, 200, 2, 4));
    // Nothing drawn, nothing painted.
    platform.pause(0);
    settle();
    EXPECT_TRUE(window->takePainted().isEmpty());
    const QImage shown = window->grab().toImage();
    EXPECT_EQ(shown.pixel(15, 15) & 0xFFFFFFu, 0u);
    EXPECT_EQ(shown.pixel(25, 25) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(QtPlatformTest, MovesMergeAndEveryEventKeepsItsButtons) {
    send(window, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    send(window, QEvent::MouseMove, {101, 100}, Qt::NoButton, Qt::LeftButton);
    send(window, QEvent::MouseMove, {102, 100}, Qt::NoButton, Qt::LeftButton);
    send(window, QEvent::MouseMove, {103, 101}, Qt::NoButton, Qt::LeftButton);
    send(window, QEvent::MouseButtonRelease, {103, 101}, Qt::LeftButton, Qt::NoButton);
    send(window, QEvent::MouseButtonPress, {5, 6}, Qt::RightButton, Qt::RightButton);
    send(window, QEvent::MouseButtonRelease, {5, 6}, Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(platform.queuedEvents(), 5u);

    struct Expected {
        int x, y, buttons;
    } const expected[] = {
        {100, 100, LeftButton}, {103, 101, LeftButton}, {103, 101, 0}, {5, 6, RightButton}, {5, 6, 0}};
    for (const Expected& e : expected) {
        const Event event = platform.waitEvent();
        EXPECT_EQ(event.kind, Event::Mouse);
        EXPECT_EQ(event.x, e.x);
        EXPECT_EQ(event.y, e.y);
        EXPECT_EQ(platform.mouseButtons(), e.buttons);
    }
}

TEST_F(QtPlatformTest, CloseBoxQueuesACloseRequestAndKeepsTheWindow) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(platform.waitEvent().kind, Event::Close);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(QtPlatformTest, AlertIsAnsweredThroughAMessageBox) {
    QString shownText;
    QString defaultCaption;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        defaultCaption = box->defaultButton()->text();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        box->buttons()[0]->click();
    });
    send(window, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    const int answer =
        platform.alert(AlertIcon::Question, "Quit program ?|second line", 2, "  Yes  |    No    ");
    EXPECT_EQ(shownText, "Quit program ?\nsecond line");
    EXPECT_EQ(defaultCaption, "    No    ");
    EXPECT_EQ(answer, 1);
    // A click made before the box closed does not reach the screen.
    EXPECT_EQ(platform.queuedEvents(), 0u);
}

// The second button of a press of both goes down during the click pause; the click then counts
// both and raises, and letting go of the buttons is no click.
TEST_F(QtPlatformTest, BothButtonsPressedOneAfterTheOtherMakeOneRaisingClick) {
    Shell shell(platform);
    send(window, QEvent::MouseButtonPress, {50, 60}, Qt::RightButton, Qt::RightButton);
    QTimer::singleShot(20, [&] {
        send(window, QEvent::MouseButtonPress, {50, 60}, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    });
    const Click both = waitForClick(shell);
    EXPECT_EQ(both.event, ScreenEvent::click);
    EXPECT_EQ(both.buttons, LeftButton | RightButton);
    EXPECT_EQ(both.direction, 1);
    EXPECT_EQ(platform.queuedEvents(), 0u);

    send(window, QEvent::MouseButtonRelease, {50, 60}, Qt::RightButton, Qt::LeftButton);
    send(window, QEvent::MouseButtonRelease, {50, 60}, Qt::LeftButton, Qt::NoButton);
    send(window, QEvent::MouseButtonPress, {7, 8}, Qt::RightButton, Qt::RightButton);
    const Click next = waitForClick(shell);
    EXPECT_EQ(next.x, 7);
    EXPECT_EQ(next.direction, -1);
}

// A press after a release, even within the pause, is the next click, not part of this one.
TEST_F(QtPlatformTest, QuickSecondClickStaysAClickOfItsOwn) {
    Shell shell(platform);
    send(window, QEvent::MouseButtonPress, {50, 60}, Qt::RightButton, Qt::RightButton);
    send(window, QEvent::MouseButtonRelease, {50, 60}, Qt::RightButton, Qt::NoButton);
    send(window, QEvent::MouseButtonDblClick, {50, 60}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(waitForClick(shell).direction, -1);
    EXPECT_EQ(waitForClick(shell).direction, -1);
}

TEST_F(QtPlatformTest, PauseKeepsInputQueued) {
    QTimer::singleShot(10, [&] {
        send(window, QEvent::MouseButtonPress, {7, 8}, Qt::LeftButton, Qt::LeftButton);
    });
    platform.pause(1);
    ASSERT_EQ(platform.queuedEvents(), 1u);
    EXPECT_EQ(platform.waitEvent().x, 7);
}

Qt::CursorShape overrideShape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor;
}

// The start-up's hourglass, taken back before anything is on the screen, is never set; once
// the program waits or its window is on the screen, a cursor takes effect at once.
TEST(QtPlatformCursor, ReachesTheScreenWithTheWindowOrAWait) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Canvas canvas;
    {
        QtPlatform platform;
        platform.showCursor(Cursor::Hourglass);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        platform.showCursor(Cursor::Arrow);
        platform.pause(0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        platform.showCursor(Cursor::Hourglass);
        platform.pause(0);
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);

        // The window reaches the screen with its first picture, when the program first waits.
        platform.openWindow(canvas);
        EXPECT_FALSE(platform.window()->isVisible());
        platform.pause(0);
        EXPECT_TRUE(platform.window()->isVisible());
        QWindow* handle = platform.window()->windowHandle();
        ASSERT_NE(handle, nullptr);
        for (int i = 0; i < 1000 && !handle->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(handle->isExposed());
        platform.showCursor(Cursor::Arrow);
        EXPECT_EQ(overrideShape(), Qt::ArrowCursor);
        platform.showCursor(Cursor::Hourglass);
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
        platform.closeWindow();
    }
    // The platform gives the desktop its own cursor back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tarvolix
