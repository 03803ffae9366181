#include "cli/CommandLine.h"
#include "model/files/SecurityFile.h"

#include "support/ModelFixtures.h"
#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

// The built program, run as a script would run it.
class CommandLineProcessTest : public ::testing::Test {
  protected:
    struct Run {
        int status = -1;
        std::string out;
        std::string err;
    };

    static std::string quoted(const std::string& text) {
        std::string result = "'";
        for (char c : text)
            result += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return result + "'";
    }

    // Runs the program (or a copy of it) in the test's folder; `environment` goes before it
    // (through env). A program that waits for ever on what it reads is stopped after a minute.
    // `output` takes the place of the redirection of its standard output ("&-" closes it).
    Run run(const std::vector<std::string>& arguments, const std::string& environment = "",
            const std::string& output = "", const std::string& program = TARVOLIX_EXE) {
        std::string command = "cd " + quoted(folder.path("")) + " && timeout 60 env " + environment + " " +
                              quoted(program);
        for (const std::string& argument : arguments) {
            command += ' ';
            command += quoted(argument);
        }
        command += " >";
        command += output.empty() ? quoted(outputs.path("out")) : output;
        command += " 2>" + quoted(outputs.path("err"));
        const int status = std::system(command.c_str());
        Run result;
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = outputs.read("out");
        result.err = outputs.read("err");
        return result;
    }

    static bool toolAvailable(const char* tool) {
        return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
    }

    // The lines of the PDF's text, each with its runs of blanks made one.
    std::vector<std::string> pdfLines(const std::string& name) {
        const std::string command =
            "pdftotext -layout " + quoted(folder.path(name)) + " " + quoted(outputs.path("page.txt"));
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::vector<std::string> lines;
        std::istringstream in(outputs.read("page.txt"));
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string word, joined;
            while (words >> word)
                joined += (joined.empty() ? "" : " ") + word;
            if (!joined.empty())
                lines.push_back(joined);
        }
        return lines;
    }

    void SetUp() override {
        folder.write("ABC_____.OPT", optionFileText(exampleCall()));
        FutureRecord future = oneYearFuture(1);
        future.name = "FDAX";
        folder.write("FDAX____.FUT", futureFileText(future));
    }

    // The files the program is given, and apart from them what it writes on its outputs.
    TemporaryFolder folder;
    struct Outputs {
        explicit Outputs(const std::string& files) : root(files.substr(0, files.size() - 1) + "-outputs") {
            std::filesystem::create_directories(root);
        }
        ~Outputs() {
            std::error_code error;
            std::filesystem::remove_all(root, error);
        }
        std::string path(const std::string& name) const { return (root / name).string(); }
        std::string read(const std::string& name) const {
            std::ifstream in(root / name, std::ios::binary);
            return {std::istreambuf_iterator<char>(in), {}};
        }
        std::filesystem::path root;
    } outputs{folder.path("")};
};

// Neither `value` nor --help or --version needs a display: a desktop platform without one would
// end the window's start at once.
const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb";

TEST_F(CommandLineProcessTest, HelpAndVersionGoToStandardOutputAndEndWithZero) {
    const Run help = run({"--help"}, noDisplay);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, helpText());
    EXPECT_EQ(help.err, "");
    const Run version = run({"--version"}, noDisplay);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, versionText());
    EXPECT_EQ(version.err, "");
    // Without arguments the window starts, and without a display it cannot.
    const Run window = run({}, noDisplay);
    EXPECT_EQ(window.status, 1);
    EXPECT_EQ(window.out, "");
    EXPECT_NE(window.err.find("no display found"), std::string::npos) << window.err;
    // A security file alone is the window's too, not an unknown command.
    const Run file = run({"ABC_____.OPT"}, noDisplay);
    EXPECT_EQ(file.status, 1);
    EXPECT_NE(file.err.find("no display found"), std::string::npos) << file.err;
}

// Qt is loaded only for the window and the page: the dynamic linker's trace of the other commands
// names no Qt library. That the trace is there at all is checked by the libraries every run loads.
TEST_F(CommandLineProcessTest, OnlyTheWindowAndThePrintedPagesLoadQt) {
    const struct {
        std::vector<std::string> arguments;
        bool loadsQt;
    } cases[] = {
        {{"value", "ABC_____.OPT", "FDAX____.FUT", "--today", "1994-01-01", "--table"}, false},
        {{"--help"}, false},
        {{"--version"}, false},
        {{"check", "ABC_____.OPT", "FDAX____.FUT", "--today", "1994-01-01"}, false},
        {{"new", "future", "NEW", "--spot-price", "1200", "--today", "1994-01-01"}, false},
        {{"set", "ABC_____.OPT", "strike=120", "-o", "SET_____.OPT", "--today", "1994-01-01"}, false},
        {{"combine", "--shares", "10", "--option", "ABC_____.OPT:2", "--today", "1994-01-01"}, false},
        {{"combine", "--option", "ABC_____.OPT:2", "--pdf", "combination.pdf", "--today", "1994-01-01"}, true},
        {{"print", "ABC_____.OPT", "--pdf", "page.pdf", "--today", "1994-01-01"}, true},
        {{}, true}, // the window, refused without a display once Qt is loaded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "the window" : c.arguments.front());
        const Run result = run(c.arguments, noDisplay + " LD_DEBUG=libs");
        EXPECT_EQ(result.status, c.loadsQt && c.arguments.empty() ? 1 : 0);
        EXPECT_NE(result.err.find("calling init: "), std::string::npos) << "no trace of the dynamic linker";
        EXPECT_NE(result.err.find("libstdc++.so"), std::string::npos);
        EXPECT_EQ(result.err.find("libQt6") != std::string::npos, c.loadsQt) << result.err;
        EXPECT_EQ(result.err.find("tarvolix-window.so") != std::string::npos, c.loadsQt);
        // Qt's print support only for a page.
        const bool prints = !c.arguments.empty();
        EXPECT_EQ(result.err.find("libQt6PrintSupport") != std::string::npos, c.loadsQt && prints) << result.err;
        EXPECT_EQ(result.err.find("tarvolix-print.so") != std::string::npos, c.loadsQt && prints);
    }
    // The window drawn to its first frame (the probe ends it there) has not loaded the print support.
    const Run drawn = run({}, "QT_QPA_PLATFORM=offscreen TARVOLIX_STARTUP_PROBE=1 LD_DEBUG=libs");
    EXPECT_EQ(drawn.status, 0);
    EXPECT_NE(drawn.err.find("tarvolix-startup "), std::string::npos) << drawn.err;
    EXPECT_NE(drawn.err.find("libQt6Widgets"), std::string::npos);
    EXPECT_EQ(drawn.err.find("libQt6PrintSupport"), std::string::npos);
    EXPECT_EQ(drawn.err.find("tarvolix-print.so"), std::string::npos);
}

