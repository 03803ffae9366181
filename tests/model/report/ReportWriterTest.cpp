/*
 * Runs one table of texts through jsonString and csvField and compares each result whole. JSON
 * quotes every text and gives out valid UTF-8, while CSV quotes the cases with a comma, quote,
 * line end or leading blank and passes the other bytes through unchanged.
 */
#include "model/report/ReportWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvolix {
namespace {

// In JSON each byte outside a valid UTF-8 sequence becomes its own U+FFFD (EF BF BD): the cut-off
// E2 82 gives two, the surrogate ED A0 80 three.
TEST(ReportWriter, JsonStringsAndCsvFieldsKeepEveryCharacter) {
    const struct {
        const char* why;
        std::string text;
        std::string json;
        std::string csv;
    } cases[] = {
        {"plain", "ABC", "\"ABC\"", "ABC"},
        {"empty", "", "\"\"", ""},
        {"quote", "a\"b", "\"a\\\"b\"", "\"a\"\"b\""},
        {"comma", "a,b", "\"a,b\"", "\"a,b\""},
        {"backslash", "a\\b", "\"a\\\\b\"", "a\\b"},
        {"line ends", "a\r\nb", "\"a\\r\\nb\"", "\"a\r\nb\""},
        {"tab and control", "a\tb\x1f", "\"a\\tb\\u001f\"", "a\tb\x1f"},
        {"leading blank", " a", "\" a\"", "\" a\""},
        {"umlaut and euro sign", "\xC3\xBC\xE2\x82\xAC", "\"\xC3\xBC\xE2\x82\xAC\"", "\xC3\xBC\xE2\x82\xAC"},
        {"four-byte letter", "\xF0\x9D\x84\x9E", "\"\xF0\x9D\x84\x9E\"", "\xF0\x9D\x84\x9E"},
        {"a Windows-1252 byte of a file name", "a\xFC", "\"a\xEF\xBF\xBD\"", "a\xFC"},
        {"a cut-off sequence", "a\xE2\x82", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\"", "a\xE2\x82"},
        {"an overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"", "\xC0\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", "\xED\xA0\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(jsonString(c.text), c.json);
        EXPECT_EQ(csvField(c.text), c.csv);
    }
}

} // namespace
} // namespace tarvolix
