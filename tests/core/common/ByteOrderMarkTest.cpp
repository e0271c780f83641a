// Spreadsheet programs and Notepad put a UTF-8 byte-order mark in front of the text files they save. Every text
// reader passes over it: a file with the mark reads exactly like the same file without it (the settings file
// has its own test in SettingsFileTest).
#include <string>

#include <gtest/gtest.h>

#include "core/histogram/HistogramFile.h"
#include "core/localization/TextCis.h"
#include "core/rawdata/RawDataFile.h"
#include "support/TestFiles.h"

namespace morvik {
namespace {

using test::TempFolder;

const std::string Mark = "\xEF\xBB\xBF";

TEST(ByteOrderMark, ARawDataFileWithTheMarkReadsLikeOneWithout)
{
    TempFolder temp;
    for (const std::string text : {"12.5\r\n13\r\n11,75\r\n14\r\n", "7\n8\n9\n", "  3.5\n4\n5e0\n"}) {
        const RawDataRead plain = ReadRawDataFile(temp.Write("plain.txt", text));
        const RawDataRead marked = ReadRawDataFile(temp.Write("marked.txt", Mark + text));
        ASSERT_TRUE(plain.ok()) << text;
        ASSERT_TRUE(marked.ok()) << marked.message->text;
        EXPECT_EQ(marked.data.values, plain.data.values);
        EXPECT_EQ(ParseRawData(Mark + text).data.values, plain.data.values);
    }
    // The mark counts only at the very start: the same bytes further on are a line that is no number.
    SetLanguage(Language::English);
    const RawDataRead inside = ReadRawDataFile(temp.Write("inside.txt", "1\n" + Mark + "2\n3\n"));
    ASSERT_FALSE(inside.ok());
    EXPECT_NE(inside.message->text.find("Line 2 : "), std::string::npos) << inside.message->text;
}

TEST(ByteOrderMark, AHistogramFileWithTheMarkReadsLikeOneWithout)
{
    TempFolder temp;
    const std::string text = test::DisText("Discrete", "1", "6", 6, 60, {10, 10, 10, 10, 10, 10});
    const HistogramRead plain = ReadHistogramFile(temp.Write("plain.dis", text), HistogramKind::Discrete);
    const HistogramRead marked = ReadHistogramFile(temp.Write("marked.dis", Mark + text), HistogramKind::Discrete);
    ASSERT_TRUE(plain.ok());
    ASSERT_TRUE(marked.ok()) << marked.message->text;
    EXPECT_EQ(marked.histogram.Bins, plain.histogram.Bins);
    EXPECT_EQ(marked.histogram.Min, plain.histogram.Min);
    EXPECT_EQ(marked.histogram.Max, plain.histogram.Max);
    EXPECT_EQ(marked.kind, plain.kind);
    EXPECT_EQ(ReadComponentFile(temp / "marked.dis", HistogramKind::Discrete).ok(), true);
}

}  // namespace
}  // namespace morvik
