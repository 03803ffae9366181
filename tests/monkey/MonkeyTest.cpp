// A seeded monkey: random clicks of every kind over the whole window, weighted towards the
// fields and the texts the screens show (their buttons and values), random close and redraw
// requests, and random answers to every alert, file dialog and print dialog, through whole runs
// of the program. It spends about as many events on each place as on any other: the main menu,
// the four analyses and the date screen, whose visits would otherwise be short. After every event
// it checks what no user could ever be allowed to reach: an input outside its limits, a NaN or
// infinity in a record or on the screen, text drawn outside the window, or a program that no
// longer ends when the user confirms the quit.
//
// The suite runs it on several fixed seeds; TARVOLIX_MONKEY_SEED runs one seed of one's own
// instead, and TARVOLIX_MONKEY_EVENTS sets the number of events (20000 by default). A failure
// names both; running with that seed and event count replays it.

#include "screens/bond/BondFields.h"
#include "screens/combination/CombinationFields.h"
#include "model/files/SecurityFile.h"
#include "screens/future/FutureFields.h"
#include "model/bond/BondLimits.h"
#include "model/combination/CombinationLimits.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"
#include "support/LimitChecks.h"
#include "support/ScreenTest.h"
#include "screens/warrant/WarrantFields.h"
#include "tests/support/TemporaryFolder.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tarvolix {
namespace {

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    return std::strtol(text, nullptr, 10);
}

// Thrown from inside the program's loops when a check fails; nothing in the program catches it.
struct MonkeyStop {};

// Where the monkey is: the main menu and the analyses by their module codes, and the date screen.
constexpr int dateScreenPlace = 5;
constexpr int placeCount = 6;
const char* const placeNames[placeCount] = {"main menu", "warrants",     "futures",
                                            "bonds",     "combinations", "date screen"};

// A word of the text that says "nan" or "inf" (any case), as a number formatted from a NaN or an
// infinity would show; "Information" is no such word.
bool showsNanOrInfinity(const std::string& text) {
    std::string word;
    auto isBad = [&] {
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return word == "nan" || word == "inf" || word == "infinity";
    };
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (isBad())
            return true;
        word.clear();
    }
    return isBad();
}

// The security files the file dialogs answer with: good ones of each kind, broken ones, files of
// the wrong kind, a folder and names that do not exist. Saving adds files under the same names.
class FileShelf {
  public:
    explicit FileShelf(const TemporaryFolder& folder) : folder(folder) {
        OptionRecord option = recordAtLowerLimits(OptionLimits::inputs(), 2027);
        option.name = "CALL";
        FutureRecord future = recordAtLowerLimits(FutureLimits::inputs(), 2027);
        future.name = "FDAX";
        BondRecord bond = recordAtLowerLimits(BondLimits::inputs(), 2027);
        bond.name = "BUND";
        const std::string texts[] = {optionFileText(option), futureFileText(future), bondFileText(bond)};
        const char* extensions[] = {".OPT", ".FUT", ".BON"};
        for (int kind = 0; kind < 3; ++kind) {
            const std::string& text = texts[kind];
            const std::string ext = extensions[kind];
            write("GOOD" + ext, text);
            write("CUT" + ext, text.substr(0, text.size() / 2));
            write("OTHER" + ext, texts[(kind + 1) % 3]);
            write("EMPTY" + ext, "");
            std::string huge = text;
            for (std::size_t at = huge.find("0000"); at != std::string::npos; at = huge.find("0000", at + 5))
                huge.replace(at, 4, "9e99");
            write("HUGE" + ext, huge);
            std::string garbage;
            for (int i = 0; i < 300; ++i)
                garbage += static_cast<char>((i * 73 + kind * 31) % 256);
            write("JUNK" + ext, garbage);
            names.push_back("MISSING" + ext);
            names.push_back("SAVED" + ext);
        }
        names.push_back(""); // the folder itself
    }

    std::optional<std::string> pick(std::mt19937_64& random) {
        std::uniform_int_distribution<std::size_t> choice(0, names.size());
        const std::size_t index = choice(random);
        if (index == names.size())
            return std::nullopt; // cancelled
        return folder.path(names[index]);
    }

