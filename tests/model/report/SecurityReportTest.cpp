/*
 * Values options, bonds and futures held in memory and compares what is written for them as text,
 * csv, json and jsonl with expected strings. Fixture records become file contents,
 * valueSecurityText turns these into a valued security or an error, securityReport makes a record
 * of it, with table rows if asked, and ReportWriter puts the record into a stream between begin()
 * and end(). writeReports runs that whole chain; the tests of table rows and of flushing call its
 * steps themselves. The day of valuation is passed in, so the expected figures don't depend on the
 * clock.
 */
#include "model/report/ReportWriter.h"

#include "tests/support/ModelFixtures.h"
#include "tests/support/SecurityRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

// The example call matures on 1994-06-15, so it is alive on this day; on the day of the worked
// examples, 2024-01-01, the same record counts as expired.
const Today newYear1994 = makeToday(1, 1, 1994);

// The records of the files, each read and valued on `today` and written in one call.
struct Written {
    std::string out;
    std::string errors;
    int status = 0;
};

// A file that exists in memory alone: the name and the contents go to valueSecurityText as
// strings, and the name comes back in the titles and in the file column.
struct FileBytes {
    std::string name;
    std::string bytes;
};

// Gives the whole output of one run over the files, in their order. The table flag goes both to
// the writer, whose csv header gains the row columns, and to securityReport, which fills the rows,
// so the two must agree.
std::string writeReports(const std::vector<FileBytes>& files, ReportFormat format, const Today& today,
                         bool table = false, FutureComputation futures = FutureComputation::fairPrice,
                         int language = englishLanguage, const ReportStyle& style = {}) {
    TextCatalogue texts;
    loadTexts(texts, language);
    std::ostringstream out;
    ReportWriter writer(out, format, table, style);
    writer.begin();
    for (const FileBytes& file : files) {
        const ValuationOutcome outcome =
            valueSecurityText(file.name, file.bytes, today, futures, normalTable(), texts);
        // EXPECT rather than ASSERT, because a fatal GoogleTest assertion returns without a value
        // and can't stand in a function that returns a string. A file that can't be valued fails
        // the test with its error, is left out of the output, and the loop goes on.
        EXPECT_TRUE(outcome.security) << file.name << ": " << outcome.error;
        if (outcome.security)
            writer.record(securityReport(*outcome.security, today, texts, table));
    }
    // Must come before the text is taken: the json array can be closed only when no further record
    // follows.
    writer.end();
    return out.str();
}

const FileBytes exampleCallFile{"ABC_____.OPT", optionFileText(exampleCall())};

