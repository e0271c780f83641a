/*
 * Checks how raw data text becomes a RawDataSet. ParseRawValue judges a single line, and
 * ParseRawData turns whole text into sorted values with their mean, sample standard deviation and
 * skewness, or into a refusal message. ReadRawDataFile does the same from a path. RawListingLine
 * formats one listed value with its place. CheckTypedData turns edited lines into CRLF text that
 * ParseRawData reads back. SaveTypedData returns a message only on refusal or failure, and leaves
 * the existing file as it was when it refuses a line.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/common/NumberText.h"
#include "core/localization/TextCis.h"
#include "core/rawdata/RawDataFile.h"
#include "core/rawdata/TypedRawData.h"
#include "support/TempFolder.h"

namespace morvik {
namespace {

// A line counts as a number only when all of it, after leading blanks or tabs, is one finite
// decimal number with a point or a comma. A trailing blank, a second comma, inf, nan, hex notation
// and the overflowing 1e999 all give nullopt.
TEST(RawDataFile, ValuesOfLines)
{
    struct Case {
        const char* line;
        std::optional<double> value;
    };
    // clang-format off
    const Case cases[] = {
        {"12.5", 12.5},    {"3,5", 3.5},      {"-3", -3},         {"1.2E-3", 1.2e-3}, {"1e3", 1000},
        {"   7.25", 7.25}, {"\t-0,5", -0.5},  {"+4", 4},          {".5", 0.5},        {"3,5,1", std::nullopt},
        {"12.5 ", std::nullopt}, {"12.5x", std::nullopt}, {"1 2", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt},   {"0x1p3", std::nullopt}, {"1e999", std::nullopt}, {"-", std::nullopt},
        {"", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ParseRawValue(c.line), c.value) << '"' << c.line << '"';
}

TEST(RawDataFile, StatisticsOfASmallSet)
{
    // Line ends of either kind, no final line break, a comma as decimal point.
    const RawDataRead read = ParseRawData("3\r\n1,0\n2");
    ASSERT_TRUE(read.ok());
    // For 3, 1,0 and 2, the mean is 2. The squared deviations 1 + 0 + 1 over N - 1 = 2 give s = 1,
    // and the cubed deviations -1 and 1 cancel to a skewness of 0.
    const RawDataSet& d = read.data;
    EXPECT_EQ(d.values, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(d.mean, 2);
    EXPECT_EQ(d.stdDev, 1);
    EXPECT_EQ(d.skewness, 0);
    EXPECT_EQ(d.dataMin, 1);
    EXPECT_EQ(d.dataMax, 3);

    // A skewed set against the definition: sum (x - mean)^3 / s^3 / N.
    const std::vector<double> x = {1, 1, 2, 2, 2, 3, 7, 10};
    std::string text;
    for (double v : x) text += std::to_string(v) + "\n";
    const RawDataRead skewed = ParseRawData(text);
    ASSERT_TRUE(skewed.ok());
    double mean = 0, m2 = 0, m3 = 0;
    for (double v : x) mean += v / x.size();
    for (double v : x) m2 += (v - mean) * (v - mean), m3 += std::pow(v - mean, 3);
    // s divides by N - 1 = 7, while the skewness below divides by N = 8.
    const double s = std::sqrt(m2 / (x.size() - 1));
    EXPECT_DOUBLE_EQ(skewed.data.mean, mean);
    EXPECT_DOUBLE_EQ(skewed.data.stdDev, s);
    EXPECT_NEAR(skewed.data.skewness, m3 / (s * s * s) / x.size(), 1e-14);
}

TEST(RawDataFile, SpreadSmallBesideTheMeanKeepsItsDigits)
{
    // The difference of the sums would lose every digit of s here.
    const RawDataRead read = ParseRawData("100000000.1\n100000000.2\n100000000.3\n");
    ASSERT_TRUE(read.ok());
    EXPECT_NEAR(read.data.stdDev, 0.1, 1e-8);
    EXPECT_NEAR(read.data.skewness, 0, 1e-6);
}

TEST(RawDataFile, AllValuesEqualHaveNoSkewness)
{
    // With s = 0 the skewness would divide by zero, so the set reports the undefined value for it
    // instead.
    const RawDataRead read = ParseRawData("4\n4\n4\n");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.data.stdDev, 0);
    EXPECT_TRUE(IsUndefined(read.data.skewness));
}

TEST(RawDataFile, BlankLinesCarryNoValue)
{
    // Empty and whitespace-only lines are skipped rather than refused, leaving 3 values.
    const RawDataRead read = ParseRawData("1\n\n2\n   \n3\n\n");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.data.Count(), 3);
}

TEST(RawDataFile, Refusals)
{
    // Two values or fewer get message 213, while three equal values are accepted elsewhere. A bad
    // line gets message 118, then a tab, its 1-based line number and its text.
    struct Case {
        const char* content;
        std::string message;
    };
    // clang-format off
    const Case cases[] = {
        {"1\n2\n", TextCis(213) + " !"},
        {"1\n2\n\n", TextCis(213) + " !"},
        {"", TextCis(213) + " !"},
        {"1\nabc\n3\n", TextCis(118) + "\r\n\r\n\tLine 2 : abc"},
        {"1\r\n2\r\n3,5,1\r\n4\r\n", TextCis(118) + "\r\n\r\n\tLine 3 : 3,5,1"},
        // Lines are counted as they stand in the file, blank ones included.
        {"1\n\n2 3\n", TextCis(118) + "\r\n\r\n\tLine 3 : 2 3"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const RawDataRead read = ParseRawData(c.content);
        ASSERT_FALSE(read.ok()) << c.content;
        EXPECT_EQ(read.message->text, c.message);
        EXPECT_EQ(read.message->kind, DialogKind::Error);
    }
    EXPECT_EQ(TextCis(118, Language::English), "Invalid number in the data file!");
}

TEST(RawDataFile, AtMostFiveHundredThousandValues)
{
    std::string text;
    text.reserve(2 * 500001);
    for (int i = 0; i < 500000; ++i) text += "1\n";
    text[0] = '2';  // some spread
    const RawDataRead full = ParseRawData(text);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full.data.Count(), 500000);

    // One value more, even without a final line break, passes the limit and gets message 113 with
    // 500000 appended.
    const RawDataRead over = ParseRawData(text + "1");
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.message->text, TextCis(113) + "500000 !");
    // Too many lines is found before the line's number is read.
    EXPECT_EQ(ParseRawData(text + "x\n").message->text, TextCis(113) + "500000 !");
}

TEST(RawDataFile, MissingFile)
{
    // A path that cannot be opened gets message 112 with the path filled in.
    const RawDataRead read = ReadRawDataFile("/nonexistent/Raw_Data.txt");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.message->text, FormatText(112, "/nonexistent/Raw_Data.txt"));
}

TEST(RawDataFile, ListingLines)
{
    std::string text;
    for (int i = 1; i <= 12; ++i) text += std::to_string(i) + ".5\n";
    text += "0.25\n";
    const RawDataRead read = ParseRawData(text);
    ASSERT_TRUE(read.ok());
    // Sorting puts 0.25 first. Each listing line is the value as StrNaCarku writes it, then "  |
    // " and the 1-based place padded to six digits.
    EXPECT_EQ(RawListingLine(read.data, 1), StrNaCarku(0.25) + "  |  000001");
    EXPECT_EQ(RawListingLine(read.data, 2), "1.50000  |  000002");
    EXPECT_EQ(RawListingLine(read.data, 13), "12.50000  |  000013");
    EXPECT_EQ(RawListingLine(read.data, 12).substr(RawListingLine(read.data, 12).size() - 11), "  |  000012");
}

TEST(TypedRawData, LinesAreWrittenAsTyped)
{
    // An empty line is written as 0, and other lines keep their text as typed, each ended by CRLF.
    // Reading the text back sorts -3E2 first.
    const TypedDataCheck check = CheckTypedData({"1,5", "", "  2", "-3E2"});
    ASSERT_FALSE(check.message);
    EXPECT_EQ(check.text, "1,5\r\n0\r\n  2\r\n-3E2\r\n");
    // What is written reads back.
    const RawDataRead read = ParseRawData(check.text);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.data.values, (std::vector<double>{-300, 0, 1.5, 2}));
}

TEST(TypedRawData, Texts)
{
    const Message question = OverwriteQuestion("/data/Raw_Data.txt");
    EXPECT_EQ(question.kind, DialogKind::Confirmation);
    EXPECT_EQ(question.text, FormatText(21, "/data/Raw_Data.txt"));
    // The count and caret texts put one blank before the number.
    EXPECT_EQ(TypedLineCountText(12), " 12");
    EXPECT_EQ(TypedCaretLineText(0), " 0");
}

TEST(TypedRawData, RefusalsWriteNothing)
{
    test::TempFolder folder;
    const std::string path = folder / "Raw_Data.txt";
    test::WriteText(path, "old\r\n");

    // No lines at all gets message 135. A bad line gets 147, then 148 with its 1-based line number
    // and 149 with its text.
    EXPECT_EQ(SaveTypedData({}, path)->text, TextCis(135));
    const std::optional<Message> refused = SaveTypedData({"1", "2", "x1"}, path);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, TextCis(147) + "\r\n\r\n\t" + TextCis(148) + "3\r\n\t" + TextCis(149) + "x1");
    // The file keeps what it held: a file cut short at the refused line would pass for the complete data.
    EXPECT_EQ(test::ReadText(path), "old\r\n");

    EXPECT_FALSE(SaveTypedData({"1", "2", "3"}, path));
    EXPECT_EQ(test::ReadText(path), "1\r\n2\r\n3\r\n");
    // For a missing folder, message 22 names only the file name, and the reason follows as the
    // system's error text.
    EXPECT_EQ(SaveTypedData({"1"}, folder / "missing/Raw_Data.txt")->text,
              FormatText(22, "Raw_Data.txt") + "\r\n\r\nReason : No such file or directory");
}

}  // namespace
}  // namespace morvik