  private:
    void write(const std::string& name, const std::string& bytes) {
        folder.write(name, bytes);
        names.push_back(name);
    }
    const TemporaryFolder& folder;
    std::vector<std::string> names;
};

class MonkeyRun {
  public:
    MonkeyRun(std::uint64_t seed, long events, const TemporaryFolder& folder)
        : seed(seed), total(events), random(seed), files(folder) {
        platform.beforeEvent = [this] { nextEvent(); };
        platform.alertAnswerer = [this](const std::string& text, const std::string& buttons, int) {
            return answerAlert(text, buttons);
        };
        platform.fileAnswerer = [this](const std::string&) { return files.pick(random); };
        platform.printAnswerer = [this] { return chance(0.5); };
    }

    // Runs the program again and again until the events are used up or a check fails.
    void run() {
        Watchdog watchdog(*this);
        for (;;) {
            program = std::make_unique<Program>(platform);
            program->shell.canvas.setTextLogging(true);
            quitConfirmed = false;
            inDateScreen = false;
            eventsThisRun = 0;
            ++runs;
            try {
                if (!startUp(*program))
                    return fail("the start-up refused the display");
                mainMenu(*program);
                return fail("the main menu returned");
            } catch (const ProgramEnd&) {
                if (!quitConfirmed)
                    return fail("the program ended without a Yes to the quit confirmation");
            } catch (const ScriptEnd&) {
                return;
            } catch (const MonkeyStop&) {
                return;
            }
        }
    }

    std::vector<std::string> failures;
    long eventNumber = 0;
    std::atomic<long> heartbeat{0}; // the event number, for the watchdog's thread
    long runs = 0;
    long eventsAt[placeCount] = {};
    std::size_t fileDialogs() const { return platform.fileDialogs.size(); }
    long printed() const { return printedDocuments + static_cast<long>(platform.printed.size()); }

  private:
    // Aborts a run that stopped asking for events: no event for this long is a program caught in
    // a loop of its own, not a slow one.
    class Watchdog {
      public:
        explicit Watchdog(MonkeyRun& monkey)
            : monkey(monkey), thread([this] {
                  long seen = -1;
                  int quietSeconds = 0;
                  while (!done) {
                      std::this_thread::sleep_for(std::chrono::seconds(1));
                      const long now = this->monkey.heartbeat;
                      quietSeconds = now == seen ? quietSeconds + 1 : 0;
                      seen = now;
                      if (quietSeconds >= hangSeconds) {
                          std::fprintf(stderr, "monkey: no event asked for in %d s: seed %llu, event %ld\n",
                                       hangSeconds, static_cast<unsigned long long>(this->monkey.seed), now);
                          std::abort();
                      }
                  }
              }) {}
        ~Watchdog() {
            done = true;
            thread.join();
        }

      private:
        static constexpr int hangSeconds = 120;
        MonkeyRun& monkey;
        std::atomic<bool> done{false};
        std::thread thread;
    };

    // A run ends with a forced quit after this many events, so that the monkey starts over
    // from the main menu and keeps visiting every screen.
    static constexpr long eventsPerRun = 2500;
    // More texts than this for one event is a screen that draws without end.
    static constexpr std::size_t textsPerEvent = 20000;

    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    void fail(const std::string& what) {
        failures.push_back("seed " + std::to_string(seed) + ", event " + std::to_string(eventNumber) + ": " +
                           what);
    }

    int answerAlert(const std::string& text, const std::string& buttons) {
        int count = 1;
        for (char c : buttons)
            count += c == '|';
        const bool quitQuestion = text == program->shell.texts.messages[Message::quitQuestion];
        int answer = between(1, count);
        if (quitQuestion && forcingQuit)
            answer = 1;
        if (quitQuestion && answer == 1)
            quitConfirmed = true;
        return answer;
    }