// The window module is taken only from the program's own folder or the install folder seen from
// it, never from the current folder or the library search path; a module that is missing, no
// library or without the entry ends the window and the page with one line on stderr and 1, while
// `value` needs no module at all. The program is copied into a prefix of the test's own.
TEST_F(CommandLineProcessTest, TheWindowModuleIsTakenOnlyFromBesideTheProgramOrItsInstallFolder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder.path("prefix/bin"));
    const fs::path bin = fs::canonical(folder.path("prefix/bin"));
    const std::string program = (bin / "tarvolix").string();
    fs::copy_file(TARVOLIX_EXE, program);
    const std::string name = fs::path(TARVOLIX_WINDOW_MODULE).filename().string();
    const std::string printName = fs::path(TARVOLIX_PRINT_MODULE).filename().string();
    const fs::path installed = (bin / TARVOLIX_WINDOW_MODULE_FROM_BIN / name).lexically_normal();
    const fs::path beside = bin / name;
    const std::string missing = "tarvolix: the window module is missing: neither " + installed.string() + " nor " +
                                beside.string() + " exists; install Tarvolix 1 again\n";
    const std::vector<std::string> print = {"print", "ABC_____.OPT", "--pdf", "page.pdf", "--today", "1994-01-01"};

    const Run value = run({"value", "ABC_____.OPT", "--today", "1994-01-01"}, noDisplay, "", program);
    EXPECT_EQ(value.status, 0);
    EXPECT_EQ(value.out.substr(0, value.out.find('\n')), "Call: ABC  (ABC_____.OPT)");

    const struct {
        const char* why;
        fs::path place;       // where a module goes, or nowhere
        std::string contents; // copied from this file, or these bytes
        bool isFile;
        std::string message;  // the start of the one line on stderr, or none for a page made
        bool printModule = true; // the print module beside the window module
    } cases[] = {
        {"no module", {}, "", false, missing},
        {"a module in the current folder", folder.path(name), TARVOLIX_WINDOW_MODULE, true, missing},
        {"the installed module", installed, TARVOLIX_WINDOW_MODULE, true, ""},
        {"the module beside the program", beside, TARVOLIX_WINDOW_MODULE, true, ""},
        {"a file that is no library", beside, "not a library", false,
         "tarvolix: cannot load the window module: " + beside.string() + ": "},
        {"a library without the entry", beside, TARVOLIX_MODULE_WITHOUT_ENTRY, true,
         "tarvolix: cannot load the window module: " + beside.string() + ": undefined symbol: tarvolix_window_main_1"},
        // Neither the search path nor the program's folder gives the window module a print module.
        {"the installed module without its print module", installed, TARVOLIX_WINDOW_MODULE, true,
         "tarvolix: cannot load the print module: " + (installed.parent_path() / printName).string() + ": ",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (!c.place.empty()) {
            fs::create_directories(c.place.parent_path());
            if (c.isFile)
                fs::copy_file(c.contents, c.place);
            else
                std::ofstream(c.place) << c.contents;
            if (c.printModule)
                fs::copy_file(TARVOLIX_PRINT_MODULE, c.place.parent_path() / printName);
        }
        // The search path of the libraries leads to the build's module, and is not taken.
        const std::string environment =
            noDisplay + " LD_LIBRARY_PATH=" + quoted(fs::path(TARVOLIX_WINDOW_MODULE).parent_path().string());
        const Run printed = run(print, environment, "", program);
        if (c.message.empty()) {
            EXPECT_EQ(printed.status, 0) << printed.err;
            EXPECT_EQ(folder.read("page.pdf").rfind("%PDF-", 0), 0u);
        } else {
            EXPECT_EQ(printed.status, exitFailed);
            EXPECT_EQ(printed.err.rfind(c.message, 0), 0u) << printed.err;
            EXPECT_EQ(std::count(printed.err.begin(), printed.err.end(), '\n'), 1) << printed.err;
            EXPECT_FALSE(fs::exists(folder.path("page.pdf")));
            // The window needs its print module first when it prints.
            const Run window = run({}, environment, "", program);
            EXPECT_EQ(window.status, exitFailed);
            if (c.printModule)
                EXPECT_EQ(window.err, printed.err);
            else
                EXPECT_NE(window.err.find("no display found"), std::string::npos) << window.err;
        }
        std::error_code error;
        fs::remove(folder.path("page.pdf"), error);
        if (!c.place.empty()) {
            fs::remove(c.place);
            fs::remove(c.place.parent_path() / printName, error);
        }
    }
}

