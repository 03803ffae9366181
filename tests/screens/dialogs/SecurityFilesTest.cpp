/*
 * Saves and loads options, futures and bonds through the real dialogs, with a scripted platform
 * choosing the path and a temporary folder receiving the files. A table of the three kinds lets
 * one test body run over all of them, each with its own save, load and expected file text. The
 * saving tests go from the name check through the file dialog and the free space probe to the
 * write, and check that a failure at any of these steps leaves the folder as it was. The loading
 * tests check that a good file replaces just the stored fields of the current slot and that a bad
 * one changes nothing. The last test skips the dialogs and feeds extreme numbers to the file
 * readers, comparing the results with the limits of the input fields.
 */
#include "screens/dialogs/SecurityFiles.h"

#include "screens/bond/BondFields.h"
#include "model/files/SecurityFile.h"
#include "screens/future/FutureFields.h"
#include "screens/frame/InputField.h"
#include "support/ModelFixtures.h"
#include "support/ScreenTest.h"
#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"
#include "screens/warrant/WarrantFields.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <span>
#include <utility>

namespace tarvolix {
namespace {

using Dialogs = std::vector<std::pair<std::string, std::string>>;

class SecurityFiles : public ScreenTest {
  protected:
    void SetUp() override {
        // The base class is set up first, since start() builds the program on what it prepares.
        ScreenTest::SetUp();
        start();
    }
    Shell& shell() { return program->shell; }
    void useLanguage(int language) {
        // The language number and the loaded texts are two separate pieces of state and have to be
        // changed together.
        shell().language = static_cast<uint8_t>(language);
        loadTexts(shell().texts, language);
    }
    // The one alert shown since the last look, which must be a file message.
    std::string onlyMessage() {
        // EXPECT rather than ASSERT, because this helper returns a value and ASSERT can leave only
        // void functions. The test for an empty list after it is therefore needed: front() on an
        // empty vector is undefined.
        EXPECT_EQ(platform.alerts.size(), 1u);
        if (platform.alerts.empty())
            return {};
        // Taken as a copy, since the list is cleared before the text is returned. Clearing it
        // makes the next call count only newer alerts.
        const auto alert = platform.alerts.front();
        EXPECT_EQ(alert.icon, AlertIcon::Exclamation);
        EXPECT_EQ(alert.defaultButton, 1);
        EXPECT_EQ(alert.buttons, "    OK    ");
        platform.alerts.clear();
        return alert.text;
    }
    int todayYear() const { return program->securities.today.todayYear; }
};

// How the tests save and load each kind.
struct Kind {
    const char* name;
    SecurityKind kind;
    std::function<void(Shell&, const std::string& name, const FreeSpaceProbe&)> save; // the sample
    // The record is looked up at the moment of the call, so a test may change the current slot
    // beforehand and the load follows it.
    std::function<bool(Shell&, Securities&)> load;                               // into the current slot
    std::string sampleFile;
};

// The order is fixed: tests address option, future and bond as 0, 1 and 2, and pair this table by
// index with their own lists of file names and filters.
const Kind kinds[] = {
    {"option", SecurityKind::option,
     [](Shell& s, const std::string& name, const FreeSpaceProbe& free) {
         // Each call starts from a new sample and changes the name alone, so the written file
         // differs from sampleFile in the two name lines only.
         OptionRecord r = sampleOption();
         r.name = name;
         saveOption(s, r, free);
     },
     [](Shell& s, Securities& sec) { return loadOption(s, sec.currentOption()); },
     optionFileText(sampleOption())},
    {"future", SecurityKind::future,
     [](Shell& s, const std::string& name, const FreeSpaceProbe& free) {
         FutureRecord r = sampleFuture();
         r.name = name;
         saveFuture(s, r, free);
     },
     [](Shell& s, Securities& sec) { return loadFuture(s, sec.currentFuture()); },
     futureFileText(sampleFuture())},
    {"bond", SecurityKind::bond,
     [](Shell& s, const std::string& name, const FreeSpaceProbe& free) {
         BondRecord r = sampleBond();
         r.name = name;
         saveBond(s, r, free);
     },
     [](Shell& s, Securities& sec) { return loadBond(s, sec.currentBond()); },
     bondFileText(sampleBond())},
};

// Reports 1 GiB free for any path, which takes the space check out of tests that are about
// something else.
const FreeSpaceProbe plentyOfSpace = [](const std::string&) {
    return std::optional<std::uintmax_t>(1 << 30);
};

TEST_F(SecurityFiles, SaveRefusesASecurityWithoutANameBeforeAnyDialog) {
    const struct {
        int language;
        const char* message;
    } cases[] = {{englishLanguage, "First name the security !"},
                 {germanLanguage, "Bitte erst einen Namen für| das Wertpapier eingeben !"}};
    for (const auto& c : cases) {
        useLanguage(c.language);
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            // There is plenty of space, so the missing name is the one reason left for a refusal.
            kind.save(shell(), "", plentyOfSpace);
            EXPECT_EQ(onlyMessage(), c.message);
        }
    }
    // Looks over all six attempts, three kinds in two languages: none of them got as far as a file
    // dialog.
    EXPECT_TRUE(platform.fileDialogs.empty());
}

TEST_F(SecurityFiles, SaveProposesThePaddedNameAndWritesTheFile) {
    // The name is filled with underscores up to eight characters, so "X" gets seven of them, and
    // the kind supplies the extension.
    const char* proposed[] = {"X_______.OPT", "X_______.FUT", "X_______.BON"};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const Kind& kind = kinds[i];
        SCOPED_TRACE(kind.name);
        TemporaryFolder folder;
        // The dialog record lives as long as the fixture and would otherwise still hold the
        // previous kind's entry.
        platform.fileDialogs.clear();
        std::string probed;
        platform.chooseFile(folder.path(proposed[i]));
        kind.save(shell(), "X", [&](const std::string& path) {
            probed = path;
            // Exactly 1024 bytes are enough; the test of the full drive uses 1023, the largest
            // amount that is refused.
            return std::optional<std::uintmax_t>(1024);
        });
        EXPECT_EQ(platform.fileDialogs, (Dialogs{{"Fileselect", proposed[i]}}));
        EXPECT_EQ(probed, folder.path(proposed[i])) << "the drive of the chosen file";
        EXPECT_TRUE(platform.alerts.empty());
        EXPECT_EQ(folder.read(proposed[i]), withLine(withLine(kind.sampleFile, 2, "X"), 3, "X_______"));
        // Comparing the whole folder also shows that no helper file stayed behind beside the saved
        // one.
        EXPECT_EQ(folder.contents(), std::set<std::string>{proposed[i]});
    }
}

