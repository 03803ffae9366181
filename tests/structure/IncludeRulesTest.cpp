// The shape of the source tree: the core (model/, base/, texts/) needs only the standard library,
// the program's file access (storage/) adds the system's file calls, only the Qt platform (ui/qt/)
// includes Qt, every include between folders runs downwards, and no files include each other in a
// loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolix {
namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = TARVOLIX_SOURCE_DIR;

// The folders of the program from the bottom up; a file may include only from its own folder
// or from a folder on a lower floor.
const std::map<std::string, int>& floors() {
    static const std::map<std::string, int> floorOf = {
        {"base", 0},
        {"texts", 1},
        {"model/warrant", 2},
        {"model/bond", 2},
        {"model/future", 2},
        {"model/combination", 3},
        {"model/files", 3},
        {"model", 4},
        {"model/report", 4},
        {"model/pages", 5},
        {"storage", 6},
        {"ui", 7},
        {"ui/qt", 8},
        {"screens/frame", 8},
        {"screens/dialogs", 9},
        {"screens/warrant", 10},
        {"screens/bond", 10},
        {"screens/future", 10},
        {"screens/combination", 10},
        {"cli", 11},
        {"app", 12},
    };
    return floorOf;
}

bool inCore(const std::string& folder) {
    return folder == "base" || folder == "texts" || folder == "model" || folder.rfind("model/", 0) == 0;
}

// The folder a path of the tree belongs to: its first part, or its first two below model/, ui/ and
// screens/.
std::string folderOf(const std::string& path) {
    const std::size_t first = path.find('/');
    if (first == std::string::npos)
        return "";
    const std::string top = path.substr(0, first);
    const std::size_t second = path.find('/', first + 1);
    if ((top == "model" || top == "ui" || top == "screens") && second != std::string::npos)
        return path.substr(0, second);
    return top;
}

struct Include {
    std::string target; // as written: "model/Securities.h" or "QImage"
    bool angled = false;
    int line = 0;
};

struct SourceFile {
    std::string path; // relative to the root
    std::vector<Include> includes;
};

// The include a line of source holds: `#include <QImage>` or `# include "model/Securities.h"`.
std::optional<Include> includeOf(std::string_view line, int number) {
    const auto skipBlanks = [&line] {
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    };
    skipBlanks();
    if (!line.starts_with('#'))
        return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include"))
        return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    if (line.empty() || (line.front() != '<' && line.front() != '"'))
        return std::nullopt;
    const bool angled = line.front() == '<';
    const std::size_t end = line.find(angled ? '>' : '"', 1);
    if (end == std::string_view::npos || end == 1)
        return std::nullopt;
    return Include{std::string(line.substr(1, end - 1)), angled, number};
}

std::vector<SourceFile> programSources() {
    std::vector<SourceFile> files;
    for (const auto& [folder, floor] : floors()) {
        (void)floor;
        for (const fs::directory_entry& entry : fs::directory_iterator(sourceRoot / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            SourceFile file{fs::relative(entry.path(), sourceRoot).generic_string(), {}};
            std::ifstream in(entry.path());
            std::string text;
            for (int number = 1; std::getline(in, text); ++number)
                if (const std::optional<Include> include = includeOf(text, number))
                    file.includes.push_back(*include);
            files.push_back(std::move(file));
        }
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

std::string where(const SourceFile& file, const Include& include) {
    return file.path + ":" + std::to_string(include.line) + " includes " + include.target;
}

TEST(IncludeRules, EveryFolderOfTheProgramHasItsFloorAndHoldsSources) {
    const std::vector<SourceFile> files = programSources();
    for (const auto& entry : floors()) {
        const std::string& folder = entry.first;
        EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                [&](const SourceFile& f) { return folderOf(f.path) == folder; }))
            << folder;
    }
    // A new folder of sources must be given its floor here.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const std::string path = fs::relative(entry.path(), sourceRoot).generic_string();
        const std::string top = path.substr(0, path.find('/'));
        if (!entry.is_regular_file() || top == "tests" || top == "bench" || top.rfind("build", 0) == 0 ||
            top.front() == '.')
            continue;
        const std::string extension = entry.path().extension().string();
        if (extension == ".cpp" || extension == ".h") {
            EXPECT_TRUE(floors().count(folderOf(path))) << path << " lies in a folder without a floor";
        }
    }
}

