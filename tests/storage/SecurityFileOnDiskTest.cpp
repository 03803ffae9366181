#include "storage/SecurityFileOnDisk.h"

#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarvolix {
namespace {

namespace fs = std::filesystem;

// What stands at the path decides the message before any byte is read: a pipe is not waited on,
// a huge file is not read whole, and the record is left as it was.
TEST(SecurityFileOnDisk, SourcesThatAreNoSecurityFileGetTheirReason) {
    TemporaryFolder folder;
    fs::create_directory(folder.path("FOLDER.OPT"));
    folder.makePipe("PIPE.OPT");
    folder.write("HUGE.OPT", "");
    fs::resize_file(folder.path("HUGE.OPT"), std::uintmax_t{64} << 30); // sparse: no disk is used
    folder.write("TEXT.OPT", "hello\r\n");
    fs::create_symlink("MISSING.OPT", folder.path("DANGLING.OPT"));
    TextCatalogue texts;
    loadTexts(texts, englishLanguage);
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"MISSING.OPT", "no such file"},
        {"DANGLING.OPT", "no such file"},
        {"FOLDER.OPT", "is a folder, not a security file"},
        {"PIPE.OPT", "cannot be read: Is a named pipe"},
        {"HUGE.OPT", "cannot be read: File too large"},
        {"TEXT.OPT", "This is not an option file !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SecurityOfFile security;
        security.option = sampleOption();
        EXPECT_EQ(readSecurityFile(folder.path(c.name), texts, security),
                  std::optional<std::string>(c.message));
        expectSameInputs(security.option, sampleOption());
    }
}

TEST(SecurityFileOnDisk, AFileThroughALinkIsReadAsTheKindItsFirstLineNames) {
    TemporaryFolder folder;
    folder.write("bund.txt", bondFileText(sampleBond()));
    fs::create_symlink("bund.txt", folder.path("BUND.OPT"));
    TextCatalogue texts;
    loadTexts(texts, englishLanguage);
    SecurityOfFile security;
    EXPECT_EQ(readSecurityFile(folder.path("BUND.OPT"), texts, security), std::nullopt);
    EXPECT_EQ(security.kind, SecurityKind::bond);
    EXPECT_EQ(security.path, folder.path("BUND.OPT"));
    expectSameInputs(security.bond, sampleBond());
}

} // namespace
} // namespace tarvolix