    // The checks on what the event before left, then the next event.
    void nextEvent() {
        check();
        if (!failures.empty())
            throw MonkeyStop{};
        if (eventNumber >= total)
            return; // the empty script ends the run
        ++eventNumber;
        heartbeat = eventNumber;
        ++eventsThisRun;
        if (eventsThisRun > eventsPerRun + 50) {
            fail("a close request answered Yes did not end the program");
            throw MonkeyStop{};
        }
        ++eventsAt[place()];
        if (eventsThisRun > eventsPerRun && !forcingQuit) {
            forcingQuit = true;
            platform.closeRequest();
            return;
        }
        pushRandomEvent();
    }

    void check() {
        if (quitConfirmed) {
            fail("the quit was confirmed, but the program asked for another event");
            return;
        }
        forcingQuit = false;
        Securities& s = program->securities;
        // A loaded file keeps its maturity, one long past too, so a maturity year may be any the
        // program accepts; the clicks' own rule (from today's year) is RecordLimitsTest's.
        const int lowestYear = firstAcceptedYear;
        std::vector<std::string> violations;
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const std::string n = "[" + std::to_string(slot) + "]";
            collectLimitViolations(OptionLimits::inputs(), s.options[slot], lowestYear, "option" + n, violations);
            collectLimitViolations(FutureLimits::inputs(), s.futures[slot], lowestYear, "future" + n, violations);
            collectLimitViolations(BondLimits::inputs(), s.bonds[slot], lowestYear, "bond" + n, violations);
        }
        collectLimitViolations(CombinationLimits::inputs(), s.combination, lowestYear, "combination", violations);
        std::vector<double> numbers;
        for (std::size_t slot = 0; slot < 3; ++slot) {
            collectDoubles(s.options[slot], numbers);
            collectDoubles(s.futures[slot], numbers);
            collectDoubles(s.bonds[slot], numbers);
        }
        collectDoubles(s.combination, numbers);
        collectDoubles(s.futureRun, numbers);
        for (double number : numbers)
            if (!std::isfinite(number)) {
                violations.push_back("a record holds " + std::to_string(number));
                break;
            }
        Canvas& canvas = program->shell.canvas;
        const std::vector<TextItem>& texts = canvas.textLog();
        followDateScreen(texts);
        if (texts.size() > textsPerEvent)
            violations.push_back(std::to_string(texts.size()) + " texts drawn for one event");
        const FontRole font = canvas.font();
        for (const TextItem& item : texts) {
            if (showsNanOrInfinity(item.text))
                violations.push_back("text \"" + item.text + "\" at " + std::to_string(item.x) + "," +
                                     std::to_string(item.y));
            // Trailing blanks only paint the background, which the canvas clips; what must not
            // run out of the window is the text that can be read.
            const std::string visible = item.text.substr(0, item.text.find_last_not_of(' ') + 1);
            if (visible.empty())
                continue;
            canvas.selectFont(item.font);
            const int right = item.x + canvas.textWidth(visible) - 1;
            const int bottom = item.y + canvas.textHeight() - 1;
            if (item.x < 0 || item.y < 0 || right >= Canvas::width || bottom >= Canvas::height)
                violations.push_back("text \"" + item.text + "\" at " + std::to_string(item.x) + "," +
                                     std::to_string(item.y) + " reaches " + std::to_string(right) + "," +
                                     std::to_string(bottom) + ", outside the window");
            else
                remember(item, right, bottom);
        }
        canvas.selectFont(font);
        canvas.clearTextLog();
        forgetOldTexts();
        for (const std::string& violation : violations)
            fail(violation);
    }

    int place() const {
        return inDateScreen ? dateScreenPlace : static_cast<int>(program->analysis.module) % dateScreenPlace;
    }

    // The date screen draws its first explanation line at (75, 15) when it opens; while it runs it
    // draws nothing but the date and the time at (185, 139) and (485, 139). Any other text is a
    // screen after it.
    void followDateScreen(const std::vector<TextItem>& texts) {
        const std::string& opening = program->shell.texts.dateTexts[DateText::confirmDate];
        for (const TextItem& item : texts)
            if (item.x == 75 && item.y == 15 && item.text == opening) {
                inDateScreen = true;
                return;
            }
        for (const TextItem& item : texts)
            if (item.y != 139 || (item.x != 185 && item.x != 485))
                inDateScreen = false;
    }

    // A click that takes the monkey one step towards the place it has spent the fewest events on,
    // now and then while it has spent many more on the place it is at: the date screen and the
    // combination are reached only through another screen and left by a single click, and would
    // otherwise be seen little.
    std::optional<std::pair<int, int>> stepTowardsTheLeastSeen() {
        constexpr long lead = 150; // events
        const int here = place();
        int least = here;
        for (int p = 0; p < placeCount; ++p)
            if (eventsAt[p] < eventsAt[least])
                least = p;
        if (eventsAt[here] - eventsAt[least] < lead || !chance(0.3))
            return std::nullopt;
        const auto inside = [&](const Target& t) {
            return std::pair{between(t.x1 + 1, t.x2 - 1), between(t.y1 + 1, t.y2 - 1)};
        };
        // The main menu's buttons of the warrants, the futures and the bonds (module codes 1 ... 3).
        static constexpr Target menuButtons[] = {
            {20, 255, 200, 280, 0}, {20, 315, 200, 340, 0}, {20, 285, 200, 310, 0}};
        // The side panel's type buttons of the four analyses, relative to the panel.
        static constexpr Target typeButtons[] = {
            {12, 144, 68, 161, 0}, {12, 168, 68, 185, 0}, {12, 192, 68, 209, 0}, {12, 216, 68, 233, 0}};
        const auto typeButton = [&](int module) {
            const auto [x, y] = inside(typeButtons[module - 1]);
            return std::pair{program->analysis.panelX + x, program->analysis.panelY + y};
        };
        const int anAnalysisWithADate = between(1, 3);
        if (here == dateScreenPlace)
            return inside({250, 360, 390, 385, 0}); // OK
        if (here == 0)
            return inside(menuButtons[(least >= 1 && least <= 3 ? least : anAnalysisWithADate) - 1]);
        if (least == 0)
            return inside({20, 370, 100, 395, 0}); // the button row's return
        if (least != dateScreenPlace)
            return typeButton(least);
        if (here == static_cast<int>(Module::combinations))
            return typeButton(anAnalysisWithADate);
        for (const auto& table : fieldTables())
            for (const FieldPlace& field : table)
                if (field.areas[0].change == Change::action &&
                    static_cast<FieldAction>(field.areas[0].amount) == FieldAction::todaysDate)
                    return inside({field.frame.x1, field.frame.y1, field.frame.x2, field.frame.y2, 0});
        return std::nullopt;
    }

    // On the date screen: mostly its ten plus and minus halves, now and then anywhere.
    void pickOnDateScreen(int& x, int& y) {
        static constexpr int boxes[][2] = {{35, 125}, {125, 215}, {215, 305}, {386, 476}, {476, 566}};
        if (chance(0.8)) {
            const auto& box = boxes[between(0, 4)];
            x = between(box[0], box[1]);
            y = between(197, 237);
            return;
        }
        x = between(-3, Canvas::width + 3);
        y = between(-3, Canvas::height + 3);
    }

    // The texts of the screens seen lately, each place once, so that every label, button
    // caption and value of the screen now shown is as likely a target as any other.
    struct Target {
        int x1, y1, x2, y2;
        long seen;
    };
    // Screens are often painted back from a copy without drawing their texts again, so the
    // texts of each module are kept as well as the recent ones.
    void remember(const TextItem& item, int right, int bottom) {
        const auto key = std::make_pair(item.x, item.y);
        const Target target{item.x, item.y, right, bottom, eventNumber};
        recentTexts[key] = target;
        moduleTexts[static_cast<std::size_t>(program->analysis.module) % moduleTexts.size()][key] = target;
    }
    void forgetOldTexts() {
        for (auto it = recentTexts.begin(); it != recentTexts.end();)
            it = eventNumber - it->second.seen > textMemory ? recentTexts.erase(it) : std::next(it);
    }
    static constexpr long textMemory = 150; // events

    // The fields of the screen now running, or of every screen on the main menu and in dialogs.
    template <typename Record> static std::vector<FieldPlace> placesOf(std::span<const InputField<Record>> fields) {
        std::vector<FieldPlace> places;
        for (const InputField<Record>& field : fields)
            places.push_back(placeOf(field));
        return places;
    }
    std::vector<std::vector<FieldPlace>> fieldTables() const {
        switch (program->analysis.module) {
        case Module::warrants:
            return {placesOf(warrantInputFields()), placesOf(warrantWhatIfFields())};
        case Module::bonds:
            return {placesOf(bondInputFields()), placesOf(bondWhatIfFields())};
        case Module::futures:
            return {placesOf(futureInputFields()), placesOf(futureWhatIfFields())};
        case Module::combinations:
            return {placesOf(combinationFields())};
        case Module::mainMenu:
            break;
        }
        return {};
    }

    void pickPosition(int& x, int& y) {
        if (inDateScreen)
            return pickOnDateScreen(x, y);
        const double where = std::uniform_real_distribution<double>(0, 1)(random);
        const auto tables = fieldTables();
        if (where < 0.4 && !tables.empty()) {
            const auto& table =
                tables[static_cast<std::size_t>(between(0, static_cast<int>(tables.size()) - 1))];
            const FieldPlace& field =
                table[static_cast<std::size_t>(between(0, static_cast<int>(table.size()) - 1))];
            std::vector<const ClickArea*> areas;
            for (const ClickArea& area : field.areas)
                if (area.change != Change::none)
                    areas.push_back(&area);
            if (!areas.empty() && chance(0.9)) {
                const ClickArea& area =
                    *areas[static_cast<std::size_t>(between(0, static_cast<int>(areas.size()) - 1))];
                x = between(area.x1, area.x2);
                y = between(field.rowY1, field.rowY2);
                return;
            }
            x = between(field.frame.x1, field.frame.x2);
            y = between(field.frame.y1, field.frame.y2);
            return;
        }
        if (where < 0.55 && program->analysis.module != Module::mainMenu) {
            // The buttons of the frame every analysis screen shares: the button row, and the
            // side panel's STEP, type, SAVE and LOAD, Final and Actual, and slot buttons.
            static constexpr Target row[] = {{20, 370, 100, 395, 0},
                                             {120, 370, 200, 395, 0},
                                             {220, 370, 320, 395, 0},
                                             {415, 370, 530, 395, 0},
                                             {535, 370, 635, 395, 0}};
            static constexpr Target panel[] = {{10, 9, 70, 126, 0},   {10, 142, 70, 235, 0},
                                               {11, 249, 68, 297, 0}, {11, 309, 33, 330, 0},
                                               {31, 309, 48, 330, 0}, {51, 309, 68, 330, 0}};
            if (chance(0.4)) {
                const Target& t = row[static_cast<std::size_t>(between(0, 4))];
                x = between(t.x1, t.x2);
                y = between(t.y1, t.y2);
            } else {
                const Target& t = panel[static_cast<std::size_t>(between(0, 5))];
                x = program->analysis.panelX + between(t.x1, t.x2);
                y = program->analysis.panelY + between(t.y1, t.y2);
            }
            return;
        }
        auto& texts =
            chance(0.5)
                ? recentTexts
                : moduleTexts[static_cast<std::size_t>(program->analysis.module) % moduleTexts.size()];
        if (where < 0.75 && !texts.empty()) {
            auto it = texts.begin();
            std::advance(it, between(0, static_cast<int>(texts.size()) - 1));
            const Target& t = it->second;
            x = between(t.x1 - 2, t.x2 + 2);
            y = between(t.y1 - 2, t.y2 + 2);
            return;
        }
        x = between(-3, Canvas::width + 3);
        y = between(-3, Canvas::height + 3);
    }

    void pushRandomEvent() {
        if (const auto step = stepTowardsTheLeastSeen()) {
            platform.click(step->first, step->second);
            return;
        }
        int x = 0;
        int y = 0;
        pickPosition(x, y);
        const int kind = between(0, 99);
        if (kind < 1) {
            // A close request now and then, every second one answered Yes: a run lasts some
            // hundred events.
            if (chance(0.4))
                platform.closeRequest();
            else
                platform.redrawRequest();
        } else if (kind < 5) {
            platform.redrawRequest();
        } else if (kind < 6) {
            platform.otherEvent();
        } else if (kind < 12) {
            platform.move(x, y, between(0, 1) * (chance(0.5) ? LeftButton : RightButton));
        } else if (kind < 18) {
            platform.release(x, y, 0);
        } else if (kind < 58) {
            platform.click(x, y);
        } else if (kind < 84) {
            platform.rightClick(x, y);
        } else if (kind < 90) {
            platform.bothClick(x, y);
        } else if (kind < 95) {
            // Both buttons as a user presses them: one first, the other during the click pause.
            platform.press(x, y, LeftButton).pressDuringPause(x, y, RightButton);
        } else {
            platform.middleClick(x, y);
        }
        // The recorders would otherwise grow with every event of a long run.
        if (platform.printed.size() > 4) {
            printedDocuments += static_cast<long>(platform.printed.size());
            platform.printed.clear();
        }
        if (platform.alerts.size() > 1000)
            platform.alerts.clear();
        if (platform.cursors.size() > 1000)
            platform.cursors.clear();
    }

    std::uint64_t seed;
    long total;
    std::mt19937_64 random;
    FileShelf files;
    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    long eventsThisRun = 0;
    bool quitConfirmed = false;
    bool forcingQuit = false;
    bool inDateScreen = false;
    long printedDocuments = 0;
    std::map<std::pair<int, int>, Target> recentTexts;
    std::array<std::map<std::pair<int, int>, Target>, 5> moduleTexts;
};