TEST_F(CommandLineProcessTest, ValueWritesTheRecordsWithoutADisplay) {
    const Run json = run({"value", "ABC_____.OPT", "--today", "1994-01-01", "--format", "json"}, noDisplay);
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(
        json.out.rfind("[\n  {\"file\": \"ABC_____.OPT\", \"kind\": \"option\", \"name\": \"ABC\", ", 0), 0u)
        << json.out;
    EXPECT_NE(json.out.find("\"remainingLife\": 0.455, \"impliedVolatility\": 29, \"delta\": 0.40, "),
              std::string::npos);
    const Run table = run({"value", "FDAX____.FUT", "--today=2024-01-01", "--table"}, noDisplay);
    EXPECT_EQ(table.status, 0);
    EXPECT_NE(table.out.find("  Fair Value:             1060.0\n"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("\n        900.0   954.0  -106.0\n"), std::string::npos) << table.out;
}

TEST_F(CommandLineProcessTest, BadInputGetsAMessageOnStandardErrorAndANonZeroStatus) {
    folder.write("NOTES.OPT", "notes\r\n");
    const struct {
        const char* why;
        std::vector<std::string> arguments;
        int status;
        std::string message; // the first line on standard error
        std::string valued;  // the one file still valued, or none
    } cases[] = {
        {"an unknown option",
         {"value", "ABC_____.OPT", "--colour"},
         exitUsage,
         "tarvolix: unknown option --colour",
         ""},
        {"an unknown command", {"show", "ABC_____.OPT"}, exitUsage, "tarvolix: unknown command \"show\"", ""},
        {"an impossible date",
         {"value", "ABC_____.OPT", "--today", "1994-02-29"},
         exitUsage,
         "tarvolix: --today: \"1994-02-29\" is no date of the calendar from 1900 to 2200 written YYYY-MM-DD",
         ""},
        {"no file", {"value"}, exitUsage, "tarvolix: value: no security file given", ""},
        {"print without its PDF",
         {"print", "ABC_____.OPT"},
         exitUsage,
         "tarvolix: print: --pdf OUT.pdf or --out-dir DIR is missing",
         ""},
        {"a missing file before a good one",
         {"value", "GONE.OPT", "ABC_____.OPT", "--today", "1994-01-01"},
         exitFailed,
         "tarvolix: GONE.OPT: no such file",
         "ABC_____.OPT"},
        {"a wrong file after a good one",
         {"value", "FDAX____.FUT", "NOTES.OPT", "--today", "2024-01-01"},
         exitFailed,
         "tarvolix: NOTES.OPT: This is not an option file !",
         "FDAX____.FUT"},
        {"the German message",
         {"value", "NOTES.OPT", "--language", "de", "FDAX____.FUT", "--today", "2024-01-01"},
         exitFailed,
         "tarvolix: NOTES.OPT: Dies ist keine Options-Datei !",
         "FDAX____.FUT"},
        {"a file that cannot be printed",
         {"print", "NOTES.OPT", "--pdf", "notes.pdf"},
         exitFailed,
         "tarvolix: NOTES.OPT: This is not an option file !",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Run result = run(c.arguments, noDisplay);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message) << result.err;
        if (c.status == exitUsage) {
            EXPECT_NE(result.err.find("Try 'tarvolix --help'"), std::string::npos);
        }
        if (c.valued.empty()) {
            EXPECT_EQ(result.out, "");
        } else {
            EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '('), 1) << result.out;
            EXPECT_NE(result.out.find("  (" + c.valued + ")\n"), std::string::npos) << result.out;
        }
    }
    // Nothing was written into the folder.
    EXPECT_EQ(folder.contents(), (std::set<std::string>{"ABC_____.OPT", "FDAX____.FUT", "NOTES.OPT"}));
}

