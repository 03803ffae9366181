#include "ui/qt/QtPlatform.h"

#include "ui/Canvas.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/PrintModule.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/StartupProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace tarvolix {

namespace {

QStringList splitBar(const std::string& text) {
    return QString::fromStdString(text).split('|');
}

} // namespace

MissingFonts missingPrintFonts() {
    const std::vector<std::string> faces{defaultPrintFont().family().toStdString()};
    const QStringList known = QFontDatabase::families();
    MissingFonts missing;
    for (const std::string& face : faces) {
        if (known.contains(QString::fromStdString(face)) ||
            std::find(missing.faces.begin(), missing.faces.end(), face) != missing.faces.end())
            continue;
        missing.faces.push_back(face);
        // The page's DejaVu Sans Mono is one of Debian's core DejaVu faces.
        const std::string package = "fonts-dejavu-core";
        if (std::find(missing.packages.begin(), missing.packages.end(), package) == missing.packages.end())
            missing.packages.push_back(package);
    }
    return missing;
}

std::string missingFontsMessage(const MissingFonts& missing) {
    const auto joined = [](const std::vector<std::string>& items, const char* between) {
        std::string text;
        for (const std::string& item : items)
            text += (text.empty() ? "" : between) + item;
        return text;
    };
    return "fonts missing: " + joined(missing.faces, ", ") + "; install " + joined(missing.packages, " ");
}

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() {
    if (cursorOverridden)
        QGuiApplication::restoreOverrideCursor();
}

DisplaySize QtPlatform::displaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0};
    return {screen->size().width(), screen->size().height()};
}

int QtPlatform::displayScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    return std::max(1, static_cast<int>(std::ceil(ratio - 1e-9)));
}

void QtPlatform::openWindow(Canvas& shown) {
    canvas = &shown;
    windowWidget = std::make_unique<QtWindow>(shown, queue);
    windowWidget->move(0, 0);
    // Shown when the program first waits or asks, with its first picture drawn: nothing of the
    // desktop's (the accessibility bridge Qt starts with the first window among it) runs before
    // that picture, and no empty window is ever seen.
    windowPending = true;
    // The first frame shows the whole picture.
    shown.takeChanges();
}

void QtPlatform::closeWindow() {
    if (windowWidget) {
        windowWidget->hide();
        windowWidget.reset();
    }
    windowPending = false;
    canvas = nullptr;
    queue.clear();
}

void QtPlatform::setWindowEnabled(bool enabled) {
    if (windowWidget)
        windowWidget->setEnabled(enabled);
}

