/*
 * Pins down the text form in which option, future and bond records are stored: the order of the
 * lines, the number patterns, the name encoding, and what the readers accept, clamp or refuse. A
 * typical test writes a sample record to text, swaps one line or cuts the text short, reads it
 * again and compares the record or the rewritten line. The readInto and textOf overloads let the
 * templates here serve the three record types. Records are often given results by setResults
 * before a read, so that a reader touching more than the inputs, or changing a record it refuses,
 * is noticed.
 */
#include "model/files/SecurityFile.h"
#include "model/warrant/OptionLimits.h"
#include "model/files/SecurityName.h"

#include "tests/support/SecurityRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvolix {
namespace {

// Reads the text with the reader of the record's kind.
FileReadResult readInto(const std::string& text, OptionRecord& r) {
    return readOptionFile(text, r);
}
FileReadResult readInto(const std::string& text, FutureRecord& r) {
    return readFutureFile(text, r);
}
FileReadResult readInto(const std::string& text, BondRecord& r) {
    return readBondFile(text, r);
}
std::string textOf(const OptionRecord& r) {
    return optionFileText(r);
}
std::string textOf(const FutureRecord& r) {
    return futureFileText(r);
}
std::string textOf(const BondRecord& r) {
    return bondFileText(r);
}

const std::string exampleCallFile =
    fileLines({" 1", "ABC", "ABC_____", "    15", "     2", "    15", "     6", "  1994", "     0", "     0",
               "     0", "      7.0000", "    100.0000", "      5.0000", "    110.0000", "      0.0000",
               "      0.0000", "      1.0000", "         0"});

TEST(SecurityFile, WritesTheExampleCallByteForByte) {
    EXPECT_EQ(optionFileText(exampleCall()), exampleCallFile);
}

TEST(SecurityFile, ReadsTheExampleCallBackIntoTheSameRecord) {
    // The slot starts out holding another security, so an input the reader failed to set would
    // keep the sample's value and show up in the comparison with the example call.
    OptionRecord read = sampleOption();
    setResults(read);
    const OptionRecord before = read;
    // The call matured in 1994; the reader keeps the date as it is.
    ASSERT_EQ(readOptionFile(exampleCallFile, read), FileReadResult::ok);
    expectSameInputs(read, exampleCall());
    // Results and what-if inputs are not in the file and stay those of the slot.
    EXPECT_EQ(read.remainingLife, before.remainingLife);
    EXPECT_EQ(read.valueTable, before.valueTable);
    EXPECT_EQ(read.whatIfVolatility, before.whatIfVolatility);
    EXPECT_EQ(read.whatIfInterestRate, before.whatIfInterestRate);
    EXPECT_EQ(read.valuationMode, before.valuationMode);
}

// Writes the record, checks the line ends, then reads the text into a default record and compares
// all of it. The result is void because ASSERT_EQ returns from the function without a value.
template <typename Record> void expectRoundTrip(const Record& saved, int lineCount) {
    const std::string text = textOf(saved);
    std::size_t crlf = 0;
    // The search resumes two characters on, past the CR LF just counted.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++crlf;
    EXPECT_EQ(crlf, static_cast<std::size_t>(lineCount));
    // Counts each LF, with or without a CR before it. If this equals the count of CR LF pairs, no
    // LF stands alone.
    std::size_t newlines = 0;
    for (char c : text)
        newlines += c == '\n';
    EXPECT_EQ(newlines, crlf) << "a line ended without CR";

    Record read;
    // The results are set before the read and, further down, in the expected record too. The
    // comparison relies on setResults giving both the same values, so a reader that cleared or
    // changed a result would fail it.
    setResults(read);
    ASSERT_EQ(readInto(text, read), FileReadResult::ok);
    // The inputs are the saved ones; the results and what-if values stay the slot's.
    Record expected = saved;
    setResults(expected);
    expectUnchanged(read, expected);
}

// The second argument is the number of lines in the file of that kind. A line added to or removed
// from a format has to be matched here.
TEST(SecurityFile, EveryStoredFieldOfEachKindReadsBack) {
    {
        SCOPED_TRACE("option");
        expectRoundTrip(sampleOption(), 19);
    }
    {
        SCOPED_TRACE("future");
        expectRoundTrip(sampleFuture(), 17);
    }
    {
        SCOPED_TRACE("bond");
        expectRoundTrip(sampleBond(), 13);
    }
}

TEST(SecurityFile, PadsTheNameToEightCharactersInLineThreeAndTheFileName) {
    const struct {
        const char* name;
        const char* line3;
        SecurityKind kind;
        const char* fileName;
    } cases[] = {
        {"X", "X_______", SecurityKind::bond, "X_______.BON"},
        {"B5", "B5______", SecurityKind::option, "B5______.OPT"},
        {"ABCDEFGH", "ABCDEFGH", SecurityKind::future, "ABCDEFGH.FUT"},
        // Only code can set a longer name; it is written as it is.
        {"ABCDEFGHIJ", "ABCDEFGHIJ", SecurityKind::option, "ABCDEFGHIJ.OPT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BondRecord bond = sampleBond();
        bond.name = c.name;
        const std::string text = bondFileText(bond);
        EXPECT_EQ(lineOf(text, 2), c.name);
        EXPECT_EQ(lineOf(text, 3), c.line3);
        EXPECT_EQ(proposedFileName(c.name, c.kind), c.fileName);
    }
}

// Ü takes two bytes in UTF-8 but the single byte DC in Windows-1252. MÜLLER has six characters and
// so gets two underscores; counting its seven UTF-8 bytes would give only one. The proposed file
// name stays in UTF-8.
TEST(SecurityFile, WritesTheNameAsWindows1252AndReadsItBackAsUtf8) {
    FutureRecord future = sampleFuture();
    future.name = "MÜLLER";
    const std::string text = futureFileText(future);
    EXPECT_EQ(lineOf(text, 2), "M\xDCLLER");
    EXPECT_EQ(lineOf(text, 3), "M\xDCLLER__") << "padded by characters, not by UTF-8 bytes";
    EXPECT_EQ(proposedFileName(future.name, SecurityKind::future), "MÜLLER__.FUT");

    FutureRecord read;
    ASSERT_EQ(readFutureFile(text, read), FileReadResult::ok);
    EXPECT_EQ(read.name, "MÜLLER");
    // Bytes 0x80 .. 0x9F are Windows-1252's own, not Latin-1 controls.
    ASSERT_EQ(readFutureFile(withLine(text, 2, "\x8A\x9C\xC4"), read), FileReadResult::ok);
    EXPECT_EQ(read.name, "ŠœÄ");
}

// The option pattern is 12 characters wide, and 123456789.2500 needs 14. The writer neither cuts
// nor clamps it; the limit is applied on reading. Both test values have exact binary forms, so the
// expected text does not depend on rounding.
TEST(SecurityFile, WritesAValueWiderThanItsPatternInFullAndReadsItBack) {
    OptionRecord option = sampleOption();
    option.strike = 123456789.25;
    option.warrantPrice = 0.5;
    const std::string text = optionFileText(option);
    EXPECT_EQ(lineOf(text, 15), "123456789.2500");
    EXPECT_EQ(lineOf(text, 14), "      0.5000");
    OptionRecord read;
    ASSERT_EQ(readOptionFile(text, read), FileReadResult::ok);
    // Read back, it is held to the most its field shows.
    EXPECT_EQ(read.strike, OptionLimits::strike.high);

    // The future file pads its decimal numbers to 13 characters, one more than the option file.
    FutureRecord future = sampleFuture();
    future.interestRate = -0.05;
    EXPECT_EQ(lineOf(futureFileText(future), 11), "      -0.0500") << "the sign right before the digits";
    // With four decimals this rounds to zero, and plain printf-style formatting would keep the
    // sign and give -0.0000.
    future.interestRate = -0.00001;
    EXPECT_EQ(lineOf(futureFileText(future), 11), "       0.0000") << "no sign on a rounded zero";
}

TEST(SecurityFile, RejectsAFileOfAnotherKindAndKeepsTheRecord) {
    const std::string optionFile = optionFileText(sampleOption());
    const std::string futureFile = futureFileText(sampleFuture());
    const std::string bondFile = bondFileText(sampleBond());
    // A first line that does not start with a number counts as the wrong kind, whereas an empty
    // text is reported as wrongFile in the next test.
    const std::string notAFile = "Tarvolix\r\n";
    for (const std::string* text : {&futureFile, &bondFile, &notAFile}) {
        OptionRecord r = exampleCall();
        EXPECT_EQ(readOptionFile(*text, r), FileReadResult::wrongKind) << lineOf(*text, 1);
        expectUnchanged(r, exampleCall());
    }
    for (const std::string* text : {&optionFile, &bondFile, &notAFile}) {
        FutureRecord r;
        EXPECT_EQ(readFutureFile(*text, r), FileReadResult::wrongKind) << lineOf(*text, 1);
        expectUnchanged(r, FutureRecord{});
    }
    for (const std::string* text : {&optionFile, &futureFile, &notAFile}) {
        BondRecord r;
        EXPECT_EQ(readBondFile(*text, r), FileReadResult::wrongKind) << lineOf(*text, 1);
        expectUnchanged(r, BondRecord{});
    }
}

// The texts that have a first line keep the option code in it, so the kind check passes and the
// refusal comes from what follows. The strtod family would take nan, inf and 0x10 as numbers, so
// the reader has to be stricter than that. A reserved line must hold a number as well. Overflow
// such as 1e400 is refused rather than clamped, unlike a finite value beyond its field's limit.
TEST(SecurityFile, ReportsAShortOrNonNumericFileAndKeepsTheRecord) {
    const std::string whole = optionFileText(sampleOption());
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"line 1 \" 1\" and only ten lines", firstLines(whole, 11)},
        {"the last line missing", firstLines(whole, 18)},
        {"only the kind code", " 1\r\n"},
        {"no line at all", ""},
        {"a letter in the dividend", withLine(whole, 4, "    1a")},
        {"a decimal comma", withLine(whole, 12, "      7,0000")},
        {"an empty numeric line", withLine(whole, 13, "")},
        {"a blank reserved line", withLine(whole, 17, "   ")},
        {"two numbers in one line", withLine(whole, 13, "100 200")},
        {"a NaN strike", withLine(whole, 15, "nan")},
        {"an infinite underlying price", withLine(whole, 13, "inf")},
        {"a negative infinity written out", withLine(whole, 13, "  -Infinity")},
        {"a price beyond a double", withLine(whole, 14, "1e400")},
        {"a negative price beyond a double", withLine(whole, 14, "-1e400")},
        {"a hexadecimal number", withLine(whole, 18, "0x10")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        OptionRecord r = exampleCall();
        // Without results in the slot, a reader that cleared them before finding the bad line
        // could go unnoticed.
        setResults(r);
        const OptionRecord before = r;
        EXPECT_EQ(readOptionFile(c.text, r), FileReadResult::wrongFile);
        expectUnchanged(r, before);
    }
}

TEST(SecurityFile, ReadsNumbersWrittenInOtherWays) {
    const struct {
        const char* why;
        const char* ratioLine; // line 18
        double ratio;
    } cases[] = {
        {"no blanks", "2", 2},
        {"many leading blanks", "                    2.5", 2.5},
        {"no 0 before the point", ".25", 0.25},
        {"more decimals than the pattern", "0.123456789", 0.123456789},
        {"blanks and a tab around it", "\t 3.5  ", 3.5},
        {"a plus sign", "+4", 4},
        {"an exponent", "1e2", 100},
    };
    // The ratios lie within the field's limits, so what is compared is the parsed number and not a
    // clamped one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        OptionRecord r;
        ASSERT_EQ(readOptionFile(withLine(exampleCallFile, 18, c.ratioLine), r), FileReadResult::ok);
        EXPECT_DOUBLE_EQ(r.ratio, c.ratio);
    }

