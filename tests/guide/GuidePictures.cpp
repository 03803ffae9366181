// The user's guide's pictures (docs/guide/), drawn by the program itself: a real Program runs on
// the scripted platform at a fixed date, the steps click through it as a user would, and each shot
// saves the screen as the window shows it. A message box is the Qt platform's own, drawn over the
// screen where the desktop centres it. scripts/screenshots.sh names the steps.
//
//   tarvolix_guide_pictures [--today YYYY-MM-DD] [--scale N] (--out DIR | --check DIR) STEP...
//
// --scale draws as on a display of N device pixels per logical pixel (1 by default).
//
//   click:X,Y  right:X,Y  clicks:X,Y,N   left, right, N left clicks at window coordinates
//   file:PATH                            the path the next file dialog answers
//   answer:N                             the answer of the next message box (1-based)
//   shot:NAME                            the screen as NAME.png
//   boxshot:NAME,N                       the next message box over the screen as NAME.png,
//                                        answered with its button N
//
// A step for a dialog (file, answer, boxshot) stands before the click that opens it.
// --check compares the pictures with those in DIR instead of writing them: a picture that differs
// and one missing there are each named, and the exit status is 1.

#include "app/StartUp.h"
#include "support/ScriptedPlatform.h"
#include "ui/Canvas.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/QtPlatform.h"
#include "support/OffscreenQt.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

struct Step {
    std::string kind;
    std::vector<std::string> values;
};

// The scripted platform whose steps run one event at a time, with the pictures taken between
// them, and whose pictured message boxes are the Qt platform's.
class GuidePlatform : public ScriptedPlatform {
  public:
    GuidePlatform(std::deque<Step> steps, QString folder, bool checking)
        : steps(std::move(steps)), folder(std::move(folder)), checking(checking) {
        beforeEvent = [this] { nextEvent(); };
    }

    void openWindow(Canvas& shown) override {
        canvas = &shown;
        ScriptedPlatform::openWindow(shown);
    }

    int alert(AlertIcon icon, const std::string& text, int defaultButton,
              const std::string& buttons) override {
        if (boxShots.empty())
            return ScriptedPlatform::alert(icon, text, defaultButton, buttons);
        const auto [name, answer] = boxShots.front();
        boxShots.pop_front();
        QTimer::singleShot(0, [this, name = name, answer = answer] { pictureBox(name, answer); });
        const int chosen = desktop.alert(icon, text, defaultButton, buttons);
        if (chosen != answer)
            fail("the box of " + name + " was answered " + std::to_string(chosen));
        return chosen;
    }

    // Whether every step ran as written, up to the last.
    bool failed = false;
    void checkEveryStepRan() {
        if (!steps.empty())
            fail("the program ended before the step " + steps.front().kind);
    }

  private:
    void fail(const std::string& why) {
        std::fprintf(stderr, "tarvolix_guide_pictures: %s\n", why.c_str());
        failed = true;
    }

    // Runs the steps up to the next event: the pictures of the screen as it stands, the answers
    // of the dialogs to come, then the event.
    void nextEvent() {
        // The presses of one step go first.
        if (!scriptDone())
            return;
        while (!steps.empty()) {
            const Step step = steps.front();
            steps.pop_front();
            const auto number = [&](std::size_t i) { return std::stoi(step.values.at(i)); };
            if (step.kind == "shot") {
                keep(step.values.at(0), toQImage(canvas->image()));
            } else if (step.kind == "boxshot") {
                boxShots.emplace_back(step.values.at(0), number(1));
            } else if (step.kind == "file") {
                chooseFile(step.values.at(0));
            } else if (step.kind == "answer") {
                answer(number(0));
            } else if (step.kind == "click" || step.kind == "right" || step.kind == "clicks") {
                const int count = step.kind == "clicks" ? number(2) : 1;
                for (int i = 0; i < count; ++i)
                    press(number(0), number(1), step.kind == "right" ? RightButton : LeftButton);
                return;
            } else {
                fail("unknown step " + step.kind);
            }
        }
    }