// The expected figures hang together: gearing 100 / 5 = 20, premium 5 / 100 = 5 %, yearly premium
// 5 / 0.455 = 11.0 %, and yield 6.65 - 10.98 = -4.33 %. A change to one of these formulas should
// therefore move its neighbours in a way that can be checked by hand.
TEST(SecurityReport, ExampleCallOnNewYear1994InTheThreeForms) {
    const struct {
        const char* form;
        ReportFormat format;
        int language;
        // The whole document, compared byte for byte. In the text form the padding counts
        // characters, not UTF-8 bytes, so the labels with an accent or umlaut still line up. The
        // csv has the columns of all three kinds and leaves the foreign ones empty, while the json
        // leaves such keys out.
        std::string expected;
    } cases[] = {
        {"text", ReportFormat::text, englishLanguage,
         "Call: ABC  (ABC_____.OPT)\n"
         "  Today\u00b4s date:   1994-01-01\n"
         "  Maturity date:  1994-06-15\n"
         "  Underlying:      100.0\n"
         "  Warrant:           5.0\n"
         "  Expenses:          0.0\n"
         "  Net:               0.0\n"
         "  Life:            0.455 Years\n"
         "  Volatility:         29 %\n"
         "  Delta:            0.40\n"
         "  Vega:             0.23\n"
         "  Theta:           -0.03\n"
         "  Gearing:          20.0\n"
         "  Premium:           5.0 %\n"
         "  Yearly:           11.0 %\n"
         "  Yield:           -4.33 %\n"
         "  Interest:         6.65\n"
         "  Loss in value:  -10.98\n"
         "  Strike price:    110.0\n"
         "  No. of Assets:    1.00\n"
         "  Dividend:          1.5\n"
         "  Interest rate:     7.0 %\n"
         "  Expenses:          0.0 %\n"
         "  Fixed:               0\n"
         "  Minimum:             0\n"},
        {"German text", ReportFormat::text, germanLanguage,
         "Call: ABC  (ABC_____.OPT)\n"
         "  Tagesdatum:    1994-01-01\n"
         "  Ablaufdatum:   1994-06-15\n"
         "  Leitkurs:       100.0\n"
         "  OS-Kurs:          5.0\n"
         "  Spesen:           0.0\n"
         "  OS-Netto:         0.0\n"
         "  Restlaufzeit:   0.455 Jahre\n"
         "  Volatilit\u00e4t:       29 %\n"
         "  Delta:           0.40\n"
         "  Vega:            0.23\n"
         "  Theta:          -0.03\n"
         "  Hebel:           20.0\n"
         "  Agio:             5.0 %\n"
         "  Jaehrlich:       11.0 %\n"
         "  Rendite:        -4.33 %\n"
         "  Zinsgewinn:      6.65\n"
         "  Wertverlust:   -10.98\n"
         "  Bezugskurs:     110.0\n"
         "  Stueckzahl:      1.00\n"
         "  Dividende:        1.5\n"
         "  Marktzins:        7.0 %\n"
         "  Spesen:           0.0 %\n"
         "  Fix:                0\n"
         "  Mindest:            0\n"},
        {"csv", ReportFormat::csv, englishLanguage,
         "file,kind,name,type,computes,today,maturity,remainingLife,underlying,spot,price,futurePrice,rate,"
         "expenses,net,impliedVolatility,delta,vega,theta,gearing,premium,yearlyPremium,yield,interest,loss,"
         "vola,duration,expired,strike,ratio,dividend,interestRate,expensePercent,fixedExpenses,"
         "minimumExpenses,premiumDiscountPercent,futurePriceInput,couponPerYear,redemption,marketRate,"
         "bondPrice,whatIf,whatIfVolatility,whatIfRate,whatIfShortening,shortenedLife,outsideInputLimits,heldOnReading\n"
         "ABC_____.OPT,option,ABC,call,,1994-01-01,1994-06-15,0.455,100.0,,5.0,,,0.0,0.0,29,0.40,0.23,-0.03,"
         "20.0,5.0,11.0,-4.33,6.65,-10.98,,,false,110.0,1.00,1.5,7.0,0.0,0,0,,,,,,,false,,,,,,\n"},
        {"json", ReportFormat::json, englishLanguage,
         "[\n"
         "  {\"file\": \"ABC_____.OPT\", \"kind\": \"option\", \"name\": \"ABC\", \"type\": \"call\", "
         "\"today\": \"1994-01-01\", \"maturity\": \"1994-06-15\", \"expired\": false, \"underlying\": 100.0, "
         "\"price\": 5.0, "
         "\"expenses\": 0.0, \"net\": 0.0, \"remainingLife\": 0.455, \"impliedVolatility\": 29, "
         "\"delta\": 0.40, \"vega\": 0.23, \"theta\": -0.03, \"gearing\": 20.0, \"premium\": 5.0, "
         "\"yearlyPremium\": 11.0, \"yield\": -4.33, \"interest\": 6.65, \"loss\": -10.98, "
         "\"strike\": 110.0, \"ratio\": 1.00, \"dividend\": 1.5, \"interestRate\": 7.0, "
         "\"expensePercent\": 0.0, \"fixedExpenses\": 0, \"minimumExpenses\": 0, \"whatIf\": false}\n"
         "]\n"},
    };
    // The format and the language vary by case; the file, the day and the futures computation stay
    // the same, so a difference between the forms comes from the writing and not from the
    // valuation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(writeReports({exampleCallFile}, c.format, newYear1994, false, FutureComputation::fairPrice,
                               c.language),
                  c.expected);
    }
}

