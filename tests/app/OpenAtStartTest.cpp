#include "app/OpenAtStart.h"

#include "model/files/SecurityFile.h"
#include "support/ScreenTest.h"
#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>

namespace tarvolix {
namespace {

// `tarvolix FILE` against LOAD on the file's own screen: the same slot, the same screen.
class OpenAtStart : public ScreenTest {
  protected:
    // The program as `tarvolix PATH` starts it, run until the script ends.
    void openAtStart(const std::string& path) {
        start();
        ASSERT_TRUE(started);
        ASSERT_TRUE(run([&](Program& p) {
            openSecurityAtStart(p, path);
            mainMenu(p);
        }));
    }
};

struct KindCase {
    const char* file;
    std::string text;
    int menuButtonY; // the main menu's button of the kind's analysis
    Module module;
    // Slot 1 of the kind holds the file's inputs; both programs' slot 1 are alike.
    std::function<void(const Securities& opened)> expectFileInSlot;
    std::function<void(const Securities& opened, const Securities& loaded)> expectSameSlot;
};

const KindCase kindCases[] = {
    {"WARRANT1.OPT", optionFileText(sampleOption()), 267, Module::warrants,
     [](const Securities& opened) { expectSameInputs(opened.options[0], sampleOption()); },
     [](const Securities& opened, const Securities& loaded) {
         expectUnchanged(opened.options[0], loaded.options[0]);
     }},
    {"FDAX0629.FUT", futureFileText(sampleFuture()), 327, Module::futures,
     [](const Securities& opened) { expectSameInputs(opened.futures[0], sampleFuture()); },
     [](const Securities& opened, const Securities& loaded) {
         expectUnchanged(opened.futures[0], loaded.futures[0]);
     }},
    {"BUND_29X.BON", bondFileText(sampleBond()), 297, Module::bonds,
     [](const Securities& opened) { expectSameInputs(opened.bonds[0], sampleBond()); },
     [](const Securities& opened, const Securities& loaded) {
         expectUnchanged(opened.bonds[0], loaded.bonds[0]);
     }},
};

// A good file of each kind lands in slot 1 on its screen, as LOAD in slot 1 of that screen puts
// it there, and GO values it alike; the kind comes from the first line, not the name.
TEST_F(OpenAtStart, AFileOfEachKindLandsInSlotOneOfItsScreenAsLoadPutsItThere) {
    TemporaryFolder folder;
    for (const KindCase& c : kindCases) {
        SCOPED_TRACE(c.file);
        folder.write(c.file, c.text);
        folder.write("renamed.txt", c.text);

        ScriptedPlatform loadPlatform;
        Program loaded(loadPlatform);
        ASSERT_TRUE(startUp(loaded));
        loadPlatform.click(100, c.menuButtonY);
        loadPlatform.chooseFile(folder.path(c.file));
        loadPlatform.click(370, 343); // LOAD
        try {
            mainMenu(loaded);
        } catch (const ScriptEnd&) {
        }
        ASSERT_TRUE(loadPlatform.alerts.empty());

        for (const char* name : {c.file, "renamed.txt"}) {
            SCOPED_TRACE(name);
            openAtStart(folder.path(name));
            EXPECT_TRUE(platform.alerts.empty());
            EXPECT_TRUE(platform.fileDialogs.empty());
            EXPECT_EQ(program->analysis.module, c.module);
            c.expectFileInSlot(program->securities);
            c.expectSameSlot(program->securities, loaded.securities);
            EXPECT_TRUE(samePixels(canvas().image(), loaded.shell.canvas.image()));
        }

        // GO values the opened file as it values the loaded one.
        const Image opened = canvas().image();
        platform.click(270, 382);
        ASSERT_TRUE(runMainMenu());
        loadPlatform.click(270, 382);
        try {
            mainMenu(loaded);
        } catch (const ScriptEnd&) {
        }
        c.expectSameSlot(program->securities, loaded.securities);
        EXPECT_FALSE(canvas().image() == opened);
        EXPECT_TRUE(samePixels(canvas().image(), loaded.shell.canvas.image()));
    }
}

// A file that gives no record shows LOAD's message over the main menu; OK leaves the menu as it
// is drawn without a file, with every slot at its start values.
TEST_F(OpenAtStart, ABrokenFileShowsItsMessageOverTheMainMenuAndTheProgramGoesOn) {
    TemporaryFolder folder;
    folder.write("NOTES.OPT", "notes\r\n");
    folder.write("SHORT.BON", firstLines(bondFileText(sampleBond()), 5));
    folder.write("NOTES.TXT", "notes\r\n");
    std::filesystem::create_directory(folder.path("FOLDER.FUT"));

    start();
    ASSERT_TRUE(runMainMenu());
    const Image menu = canvas().image();
    const OptionRecord startOption = program->securities.options[0];

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"NOTES.OPT", "This is not an option file !"},    {"SHORT.BON", "Wrong file or reading error !"},
        {"NOTES.TXT", "Wrong file or reading error !"},   {"FOLDER.FUT", "Wrong file or reading error !"},
        {"MISSING.FUT", "Wrong file or reading error !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        platform.alerts.clear();
        Image behindTheMessage;
        platform.alertAnswerer = [&](const std::string&, const std::string&, int defaultButton) {
            behindTheMessage = canvas().image();
            return defaultButton;
        };
        openAtStart(folder.path(c.file));
        ASSERT_EQ(platform.alerts.size(), 1u);
        EXPECT_EQ(platform.alerts[0].text, c.message);
        EXPECT_EQ(platform.alerts[0].icon, AlertIcon::Exclamation);
        EXPECT_EQ(platform.alerts[0].buttons, "    OK    ");
        EXPECT_TRUE(samePixels(behindTheMessage, menu));
        EXPECT_EQ(program->analysis.module, Module::mainMenu);
        EXPECT_TRUE(samePixels(canvas().image(), menu));
        expectUnchanged(program->securities.options[0], startOption);
        // The menu goes on taking clicks.
        platform.click(100, 267);
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(program->analysis.module, Module::warrants);
    }
}

} // namespace
} // namespace tarvolix
