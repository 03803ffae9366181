#pragma once

#include "app/MainMenu.h"
#include "app/Program.h"
#include "app/StartUp.h"
#include "screens/frame/AnalysisScreen.h"
#include "screens/frame/TitleRows.h"
#include "support/ScriptedPlatform.h"
#include "ui/Toolkit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvolix {

// The text without its leading and trailing blanks.
std::string trimmed(const std::string& text);

// A started program on the scripted platform. Tests script clicks on `platform`, run a
// screen with run(), and assert on the Program, the recorders and the Canvas.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { platform.clock = {1, 1, 2027, 12, 0, 0}; }

    // Start-up as the program runs it, with the text log on.
    void start() {
        program = std::make_unique<Program>(platform);
        program->shell.canvas.setTextLogging(true);
        started = startUp(*program);
    }

    // Runs a screen until the script runs out (true) or the program ends (false).
    template <typename Screen> bool run(Screen screen) {
        try {
            screen(*program);
        } catch (const ScriptEnd&) {
            return true;
        } catch (const ProgramEnd&) {
            ended = true;
            return false;
        }
        return true;
    }
    bool runMainMenu() {
        return run([](Program& p) { mainMenu(p); });
    }

    // The text drawn last at exactly (x, y), or nullptr.
    const TextItem* textAt(int x, int y) const;
    // The last text drawn at (x, y) as a string ("" when none).
    std::string stringAt(int x, int y) const;
    // The last text whose content, with blanks trimmed, equals `text`.
    const TextItem* findText(const std::string& text) const;
    int pixel(int x, int y) const { return program->shell.canvas.colourAt(x, y); }
    // Every frame of the layout (its boxes', its fields' and the outlines of its value boxes)
    // as it stands on the screen now: one line for each frame with a pixel that is not black.
    std::vector<std::string> brokenFrames(const ScreenLayout& layout) const;
    Canvas& canvas() { return program->shell.canvas; }

    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    bool started = false;
    bool ended = false;
};

// An analysis screen under test: the side panel's STEP buttons, the button row and the title
// rows at their window positions (panel origin 330, 58).
class AnalysisScreenTest : public ScreenTest {
  protected:
    void chooseStep(int step) { platform.click(370, stepButtonY(step)); }
    // `count` presses of `buttons` at (x, y).
    void clicks(int x, int y, int count, int buttons = LeftButton) {
        for (int i = 0; i < count; ++i)
            platform.press(x, y, buttons);
    }
    void clickGo() { platform.click(270, 382); }
    void clickWhatIfGo() { platform.click(600, 380); }
    void clickRestore() { platform.click(470, 380); }
    void openTable() { platform.click(300, 10); }
    // The text last drawn at (x, y), without its blanks.
    std::string shown(int x, int y) const { return trimmed(stringAt(x, y)); }
    // The figure last written in the title rows' column, without its blanks.
    std::string titleFigure(const TitleColumn& column) const { return shown(column.x, titleValueY); }
    // The name was written whole in the title rows' figures row and ends inside the window.
    void expectWholeTitleNameInsideTheWindow(const std::string& name);

  private:
    static int stepButtonY(int step);
};

// True when both images hold the same pixels. When they differ, both are written as PNG files
// into the test's working folder (NAME-EXPECTED.png and NAME-ACTUAL.png, after the running
// test), so that the difference can be looked at.
bool samePixels(const Image& actual, const Image& expected);

} // namespace tarvolix