TEST_F(SecurityFiles, CancellingTheSaveDialogWritesNothing) {
    bool probed = false;
    // An empty choice stands for a file dialog that the user cancelled.
    platform.chooseFile(std::nullopt);
    kinds[0].save(shell(), "ABC", [&](const std::string&) {
        probed = true;
        return std::optional<std::uintmax_t>(1 << 30);
    });
    EXPECT_EQ(platform.fileDialogs, (Dialogs{{"Fileselect", "ABC_____.OPT"}}));
    // The probe needs the chosen path, so after a cancelled dialog it must not be called at all.
    EXPECT_FALSE(probed);
    EXPECT_TRUE(platform.alerts.empty());
}

TEST_F(SecurityFiles, SaveRefusesADriveWithLessThan1024BytesFree) {
    TemporaryFolder folder;
    // A file already stands at the target, so the test can show that the refusal comes before it
    // is opened for writing.
    folder.write("ABC_____.BON", "the old file");
    const FreeSpaceProbe nearlyFull = [](const std::string&) { return std::optional<std::uintmax_t>(1023); };
    platform.chooseFile(folder.path("ABC_____.BON"));
    kinds[2].save(shell(), "ABC", nearlyFull);
    EXPECT_EQ(onlyMessage(), "Drive capacity exhausted !");
    EXPECT_EQ(folder.read("ABC_____.BON"), "the old file");

    useLanguage(germanLanguage);
    platform.chooseFile(folder.path("ABC_____.BON"));
    kinds[2].save(shell(), "ABC", nearlyFull);
    EXPECT_EQ(onlyMessage(), "Kein Platz mehr auf Laufwerk !");
    EXPECT_EQ(folder.contents(), std::set<std::string>{"ABC_____.BON"});
}