TEST(SecurityReport, BondWorkedExampleAtParGivesItsRateBackAsTheYield) {
    // A run without files gives just the header line. Taking it from the writer keeps the bond
    // lines below independent of the column names, which the example call's csv case spells out.
    const std::string header = writeReports({}, ReportFormat::csv, workedExampleToday());
    const struct {
        const char* why;
        // The computes column shows which way each record is valued: bondOfFile() from the market
        // rate to the fair value, bondOfFile(2, 100) from the price 100 to the yield. The vola
        // column is the duration divided by one plus the rate: 4.35 / 1.075 = 4.05, and for the
        // zero bond 5 / 1.075 = 4.65.
        BondRecord bond;
        std::string line;
    } cases[] = {
        // Coupon and market rate alike: the fair value is par; the sheet's row at 7.5 % shows 4.05.
        {"fair value at 7.5 %", bondOfFile(),
         "BUND____.BON,bond,BUND,,fairValue,2024-01-01,2029-01-01,5.000,,,100.00,,7.50,,,,,,,,,,,,,4.05,4."
         "35,false,,,,,,,,,,7.50,100.0,7.50,100.00,false,,,,,,\n"},
        // Bought at par the bond yields its coupon rate.
        {"yield at the price 100", bondOfFile(2, 100),
         "BUND____.BON,bond,BUND,,yield,2024-01-01,2029-01-01,5.000,,,100.00,,7.50,,,,,,,,,,,,,4.05,4.35,false,"
         ",,,,,,,,,7.50,100.0,7.50,100.00,false,,,,,,\n"},
        // A zero bond's duration is its life; its price is 100 / 1.075^5 = 69.6559, the table entry
        // cut to hundredths.
        {"zero bond",
         [] {
             BondRecord b = bondOfFile();
             // Without a coupon the redemption of 100 is the single payment left, so the price is
             // one discounting step over the five years.
             b.couponPerYear = 0;
             return b;
         }(),
         "BUND____.BON,bond,BUND,,fairValue,2024-01-01,2029-01-01,5.000,,,69.65,,7.50,,,,,,,,,,,,,4.65,5."
         "00,false,,,,,,,,,,0.00,100.0,7.50,100.00,false,,,,,,\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(
            writeReports({{"BUND____.BON", bondFileText(c.bond)}}, ReportFormat::csv, workedExampleToday()),
            header + c.line);
    }
}

TEST(SecurityReport, FutureWorkedExampleGivesTheFairPriceOrTheImpliedRate) {
    // The fair price is the spot grown at the interest rate for the remaining year: 1000 * 1.06 =
    // 1060. The price entered, 1000, plays no part in that figure and comes back as
    // futurePriceInput.
    EXPECT_EQ(writeReports({{"FDAX____.FUT", futureFileText(futureOfFile())}}, ReportFormat::json,
                           workedExampleToday()),
              "[\n  {\"file\": \"FDAX____.FUT\", \"kind\": \"future\", \"name\": \"FDAX\", \"computes\": "
              "\"fairPrice\", \"today\": \"2024-01-01\", \"maturity\": \"2025-01-01\", \"expired\": false, "
              "\"spot\": 1000.0, "
              "\"futurePrice\": 1060.0, \"rate\": 6.0, \"expenses\": 0.0, \"net\": 0.0, \"remainingLife\": "
              "1.000, \"premiumDiscountPercent\": 0.0, \"interestRate\": 6.0, \"futurePriceInput\": 1000.0, "
              "\"expensePercent\": 0.0, \"fixedExpenses\": 0, \"minimumExpenses\": 0, \"whatIf\": false}\n]\n");
    // 1000 grown by 5 % in the year is 1050; with 1 % expenses of the future price.
    FutureRecord dear = futureOfFile(1050);
    // The expenses are 1 % of 1050, which is 10.5. The position has made no gain yet, so the net
    // is that amount with its sign turned, -10.5.
    dear.expensePercent = 1;
    EXPECT_EQ(
        writeReports({{"FDAX____.FUT", futureFileText(dear)}}, ReportFormat::json, workedExampleToday(),
                     false, FutureComputation::impliedRate),
        "[\n  {\"file\": \"FDAX____.FUT\", \"kind\": \"future\", \"name\": \"FDAX\", \"computes\": "
        "\"impliedRate\", \"today\": \"2024-01-01\", \"maturity\": \"2025-01-01\", \"expired\": false, "
        "\"spot\": 1000.0, "
        "\"futurePrice\": 1050.0, \"rate\": 5.0, \"expenses\": 10.5, \"net\": -10.5, \"remainingLife\": "
        "1.000, \"premiumDiscountPercent\": 0.0, \"interestRate\": 6.0, \"futurePriceInput\": 1050.0, "
        "\"expensePercent\": 1.0, \"fixedExpenses\": 0, \"minimumExpenses\": 0, \"whatIf\": false}\n]\n");
    // The implied rate as computed, beyond the rate field's 50 %.
    EXPECT_NE(writeReports({{"FDAX____.FUT", futureFileText(futureOfFile(1600))}}, ReportFormat::json,
                           workedExampleToday(), false, FutureComputation::impliedRate)
                  .find("\"rate\": 60.0,"),
              std::string::npos);
}

