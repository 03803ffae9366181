/*
 * Saves, reads and measures files in folders made for the purpose, and checks both the answer
 * returned and what is then on the disk. A save answers written or failed and may leave no trace
 * beside its target, while reading and measuring free space answer an empty optional where they
 * have nothing to give. Each test sets up its own folder, so the tests can run in any order.
 */
#include "model/files/FileStore.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvolix {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, ReplacesTheOldFileAndLeavesNothingElse) {
    TemporaryFolder folder;
    // The old text is the longer one so that a write that does not cut the file shows: "new" put
    // over its start would read "new contents that are longer".
    folder.write("ABC_____.OPT", "old contents that are longer");
    // Under a common umask such as 022 a new file is readable by group and others too, so these
    // narrower permissions tell kept ones from defaults.
    fs::permissions(folder.path("ABC_____.OPT"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(replaceFile(folder.path("ABC_____.OPT"), "new"), WriteOutcome::written);
    EXPECT_EQ(folder.read("ABC_____.OPT"), "new");
    EXPECT_EQ(folder.contents(), std::set<std::string>{"ABC_____.OPT"}) << "no temporary file left";
    EXPECT_EQ(fs::status(folder.path("ABC_____.OPT")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write)
        << "the permissions of the file replaced";

    EXPECT_EQ(replaceFile(folder.path("NEW_____.BON"), "first"), WriteOutcome::written);
    EXPECT_EQ(folder.read("NEW_____.BON"), "first");
}

TEST(ReplaceFile, DoesNotOverwriteAFileNamedLikeItsTemporaryFile) {
    TemporaryFolder folder;
    folder.write("ABC_____.OPT.saving", "the user's own");
    EXPECT_EQ(replaceFile(folder.path("ABC_____.OPT"), "new"), WriteOutcome::written);
    EXPECT_EQ(folder.read("ABC_____.OPT.saving"), "the user's own");
    EXPECT_EQ(folder.read("ABC_____.OPT"), "new");
}

// Permissions do not stop root, so the failures are made by the shape of the path.
TEST(ReplaceFile, AFailedSaveLeavesEverythingAsItWas) {
    const struct {
        const char* why;
        const char* target;
    } cases[] = {
        {"a folder that does not exist", "missing/ABC_____.OPT"},
        {"a file in place of the folder", "plain/ABC_____.OPT"},
        {"a folder with contents in place of the file", "taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TemporaryFolder folder;
        folder.write("plain", "a plain file");
        fs::create_directory(folder.path("taken"));
        folder.write("taken/inside", "kept");
        // Taken once the folder is set up, so a temporary file left by the failed save shows as an
        // extra name.
        const std::set<std::string> before = folder.contents();

        EXPECT_EQ(replaceFile(folder.path(c.target), "new"), WriteOutcome::failed);
        EXPECT_EQ(folder.contents(), before);
        EXPECT_EQ(folder.read("plain"), "a plain file");
        EXPECT_EQ(folder.read("taken/inside"), "kept");
    }
}

TEST(ReadWholeFile, AnswersNothingForWhatIsNoReadableFile) {
    TemporaryFolder folder;
    folder.write("A.OPT", "0123456789");
    EXPECT_EQ(readWholeFile(folder.path("A.OPT")), "0123456789");
    EXPECT_EQ(readWholeFile(folder.path("A.OPT"), 4), "0123") << "no more than the limit";
    EXPECT_EQ(readWholeFile(folder.path("missing.opt")), std::nullopt);
    // Linux lets a folder be opened for reading and fails only at the read itself, so a successful
    // open does not prove that there is a file.
    EXPECT_EQ(readWholeFile(folder.path("")), std::nullopt) << "a folder";
}

TEST(FreeSpaceFor, MeasuresTheFolderOfThePath) {
    TemporaryFolder folder;
    const std::optional<std::uintmax_t> free = freeSpaceFor(folder.path("A.OPT"));
    ASSERT_TRUE(free.has_value());
    // Other programs write meanwhile; the drive is the same if the figures are close.
    const double measured = static_cast<double>(fs::space(folder.path("")).available);
    EXPECT_NEAR(static_cast<double>(*free), measured, 256.0 * 1024 * 1024);
    EXPECT_TRUE(freeSpaceFor("A.OPT").has_value()) << "a bare name is in the current folder";
    // The file itself may be missing, as A.OPT is above, but its folder must exist.
    EXPECT_EQ(freeSpaceFor(folder.path("missing/A.OPT")), std::nullopt);
}

} // namespace
} // namespace tarvolix