TEST(MonkeyChecks, TellANumberThatIsNanOrInfinityFromAWord) {
    const struct {
        const char* text;
        bool bad;
    } cases[] = {
        {"    nan", true},      {"-nan %", true},    {"  inf", true},     {"-inf", true},
        {"INF", true},          {"infinity", true},  {"NaN EUR", true},   {" 1060.0", false},
        {"Information", false}, {"Finanzen", false}, {"infinite", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(showsNanOrInfinity(c.text), c.bad) << '"' << c.text << '"';
}

// The seeds the suite runs: the monkey's own, and those on which it once stopped. A seed of
// TARVOLIX_MONKEY_SEED runs alone instead.
std::vector<std::uint64_t> monkeySeeds() {
    const long chosen = environmentNumber("TARVOLIX_MONKEY_SEED", 0);
    if (chosen > 0)
        return {static_cast<std::uint64_t>(chosen)};
    return {7, 3, 2, 34, 99991};
}

class Monkey : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkey, RandomEventsOverEveryScreenKeepEveryInvariant) {
    const long events = environmentNumber("TARVOLIX_MONKEY_EVENTS", 20000);
    const std::uint64_t seed = GetParam();
    TemporaryFolder folder;
    MonkeyRun monkey(seed, events, folder);
    monkey.run();
    for (const std::string& failure : monkey.failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ(monkey.eventNumber, events) << "seed " << seed;
    std::string where;
    for (int p = 0; p < placeCount; ++p)
        where += std::string(p == 0 ? "" : ", ") + placeNames[p] + " " + std::to_string(monkey.eventsAt[p]);
    std::printf(
        "monkey: seed %llu, %ld events in %ld runs of the program; events on the %s; %zu file dialogs, "
        "%ld printed\n",
        static_cast<unsigned long long>(seed), monkey.eventNumber, monkey.runs, where.c_str(),
        monkey.fileDialogs(), monkey.printed());
    // Over the suite's runs and longer ones every place has its share: no fewer than half the
    // events of an even split.
    if (monkey.failures.empty() && events >= 20000) {
        for (int p = 0; p < placeCount; ++p)
            EXPECT_GE(monkey.eventsAt[p], events / placeCount / 2) << placeNames[p] << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(monkeySeeds()),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                             return "seed" + std::to_string(info.param);
                         });

} // namespace
} // namespace tarvolix