// Each form has its own way to show a value that doesn't exist: the text drops the line, json
// keeps the key with null, and csv keeps the column with an empty cell, so that readers of json
// and csv find the same fields for a put as for a call.
TEST(SecurityReport, PutLeavesThePremiumsBlankInEachForm) {
    OptionRecord put = workedExampleOption(OptionType::americanPut, 120);
    put.name = "PUT";
    const FileBytes file{"PUT_____.OPT", optionFileText(put)};
    const std::string text = writeReports({file}, ReportFormat::text, workedExampleToday());
    // rfind with position 0 matches at the very start of the text or not at all, so this is a test
    // for a prefix; the other tests use the same form.
    EXPECT_EQ(text.rfind("Amer.Put: PUT  (PUT_____.OPT)\n", 0), 0u) << text;
    EXPECT_EQ(text.find("Premium"), std::string::npos);
    EXPECT_EQ(text.find("Yearly"), std::string::npos);
    // The underlying 1000 over the price 120 is 8.33, and a put's gearing carries a minus sign.
    EXPECT_NE(text.find("  Gearing:          -8.3\n"), std::string::npos) << text;
    const std::string json = writeReports({file}, ReportFormat::json, workedExampleToday());
    EXPECT_NE(json.find("\"type\": \"americanPut\""), std::string::npos);
    EXPECT_NE(json.find("\"gearing\": -8.3, \"premium\": null, \"yearlyPremium\": null, "), std::string::npos)
        << json;
    const std::string csv = writeReports({file}, ReportFormat::csv, workedExampleToday());
    // The gearing, then two empty cells for the premium and the yearly premium, then the comma
    // before the yield.
    EXPECT_NE(csv.find(",-8.3,,,"), std::string::npos) << csv;
}

