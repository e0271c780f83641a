/*
 * Tests the tagged byte stream and the table file built on it. It covers how TaggedWriter and
 * TaggedReader encode integers, strings and reals, and the round trip through TableFileBytes and
 * ParseTableFile. It also covers the messages ParseTableFile gives for damaged or cut input in
 * both session languages, and what a cut read keeps. Finally it checks TranslateFolderColumn's
 * mapping of older folder names and ReadTableFile on a path that does not exist.
 */
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "core/combination/TableFile.h"
#include "core/combination/TaggedStream.h"
#include "core/localization/TextCis.h"

using namespace morvik;

namespace {

// A small well-formed table: 3 columns, 2 rows, one record.
TableFileData SmallTable()
{
    TableFileData data;
    data.columns = 3;
    data.rows = 2;
    data.cells = {{"", "A", "Histogram"}, {"  1", "2.5", "Loads.dis"}};
    data.records = {morvik::testing::MakeRow(0.5, 1, {0.25, 0.75}, 4)};
    data.completeRecords = 1;
    data.filledRows = 1;
    return data;
}

}  // namespace

TEST(TaggedStream, WritesTheShortestIntegerAndLengthPrefixedStrings)
{
    TaggedWriter writer;
    writer.WriteInteger(8);
    writer.WriteInteger(-300);
    writer.WriteInteger(70000);
    writer.WriteString("ab");
    // Each integer is a tag byte and the fewest bytes that hold it, lowest byte first, and a
    // string is a length byte and its bytes: 13 bytes in all.
    EXPECT_EQ(writer.Bytes(), std::string("\x02\x08\x03\xD4\xFE\x04\x70\x11\x01\x00\x02"
                                          "ab",
                                          13));

    TaggedReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInteger(), 8);
    EXPECT_EQ(reader.ReadInteger(), -300);
    EXPECT_EQ(reader.ReadInteger(), 70000);
    EXPECT_EQ(reader.ReadString(), "ab");
    EXPECT_FALSE(reader.Failed());
}

TEST(TaggedStream, CutsLongStringsBetweenCharacters)
{
    std::string text(254, 'x');
    text += "\xC3\xA1\xC3\xA1";  // "áá": the first one would straddle byte 255
    TaggedWriter writer;
    writer.WriteString(text);
    // The length byte counts at most 255; the first á would take bytes 255 and 256, so the cut
    // falls before it, at 254.
    EXPECT_EQ(static_cast<uint8_t>(writer.Bytes()[0]), 254);
    EXPECT_EQ(writer.Bytes().substr(1), std::string(254, 'x'));
}

TEST(TaggedStream, ReadsRealsGivenAsDoublesOrIntegers)
{
    std::string bytes;
    bytes += '\x15';  // tag 21: an 8-byte double
    const double value = -0.125;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // The double's bits are written lowest byte first after the tag.
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>(bits >> (8 * i));
    bytes += std::string("\x03\x00\x04", 3);  // 1024 as a 2-byte integer
    TaggedReader reader(bytes);
    // ReadReal takes either form and widens it to long double.
    EXPECT_EQ(reader.ReadReal(), -0.125L);
    EXPECT_EQ(reader.ReadReal(), 1024.0L);
    EXPECT_FALSE(reader.Failed());
}

TEST(TableFile, RoundTripsItsContents)
{
    const TableFileData data = SmallTable();
    const TableFileRead read = ParseTableFile(TableFileBytes(data), 1, "t.kom");
    ASSERT_TRUE(read.ok()) << read.message->text;
    EXPECT_EQ(read.data.columns, 3);
    EXPECT_EQ(read.data.rows, 2);
    EXPECT_EQ(read.data.cells, data.cells);
    EXPECT_EQ(read.data.records, data.records);
    EXPECT_EQ(read.data.completeRecords, 1);
    EXPECT_EQ(read.data.filledRows, 1);
}

TEST(TableFile, ReportsDamageWithoutCrashing)
{
    const std::string good = TableFileBytes(SmallTable());
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;
    };
    // Cutting the two trailing bytes and 1031 values of eleven bytes each from the end lands on
    // the tag byte of the first real.
    const size_t firstReal = good.size() - 2 - 11 * (7 + 1024);  // before: the counts and the cells
    std::string wrongTag = good;
    wrongTag[firstReal] = '\x07';
    std::string hugeGrid = std::string("\x04\xFF\xFF\xFF\x7F\x02\x0B", 7);
    const Case cases[] = {
        {"empty", "", "ends too early"},
        {"wrong tag of a count", std::string("\x05", 1) + good.substr(1), "unexpected value type 5"},
        {"wrong tag of a real", wrongTag, "unexpected value type 7"},
        {"huge grid", hugeGrid, "not possible"},
        {"negative rows", std::string("\x02\x03\x02\xFE", 4), "not possible"},
        {"grid larger than the file", std::string("\x02\x40\x03\x00\x04", 5) + std::string(100, '\0'), "not possible"},
    };
    for (const Case& c : cases) {
        const TableFileRead read = ParseTableFile(c.bytes, 1, "t.kom");
        // Damage of every kind must give a message naming the file instead of a crash or a
        // success.
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_NE(read.message->text.find("t.kom"), std::string::npos) << c.what;
        EXPECT_NE(read.message->text.find(c.expected), std::string::npos) << c.what << ": " << read.message->text;
    }
}

