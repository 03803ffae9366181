/*
 * Exercises whole-file replacing, size-limited reading and free-space measuring against real
 * files, links, pipes and mounts. Each test builds its own temporary folder, makes the call, then
 * compares the outcome, the reason text and what the folder now holds. The folder listing matters
 * as much as the contents, since it shows a temporary file left behind or a bystander removed.
 * Cases that need a device node or a small mounted drive depend on the user's rights, so they are
 * skipped or take another route where those are lacking.
 */
#include "storage/FileStore.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarvolix {
namespace {

namespace fs = std::filesystem;

// Goes by the effective user, the one file permission checks use. Root passes those checks
// whatever a folder's mode says, so a test that relies on a folder refusing writes cannot run as
// root.
bool isRoot() {
    return ::geteuid() == 0;
}

TEST(ReplaceFile, ReplacesTheOldFileAndLeavesNothingElse) {
    TemporaryFolder folder;
    // The old contents are longer than the new, so writing over them without shortening the file
    // would leave a tail and fail the comparison below.
    folder.write("ABC_____.OPT", "old contents that are longer");
    // Mode 0600 differs from what a new file gets under a common umask such as 022 (0644), so the
    // later check can tell a carried-over mode from a default one.
    fs::permissions(folder.path("ABC_____.OPT"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(replaceFile(folder.path("ABC_____.OPT"), "new").outcome, WriteOutcome::written);
    EXPECT_EQ(folder.read("ABC_____.OPT"), "new");
    EXPECT_EQ(folder.contents(), std::set<std::string>{"ABC_____.OPT"}) << "no temporary file left";
    EXPECT_EQ(fs::status(folder.path("ABC_____.OPT")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write)
        << "the permissions of the file replaced";

    EXPECT_EQ(replaceFile(folder.path("NEW_____.BON"), "first").outcome, WriteOutcome::written);
    EXPECT_EQ(folder.read("NEW_____.BON"), "first");
    // umask can be read only by setting it, so it is set to 0 and put back at once. It belongs to
    // the whole process: left at 0, it would loosen the mode of files made afterwards.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 this expects 0666 & ~022 = 0644.
    EXPECT_EQ(static_cast<mode_t>(fs::status(folder.path("NEW_____.BON")).permissions()), 0666 & ~mask)
        << "a new file is made as any program makes one, not left at 0600";
}

TEST(ReplaceFile, DoesNotTouchFilesNamedLikeItsTemporaryFiles) {
    TemporaryFolder folder;
    // The names of earlier versions' temporary files are the user's now.
    folder.write("ABC_____.OPT.saving", "the user's own");
    folder.write("ABC_____.OPT.saving99", "the user's own too");
    // Has the target's prefix, but its ending is not the eight hex digits seen in the leftover
    // names of the next test, so it must not be taken for a leftover.
    folder.write(".ABC_____.OPT.tarvolix-notdigits", "kept");
    // The ending is well formed here, but the name belongs to another target; a save cleans up
    // only after its own.
    folder.write(".OTHER___.OPT.tarvolix-0123abcd", "another target's");
    EXPECT_EQ(replaceFile(folder.path("ABC_____.OPT"), "new").outcome, WriteOutcome::written);
    EXPECT_EQ(folder.read("ABC_____.OPT.saving"), "the user's own");
    EXPECT_EQ(folder.read("ABC_____.OPT.saving99"), "the user's own too");
    EXPECT_EQ(folder.read(".ABC_____.OPT.tarvolix-notdigits"), "kept");
    EXPECT_EQ(folder.read(".OTHER___.OPT.tarvolix-0123abcd"), "another target's");
    EXPECT_EQ(folder.read("ABC_____.OPT"), "new");
}

// A save that crashed left its temporary file; the next save of the same target removes it, but
// not one that a save still running holds, nor a link planted under such a name.
TEST(ReplaceFile, RemovesWhatACrashedSaveOfTheSameTargetLeft) {
    TemporaryFolder folder;
    folder.write("victim", "not to be touched");
    folder.write(".ABC_____.OPT.tarvolix-0123abcd", "half a file");
    folder.write(".ABC_____.OPT.tarvolix-89abcdef", "a save still at work");
    // The link's name matches the leftover pattern exactly, so the name alone cannot decide
    // removal; what lies under it counts too.
    fs::create_symlink(folder.path("victim"), folder.path(".ABC_____.OPT.tarvolix-00000000"));
    const int running = ::open(folder.path(".ABC_____.OPT.tarvolix-89abcdef").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    // A flock lock belongs to the open file description, not the process. The lock held here
    // therefore conflicts with one tried through a separate open inside replaceFile, which lets a
    // single process play both the running save and the next one. It must stay open until
    // replaceFile has returned.
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    EXPECT_EQ(replaceFile(folder.path("ABC_____.OPT"), "new").outcome, WriteOutcome::written);
    ::close(running);
    // Of the three leftover names only the one ending in 0123abcd is gone: the locked file and the
    // link remain.
    EXPECT_EQ(folder.contents(), (std::set<std::string>{"ABC_____.OPT", ".ABC_____.OPT.tarvolix-89abcdef",
                                                        ".ABC_____.OPT.tarvolix-00000000", "victim"}));
    EXPECT_EQ(folder.read("victim"), "not to be touched");
    EXPECT_TRUE(fs::is_symlink(folder.path(".ABC_____.OPT.tarvolix-00000000")));
}

// Another user of a shared folder plants a link under the temporary file's name between the
// moment the name is chosen and the moment the file is created.
TEST(ReplaceFile, ALinkPlantedAsTheTemporaryFileIsNotFollowed) {
    TemporaryFolder folder;
    folder.write("victim", "not to be touched");
    folder.write("ABC_____.OPT", "old");
    int planted = 0;
    std::string plantedAt;
    // The hook gets the chosen temporary path before the file is created. Its first call plants
    // the link and later calls do nothing, so the save can succeed on another name.
    const BeforeCreate plantLink = [&](const std::string& temporary) {
        if (planted++ > 0)
            return;
        plantedAt = temporary;
        fs::create_symlink(folder.path("victim"), temporary);
    };
    EXPECT_EQ(replaceFile(folder.path("ABC_____.OPT"), "new", plantLink).outcome, WriteOutcome::written);
    // The counter goes up on each call, including the one that returns early: one call for the
    // name that collided, one for the name that worked.
    EXPECT_EQ(planted, 2) << "a second name was taken";
    EXPECT_EQ(folder.read("victim"), "not to be touched");
    EXPECT_EQ(folder.read("ABC_____.OPT"), "new");
    EXPECT_TRUE(fs::is_symlink(plantedAt)) << "the planted link is not the save's to remove";
    EXPECT_EQ(fs::path(plantedAt).parent_path(), fs::path(folder.path("ABC_____.OPT")).parent_path())
        << "the temporary file lies beside the target";

    // A plain file planted there is not truncated either.
    folder.write("ABC_____.OPT", "old");
    // Back to 0 so that the second hook plants on its first call again.
    planted = 0;
    const BeforeCreate plantFile = [&](const std::string& temporary) {
        if (planted++ == 0)
            std::ofstream(temporary) << "someone else's";
        plantedAt = temporary;
    };
    EXPECT_EQ(replaceFile(folder.path("ABC_____.OPT"), "new", plantFile).outcome, WriteOutcome::written);
    EXPECT_EQ(folder.read("ABC_____.OPT"), "new");
}

TEST(ReplaceFile, WritesThroughALinkToTheFileItNames) {
    TemporaryFolder folder;
    fs::create_directory(folder.path("elsewhere"));
    folder.write("elsewhere/ABC_____.OPT", "old");
    fs::permissions(folder.path("elsewhere/ABC_____.OPT"), fs::perms::owner_read | fs::perms::owner_write);
    // Relative link targets are resolved from the folder the link lies in, not from the process's
    // current folder, so the chain works wherever the tests are run.
    fs::create_symlink("elsewhere/ABC_____.OPT", folder.path("link.opt"));
    fs::create_symlink("link.opt", folder.path("link-to-link.opt"));

    EXPECT_EQ(replaceFile(folder.path("link-to-link.opt"), "new").outcome, WriteOutcome::written);
    EXPECT_TRUE(fs::is_symlink(folder.path("link.opt")));
    EXPECT_TRUE(fs::is_symlink(folder.path("link-to-link.opt")));
    EXPECT_EQ(folder.read("elsewhere/ABC_____.OPT"), "new");
    EXPECT_EQ(fs::status(folder.path("elsewhere/ABC_____.OPT")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The listing covers both the links' folder and the real file's, so a temporary file left in
    // either would show.
    EXPECT_EQ(folder.contents(), (std::set<std::string>{"elsewhere", "elsewhere/ABC_____.OPT", "link.opt",
                                                        "link-to-link.opt"}));
}

// Each target is refused with the system's words, and the folder stays as it was: no file
// replaced, none added, the pipe and the device still what they were.
TEST(ReplaceFile, RefusesWhatIsNoRegularFileOrMayNotBeWritten) {
    const struct {
        const char* target;
        const char* reason;
    } cases[] = {
        {"missing/ABC_____.OPT", "No such file or directory"},
        {"plain/ABC_____.OPT", "Not a directory"},
        {"taken", "Is a directory"},
        {"taken/", "Is a directory"},
        {"pipe", "Is a named pipe"},
        {"link-to-pipe", "Is a named pipe"},
        {"dangling", "Is a symbolic link to a file that does not exist"},
        {"protected.opt", "Permission denied"},
        {"device", "Is a device"},
    };
    // The folder is built anew for each case, so damage done by one target cannot hide or cause a
    // failure in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        TemporaryFolder folder;
        folder.write("plain", "a plain file");
        fs::create_directory(folder.path("taken"));
        folder.write("taken/inside", "kept");
        folder.makePipe("pipe");
        fs::create_symlink("pipe", folder.path("link-to-pipe"));
        fs::create_symlink("nowhere", folder.path("dangling"));
        folder.write("protected.opt", "protected");
        // Mode 0440 takes away the owner's write permission. There is no exception for root here,
        // so the refusal is expected even from a user whom the mode would not stop.
        fs::permissions(folder.path("protected.opt"), fs::perms::owner_read | fs::perms::group_read);
        const bool device = folder.makeDevice("device");
        if (std::string(c.target) == "device" && !device) {
            std::printf("[  SKIPPED ] a device node needs root\n");
            continue;
        }
        // Taken after the whole setup, so any difference afterwards comes from replaceFile.
        const std::set<std::string> before = folder.contents();

        const WriteResult result = replaceFile(folder.path(c.target), "new");
        EXPECT_EQ(result.outcome, WriteOutcome::failed);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_EQ(folder.contents(), before);
        EXPECT_EQ(folder.read("plain"), "a plain file");
        EXPECT_EQ(folder.read("taken/inside"), "kept");
        EXPECT_EQ(folder.read("protected.opt"), "protected");
        EXPECT_TRUE(fs::is_fifo(folder.path("pipe")));
        EXPECT_TRUE(fs::is_symlink(folder.path("dangling")));
        if (device) {
            EXPECT_TRUE(fs::is_character_file(folder.path("device")));
        }
    }
}

TEST(ReplaceFile, AFullDriveIsToldFromOtherFailuresAndKeepsTheOldFile) {
    TemporaryFolder folder;
    SmallDrive drive(folder.path("drive"), 64 * 1024);
    if (!drive.mounted)
        GTEST_SKIP() << "a full drive needs a tmpfs mount (root)";
    folder.write("drive/ABC_____.OPT", "old");
    // The old file is written first, while there is still room; after this the 8192 new bytes have
    // nowhere to go.
    drive.fill();
    const WriteResult result = replaceFile(folder.path("drive/ABC_____.OPT"), std::string(8192, 'n'));
    EXPECT_EQ(result.outcome, WriteOutcome::noSpace);
    EXPECT_EQ(result.reason, "No space left on device");
    EXPECT_EQ(folder.read("drive/ABC_____.OPT"), "old");
    // No partly written temporary file may stay on the full drive, where it would go on using
    // space.
    EXPECT_EQ(folder.contents(), (std::set<std::string>{"drive", "drive/ABC_____.OPT", "drive/filler"}));
}

TEST(ReplaceFile, AReadOnlyDriveOrFolderKeepsTheOldFile) {
    TemporaryFolder folder;
    SmallDrive drive(folder.path("drive"), 64 * 1024);
    std::string expected = "Read-only file system";
    if (drive.mounted) {
        folder.write("drive/ABC_____.OPT", "old");
        ASSERT_TRUE(drive.makeReadOnly());
    } else if (!isRoot()) {
        // Without a mount a folder of 0555 does it, for all but root.
        folder.write("drive/ABC_____.OPT", "old");
        // Without write permission on the folder no entry can be created or renamed in it, even
        // though the file itself is writable. The execute bit stays so that the old file can still
        // be reached and read back.
        fs::permissions(folder.path("drive"), fs::perms::owner_read | fs::perms::owner_exec);
        expected = "Permission denied";
    } else {
        GTEST_SKIP() << "a read-only drive needs a tmpfs mount";
    }
    const WriteResult result = replaceFile(folder.path("drive/ABC_____.OPT"), "new");
    EXPECT_EQ(result.outcome, WriteOutcome::failed);
    EXPECT_EQ(result.reason, expected);
    EXPECT_EQ(folder.read("drive/ABC_____.OPT"), "old");
    // Entries cannot be deleted from a folder without write permission, so it is given back for
    // the clean-up. The checks above are EXPECTs, which do not leave the test, so this runs even
    // when one of them fails.
    if (!drive.mounted)
        fs::permissions(folder.path("drive"), fs::perms::owner_all);
}

TEST(ReadFile, ReadsRegularFilesOnlyAndNoneTooLarge) {
    TemporaryFolder folder;
    folder.write("A.OPT", "0123456789");
    fs::create_symlink("A.OPT", folder.path("link.opt"));
    folder.makePipe("pipe.opt");
    const bool device = folder.makeDevice("device.opt");
    {
        std::ofstream huge(folder.path("huge.opt"));
    }
    // 64 << 30 is 64 GiB, too large for an int, hence the cast before the shift.
    fs::resize_file(folder.path("huge.opt"), std::uintmax_t{64} << 30); // sparse: no disk is used

    EXPECT_EQ(readWholeFile(folder.path("A.OPT")), "0123456789");
    EXPECT_EQ(readWholeFile(folder.path("link.opt")), "0123456789") << "through a link";
    // The limit is inclusive: ten bytes pass with a limit of 10, and the first row of the table
    // below refuses them with 9.
    EXPECT_EQ(readWholeFile(folder.path("A.OPT"), 10), "0123456789") << "as large as the limit";
    const struct {
        const char* name;
        std::size_t limit;
        const char* reason;
    } refused[] = {
        {"A.OPT", 9, "File too large"},
        {"huge.opt", securityFileLimit, "File too large"},
        {"missing.opt", securityFileLimit, "No such file or directory"},
        {"", securityFileLimit, "Is a directory"},
        {"pipe.opt", securityFileLimit, "Is a named pipe"},
        {"device.opt", securityFileLimit, "Is a device"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "device.opt" && !device) {
            std::printf("[  SKIPPED ] a device node needs root\n");
            continue;
        }
        const ReadResult result = readFile(folder.path(c.name), c.limit);
        // A refusal gives no value at all, which keeps it apart from an empty file, read as an
        // empty string in the next test.
        EXPECT_EQ(result.bytes, std::nullopt);
        EXPECT_EQ(result.reason, c.reason);
    }
}

// The buffer is sized from the file's size: a file larger than any first guess, an empty one, and
// files that report a size other than their contents' (those of /proc report none) come whole.
TEST(ReadFile, ReadsAFileWholeWhateverSizeItReports) {
    TemporaryFolder folder;
    std::string large;
    // The pattern repeats every 23 bytes, which divides no power of two, so a block of such a size
    // lost or read twice would shift the letters and break the comparison.
    for (int i = 0; i < 70000; ++i)
        large += static_cast<char>('a' + i % 23);
    folder.write("large.opt", large);
    folder.write("empty.opt", "");
    EXPECT_EQ(readWholeFile(folder.path("large.opt")), large);
    EXPECT_EQ(readWholeFile(folder.path("empty.opt")), "");
    const std::optional<std::string> status = readWholeFile("/proc/self/status");
    // An ASSERT, because the lines below dereference the value.
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->rfind("Name:", 0), 0u);
    EXPECT_NE(status->find("\nPid:"), std::string::npos);
    // The reported size of 0 would pass a limit of 20, so the limit has to be held against the
    // bytes actually read.
    EXPECT_EQ(readFile("/proc/self/status", 20).reason, "File too large") << "held to the limit all the same";
}

TEST(FreeSpaceFor, MeasuresTheFolderOfThePath) {
    TemporaryFolder folder;
    // A.OPT is never created: the measure must work for a file about to be saved.
    const std::optional<std::uintmax_t> free = freeSpaceFor(folder.path("A.OPT"));
    ASSERT_TRUE(free.has_value());
    // Other programs write meanwhile; the drive is the same if the figures are close.
    const double measured = static_cast<double>(fs::space(folder.path("")).available);
    // Allows a difference of 256 MiB either way.
    EXPECT_NEAR(static_cast<double>(*free), measured, 256.0 * 1024 * 1024);
    EXPECT_TRUE(freeSpaceFor("A.OPT").has_value()) << "a bare name is in the current folder";
    // A folder that does not exist gives no figure, rather than 0, which would read as a full
    // drive.
    EXPECT_EQ(freeSpaceFor(folder.path("missing/A.OPT")), std::nullopt);
}

} // namespace
} // namespace tarvolix