TEST(IncludeRules, TheCoreIncludesOnlyTheStandardLibraryAndItself) {
    for (const SourceFile& file : programSources()) {
        if (!inCore(folderOf(file.path)))
            continue;
        for (const Include& include : file.includes) {
            if (include.angled) {
                EXPECT_NE(include.target.front(), 'Q') << where(file, include);
                EXPECT_EQ(include.target.find('/'), std::string::npos) << where(file, include);
                EXPECT_EQ(include.target.find('.'), std::string::npos) << where(file, include);
            } else {
                EXPECT_TRUE(inCore(folderOf(include.target))) << where(file, include);
            }
        }
    }
}

// Qt is the desktop platform's alone: the file access, the toolkit, the screens, the commands and
// the program's start include none of its headers, so that they draw the same pixels on every
// platform and build without it.
TEST(IncludeRules, OnlyTheQtPlatformIncludesQt) {
    for (const SourceFile& file : programSources()) {
        if (folderOf(file.path) == "ui/qt")
            continue;
        for (const Include& include : file.includes)
            if (include.angled) {
                EXPECT_NE(include.target.front(), 'Q') << where(file, include);
                EXPECT_NE(include.target.rfind("qt", 0), 0u) << where(file, include);
                EXPECT_NE(include.target.rfind("ft2build", 0), 0u) << where(file, include);
                EXPECT_NE(include.target.rfind("fontconfig", 0), 0u) << where(file, include);
            }
    }
}

// The toolkit, the screens and the commands reach the platform only through its interface; the
// program's start (app/, with the window module) chooses the platform.
TEST(IncludeRules, OnlyTheProgramsStartIncludesTheQtPlatform) {
    for (const SourceFile& file : programSources()) {
        const std::string folder = folderOf(file.path);
        if (folder == "ui/qt" || folder == "app")
            continue;
        for (const Include& include : file.includes) {
            if (!include.angled) {
                EXPECT_NE(folderOf(include.target), "ui/qt") << where(file, include);
            }
        }
    }
}

TEST(IncludeRules, IncludesBetweenFoldersRunDownwards) {
    for (const SourceFile& file : programSources()) {
        const std::string folder = folderOf(file.path);
        for (const Include& include : file.includes) {
            if (include.angled)
                continue;
            const std::string target = folderOf(include.target);
            ASSERT_TRUE(floors().count(target)) << where(file, include);
            EXPECT_TRUE(fs::exists(sourceRoot / include.target)) << where(file, include);
            if (target != folder) {
                EXPECT_LT(floors().at(target), floors().at(folder)) << where(file, include);
            }
        }
    }
}

TEST(IncludeRules, NoFilesIncludeEachOtherInALoop) {
    std::map<std::string, std::vector<std::string>> graph;
    for (const SourceFile& file : programSources()) {
        for (const Include& include : file.includes)
            if (!include.angled)
                graph[file.path].push_back(include.target);
    }
    // Depth first; a file met again while still on the path closes a loop.
    std::map<std::string, int> state; // 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> loops;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        for (const std::string& next : graph[node]) {
            if (state[next] == 1) {
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    loop += *it + " -> ";
                loops.push_back(loop + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[node] = 2;
    };
    for (const auto& [node, targets] : graph) {
        (void)targets;
        if (state[node] == 0)
            visit(node);
    }
    EXPECT_TRUE(loops.empty()) << loops.front();
}

} // namespace
} // namespace tarvolix