TEST(SecurityReport, TableRowsRunFromTheSheetsTopRowDown) {
    TextCatalogue texts;
    loadEnglishTexts(texts);
    using Row = std::vector<std::string>;
    // Index 10 is the middle row, where the sheet's own price or rate stands, and the net is
    // measured from there. Future: 1100 * 1.06 = 1166, and 1166 - 1060 = 106. Warrant: 68.8 - 25.0
    // = 43.8 at the top and 5.8 - 25.0 = -19.2 at the bottom. The bond has no net column; its rate
    // moves by a tenth of a point a row, from 8.5 down to 6.5.
    const struct {
        const char* sheet;
        FileBytes file;
        std::vector<std::string> keys;
        std::vector<std::pair<std::size_t, Row>> rows; // index from the top, cells
    } cases[] = {
        // The sheet opens ten rows below the price 1000: rows 900 to 1100, the carry 6 % of each.
        {"future",
         {"FDAX____.FUT", futureFileText(futureOfFile())},
         {"spot", "future", "net"},
         {{0, {"1100.0", "1166.0", "106.0"}},
          {10, {"1000.0", "1060.0", "0.0"}},
          {20, {"900.0", "954.0", "-106.0"}}}},
        // One point either side of 7.5 %, where the bond stands at par.
        {"bond",
         {"BUND____.BON", bondFileText(bondOfFile())},
         {"rate", "price", "vola", "duration"},
         {{0, {"8.5", "96.05", "4.00", "4.34"}},
          {10, {"7.5", "100.00", "4.05", "4.35"}},
          {20, {"6.5", "104.15", "4.09", "4.36"}}}},
        // The warrant worked example's rows around its price 1000 (k 100), from row 90 to 110.
        {"warrant",
         {"WE______.OPT", optionFileText(workedExampleOption())},
         {"underlying", "value", "net", "delta"},
         {{0, {"1100.0", "68.8", "43.8", "0.59"}},
          {9, {"1010.0", "28.2", "3.2", "0.33"}},
          {10, {"1000.0", "25.0", "0.0", "0.29"}},
          {11, {"990.0", "22.4", "-2.6", "0.28"}},
          {20, {"900.0", "5.8", "-19.2", "0.10"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        const ValuationOutcome outcome =
            valueSecurityText(c.file.name, c.file.bytes, workedExampleToday(), FutureComputation::fairPrice,
                              normalTable(), texts);
        ASSERT_TRUE(outcome.security) << outcome.error;
        const ReportTable table = securityReport(*outcome.security, workedExampleToday(), texts, true).table;
        EXPECT_EQ(table.keys, c.keys);
        // Fatal, since the expected rows are looked up by index next and a shorter table would be
        // read past its end.
        ASSERT_EQ(table.rows.size(), 21u);
        for (const auto& [index, row] : c.rows)
            EXPECT_EQ(table.rows[index], row) << "row " << index;
        // Without the table flag the same security gives no rows at all.
        EXPECT_TRUE(securityReport(*outcome.security, workedExampleToday(), texts, false).table.rows.empty());
    }
}

TEST(SecurityReport, BondRowsNearTheTablesEndsLeaveVolaAndDurationBlank) {
    TextCatalogue texts;
    loadEnglishTexts(texts);
    // A price above every table entry: no yield is found, and the sheet opens at its first row.
    BondRecord dear = bondOfFile(2, 200);
    const ValuationOutcome outcome = valueSecurityText("D.BON", bondFileText(dear), workedExampleToday(),
                                                       FutureComputation::fairPrice, normalTable(), texts);
    ASSERT_TRUE(outcome.security);
    // The rows are taken straight from the valued bond here, without the title and fields of a
    // whole report.
    const ReportTable table = bondTableRows(outcome.security->bond, texts);
    ASSERT_EQ(table.rows.size(), 21u);
    // The last row is the lowest rate, since the rows run from high to low.
    EXPECT_EQ(table.rows[20][0], "0.1");
    // j counts rows from the bottom, so j = 1 is index 20 and j = 5 is index 16. The comparison
    // works both ways: the five lowest rows must have both cells blank, and from the sixth up both
    // must be filled.
    for (int j = 1; j <= 21; ++j) {
        const std::vector<std::string>& row = table.rows[static_cast<std::size_t>(21 - j)];
        EXPECT_EQ(row[2].empty(), j <= 5) << j;
        EXPECT_EQ(row[3].empty(), j <= 5) << j;
    }
    std::ostringstream json;
    ReportWriter writer(json, ReportFormat::json, true);
    // One record without begin() and end() is enough, because the checks look for pieces inside
    // the object and not for a complete document.
    writer.record(securityReport(*outcome.security, workedExampleToday(), texts, true));
    EXPECT_NE(json.str().find("{\"rate\": 0.1, \"price\": "), std::string::npos);
    // The closing brace and bracket tie this to the last row of the table, the one at 0.1 %, whose
    // blank cells become null in json.
    EXPECT_NE(json.str().find(", \"vola\": null, \"duration\": null}]"), std::string::npos) << json.str();
}

TEST(SecurityReport, CsvWithTheTableGivesALinePerRowWithTheRecordRepeated) {
    const std::string csv = writeReports({exampleCallFile, {"FDAX____.FUT", futureFileText(futureOfFile())}},
                                         ReportFormat::csv, newYear1994, true);
    std::vector<std::string> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // One header, then 21 table rows for each of the two files. The newline at the end adds no
    // further line, as getline finds nothing after it.
    ASSERT_EQ(lines.size(), 1u + 21 + 21);
    EXPECT_NE(lines[0].find(",duration,row,rowUnderlying,rowSpot,rowRate,rowValue,rowPrice,rowFuture,rowNet,"
                            "rowDelta,rowVola,rowDuration,expired,strike,"),
              std::string::npos);
    // The cells before the row columns, which stand between duration and expired. They and the
    // cells of the inputs are the same on each of the call's lines; what changes is the part in
    // between.
    const std::string call =
        "ABC_____.OPT,option,ABC,call,,1994-01-01,1994-06-15,0.455,100.0,,5.0,,,0.0,0.0,29,"
        "0.40,0.23,-0.03,20.0,5.0,11.0,-4.33,6.65,-10.98,,,";
    const std::string inputs = ",110.0,1.00,1.5,7.0,0.0,0,0,,,,,,,false,,,,,,";
    // Row 1 is the top of the sheet, numbered from one: underlying 200, value 91.3, net 91.3 - 5.0
    // = 86.3. The empty cells belong to columns of bonds and futures.
    EXPECT_EQ(lines[1], call + "1,200.0,,,91.3,,,86.3,0.98,,,false" + inputs);
    // Row 11 is the middle of the sheet and repeats the record's own figures: underlying 100,
    // value 5.0, net 0 and delta 0.40.
    EXPECT_EQ(lines[11], call + "11,100.0,,,5.0,,,0.0,0.40,,,false" + inputs);
    // Index 22 is the first line of the second file, after the header and the call's 21 rows. Its
    // row number starts again at 1.
    EXPECT_EQ(lines[22].rfind("FDAX____.FUT,future,FDAX,,fairPrice,1994-01-01,2025-01-01,", 0), 0u)
        << lines[22];
    // Row number, empty rowUnderlying, rowSpot 1100.0, then rowRate, rowValue and rowPrice empty
    // before rowFuture.
    EXPECT_NE(lines[22].find(",1,,1100.0,,,,"), std::string::npos) << lines[22];
}

TEST(SecurityReport, NamesAndPathsAreEscapedForJsonAndQuotedForCsv) {
    // The name's bytes are Windows-1252: 0xDC is "Ü", which the reader decodes to UTF-8.
    OptionRecord call = exampleCall();
    // The literal is split after the byte because a hex escape takes in as many hex digits as
    // follow, and B and E are hex digits. The expected names further down are split for the same
    // reason.
    const std::string bytes = withLine(optionFileText(call), 2,
                                       "\xDC"
                                       "BER");
    // One name with everything the two forms treat differently: double quotes, a comma, a
    // backslash and a control character.
    const FileBytes file{"my \"calls\", 1994\\\x01.OPT", bytes};
    const std::string json = writeReports({file}, ReportFormat::json, newYear1994);
    EXPECT_NE(json.find("{\"file\": \"my \\\"calls\\\", 1994\\\\\\u0001.OPT\", \"kind\": \"option\", "
                        "\"name\": \"\xC3\x9C"
                        "BER\""),
              std::string::npos)
        << json;
    const std::string csv = writeReports({file}, ReportFormat::csv, newYear1994);
    // In csv the comma and the quotes put the field in quotes, with inner quotes doubled; the
    // backslash and the control character pass unchanged. The leading newline ties the match to
    // the start of the record's line.
    EXPECT_NE(csv.find("\n\"my \"\"calls\"\", 1994\\\x01.OPT\",option,\xC3\x9C"
                       "BER,call,"),
              std::string::npos)
        << csv;
    EXPECT_NE(writeReports({file}, ReportFormat::text, newYear1994)
                  .find("Call: \xC3\x9C"
                        "BER  ("),
              std::string::npos);
}

TEST(SecurityReport, TitleNamesTheKindAndTheSecurity) {
    OptionRecord unnamed = exampleCall();
    // An empty name leaves its place empty, so two spaces stand between the colon and the bracket.
    unnamed.name.clear();
    BondRecord bond = bondOfFile();
    const struct {
        const char* why;
        FileBytes file;
        int language;
        std::string title;
    } cases[] = {
        {"a call without a name, expired in 1994", {"X.OPT", optionFileText(unnamed)}, englishLanguage,
         "Call:  (X.OPT)  expired\n"},
        {"the same in German", {"X.OPT", optionFileText(unnamed)}, germanLanguage, "Call:  (X.OPT)  abgelaufen\n"},
        {"a bond", {"B.BON", bondFileText(bond)}, englishLanguage, "Bond: BUND  (B.BON)\n"},
        {"a German bond", {"B.BON", bondFileText(bond)}, germanLanguage, "Anleihe: BUND  (B.BON)\n"},
        {"a future", {"F.FUT", futureFileText(futureOfFile())}, englishLanguage, "Future: FDAX  (F.FUT)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string text = writeReports({c.file}, ReportFormat::text, workedExampleToday(), false,
                                              FutureComputation::fairPrice, c.language);
        // Cuts out the first line with its newline. If there were no newline, npos + 1 wraps to 0,
        // the piece is empty and the comparison fails.
        EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.title);
    }
}

TEST(SecurityReport, EmptyRunsStillGiveWholeDocuments) {
    EXPECT_EQ(writeReports({}, ReportFormat::json, newYear1994), "[\n]\n");
    EXPECT_EQ(writeReports({}, ReportFormat::text, newYear1994), "");
    const std::string csv = writeReports({}, ReportFormat::csv, newYear1994);
    // A single newline means the header stands alone.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1);
    EXPECT_EQ(csv.rfind("file,kind,name,", 0), 0u);
    // The first record has the same bytes in both runs, so the separator before a second record
    // must begin at the very offset where the array closes after a single one. This also shows
    // that the last record gets no comma.
    EXPECT_EQ(
        writeReports({exampleCallFile, exampleCallFile}, ReportFormat::json, newYear1994).find("},\n  {"),
        writeReports({exampleCallFile}, ReportFormat::json, newYear1994).find("}\n]"));
}

// A German spreadsheet reads ";" between the fields and "," as the decimal mark: every number and
// table cell gets its decimal comma, the texts and dates keep theirs, and a field with ";" is quoted.
TEST(SecurityReport, TheGermanCsvHasSemicolonsAndDecimalCommas) {
    ReportStyle german;
    // A setting of the csv style and not of the language: the run below keeps the English texts.
    german.germanCsv = true;
    OptionRecord call = exampleCall();
    const std::string csv = writeReports({{"a;b.OPT", optionFileText(call)}}, ReportFormat::csv, newYear1994, true,
                                         FutureComputation::fairPrice, englishLanguage, german);
    std::istringstream in(csv);
    std::string header, first;
    std::getline(in, header);
    std::getline(in, first);
    EXPECT_EQ(header.rfind("file;kind;name;type;computes;today;maturity;remainingLife;underlying;", 0), 0u);
    // The semicolon replaces the comma between all the column names.
    EXPECT_EQ(header.find(','), std::string::npos) << header;
    // The same cells as the top row of the call in the comma form, with the point in each number
    // turned into a comma. Those commas need no quotes here, as they no longer separate fields;
    // the semicolon in the file name does.
    EXPECT_EQ(first, "\"a;b.OPT\";option;ABC;call;;1994-01-01;1994-06-15;0,455;100,0;;5,0;;;0,0;0,0;29;0,40;0,23;"
                     "-0,03;20,0;5,0;11,0;-4,33;6,65;-10,98;;;1;200,0;;;91,3;;;86,3;0,98;;;false;110,0;1,00;1,5;"
                     "7,0;0,0;0;0;;;;;;;false;;;;;;");
}

// jsonl: one whole object a line, as each record comes, with what made it at its end.
TEST(SecurityReport, JsonLinesAreOneObjectEachWithTheRunsOptions) {
    ReportStyle style;
    style.program = "tarvolix";
    style.version = "V1";
    // These strings are expected back as they stand and in this order. The day and the format of
    // this run come from the arguments of writeReports, not from here.
    style.options = {"--today=1994-01-01", "--format=jsonl"};
    const std::string lines = writeReports({exampleCallFile, {"F.FUT", futureFileText(futureOfFile())}},
                                           ReportFormat::jsonl, newYear1994, false, FutureComputation::fairPrice,
                                           englishLanguage, style);
    std::istringstream in(lines);
    std::vector<std::string> records;
    for (std::string line; std::getline(in, line);)
        records.push_back(line);
    ASSERT_EQ(records.size(), 2u) << lines;
    // Each line must be readable by itself, so it starts and ends with a brace, with no array
    // around the lines and no comma between them. What the style names comes last in each object.
    for (const std::string& record : records) {
        EXPECT_EQ(record.front(), '{');
        EXPECT_NE(record.find(", \"program\": \"tarvolix\", \"version\": \"V1\", \"options\": "
                              "[\"--today=1994-01-01\", \"--format=jsonl\"]}"),
                  std::string::npos)
            << record;
        EXPECT_EQ(record.back(), '}');
    }
    EXPECT_EQ(records[1].rfind("{\"file\": \"F.FUT\", \"kind\": \"future\", ", 0), 0u);
    // Without records there is nothing to write, where json still gives an empty array.
    EXPECT_EQ(writeReports({}, ReportFormat::jsonl, newYear1994), "");
}

// What the writer has handed on: the text that stood in the stream at each flush.
class FlushRecorder : public std::stringbuf {
  public:
    // Each entry holds the stream's whole text up to that flush, not just the part added since the
    // one before, so the last entry can be compared with the full output.
    std::vector<std::string> flushed;

  protected:
    // Flushing a stream calls this on its buffer. The result 0 reports success; -1 would put the
    // stream into a bad state.
    int sync() override {
        flushed.push_back(str());
        return 0;
    }
};

// The first record goes out at once; later ones wait for the flush interval or the end, so that
// a quick run of many files writes in large pieces and a slow one still shows each record.
TEST(SecurityReport, TheFirstRecordGoesOutAtOnceTheOthersByTheInterval) {
    TextCatalogue texts;
    loadTexts(texts, englishLanguage);
    const ValuationOutcome outcome = valueSecurityText(exampleCallFile.name, exampleCallFile.bytes, newYear1994,
                                                       FutureComputation::fairPrice, normalTable(), texts);
    ASSERT_TRUE(outcome.security);
    // Made once and recorded three times, so the flushes counted below depend on the writer alone.
    const SecurityReport report = securityReport(*outcome.security, newYear1994, texts, false);
    for (const ReportFormat format : {ReportFormat::text, ReportFormat::jsonl}) {
        for (const bool eachAtOnce : {false, true}) {
            SCOPED_TRACE(std::string(format == ReportFormat::text ? "text" : "jsonl") +
                         (eachAtOnce ? ", no interval" : ", an hour's interval"));
            // Declared before the stream and the writer that use it, so it is destroyed after
            // them.
            FlushRecorder recorder;
            std::ostream out(&recorder);
            // With a zero interval the time since the last flush is always long enough; with an
            // hour the test is over long before the interval is.
            ReportWriter writer(out, format, false, {},
                                eachAtOnce ? std::chrono::steady_clock::duration::zero() : std::chrono::hours(1));
            writer.begin();
            writer.record(report);
            // One flush in all, so begin() causes none of its own in these two formats. The check
            // is fatal because the next line reads the last entry.
            ASSERT_EQ(recorder.flushed.size(), 1u);
            const std::string one = recorder.flushed.back();
            EXPECT_NE(one.find("ABC_____.OPT"), std::string::npos) << one;
            writer.record(report);
            writer.record(report);
            // The two later records each flush with a zero interval, giving 1 + 2 = 3; with the
            // hour they stay in the buffer and the count remains 1.
            EXPECT_EQ(recorder.flushed.size(), eachAtOnce ? 3u : 1u);
            writer.end();
            // end() hands on whatever was still waiting, so nothing stands in the buffer that has
            // not been flushed.
            EXPECT_EQ(recorder.flushed.back(), recorder.str());
            // All three records must have arrived: the total may be at most two characters short
            // of three times the first piece.
            EXPECT_GT(recorder.str().size(), 3 * one.size() - 3);
        }
    }
}

} // namespace
} // namespace tarvolix