    OptionRecord r;
    // Rounding to the nearest integer would give 16 here.
    ASSERT_EQ(readOptionFile(withLine(exampleCallFile, 4, "15.9"), r), FileReadResult::ok);
    EXPECT_EQ(r.dividend, 15) << "integer fields are truncated toward zero";
    ASSERT_EQ(readOptionFile(withLine(exampleCallFile, 1, "1 and some text"), r), FileReadResult::ok)
        << "the kind code is the number the first line starts with";

    std::string unixLines = exampleCallFile;
    // The search goes on from the same index, because the erase moves the next character into it.
    for (std::size_t at = unixLines.find('\r'); at != std::string::npos; at = unixLines.find('\r', at))
        unixLines.erase(at, 1);
    OptionRecord fromUnix;
    ASSERT_EQ(readOptionFile(unixLines, fromUnix), FileReadResult::ok) << "lines ended by LF alone";
    expectSameInputs(fromUnix, exampleCall());
    OptionRecord noLastEnd;
    // Dropping two characters removes exactly the final CR LF, so the nineteenth line ends with
    // the text itself.
    ASSERT_EQ(readOptionFile(exampleCallFile.substr(0, exampleCallFile.size() - 2), noLastEnd),
              FileReadResult::ok)
        << "the last line without its CR LF";
    expectSameInputs(noLastEnd, exampleCall());
}