TEST_F(CommandLineProcessTest, PrintWritesTheDetailedPageAsAPdf) {
    if (!toolAvailable("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const Run print = run({"print", "ABC_____.OPT", "--pdf", "abc.pdf", "--today", "1994-01-01"}, noDisplay);
    EXPECT_EQ(print.status, 0);
    EXPECT_EQ(print.out, "");
    EXPECT_EQ(print.err, "");
    const std::vector<std::string> expected = {
        "Call: ABC 01.01.1994",
        "Underlying: 100.0 Dividend: 2",
        "Warrant: 5.0 Strike price: 110.0",
        "No. of Assets: 1.00 Interest rate: 7.0 %",
        "Maturity date: 15. Jun 1994",
        "Actual values:",
        "Option: 29 % Life: 0.455 Years",
        "Delta: 0.40 Vega: 0.23",
        "Theta: -0.03 Gearing: 20.00",
        "Premium: 5.00 % Yearly: 10.98 %",
        "Yield: -4.33 %",
        "Interest: 6.65 Loss in value: -10.98",
        "Underlying: Warrant: Net: Delta:",
        "110 9.90 4.90 0.57",
        "100 5.00 0.00 0.40",
        "90 2.00 -3.00 0.22",
        "Basis of calculation: 0.455 Years remaining life",
        "7.0 % Marked interest rate",
        "29 % Option",
    };
    const std::vector<std::string> lines = pdfLines("abc.pdf");
    auto next = lines.begin();
    for (const std::string& line : expected) {
        next = std::find(next, lines.end(), line);
        ASSERT_NE(next, lines.end()) << "missing or out of order: " << line;
        ++next;
    }
    // The German page of the future.
    ASSERT_EQ(
        run({"print", "FDAX____.FUT", "--pdf=fdax.pdf", "--today=2024-01-01", "--language=de"}, noDisplay)
            .status,
        0);
    const std::vector<std::string> german = pdfLines("fdax.pdf");
    ASSERT_FALSE(german.empty());
    EXPECT_EQ(german.front(), "Future: FDAX 01.01.2024");
    EXPECT_NE(std::find(german.begin(), german.end(), "Rechenbasis: 1.000 Jahre Restlaufzeit"), german.end());
}

TEST_F(CommandLineProcessTest, PrintReplacesOnlyItsTargetAndOnlyWithAWholePage) {
    folder.write("old.pdf", "the old page");
    folder.write("NOTES.OPT", "notes\r\n");
    // A print that fails leaves the old PDF as it was.
    EXPECT_EQ(run({"print", "NOTES.OPT", "--pdf", "old.pdf"}, noDisplay).status, exitFailed);
    EXPECT_EQ(folder.read("old.pdf"), "the old page");
    // The security file is never the target.
    const Run itself = run({"print", "ABC_____.OPT", "--pdf", "./ABC_____.OPT"}, noDisplay);
    EXPECT_EQ(itself.status, exitFailed);
    EXPECT_EQ(itself.err,
              "tarvolix: ./ABC_____.OPT: is the security file itself; choose another --pdf file\n");
    EXPECT_EQ(folder.read("ABC_____.OPT"), optionFileText(exampleCall()));
    // A target in a folder that does not exist.
    const Run nowhere = run({"print", "ABC_____.OPT", "--pdf", "missing/abc.pdf"}, noDisplay);
    EXPECT_EQ(nowhere.status, exitFailed);
    EXPECT_EQ(nowhere.err, "tarvolix: missing/abc.pdf: write error: No such file or directory\n");
    EXPECT_EQ(folder.contents(),
              (std::set<std::string>{"ABC_____.OPT", "FDAX____.FUT", "NOTES.OPT", "old.pdf"}));
    // A print that succeeds replaces the old PDF, and leaves no other file behind.
    EXPECT_EQ(run({"print", "ABC_____.OPT", "--pdf", "old.pdf", "--today", "1994-01-01"}, noDisplay).status,
              0);
    EXPECT_EQ(folder.read("old.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(folder.contents(),
              (std::set<std::string>{"ABC_____.OPT", "FDAX____.FUT", "NOTES.OPT", "old.pdf"}));
}

// What stands where `value` reads or `print` writes is never waited on, changed or replaced unless
// it is a regular file; the message names the system's reason and the status is 1.
TEST_F(CommandLineProcessTest, HostileSourcesAndTargetsAreRefusedAndLeftAsTheyWere) {
    namespace fs = std::filesystem;
    folder.makePipe("PIPE.OPT");
    fs::create_directory(folder.path("FOLDER.OPT"));
    folder.write("HUGE.OPT", "");
    fs::resize_file(folder.path("HUGE.OPT"), std::uintmax_t{64} << 30); // sparse
    folder.write("NAN.OPT", optionFileText(exampleCall()));
    {
        std::string text = optionFileText(exampleCall());
        text.replace(text.find("    110.0000"), 12, "nan");
        folder.write("NAN.OPT", text);
    }
    fs::create_directory(folder.path("pages"));
    folder.write("pages/old.pdf", "the old page");
    fs::create_symlink("pages/old.pdf", folder.path("link.pdf"));
    fs::create_symlink("pages/none.pdf", folder.path("dangling.pdf"));
    folder.makePipe("pipe.pdf");
    folder.write("protected.pdf", "protected");
    fs::permissions(folder.path("protected.pdf"), fs::perms::owner_read);
    const bool devices = folder.makeDevice("DEVICE.OPT") && folder.makeDevice("device.pdf");
    if (!devices)
        std::printf("[  SKIPPED ] device nodes need root\n");
    const std::set<std::string> before = folder.contents();

    const struct {
        std::vector<std::string> arguments;
        std::string message;
        bool needsDevice = false;
    } cases[] = {
        {{"value", "PIPE.OPT"}, "tarvolix: PIPE.OPT: cannot be read: Is a named pipe"},
        {{"value", "FOLDER.OPT"}, "tarvolix: FOLDER.OPT: is a folder, not a security file"},
        {{"value", "HUGE.OPT"}, "tarvolix: HUGE.OPT: cannot be read: File too large"},
        {{"value", "NAN.OPT"}, "tarvolix: NAN.OPT: Wrong file or reading error !"},
        {{"value", "DEVICE.OPT"}, "tarvolix: DEVICE.OPT: cannot be read: Is a device", true},
        {{"print", "PIPE.OPT", "--pdf", "new.pdf"}, "tarvolix: PIPE.OPT: cannot be read: Is a named pipe"},
        {{"print", "ABC_____.OPT", "--pdf", "dangling.pdf"},
         "tarvolix: dangling.pdf: write error: Is a symbolic link to a file that does not exist"},
        {{"print", "ABC_____.OPT", "--pdf", "pipe.pdf"}, "tarvolix: pipe.pdf: write error: Is a named pipe"},
        {{"print", "ABC_____.OPT", "--pdf", "protected.pdf"},
         "tarvolix: protected.pdf: write error: Permission denied"},
        {{"print", "ABC_____.OPT", "--pdf", "device.pdf"}, "tarvolix: device.pdf: write error: Is a device",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1] + " " + c.arguments.back());
        if (c.needsDevice && !devices)
            continue;
        const Run result = run(c.arguments, noDisplay);
        EXPECT_EQ(result.status, exitFailed);
        EXPECT_EQ(result.err, c.message + "\n");
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(folder.contents(), before);
    }
    EXPECT_EQ(folder.read("pages/old.pdf"), "the old page");
    EXPECT_EQ(folder.read("protected.pdf"), "protected");
    EXPECT_TRUE(fs::is_fifo(folder.path("pipe.pdf")));
    if (devices) {
        EXPECT_TRUE(fs::is_character_file(folder.path("device.pdf")));
    }

    // Through a link the page replaces the file it names; the link stays.
    EXPECT_EQ(run({"print", "ABC_____.OPT", "--pdf", "link.pdf", "--today", "1994-01-01"}, noDisplay).status, 0);
    EXPECT_TRUE(fs::is_symlink(folder.path("link.pdf")));
    EXPECT_EQ(folder.read("pages/old.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(folder.contents(), before);
}

TEST_F(CommandLineProcessTest, APrintOntoAFullOrReadOnlyDriveSaysWhyAndKeepsTheOldPage) {
    const struct {
        bool readOnly;
        const char* message;
    } cases[] = {{false, "tarvolix: drive/old.pdf: write error: No space left on device\n"},
                 {true, "tarvolix: drive/old.pdf: write error: Read-only file system\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SmallDrive drive(folder.path("drive"), 64 * 1024);
        if (!drive.mounted)
            GTEST_SKIP() << "a full or read-only drive needs a tmpfs mount (root)";
        folder.write("drive/old.pdf", "the old page");
        if (c.readOnly)
            ASSERT_TRUE(drive.makeReadOnly());
        else
            drive.fill();
        const Run print = run({"print", "ABC_____.OPT", "--pdf", "drive/old.pdf", "--today", "1994-01-01"}, noDisplay);
        EXPECT_EQ(print.status, exitFailed);
        EXPECT_EQ(print.err, c.message);
        EXPECT_EQ(folder.read("drive/old.pdf"), "the old page");
        EXPECT_EQ(std::filesystem::exists(folder.path("drive/.old.pdf.tarvolix-")), false);
    }
}

// Output that cannot be written ends the command with 1 and the system's reason, not with 0.
TEST_F(CommandLineProcessTest, AFailedWriteOfTheOutputIsAnError) {
    const struct {
        const char* why;
        std::vector<std::string> arguments;
        const char* output;
        const char* message;
    } cases[] = {
        {"a full disk", {"value", "ABC_____.OPT", "--today", "1994-01-01"}, "/dev/full",
         "tarvolix: write error: No space left on device\n"},
        {"a closed output", {"value", "ABC_____.OPT", "--today", "1994-01-01"}, "&-",
         "tarvolix: write error: Bad file descriptor\n"},
        {"the help on a full disk", {"--help"}, "/dev/full", "tarvolix: write error: No space left on device\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (std::string(c.output) == "/dev/full" && !std::filesystem::exists("/dev/full")) {
            std::printf("[  SKIPPED ] no /dev/full\n");
            continue;
        }
        const Run result = run(c.arguments, noDisplay, c.output);
        EXPECT_EQ(result.status, exitFailed);
        EXPECT_EQ(result.err, c.message);
    }
}

// A path with a line break or a terminal's escape sequence stays one line and reaches the
// terminal as plain text.
TEST_F(CommandLineProcessTest, ControlCharactersOfAPathAreEscaped) {
    const Run missing = run({"value", "A\nB\x1b[2J.OPT", "--today", "1994-01-01"}, noDisplay);
    EXPECT_EQ(missing.status, exitFailed);
    EXPECT_EQ(missing.err, "tarvolix: A\\nB\\x1b[2J.OPT: no such file\n");

    folder.write("X\x1b]0;owned\x07.OPT", optionFileText(exampleCall()));
    const Run valued = run({"value", "X\x1b]0;owned\x07.OPT", "--today", "1994-01-01"}, noDisplay);
    EXPECT_EQ(valued.status, 0);
    EXPECT_EQ(valued.out.substr(0, valued.out.find('\n')), "Call: ABC  (X\\x1b]0;owned\\x07.OPT)");
    const Run printed = run({"print", "ABC_____.OPT", "--pdf", "nowhere/\r.pdf"}, noDisplay);
    EXPECT_EQ(printed.err, "tarvolix: nowhere/\\r.pdf: write error: No such file or directory\n");
}

// An option that matured on 15 June 1994, valued on 1 January 1995, is reported as expired with
// its own maturity and no life left.
TEST_F(CommandLineProcessTest, AnExpiredSecurityIsReportedAsExpired) {
    const Run json = run({"value", "ABC_____.OPT", "--today", "1995-01-01", "--format", "json"}, noDisplay);
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"maturity\": \"1994-06-15\", \"expired\": true,"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"remainingLife\": 0.000,"), std::string::npos) << json.out;
    const Run text = run({"value", "ABC_____.OPT", "--today", "1995-01-01"}, noDisplay);
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "Call: ABC  (ABC_____.OPT)  expired");
    // "expired" follows the columns a script of the first version counted, the 28th. On its
    // maturity day a security has no life left, as its screen's 0.000 shows; the day before it has.
    const auto expiredOn = [&](const char* day) {
        const Run csv = run({"value", "ABC_____.OPT", "--today", day, "--format", "csv"}, noDisplay);
        const std::string record = csv.out.substr(csv.out.find('\n') + 1);
        std::size_t at = 0;
        for (int comma = 0; comma < 27; ++comma)
            at = record.find(',', at) + 1;
        return record.substr(at, record.find(',', at) - at);
    };
    EXPECT_EQ(expiredOn("1994-06-15"), "true");
    EXPECT_EQ(expiredOn("1994-06-14"), "false");
    EXPECT_EQ(folder.read("ABC_____.OPT"), optionFileText(exampleCall())) << "the file is only read";
}

// The computer's clock is held to the years --today accepts.
// libfaketime itself, preloaded: its wrapper script makes a named semaphore that two wrappers
// started at the same moment (the suite runs in parallel) can collide on.
std::string fakeTimeLibrary() {
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/usr/lib", error)) {
        const std::filesystem::path library = entry.path() / "faketime" / "libfaketime.so.1";
        if (std::filesystem::exists(library, error))
            return library.string();
    }
    return {};
}

TEST_F(CommandLineProcessTest, AClockOutsideTheProgramsYearsIsAnError) {
    const std::string library = fakeTimeLibrary();
    if (library.empty())
        GTEST_SKIP() << "libfaketime is not installed (Debian: faketime)";
    // The preloaded library comes ahead of the address sanitizer's runtime, which a sanitized
    // build would refuse to start with; elsewhere the option means nothing.
    const std::string in2201 = noDisplay +
                               " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"" +
                               " LD_PRELOAD=" + quoted(library) + " FAKETIME='@2201-06-01 12:00:00'";
    const Run late = run({"value", "ABC_____.OPT"}, in2201);
    EXPECT_EQ(late.status, exitFailed);
    EXPECT_EQ(late.err, "tarvolix: the computer's date 2201-06-01 is not from 1900 to 2200; give the date "
                        "with --today YYYY-MM-DD\n");
    EXPECT_EQ(late.out, "");
    EXPECT_EQ(run({"value", "ABC_____.OPT", "--today", "1994-01-01"}, in2201).status, 0);
}

// Without font files the page is refused with the package to install, instead of black bars on
// the page; the window draws from the program's own glyph table and starts all the same. The
// fonts are hidden by an empty folder mounted over them in a mount namespace of the test's own,
// which only root can make. The font cache is hidden too, so that the empty folder's entries do
// not replace the machine's.
TEST_F(CommandLineProcessTest, WithoutTheFontsThePageIsRefusedAndTheWindowStillStarts) {
    if (std::system("unshare -m true 2>/dev/null") != 0)
        GTEST_SKIP() << "hiding the fonts needs a mount namespace (root)";
    const std::string withoutFonts = "unshare -m sh -c 'mount -t tmpfs tmpfs /usr/share/fonts && "
                                     "{ ! [ -d /var/cache/fontconfig ] || mount -t tmpfs tmpfs /var/cache/fontconfig; } && "
                                     "exec \"$0\" \"$@\"'";
    const Run print = run({"print", "ABC_____.OPT", "--pdf", "page.pdf", "--today", "1994-01-01"},
                          noDisplay + " " + withoutFonts);
    EXPECT_EQ(print.status, exitFailed);
    EXPECT_EQ(print.err, "tarvolix: fonts missing: DejaVu Sans Mono; install fonts-dejavu-core\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path("page.pdf")));
    // The start-up probe ends the program once its first frame is on the screen.
    const Run window = run({}, "QT_QPA_PLATFORM=offscreen TARVOLIX_STARTUP_PROBE=1 " + withoutFonts);
    EXPECT_EQ(window.status, 0) << window.err;
    EXPECT_EQ(window.err.find("fonts missing"), std::string::npos) << window.err;
}

// The program draws with a font configuration of its own: the desktop's (here one with an element
// fontconfig does not know, which it would complain about) is not read, whether the print
// succeeds or fails.
TEST_F(CommandLineProcessTest, TheDesktopsFontConfigurationIsNotRead) {
    folder.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><include>/etc/fonts/fonts.conf</include>"
                               "<unknown-element/></fontconfig>\n");
    const std::string configuration = "FONTCONFIG_FILE=" + quoted(folder.path("fonts.conf"));
    const Run print =
        run({"print", "ABC_____.OPT", "--pdf", "page.pdf", "--today", "1994-01-01"}, noDisplay + " " + configuration);
    EXPECT_EQ(print.status, 0);
    EXPECT_EQ(print.err, "");
    const Run failed = run({"print", "ABC_____.OPT", "--pdf", "missing/page.pdf", "--today", "1994-01-01"},
                           noDisplay + " " + configuration);
    EXPECT_EQ(failed.status, exitFailed);
    EXPECT_EQ(failed.err, "tarvolix: missing/page.pdf: write error: No such file or directory\n");
}

// The PDF of `print` is titled as the window's print job would be: the security's name, or its
// kind and slot when it has none.
TEST_F(CommandLineProcessTest, ThePdfCarriesTheJobNameOfTheWindowsPrint) {
    if (!toolAvailable("pdfinfo"))
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    OptionRecord unnamed = exampleCall();
    unnamed.name.clear();
    folder.write("UNNAMED.OPT", optionFileText(unnamed));
    const struct {
        const char* file;
        const char* title;
    } cases[] = {{"ABC_____.OPT", "ABC"}, {"FDAX____.FUT", "FDAX"}, {"UNNAMED.OPT", "Option 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(run({"print", c.file, "--pdf", "page.pdf", "--today", "1994-01-01"}, noDisplay).status, 0);
        const std::string command = "pdfinfo " + quoted(folder.path("page.pdf")) + " > " + quoted(outputs.path("info"));
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string info = outputs.read("info");
        const std::size_t line = info.find("Title:");
        ASSERT_NE(line, std::string::npos) << info;
        const std::size_t value = info.find_first_not_of(' ', line + 6);
        EXPECT_EQ(info.substr(value, info.find('\n', line) - value), c.title);
    }
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// new and set: a good run writes the file in the program's own format, any refusal leaves every
// file as it was.
TEST_F(CommandLineProcessTest, NewAndSetWriteSecurityFilesOnlyWithInputsTheFieldsTake) {
    const std::string call = optionFileText(exampleCall());
    const std::string future = folder.read("FDAX____.FUT");
    const struct {
        const char* why;
        std::vector<std::string> arguments;
        int status;
        std::string message; // the first line on standard error
    } refused[] = {
        {"a strike between the field's steps",
         {"new", "option", "XYZ", "--strike", "110.05", "--today=1994-01-01"},
         exitUsage,
         "tarvolix: new: --strike: 110.05 is not on its steps of 0.1"},
        {"a strike below its limit",
         {"new", "option", "XYZ", "--strike=0.5"},
         exitUsage,
         "tarvolix: new: --strike: 0.5 is outside its limits from 1 to 9999999"},
        {"a ratio finer than its field",
         {"new", "option", "XYZ", "--ratio", "0.005"},
         exitUsage,
         "tarvolix: new: --ratio: 0.005 is outside its limits from 0.01 to 99999"},
        {"a dividend between the STEPs",
         {"new", "option", "XYZ", "--dividend", "1.5"},
         exitUsage,
         "tarvolix: new: --dividend: 1.5 is not on its steps of 1"},
        {"a maturity before today's year",
         {"new", "bond", "XYZ", "--maturity", "1993-06-01", "--today=1994-01-01"},
         exitUsage,
         "tarvolix: new: --maturity: 1993 is outside its limits from 1994 to 2200"},
        {"a future rate beyond 50 %",
         {"new", "future", "XYZ", "--interest-rate", "60"},
         exitUsage,
         "tarvolix: new: --interest-rate: 60 is outside its limits from -50 to 50"},
        {"an input of another kind",
         {"new", "future", "XYZ", "--strike", "100"},
         exitUsage,
         "tarvolix: new: --strike: a security file of this kind holds no input \"strike\"; its inputs are name, "
         "maturity, premium-discount-percent, maturity-day, maturity-month, maturity-year, expense-fixed, "
         "expense-minimum, interest-rate, spot-price, future-price, expense-percent"},
        {"a name the name dialog cannot give",
         {"new", "bond", "ab-c"},
         exitUsage,
         "tarvolix: new: --name: \"ab-c\" is no name the name dialog gives: up to eight letters, digits and _, "
         "the first a letter"},
        {"an option type that is none",
         {"set", "ABC_____.OPT", "option-type=warrant"},
         exitUsage,
         "tarvolix: set: option-type: \"warrant\" is none of call, american-put, european-put"},
        {"an existing file", {"new", "option", "ABC"}, exitFailed,
         "tarvolix: ABC_____.OPT: exists already; give --force to replace it"},
        {"an existing file of set's -o",
         {"set", "ABC_____.OPT", "strike=120", "-o", "FDAX____.FUT"},
         exitFailed,
         "tarvolix: FDAX____.FUT: exists already; give --force to replace it"},
        {"a file set cannot read", {"set", "GONE.OPT", "strike=120"}, exitFailed, "tarvolix: GONE.OPT: no such file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        const Run result = run(c.arguments, noDisplay);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(folder.contents(), (std::set<std::string>{"ABC_____.OPT", "FDAX____.FUT"}));
        EXPECT_EQ(folder.read("ABC_____.OPT"), call);
        EXPECT_EQ(folder.read("FDAX____.FUT"), future);
    }

    // The example call entered from a new slot's start values: every other input keeps its start value.
    const Run created = run({"new", "option", "ABC", "--underlying-price", "100", "--warrant-price=5", "--strike",
                             "110", "--dividend", "2", "--maturity", "1994-06-15", "--today", "1994-01-01", "-o",
                             "NEW.OPT"},
                            noDisplay);
    EXPECT_EQ(created.status, 0) << created.err;
    EXPECT_EQ(created.out, "NEW.OPT\n");
    OptionRecord entered = exampleCall();
    entered.dividend = 20;
    EXPECT_EQ(folder.read("NEW.OPT"), optionFileText(entered));
    // The name SAVE proposes, and the rates as the screens show them: per cent, kept as fractions.
    const Run bond = run({"new", "bond", "BUND", "--market-rate", "6.5", "--coupon-per-year=6", "--compute-mode",
                          "yield", "--maturity", "2029-01-01", "--today", "2024-01-01"},
                         noDisplay);
    EXPECT_EQ(bond.status, 0) << bond.err;
    BondRecord bund = bondOfFile(2, 100);
    bund.marketRate = 0.065;
    bund.couponPerYear = 6;
    EXPECT_EQ(folder.read("BUND____.BON"), bondFileText(bund));

    // set changes the inputs in place, and writes a copy only where nothing is.
    const Run set = run({"set", "ABC_____.OPT", "strike=120", "option-type=european-put", "name=XYZ"}, noDisplay);
    EXPECT_EQ(set.status, 0) << set.err;
    OptionRecord changed = exampleCall();
    changed.strike = 120;
    changed.optionType = OptionType::europeanPut;
    changed.name = "XYZ";
    EXPECT_EQ(folder.read("ABC_____.OPT"), optionFileText(changed));
    EXPECT_EQ(run({"set", "FDAX____.FUT", "spot-price=1100", "-o", "COPY.FUT"}, noDisplay).status, 0);
    EXPECT_EQ(folder.read("FDAX____.FUT"), future);
    EXPECT_EQ(run({"set", "FDAX____.FUT", "spot-price=1200", "-o", "COPY.FUT", "--force"}, noDisplay).status, 0);
    FutureRecord copy = oneYearFuture(1);
    copy.name = "FDAX";
    copy.spotPrice = 1200;
    EXPECT_EQ(folder.read("COPY.FUT"), futureFileText(copy));
}

// Several files into one document, one PDF per file, a page onto the standard output, and a
// security file from the standard input.
TEST_F(CommandLineProcessTest, PrintWritesAPagePerFileIntoOneDocumentOrOnePerFile) {
    if (!toolAvailable("pdftotext") || !toolAvailable("pdfinfo"))
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    folder.write("BUND____.BON", bondFileText(bondOfFile()));
    const Run both = run({"print", "ABC_____.OPT", "BUND____.BON", "FDAX____.FUT", "--pdf", "all.pdf", "--today",
                          "2024-01-01"},
                         noDisplay);
    EXPECT_EQ(both.status, 0) << both.err;
    const std::string info = "pdfinfo " + quoted(folder.path("all.pdf")) + " > " + quoted(outputs.path("info"));
    ASSERT_EQ(std::system(info.c_str()), 0);
    EXPECT_NE(outputs.read("info").find("Pages:           3\n"), std::string::npos) << outputs.read("info");
    std::vector<std::string> titles;
    for (const std::string& line : pdfLines("all.pdf"))
        if (line.find(" 01.01.2024") != std::string::npos)
            titles.push_back(line);
    EXPECT_EQ(titles, (std::vector<std::string>{"Call: ABC 01.01.2024", "Bond: BUND 01.01.2024",
                                                 "Future: FDAX 01.01.2024"}));

    std::filesystem::create_directory(folder.path("pages"));
    const Run each =
        run({"print", "ABC_____.OPT", "FDAX____.FUT", "--out-dir", "pages", "--today", "2024-01-01"}, noDisplay);
    EXPECT_EQ(each.status, 0) << each.err;
    EXPECT_EQ(pdfLines("pages/FDAX____.pdf").front(), "Future: FDAX 01.01.2024");
    EXPECT_EQ(pdfLines("pages/ABC_____.pdf").front(), "Call: ABC 01.01.2024");

    // The future from the standard input, its page onto the standard output.
    const std::string command = "cd " + quoted(folder.path("")) + " && " + quoted(TARVOLIX_EXE) +
                                " print - --pdf - --today 2024-01-01 < FDAX____.FUT > piped.pdf";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(pdfLines("piped.pdf").front(), "Future: FDAX 01.01.2024");

    // A file that cannot be valued prints nothing, not even the pages of the others.
    folder.write("NOTES.OPT", "notes\r\n");
    const Run failed = run({"print", "ABC_____.OPT", "NOTES.OPT", "--pdf", "none.pdf"}, noDisplay);
    EXPECT_EQ(failed.status, exitFailed);
    EXPECT_EQ(failed.err, "tarvolix: NOTES.OPT: This is not an option file !\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path("none.pdf")));
}

// value and check read "-" from the standard input; value's json records say what made them.
TEST_F(CommandLineProcessTest, TheStandardInputIsAFileAndJsonRecordsSayWhatMadeThem) {
    const std::string command = "cd " + quoted(folder.path("")) + " && " + quoted(TARVOLIX_EXE) +
                                " value - --today 1994-01-01 --format jsonl < ABC_____.OPT > " +
                                quoted(outputs.path("out"));
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string line = outputs.read("out");
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_EQ(line.rfind("{\"file\": \"-\", \"kind\": \"option\", ", 0), 0u) << line;
    EXPECT_NE(line.find(", \"program\": \"tarvolix\", \"version\": \"Aug93\", \"options\": [\"--today=1994-01-01\", "
                        "\"--format=jsonl\"]}\n"),
              std::string::npos)
        << line;
    const std::string check = "cd " + quoted(folder.path("")) + " && " + quoted(TARVOLIX_EXE) +
                              " check - --today 2024-01-01 < FDAX____.FUT > " + quoted(outputs.path("out"));
    ASSERT_EQ(std::system(check.c_str()), 0);
    EXPECT_EQ(outputs.read("out"), "-: ok\n");
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// combine: its legs' files are read as value reads them; a leg that gives none, or one of another
// kind, is an error of its file and nothing is written.
TEST_F(CommandLineProcessTest, CombineValuesItsLegsFilesAndPrintsItsPage) {
    OptionRecord call = workedExampleOption();
    call.name = "CALL";
    folder.write("CALL____.OPT", optionFileText(call));
    folder.write("BUND____.BON", bondFileText(bondOfFile()));
    const std::vector<std::string> today = {"--today", "2024-01-01"};
    const auto with = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), today.begin(), today.end());
        return arguments;
    };
    const struct {
        const char* why;
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } refused[] = {
        {"a leg of another kind", with({"combine", "--option", "BUND____.BON:1"}), exitFailed,
         "tarvolix: BUND____.BON: is not an option file"},
        {"a leg without its file", with({"combine", "--bond", "GONE.BON:1", "--mode", "actual"}), exitFailed,
         "tarvolix: GONE.BON: no such file"},
        {"what-if inputs in Final", with({"combine", "--option", "CALL____.OPT:1", "--volatility", "5"}), exitUsage,
         "tarvolix: combine: the what-if inputs need --mode actual, as the screen's what-if box does"},
        {"a share price between the field's steps",
         with({"combine", "--shares", "1", "--underlying-price", "99.95"}), exitUsage,
         "tarvolix: combine: --underlying-price: 99.95 is not on its steps of 0.1"},
        {"its page onto a folder", with({"combine", "--option", "CALL____.OPT:1", "--pdf", "."}), exitFailed,
         "tarvolix: .: is a folder; --pdf needs a file name"},
    };
    const std::set<std::string> files = folder.contents();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        const Run result = run(c.arguments, noDisplay);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(folder.contents(), files);
    }

    // 100 shares at 1000 and ten calls sold at 25 each, in the German spreadsheet's form.
    const Run csv = run(with({"combine", "--shares", "100", "--option", "CALL____.OPT:-10", "--format", "csv",
                              "--csv-style", "de"}),
                        noDisplay);
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("kind;mode;today;underlying;dividend;shareCount;shareCash;option1File;option1Count;", 0),
              0u)
        << csv.out;
    EXPECT_NE(csv.out.find("\ncombination;final;2024-01-01;1000,0;0,0;100;-100000,0;CALL____.OPT;-10;250,0;true;"),
              std::string::npos)
        << csv.out;

    // Without options, the shares' price and dividend are given as option slot 0's.
    const Run shares = run(with({"combine", "--shares", "100", "--underlying-price", "120.5", "--dividend", "2",
                                 "--format", "jsonl"}),
                           noDisplay);
    EXPECT_EQ(shares.status, 0) << shares.err;
    EXPECT_NE(shares.out.find("\"underlying\": 120.5, \"dividend\": 2.0, \"shareCount\": 100, \"shareCash\": "
                              "-12050.0, \"totalCash\": -12050.0, "),
              std::string::npos)
        << shares.out;

    if (!toolAvailable("pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const Run page = run(with({"combine", "--shares", "100", "--option", "CALL____.OPT:-10", "--pdf", "c.pdf"}),
                         noDisplay);
    EXPECT_EQ(page.status, 0) << page.err;
    const std::vector<std::string> lines = pdfLines("c.pdf");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Number/Amount Final-Combination 01.01.2024");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "-99750.0 Total cash investment:"), lines.end());
}

} // namespace
} // namespace tarvolix