    // The box the platform shows now, drawn over the centre of the screen behind it, then answered.
    void pictureBox(const std::string& name, int answer) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, [this, name, answer] { pictureBox(name, answer); });
            return;
        }
        const QImage boxImage = box->grab().toImage();
        QImage picture = toQImage(canvas->image());
        QPainter painter(&picture);
        const QPoint corner((picture.width() - boxImage.width()) / 2,
                            (picture.height() - boxImage.height()) / 2);
        painter.drawImage(corner, boxImage);
        // The desktop's frame around the box, in its simplest form.
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(QRect(corner - QPoint(1, 1), boxImage.size() + QSize(1, 1)));
        painter.end();
        keep(name, picture);
        const QList<QAbstractButton*> boxButtons = box->buttons();
        if (answer < 1 || answer > boxButtons.size()) {
            fail("the box of " + name + " has no button " + std::to_string(answer));
            box->reject();
            return;
        }
        boxButtons[answer - 1]->click();
    }

    void keep(const std::string& name, const QImage& picture) {
        const QString path = folder + "/" + QString::fromStdString(name) + ".png";
        if (!checking) {
            if (!picture.save(path))
                fail("cannot write " + path.toStdString());
            return;
        }
        const QImage committed(path);
        if (committed.isNull())
            fail(path.toStdString() + " is missing");
        else if (committed.convertToFormat(QImage::Format_RGB32) !=
                 picture.convertToFormat(QImage::Format_RGB32))
            fail(path.toStdString() + " is not what the program draws");
    }

    std::deque<Step> steps;
    std::deque<std::pair<std::string, int>> boxShots;
    QString folder;
    bool checking;
    Canvas* canvas = nullptr;
    QtPlatform desktop;
};

Step parseStep(const std::string& argument) {
    Step step;
    const std::size_t colon = argument.find(':');
    step.kind = argument.substr(0, colon);
    if (colon == std::string::npos)
        return step;
    const std::string rest = argument.substr(colon + 1);
    if (step.kind == "file") {
        step.values.push_back(rest);
        return step;
    }
    std::size_t start = 0;
    for (std::size_t comma = rest.find(',');; comma = rest.find(',', start)) {
        step.values.push_back(rest.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return step;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tarvolix_guide_pictures [--today YYYY-MM-DD] [--scale N] (--out DIR | --check DIR) STEP...\n");
    return 2;
}

} // namespace
} // namespace tarvolix

int main(int argc, char** argv) {
    using namespace tarvolix;
    prepareOffscreenQt();
    QApplication application(argc, argv);
    // The message boxes take the desktop's style and font; the pictures take Qt's own style and a
    // font that every Debian has, whatever the desktop's settings.
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("DejaVu Sans", 9));

    std::deque<Step> steps;
    QString folder;
    bool checking = false;
    ClockTime clock{1, 1, 2027, 12, 0, 0};
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--out" || argument == "--check") && i + 1 < argc) {
            checking = argument == "--check";
            folder = argv[++i];
        } else if (argument == "--scale" && i + 1 < argc) {
            scale = std::atoi(argv[++i]);
            if (scale < 1 || scale > 4)
                return usage();
        } else if (argument == "--today" && i + 1 < argc) {
            int day = 0, month = 0, year = 0;
            if (std::sscanf(argv[++i], "%d-%d-%d", &year, &month, &day) != 3)
                return usage();
            clock = {day, month, year, 12, 0, 0};
        } else {
            steps.push_back(parseStep(argument));
        }
    }
    if (folder.isEmpty())
        return usage();
    if (!checking)
        QDir().mkpath(folder);

    GuidePlatform platform(std::move(steps), folder, checking);
    platform.clock = clock;
    platform.scale = scale;
    try {
        runProgram(platform);
    } catch (const ScriptEnd&) {
    }
    platform.checkEveryStepRan();
    return platform.failed ? 1 : 0;
}
