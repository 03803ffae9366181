#include "ui/qt/QtPlatform.h"

#include "ui/Canvas.h"
#include "ui/Fonts.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/StartupProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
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

// The pages' dots per inch.
constexpr int layoutResolution = 300;

// Prints text at the coordinates of a page laid out for 300 dots per inch, scaled to the
// printer's resolution, from the corner of the printer's printable area: the paper's corner may
// lie in a margin that the printer cannot reach.
class QtPrintJob : public PrintJob {
  public:
    QtPrintJob(std::unique_ptr<QPrinter> device, const QFont& chosen) : printer(std::move(device)) {
        printer->setFullPage(true);
        const int resolution = printer->resolution();
        factor = resolution / static_cast<double>(layoutResolution);
        QPageLayout printable = printer->pageLayout();
        printable.setMode(QPageLayout::StandardMode);
        printable.setMargins(printable.minimumMargins());
        area = printable.paintRectPixels(resolution);
        QFont font(chosen, printer.get());
        const int points = chosen.pointSize() > 0 ? chosen.pointSize() : defaultPrintFont().pointSize();
        font.setPixelSize(std::max(1, printerFontHeight(points, resolution)));
        // A printer that cannot start leaves the painter inactive; the page is then dropped.
        if (painter.begin(printer.get()))
            painter.setFont(font);
    }
    // The resolution the pages are laid out in, whatever the printer's.
    int verticalResolution() override { return layoutResolution; }
    void text(int x, int y, const std::string& text) override {
        if (!painter.isActive())
            return;
        // A page is begun only when something is drawn on it, so the last endPage leaves no
        // empty page behind.
        if (pageEnded) {
            printer->newPage();
            pageEnded = false;
        }
        const QFontMetrics metrics = painter.fontMetrics();
        const double left = area.left() + x * factor;
        // A line wider than the printable area (the long rules on A4) ends at its edge, with the
        // last character that fits whole.
        QString line = QString::fromStdString(text);
        while (!line.isEmpty() && left + metrics.horizontalAdvance(line) > area.right() + 1)
            line.chop(1);
        painter.drawText(QPointF(left, area.top() + y * factor + metrics.ascent()), line);
    }
    void endPage() override { pageEnded = true; }
    void endDocument() override {
        if (painter.isActive())
            painter.end();
    }

  private:
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    double factor = 1;
    QRect area; // the printable area in the printer's dots, from the paper's corner
    bool pageEnded = false;
};

QStringList splitBar(const std::string& text) {
    return QString::fromStdString(text).split('|');
}

} // namespace

int printerFontHeight(int characterHeight, int dotsPerInch) {
    return characterHeight * dotsPerInch / 72;
}

QFont defaultPrintFont() {
    QFont font("DejaVu Sans Mono", 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

MissingFonts missingFonts(FontUse use) {
    std::vector<std::string> faces;
    if (use == FontUse::printedPage) {
        faces.push_back(defaultPrintFont().family().toStdString());
    } else {
        registerDejaVuFonts();
        for (FontRole role : {FontRole::Title, FontRole::Standard, FontRole::Small, FontRole::Tiny})
            faces.push_back(chooseDesktopFont(makeFont(fontSize(role))).family);
    }
    const QStringList known = QFontDatabase::families();
    MissingFonts missing;
    for (const std::string& face : faces) {
        if (known.contains(QString::fromStdString(face)) ||
            std::find(missing.faces.begin(), missing.faces.end(), face) != missing.faces.end())
            continue;
        missing.faces.push_back(face);
        // Debian keeps the condensed DejaVu faces apart from the others.
        const std::string package =
            face.find("Condensed") != std::string::npos ? "fonts-dejavu-extra" : "fonts-dejavu-core";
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

std::unique_ptr<PrintJob> makePrintJob(std::unique_ptr<QPrinter> printer, const QFont& font) {
    return std::make_unique<QtPrintJob>(std::move(printer), font);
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
    windowWidget->show();
    // The first frame shows the whole picture.
    shown.takeChanges();
}

void QtPlatform::closeWindow() {
    if (windowWidget) {
        windowWidget->hide();
        windowWidget.reset();
    }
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
    queue.clear();
    currentButtons = 0;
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
    queue.clear();
    currentButtons = 0;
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
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(QString::fromStdString(jobName));
    QPrintDialog printDialog(printer.get(), windowWidget.get());
    const bool printAccepted = printDialog.exec() == QDialog::Accepted;
    QFont font = defaultPrintFont();
    if (printAccepted) {
        // Without a choice the page still prints, in the monospaced default.
        bool fontAccepted = false;
        const QFont chosen = QFontDialog::getFont(&fontAccepted, font, windowWidget.get());
        if (fontAccepted)
            font = chosen;
    }
    queue.clear();
    currentButtons = 0;
    if (!printAccepted)
        return nullptr;
    return makePrintJob(std::move(printer), font);
}

void QtPlatform::copyToClipboard(const Canvas& shown) {
    QGuiApplication::clipboard()->setImage(shown.image());
}

} // namespace tarvolix