// A value outside what the screens let a click set is clamped to the field's limits; read back
// and written again, the line shows what the slot now holds.
struct ClampCase {
    // The line number counts from 1, and the last member is the whole line expected after
    // rewriting, including its leading blanks.
    const char* why;
    SecurityKind kind;
    int line;
    const char* text;
    const char* written;
};

// Rates differ in unit: the option file holds per cent, so 0 becomes 0.1000, while future and bond
// files hold fractions, so -2 means -200 % and becomes -0.5000. The value -1e-999 underflows to
// zero and is then raised to 1, where an overflow would be refused. Names lose characters that are
// not permitted, and leading digits too: 1_X2 becomes X2 but keeps its later 2. The control-byte
// name is split into two literals because B is a hex digit and would otherwise be taken into the
// \x7F escape.
const ClampCase clampCases[] = {
    {"day 99 becomes 31", SecurityKind::option, 6, "99", "    31"},
    {"day 0 becomes 1", SecurityKind::future, 5, "0", "     1"},
    {"month 13 becomes 12", SecurityKind::bond, 5, "13", "    12"},
    {"a year gone by stays: the security has expired", SecurityKind::option, 8, "1994", "  1994"},
    {"a year before 1900 becomes 1900", SecurityKind::future, 7, "1066", "  1900"},
    {"a year past 2200 becomes 2200", SecurityKind::bond, 6, "9999", "  2200"},
    {"option type 7 becomes the European put", SecurityKind::option, 5, "7", "     3"},
    {"option type 0 becomes the American put", SecurityKind::option, 5, "0", "     1"},
    {"a negative warrant price becomes 1", SecurityKind::option, 14, "-5", "      1.0000"},
    {"a dividend too large for its field", SecurityKind::option, 4, "99999999999", " 31500"},
    {"fixed expenses too large for 16 bits", SecurityKind::option, 9, "70000", " 32000"},
    {"negative minimum expenses", SecurityKind::future, 9, "-3", "     0"},
    {"an interest rate of 0 becomes 0.1 %", SecurityKind::option, 12, "0", "      0.1000"},
    {"a ratio below 0.01", SecurityKind::option, 18, "0.001", "      0.0100"},
    {"an expense per cent above 50", SecurityKind::future, 14, "80", "      50.0000"},
    {"a premium of 200 % becomes 90 %", SecurityKind::future, 4, "200", "    90"},
    {"a future rate of -200 % becomes -50 %", SecurityKind::future, 11, "-2", "      -0.5000"},
    {"a spot price of 0 becomes 1", SecurityKind::future, 12, "0", "       1.0000"},
    {"a negative future price too small for a double becomes 1", SecurityKind::future, 13, "-1e-999",
     "       1.0000"},
    {"compute mode 5 becomes 2", SecurityKind::bond, 7, "5", "     2"},
    {"compute mode -1 becomes 1", SecurityKind::bond, 7, "-1", "     1"},
    {"a market rate of 90 % becomes 30 %", SecurityKind::bond, 10, "0.9", "      0.3000"},
    {"a negative coupon becomes 0", SecurityKind::bond, 8, "-1", "      0.0000"},
    {"a bond price far beyond its field is held to the most it shows", SecurityKind::bond, 11, "1e12",
     "99999999.0000"},
    {"a name with other characters", SecurityKind::option, 2, "AB-C D.", "ABCD"},
    {"a name of ten characters", SecurityKind::future, 2, "ABCDEFGHIJ", "ABCDEFGH"},
    {"a name that starts with a digit and _", SecurityKind::bond, 2, "1_X2", "X2"},
    {"a name with control bytes", SecurityKind::option, 2,
     "A\x01\x7F"
     "B\tC",
     "ABC"},
    {"a lower-case name with an umlaut", SecurityKind::option, 2, "m\xFCller", "m\xFCller"},
};