// Whatever stands at the chosen path, a save that cannot write says so in the program's own
// message, and every file stays as it was: no pipe waited on, no device or link turned into a
// plain file, no temporary file left.
TEST_F(SecurityFiles, AFailedSaveSaysSoAndLeavesTheFolderAsItWas) {
    // Each target fails for a reason of its own: a missing folder, a plain file used as a folder,
    // a folder in the file's place, a pipe, a link to nothing, a write-protected file and a device
    // node.
    const char* targets[] = {"missing/ABC_____.OPT", "plain/ABC_____.OPT", "taken", "pipe.opt",
                             "dangling.opt", "protected.opt", "device.opt"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        TemporaryFolder folder;
        folder.write("plain", "a plain file");
        std::filesystem::create_directory(folder.path("taken"));
        folder.write("taken/ABC_____.OPT", "the old file");
        folder.makePipe("pipe.opt");
        // The link's text is relative and is resolved from the folder holding the link. No
        // "nowhere.opt" exists there, and a save that created one would show up in the folder
        // comparison.
        std::filesystem::create_symlink("nowhere.opt", folder.path("dangling.opt"));
        folder.write("protected.opt", "protected");
        // permissions() replaces the whole mode by default, so just the owner's read bit is left.
        std::filesystem::permissions(folder.path("protected.opt"), std::filesystem::perms::owner_read);
        // The node is attempted for every target, so it lies in the folder whenever it can be
        // made. Failure to make it skips only the pass that needs it.
        if (!folder.makeDevice("device.opt") && std::string(target) == "device.opt") {
            std::printf("[  SKIPPED ] a device node needs root\n");
            continue;
        }
        // Taken after all entries are in place and just before the save, so a difference can come
        // only from the save.
        const std::set<std::string> before = folder.contents();
        platform.chooseFile(folder.path(target));
        kinds[0].save(shell(), "ABC", plentyOfSpace);
        EXPECT_EQ(onlyMessage(), "The file could not be written !");
        EXPECT_EQ(folder.contents(), before);
        // This file bears the name that the dialog proposes for "ABC". A save that took the chosen
        // folder "taken" as a place to write into would overwrite it.
        EXPECT_EQ(folder.read("taken/ABC_____.OPT"), "the old file");
        EXPECT_EQ(folder.read("protected.opt"), "protected");
        // The folder comparison sees names only. A save that moved a new file over the pipe or the
        // link would keep the name but change the type, which these two checks catch.
        EXPECT_TRUE(std::filesystem::is_fifo(folder.path("pipe.opt")));
        EXPECT_TRUE(std::filesystem::is_symlink(folder.path("dangling.opt")));
    }
    useLanguage(germanLanguage);
    platform.chooseFile("/nowhere/ABC_____.OPT");
    kinds[0].save(shell(), "ABC", plentyOfSpace);
    EXPECT_EQ(onlyMessage(), "Die Datei konnte nicht geschrieben werden !");
}

// Saving through a link writes the file the link names, as copying onto it would.
TEST_F(SecurityFiles, SaveWritesThroughALink) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path("data"));
    folder.write("data/ABC_____.OPT", "the old file");
    // A relative link, so it finds "data" wherever the temporary folder happens to lie.
    std::filesystem::create_symlink("data/ABC_____.OPT", folder.path("ABC_____.OPT"));
    platform.chooseFile(folder.path("ABC_____.OPT"));
    kinds[0].save(shell(), "ABC", plentyOfSpace);
    EXPECT_TRUE(platform.alerts.empty());
    // The link has to survive as a link while the new content arrives in the file behind it.
    // Replacing the link by a plain file would leave the old text in "data".
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path("ABC_____.OPT")));
    EXPECT_EQ(folder.read("data/ABC_____.OPT"), withLine(withLine(kinds[0].sampleFile, 2, "ABC"), 3, "ABC_____"));
}

