#include "support/ScreenTest.h"

#include <QGuiApplication>

namespace tarvolix {

const TextItem* ScreenTest::textAt(int x, int y) const {
    const auto& log = program->shell.canvas.textLog();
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
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (trimmed(it->text) == text)
            return &*it;
    return nullptr;
}

bool samePixels(const QImage& a, const QImage& b) {
    return a == b;
}
bool samePixels(const Canvas& a, const Canvas& b) {
    return a.image() == b.image();
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace tarvolix

// The screens draw text with Qt's font engine, which needs a GUI application; the offscreen
// platform has fonts and needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