// Puts the case's text into one line of the sample's file, reads that into a default record and
// returns the same line as written from it. It checks with EXPECT_EQ because the ASSERT macros
// cannot be used in a function that returns a value.
template <typename Record> std::string clampedLine(const ClampCase& c, Record sample) {
    Record read;
    const FileReadResult result = readInto(withLine(textOf(sample), c.line, c.text), read);
    EXPECT_EQ(result, FileReadResult::ok);
    return lineOf(textOf(read), c.line);
}

TEST(SecurityFile, ClampsValuesToTheLimitsOfTheScreensFields) {
    for (const ClampCase& c : clampCases) {
        SCOPED_TRACE(c.why);
        // The kind is known only at run time, while clampedLine needs the record type at compile
        // time; each branch supplies the matching sample.
        switch (c.kind) {
        case SecurityKind::option:
            EXPECT_EQ(clampedLine(c, sampleOption()), c.written);
            break;
        case SecurityKind::future:
            EXPECT_EQ(clampedLine(c, sampleFuture()), c.written);
            break;
        case SecurityKind::bond:
            EXPECT_EQ(clampedLine(c, sampleBond()), c.written);
            break;
        }
    }
}

TEST(SecurityName, CountsCharactersNotBytes) {
    EXPECT_EQ(nameLength("ABC"), 3u);
    EXPECT_EQ(nameLength("MÜLLER"), 6u);
    EXPECT_EQ(paddedName("MÜLLER"), "MÜLLER__");
    EXPECT_EQ(paddedName(""), "________");
    // Ten characters are cut to eight: the seven German letters and X. A cut at eight bytes would
    // leave only four letters.
    EXPECT_EQ(cleanedName("ÄÖÜäöüßXYZ"), "ÄÖÜäöüßX");
    EXPECT_EQ(utf8ToWindows1252("Ä€→"), "\xC4\x80?") << "a character Windows-1252 lacks becomes ?";
}

} // namespace
} // namespace tarvolix