// An option that matured on 15 June 1994, loaded on a later day, keeps its maturity: GO values it
// with no life left, as a maturity of today would, and SAVE writes the file it came from.
TEST_F(SecurityFiles, AnExpiredSecurityStaysExpiredThroughLoadAndSave) {
    TemporaryFolder folder;
    const std::string expired = withLine(withLine(kinds[0].sampleFile, 7, "     6"), 8, "  1994");
    folder.write("OLD_____.OPT", expired);
    Securities& securities = program->securities;
    // The rest makes sense only if the maturity lies in the past, so the test stops here
    // otherwise.
    ASSERT_GT(todayYear(), 1994);
    platform.chooseFile(folder.path("OLD_____.OPT"));
    ASSERT_TRUE(kinds[0].load(shell(), securities));
    OptionRecord& loaded = securities.currentOption();
    EXPECT_EQ(loaded.maturityYear, 1994);

    // Copied before any valuation, so the two records differ in nothing but the maturity date.
    OptionRecord atToday = loaded;
    atToday.maturityDay = securities.today.todayDay;
    atToday.maturityMonth = securities.today.todayMonth;
    atToday.maturityYear = securities.today.todayYear;
    OptionRunParameters run;
    runNormalValuation(loaded, run, normalTable(), securities.today);
    runNormalValuation(atToday, run, normalTable(), securities.today);
    EXPECT_EQ(loaded.remainingLife, 0);
    // Compared for exact equality: an expired option must be worked out from the same remaining
    // life as one maturing today, not merely come close.
    EXPECT_EQ(loaded.impliedVolatility, atToday.impliedVolatility);
    EXPECT_EQ(loaded.delta, atToday.delta);

    platform.chooseFile(folder.path("SAVED___.OPT"));
    // The valuation has filled the results meanwhile. The saved file must still equal the loaded
    // one character for character, with the year 1994 and without a trace of the results.
    saveOption(shell(), loaded, plentyOfSpace);
    EXPECT_TRUE(platform.alerts.empty());
    EXPECT_EQ(folder.read("SAVED___.OPT"), expired);
}

TEST_F(SecurityFiles, LoadOffersTheKindsFilterAndDoesNothingWhenCancelled) {
    const char* filters[] = {"*.opt", "*.fut", "*.bon"};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(kinds[i].name);
        platform.fileDialogs.clear();
        // A copy of the record, taken anew for each kind, so that even the cancelled load of a
        // future or a bond is checked against the option slot.
        const OptionRecord option = program->securities.currentOption();
        platform.chooseFile(std::nullopt);
        EXPECT_FALSE(kinds[i].load(shell(), program->securities));
        EXPECT_EQ(platform.fileDialogs, (Dialogs{{"Fileselect", filters[i]}}));
        EXPECT_TRUE(platform.alerts.empty());
        expectUnchanged(program->securities.currentOption(), option);
    }
}

TEST_F(SecurityFiles, LoadReplacesTheStoredFieldsOfTheCurrentSlotOnly) {
    TemporaryFolder folder;
    Securities& securities = program->securities;
    // Slots other than 0, and not the same for all kinds, so that a load into slot 0 or into
    // another kind's slot is noticed.
    securities.currentOptionSlot = 1;
    securities.currentFutureSlot = 2;
    securities.currentBondSlot = 1;
    // Gives the fields that are not in the file recognisable values. A load must leave them alone,
    // which is why the expected records below are the sample plus the same results.
    setResults(securities.currentOption());
    setResults(securities.currentFuture());
    setResults(securities.currentBond());
    // Copies and not references, since the originals are about to change.
    const auto optionsBefore = securities.options;
    const auto futuresBefore = securities.futures;
    const auto bondsBefore = securities.bonds;

    for (const Kind& kind : kinds) {
        // The extension ".sec" belongs to none of the kinds, so the load has to go by the content
        // and not by the name.
        folder.write(std::string(kind.name) + ".sec", kind.sampleFile);
        platform.chooseFile(folder.path(std::string(kind.name) + ".sec"));
        EXPECT_TRUE(kind.load(shell(), securities)) << kind.name;
    }
    EXPECT_TRUE(platform.alerts.empty());

    OptionRecord option = sampleOption();
    setResults(option);
    expectUnchanged(securities.options[1], option);
    FutureRecord future = sampleFuture();
    setResults(future);
    expectUnchanged(securities.futures[2], future);
    BondRecord bond = sampleBond();
    setResults(bond);
    expectUnchanged(securities.bonds[1], bond);
    // Slot 1 was loaded; its neighbours on both sides have to be as before.
    for (int slot : {0, 2})
        expectUnchanged(securities.options[static_cast<std::size_t>(slot)],
                        optionsBefore[static_cast<std::size_t>(slot)]);
    expectUnchanged(securities.futures[0], futuresBefore[0]);
    expectUnchanged(securities.bonds[2], bondsBefore[2]);
}