WindowRect QtPlatform::windowRect() {
    if (!windowWidget)
        return {};
    const QRect frame = windowWidget->frameGeometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

void QtPlatform::moveWindow(int left, int top) {
    if (windowWidget)
        windowWidget->move(left, top);
}

bool QtPlatform::windowVisible() {
    return windowWidget && windowWidget->isVisible() && !windowWidget->isMinimized();
}

// The window shows the Canvas as it is whenever the program waits.
void QtPlatform::showCanvas() {
    if (windowPending && windowWidget) {
        windowPending = false;
        windowWidget->show();
    }
    applyCursor();
    if (canvas)
        present(canvas->takeChanges());
}

void QtPlatform::present(const std::vector<Rect>& changed) {
    if (!windowWidget)
        return;
    for (const Rect& r : changed)
        windowWidget->update(r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
}

Event QtPlatform::waitEvent() {
    // The program's loops never return to app.exec(), so deferred deletes are flushed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    showCanvas();
    // bench/startup.sh sets TARVOLIX_STARTUP_PROBE: the first wait, with the main menu in the
    // Canvas, reports and ends the program. Read once; afterwards each wait tests a constant.
    static const bool startupProbe = std::getenv("TARVOLIX_STARTUP_PROBE") != nullptr;
    if (startupProbe && windowWidget) [[unlikely]]
        reportStartupAndEnd(*windowWidget);
    while (queue.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Event event = queue.front();
    queue.pop_front();
    currentButtons = event.kind == Event::Mouse ? event.buttons : currentButtons;
    return event;
}

int QtPlatform::takePressesDuringPause() {
    // Only presses made while the first button is still held belong to the click; after a
    // release, a press is the next click.
    int buttons = 0;
    for (auto it = queue.begin();
         it != queue.end() && it->kind == Event::Mouse && it->action != Event::Release;) {
        if (it->action == Event::Press) {
            buttons |= it->buttons;
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    currentButtons |= buttons;
    return buttons;
}

void QtPlatform::pause(int ticks) {
    showCanvas();
    if (ticks <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ticks * 55, &loop, &QEventLoop::quit);
    loop.exec();
}

// A cursor reaches the screen once the window is there, or when the program waits: the
// hourglass of the start-up, taken back before the first frame is shown, never has the theme's
// animated cursor loaded.
void QtPlatform::showCursor(Cursor cursor) {
    wantedCursor = cursor;
    if (windowWidget && windowWidget->windowHandle() && windowWidget->windowHandle()->isExposed())
        applyCursor();
}

void QtPlatform::applyCursor() {
    if (wantedCursor == shownCursor)
        return;
    const QCursor shape(wantedCursor == Cursor::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    if (cursorOverridden) {
        QGuiApplication::changeOverrideCursor(shape);
    } else {
        QGuiApplication::setOverrideCursor(shape);
        cursorOverridden = true;
    }
    shownCursor = wantedCursor;
}

int QtPlatform::alert(AlertIcon icon, const std::string& text, int defaultButton,
                      const std::string& buttons) {
    showCanvas();
    QMessageBox::Icon boxIcon = QMessageBox::Warning;
    switch (icon) {
    case AlertIcon::Exclamation:
        boxIcon = QMessageBox::Warning;
        break;
    case AlertIcon::Question:
        boxIcon = QMessageBox::Question;
        break;
    case AlertIcon::Stop:
        boxIcon = QMessageBox::Critical;
        break;
    case AlertIcon::Information:
        boxIcon = QMessageBox::Information;
        break;
    }
    QMessageBox box(boxIcon, "Tarvolix 1", splitBar(text).join('\n'), QMessageBox::NoButton,
                    windowWidget.get());
    std::vector<QPushButton*> pushButtons;
    for (const QString& caption : splitBar(buttons))
        pushButtons.push_back(box.addButton(caption, QMessageBox::AcceptRole));
    if (defaultButton >= 1 && defaultButton <= static_cast<int>(pushButtons.size())) {
        box.setDefaultButton(pushButtons[static_cast<size_t>(defaultButton - 1)]);
        // Closing the box counts as its default answer.
        box.setEscapeButton(pushButtons[static_cast<size_t>(defaultButton - 1)]);
    }
    box.exec();
    int chosen = defaultButton;
    for (size_t i = 0; i < pushButtons.size(); ++i)
        if (box.clickedButton() == pushButtons[i])
            chosen = static_cast<int>(i) + 1;
    // No click made for the box reaches the screen behind it.
    forgetInputDuringDialog();
    return chosen;
}

ClockTime QtPlatform::now() {
    return clock.now(std::time(nullptr));
}

bool QtPlatform::setDate(int day, int month, int year) {
    return clock.setDate(std::time(nullptr), day, month, year);
}

void QtPlatform::setTime(int hours, int minutes, int seconds) {
    clock.setTime(std::time(nullptr), hours, minutes, seconds);
}

std::uint64_t QtPlatform::freeMemory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemAvailable:", 0) == 0) {
            std::istringstream fields(line.substr(13));
            std::uint64_t kilobytes = 0;
            fields >> kilobytes;
            return kilobytes * 1024;
        }
    }
    // Without the figure the program does not refuse to work.
    return UINT64_MAX;
}

std::optional<std::string> QtPlatform::runFileDialog(const std::string& title, const std::string& pattern,
                                                     const std::string& proposedName, bool save) {
    showCanvas();
    QFileDialog dialog(windowWidget.get(), QString::fromStdString(title), QString(),
                       QString::fromStdString(pattern));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.selectFile(QString::fromStdString(proposedName));
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    forgetInputDuringDialog();
    if (!accepted)
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtPlatform::chooseFileToSave(const std::string& title, const std::string& pattern,
                                                        const std::string& proposedName) {
    return runFileDialog(title, pattern, proposedName, true);
}

std::optional<std::string> QtPlatform::chooseFileToOpen(const std::string& title, const std::string& pattern,
                                                        const std::string& proposedName) {
    return runFileDialog(title, pattern, proposedName, false);
}

std::unique_ptr<PrintJob> QtPlatform::startPrintJob(const std::string& jobName) {
    showCanvas();
    const LoadedPrintModule printing = printModule();
    if (!printing.module) {
        QMessageBox::critical(windowWidget.get(), "Tarvolix 1",
                              QString::fromStdString("Nothing can be printed: " + printing.error));
        forgetInputDuringDialog();
        return nullptr;
    }
    QPrinter* const printer = printing.module->printDialog(jobName.c_str(), windowWidget.get());
    QFont font = defaultPrintFont();
    if (printer) {
        // Without a choice the page still prints, in the monospaced default. The dialog is given
        // the default's face by its style's name ("Book"): without it, it would open on the first
        // style of the family, the oblique one, and an OK would print in that.
        QFont proposed = font;
        proposed.setStyleName(QFontInfo(font).styleName());
        bool fontAccepted = false;
        const QFont chosen = QFontDialog::getFont(&fontAccepted, proposed, windowWidget.get());
        if (fontAccepted)
            font = chosen;
    }
    forgetInputDuringDialog();
    if (!printer)
        return nullptr;
    return std::unique_ptr<PrintJob>(printing.module->printJob(printer, font));
}

void QtPlatform::forgetInputDuringDialog() {
    queue.clear();
    currentButtons = 0;
}

void QtPlatform::copyToClipboard(const Canvas& shown) {
    QGuiApplication::clipboard()->setImage(toQImage(shown.image()));
}

} // namespace tarvolix