// The damage is reported in the language of the session, the file's name and the fault's figures in place.
TEST(TableFile, ReportsDamageInTheLanguageOfTheSession)
{
    const std::string good = TableFileBytes(SmallTable());
    struct Case {
        const char* what;
        std::string bytes;
        const char* english;
        const char* czech;
    };
    const Case cases[] = {
        {"empty", "", "The table file t%s.kom cannot be read: the file ends too early (at byte 0).",
         "Tabulkový soubor t%s.kom nelze přečíst: soubor končí předčasně (na bajtu 0)."},
        {"wrong tag", std::string("\x05", 1) + good.substr(1),
         "The table file t%s.kom cannot be read: unexpected value type 5 at byte 0.",
         "Tabulkový soubor t%s.kom nelze přečíst: neočekávaný typ hodnoty 5 na bajtu 0."},
        {"negative rows", std::string("\x02\x03\x02\xFE", 4),
         "The table file t%s.kom cannot be read: a grid of 3 columns and -2 rows is not possible.",
         "Tabulkový soubor t%s.kom nelze přečíst: mřížka o 3 sloupcích a -2 řádcích není možná."},
    };
    for (const Case& c : cases) {
        for (const Language language : {Language::English, Language::Czech}) {
            SetLanguage(language);
            // The %s in the name must appear unchanged in the message, which shows the name is not
            // taken as a format.
            const TableFileRead read = ParseTableFile(c.bytes, 1, "t%s.kom");
            ASSERT_FALSE(read.ok()) << c.what;
            EXPECT_EQ(read.message->text, language == Language::Czech ? c.czech : c.english) << c.what;
        }
    }
    // Later tests expect English, so the language is set back.
    SetLanguage(Language::English);
}

TEST(TableFile, KeepsWhatWasReadBeforeAPrematureEnd)
{
    const std::string good = TableFileBytes(SmallTable());
    // Every cut through the counts and cells, then cuts through the reals at changing offsets within a value.
    for (size_t length = 0; length < good.size(); length += length < 100 || length + 30 > good.size() ? 1 : 97) {
        const TableFileRead read = ParseTableFile(good.substr(0, length), 1, "t.kom");
        ASSERT_FALSE(read.ok()) << length;
        // The record ends just before the two trailing bytes, so only cuts inside those keep it
        // complete.
        EXPECT_EQ(read.data.completeRecords, length >= good.size() - 2 ? 1 : 0) << length;
    }
    // Twelve bytes end inside the cells: the grid is already sized, cells read before the end keep
    // their text and the rest stay empty.
    const TableFileRead cut = ParseTableFile(good.substr(0, 12), 1, "t.kom");
    ASSERT_EQ(cut.data.cells.size(), 2u);
    EXPECT_EQ(cut.data.cells[0][1], "A");  // read before the end
    EXPECT_EQ(cut.data.cells[1][2], "");
}

TEST(TableFile, TranslatesTheOldFolderNames)
{
    // Older folder names are mapped to current ones with forward slashes; a deeper unknown folder,
    // other paths and the empty string come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Histogramy\\Zatížení", "Histograms/Loads"},
        {"Histogramy/Vypočtené", "Histograms/Calculated"},
        {"Histogramy\\Normální rozdělení", "Histograms/Normal distributions"},
        {"Histogramy\\Pevnostní charakteristiky", "Histograms/Solidity and material characterics"},
        {"Histograms\\Tests", "Histograms/Tests"},
        {"Histogramy\\Zatížení\\Staré", "Histogramy\\Zatížení\\Staré"},
        {"C:\\data", "C:\\data"},
        {"", ""},
    };
    for (const auto& [old, expected] : cases) EXPECT_EQ(TranslateFolderColumn(old), expected) << old;
}

TEST(TableFile, ReadsAMissingFileAsAMessage)
{
    // A path that cannot be opened gives a message containing the path rather than an exception.
    const TableFileRead read = ReadTableFile("/nonexistent/morvik/t.kom", 10);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.message->text.find("/nonexistent/morvik/t.kom"), std::string::npos);
}
