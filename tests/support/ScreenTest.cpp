/*
 * Looks up what a started program drew and checks it, for the screen tests. Text is searched in
 * the Canvas's log and frames are checked pixel by pixel, both on the program's one Canvas, so
 * start() must have made the program and switched the log on first. Frame checks hand back
 * descriptions and leave the asserting to the test, while the title check asserts by itself.
 */
#include "support/ScreenTest.h"

#include "ui/PngImage.h"

#include <fstream>
#include <utility>

namespace tarvolix {

const TextItem* ScreenTest::textAt(int x, int y) const {
    const auto& log = program->shell.canvas.textLog();
    // Searched from the end because the log also holds texts since drawn over. The result points
    // into the log, so use it before the program draws again.
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->x == x && it->y == y)
            return &*it;
    return nullptr;
}

std::string ScreenTest::stringAt(int x, int y) const {
    const TextItem* item = textAt(x, y);
    return item ? item->text : std::string();
}

const TextItem* ScreenTest::findText(const std::string& text) const {
    const auto& log = program->shell.canvas.textLog();
    // Only the logged text is trimmed: a `text` with outer blanks of its own never matches.
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (trimmed(it->text) == text)
            return &*it;
    return nullptr;
}

namespace {

// The first pixel of a rectangle's outline that is not black, as "x,y".
std::string firstNotBlack(const Canvas& canvas, const Rect& frame) {
    auto check = [&](int x, int y) { return canvas.colourAt(x, y) == black; };
    // Both ends belong to the frame, so x2 and y2 are checked too.
    for (int x = frame.x1; x <= frame.x2; ++x)
        for (int y : {frame.y1, frame.y2})
            if (!check(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    for (int y = frame.y1; y <= frame.y2; ++y)
        for (int x : {frame.x1, frame.x2})
            if (!check(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

std::string describe(const char* what, const Rect& frame) {
    return std::string(what) + " " + std::to_string(frame.x1) + "," + std::to_string(frame.y1) + "-" +
           std::to_string(frame.x2) + "," + std::to_string(frame.y2);
}

std::string testFileName(const char* suffix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "pixels";
    // Parameterised tests have slashes in their names, which would be taken for folders: "A/B.c/0"
    // becomes "A_B.c_0".
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name + suffix;
}

} // namespace

void AnalysisScreenTest::expectWholeTitleNameInsideTheWindow(const std::string& name) {
    Canvas& shown = program->shell.canvas;
    // Measuring selects each item's own font, so the program's font is kept here and put back
    // after the loop.
    const FontRole font = shown.font();
    int written = 0;
    for (const TextItem& item : shown.textLog()) {
        if (item.y != titleValueY || item.text != name)
            continue;
        ++written;
        shown.selectFont(item.font);
        EXPECT_LE(item.x + shown.textWidth(item.text), Canvas::width) << item.text;
    }
    shown.selectFont(font);
    // Without this count the test would pass when the name was never drawn.
    EXPECT_GT(written, 0) << name << " was not written in the title rows";
}

// The buttons stand 24 pixels apart; a step not listed, such as 1, gets the top one at 78.
int AnalysisScreenTest::stepButtonY(int step) {
    switch (step) {
    case 10:
        return 102;
    case 100:
        return 126;
    case 1000:
        return 150;
    case 10000:
        return 174;
    default:
        return 78;
    }
}

std::vector<std::string> ScreenTest::brokenFrames(const ScreenLayout& layout) const {
    const Canvas& shown = program->shell.canvas;
    std::vector<std::string> broken;
    auto walk = [&](const char* what, const Rect& frame) {
        const std::string at = firstNotBlack(shown, frame);
        if (!at.empty())
            broken.push_back(describe(what, frame) + " broken at " + at);
    };
    for (const LayoutBox& box : layout.boxes)
        if (box.white) {
            walk("box", box.box);
            walk("inner frame", box.secondFrame);
        }
    if (layout.inputFields)
        for (const FieldPlace& field : layout.inputFields->places())
            walk("field", field.frame);
    if (layout.whatIfFields)
        for (const FieldPlace& field : layout.whatIfFields->places())
            walk("what-if field", field.frame);
    for (const Rect& box : layout.valueBoxes)
        walk("value box", box);
    return broken;
}

bool samePixels(const Image& actual, const Image& expected) {
    if (actual == expected)
        return true;
    for (const auto& [image, suffix] : {std::pair{&expected, "-EXPECTED.png"}, std::pair{&actual, "-ACTUAL.png"}})
        std::ofstream(testFileName(suffix), std::ios::binary) << encodePng(*image);
    return false;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // For blanks only, substr would throw on npos.
    if (first == std::string::npos)
        return "";
    const size_t last = text.find_last_not_of(' ');
    // For "  12 " first is 2 and last is 3, which gives 2 characters.
    return text.substr(first, last - first + 1);
}

} // namespace tarvolix

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