TEST_F(SecurityFiles, LoadRejectsAFileOfAnotherKindWhateverItsName) {
    const struct {
        const char* english;
        const char* german;
        const char* fileName;
        // The extension suits the loading kind while the content belongs to another. In the first
        // row the option loader is given "FUT_____.opt" with the text of a future, and the message
        // names the kind that was expected.
        std::size_t fileOf; // index into kinds of the kind written
    } cases[] = {
        {"This is not an option file !", "Dies ist keine Options-Datei !", "FUT_____.opt", 1},
        {"This is not a future file !", "Dies ist keine Futures-Datei !", "BON_____.fut", 2},
        {"This is not a bond file !", "Dies ist keine Anleihen-Datei !", "OPT_____.bon", 0},
    };
    TemporaryFolder folder;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.fileName);
        folder.write(c.fileName, kinds[c.fileOf].sampleFile);
        for (int language : {englishLanguage, germanLanguage}) {
            useLanguage(language);
            // A reference to the live records, while the three copies after it hold their state
            // before the load.
            const Securities& s = program->securities;
            const OptionRecord option = s.options[0];
            const FutureRecord future = s.futures[0];
            const BondRecord bond = s.bonds[0];
            platform.chooseFile(folder.path(c.fileName));
            EXPECT_FALSE(kinds[i].load(shell(), program->securities));
            EXPECT_EQ(onlyMessage(), language == englishLanguage ? c.english : c.german);
            expectUnchanged(s.options[0], option);
            expectUnchanged(s.futures[0], future);
            expectUnchanged(s.bonds[0], bond);
        }
    }
}

TEST_F(SecurityFiles, LoadReportsAMissingShortOrNonNumericFileAndKeepsTheSlot) {
    TemporaryFolder folder;
    const std::string whole = kinds[0].sampleFile;
    // An option file has 19 lines; this one breaks off after 11.
    folder.write("short.opt", firstLines(whole, 11));
    folder.write("letters.opt", withLine(whole, 13, "    100.0O00"));
    // Standard number parsing accepts "nan" as a number, so it needs a refusal of its own.
    folder.write("nan.opt", withLine(whole, 15, "nan"));
    folder.write("huge.opt", "");
    // Announces 64 GiB but occupies hardly any disk. A reader that fetched the whole file before
    // judging it would run out of memory or time.
    std::filesystem::resize_file(folder.path("huge.opt"), std::uintmax_t{64} << 30); // sparse
    folder.makePipe("pipe.opt"); // nobody writes to it: a reader that waited would hang here
    std::filesystem::create_directory(folder.path("folder.opt"));
    const bool device = folder.makeDevice("device.opt");
    for (const char* name : {"missing.opt", "short.opt", "letters.opt", "nan.opt", "huge.opt", "pipe.opt",
                             "folder.opt", "device.opt"}) {
        if (std::string(name) == "device.opt" && !device) {
            std::printf("[  SKIPPED ] a device node needs root\n");
            continue;
        }
        SCOPED_TRACE(name);
        OptionRecord& slot = program->securities.currentOption();
        // With results filled in, the comparison after the load covers the whole record and not
        // just the fields that a file holds.
        setResults(slot);
        const OptionRecord before = slot;
        platform.chooseFile(folder.path(name));
        EXPECT_FALSE(kinds[0].load(shell(), program->securities));
        EXPECT_EQ(onlyMessage(), "Wrong file or reading error !");
        expectUnchanged(slot, before);
    }
    useLanguage(germanLanguage);
    platform.chooseFile(folder.path("missing.opt"));
    kinds[0].load(shell(), program->securities);
    EXPECT_EQ(onlyMessage(), "Falsche Datei oder Lesefehler !");
}

// A file whose every numeric line holds `number`.
std::string everyNumberAs(const std::string& file, int lineCount, const char* number) {
    std::string text = file;
    for (int line = 4; line <= lineCount; ++line)
        text = withLine(text, line, number);
    return text;
}

// What a field of the screen holds after a load of extreme values: each field's own limits, as its
// clicks would keep them.
template <typename Record>
void expectWithinFieldLimits(std::span<const InputField<Record>> fields, Record& record, const char* number,
                             bool choicesStored) {
    const double read = std::strtod(number, nullptr);
    const bool high = !std::isnan(read) && read > 0;
    // Gathered over all fields before any is checked: a choose field knows just its own amount,
    // while the stored value may be that of another choose field.
    std::vector<double> choices;
    for (const InputField<Record>& field : fields)
        if (field.areas[0].change == Change::choose)
            choices.push_back(field.areas[0].amount);
    for (const InputField<Record>& field : fields) {
        if (!field.value)
            continue;
        // Names the field by its position on the screen, since a failure inside the loop would not
        // tell which one it was.
        SCOPED_TRACE("field at " + std::to_string(field.frame.x1) + "," + std::to_string(field.frame.y1));
        const double value = field.value(record).get();
        switch (field.areas[0].change) {
        case Change::choose:
            EXPECT_NE(std::find(choices.begin(), choices.end(), value), choices.end()) << value;
            // A stored choice is moved to the highest or the lowest one on offer. One that is not
            // in the file keeps what it had, so being among the choices is all that can be asked
            // of it.
            if (choicesStored) {
                EXPECT_EQ(value, high ? *std::max_element(choices.begin(), choices.end())
                                      : *std::min_element(choices.begin(), choices.end()));
            }
            break;
        case Change::day:
            // The day goes to 31 while the month goes to 12, which together make 31 December; at
            // the low end they make 1 January. Both are real dates.
            EXPECT_EQ(value, high ? 31 : 1);
            break;
        case Change::month:
            EXPECT_EQ(value, high ? 12 : 1);
            break;
        case Change::year:
            // A year long past is kept, as far back as the program's dates go: the security has
            // expired.
            EXPECT_EQ(value, high ? lastMaturityYear : firstAcceptedYear);
            break;
        default:
            // A low number ends at the field's lower limit and a high one at its upper limit.
            // Where the field has no upper limit, 999999999999 must come through as it was read;
            // it is small enough for a double to hold exactly.
            if (!high)
                EXPECT_EQ(value, field.limits.low);
            else if (field.limits.high < noUpperLimit)
                EXPECT_EQ(value, field.limits.high);
            else
                EXPECT_EQ(value, read) << "no upper limit";
            break;
        }
    }
}

TEST_F(SecurityFiles, LoadedValuesStayInsideTheLimitsOfTheScreensFields) {
    Securities& securities = program->securities;
    // One number above the finite limits and one below the low ones. Both are read into the same
    // slots one after the other, so the second pass must also replace what the first left there.
    for (const char* number : {"999999999999", "-999999999999"}) {
        SCOPED_TRACE(number);
        // Reading has to succeed: extreme but valid numbers are brought within the limits, not
        // refused as a faulty file. The count passed along is the number of lines in that kind's
        // file, 19, 17 or 13.
        ASSERT_EQ(
            readOptionFile(everyNumberAs(kinds[0].sampleFile, 19, number), securities.currentOption()),
            FileReadResult::ok);
        expectWithinFieldLimits(warrantInputFields(), securities.currentOption(), number, true);
        ASSERT_EQ(
            readFutureFile(everyNumberAs(kinds[1].sampleFile, 17, number), securities.currentFuture()),
            FileReadResult::ok);
        // The future's compute mode is not in its file.
        expectWithinFieldLimits(futureInputFields(), securities.currentFuture(), number, false);
        ASSERT_EQ(
            readBondFile(everyNumberAs(kinds[2].sampleFile, 13, number), securities.currentBond()),
            FileReadResult::ok);
        expectWithinFieldLimits(bondInputFields(), securities.currentBond(), number, true);
    }
}

} // namespace
} // namespace tarvolix
