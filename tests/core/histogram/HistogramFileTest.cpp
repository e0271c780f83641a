#include <cmath>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/common/NumberText.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/TextCis.h"
#include "support/TestFiles.h"

using namespace morvik;
using morvik::test::DisText;
using morvik::test::TempFolder;

namespace {

HistogramRead Parse(const std::string& text, ReaderMode mode = ReaderMode::Main,
                    HistogramKind current = HistogramKind::PureDiscrete)
{
    return ParseHistogramText(text, mode, current);
}

std::string Refusal(const std::string& text, ReaderMode mode = ReaderMode::Main)
{
    HistogramRead read = Parse(text, mode);
    return read.message ? read.message->text : std::string("accepted");
}

}  // namespace

TEST(HistogramFile, DiscreteFileKeepsOuterEdgesAndMemoryKeepsMidpoints)
{
    HistogramRead read = Parse(DisText("Discrete", "0", "10", 10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(read.ok()) << read.message->text;
    EXPECT_EQ(read.kind, HistogramKind::Discrete);
    EXPECT_DOUBLE_EQ(read.histogram.Min, 0.5);
    EXPECT_DOUBLE_EQ(read.histogram.Max, 9.5);
    EXPECT_DOUBLE_EQ(read.histogram.Width, 1);
    EXPECT_DOUBLE_EQ(read.histogram.Range, 10);
    EXPECT_DOUBLE_EQ(read.histogram.Prob[3], 0.1);
    EXPECT_EQ(read.frequencySum, 10);

    HistogramRead pure = Parse(DisText("Pure Discrete", "1", "6", 6, 6, {1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(pure.ok());
    EXPECT_EQ(pure.kind, HistogramKind::PureDiscrete);
    EXPECT_DOUBLE_EQ(pure.histogram.Width, 1);
    EXPECT_DOUBLE_EQ(pure.histogram.ValueAt(5), 6);
}

TEST(HistogramFile, KindComesFromTheTypeLineOrStaysAsItWas)
{
    EXPECT_EQ(Parse(DisText("", "0", "4", 4, 4, {1, 1, 1, 1}), ReaderMode::Main, HistogramKind::Discrete).kind,
              HistogramKind::Discrete);
    EXPECT_EQ(Parse(DisText("", "0", "3", 4, 4, {1, 1, 1, 1})).kind, HistogramKind::PureDiscrete);
    EXPECT_EQ(Parse(DisText("Pure", "0", "3", 4, 4, {1, 1, 1, 1}), ReaderMode::Main, HistogramKind::Discrete).kind,
              HistogramKind::PureDiscrete);
    // A component read always leaves a Discrete histogram.
    EXPECT_EQ(Parse(DisText("Pure Discrete", "0", "3", 4, 4, {1, 1, 1, 1}), ReaderMode::Component).kind,
              HistogramKind::Discrete);
}

TEST(HistogramFile, RefusesBrokenFilesWithTheirMessages)
{
    SetLanguage(Language::English);
    const std::string ok = DisText("Discrete", "0", "10", 3, 6, {1, 2, 3});
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = ok;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    std::string tenMoreMins;
    for (int i = 0; i < 10; ++i) tenMoreMins += "Min=1\r\n";
    std::string tooWide = replace("Min=0", "Min=-1e308");
    tooWide.replace(tooWide.find("Max=10"), 6, "Max=1e308");
    const std::pair<std::string, std::string> cases[] = {
        {replace("Min=0", "Min=abc"), TextCis(35) + "abc"},
        {replace("Max=10", "Max=1,5"), TextCis(36) + "1,5"},
        {replace("Type=Discrete", "Type=discrete"), FormatText(11, "discrete")},
        {replace("Bins=3", "Bins=x3"), TextCis(37) + "x3"},
        {replace("Bins=3", "Bins=1025"), FormatText(12, "1024") + "1025"},
        {replace("Total=6", "Total=six"), TextCis(38) + "six"},
        {replace("[Bins]\r\n1\r\n2\r\n3\r\n", "[Bins]\r\n"), TextCis(13)},
        {replace("[Bins]", "[Bin]"), TextCis(13)},
        {replace("Total=6\r\n", ""), TextCis(14)},
        {replace("Min=0\r\n", "Min=0\r\nMin=0\r\n"), FormatText(600, "Min")},
        // Eleven Min lines once made up for a missing Max in the keyword count.
        {replace("Max=10\r\n", tenMoreMins), FormatText(600, "Min")},
        {replace("Max=10\r\n", "Max=10\r\nMax=10\r\n"), FormatText(600, "Max")},
        {replace("Bins=3\r\n", "Bins=3\r\nBins=3\r\n"), FormatText(600, "Bins")},
        {replace("Total=6\r\n", "Total=6\r\nTotal=6\r\n"), FormatText(600, "Total")},
        {replace("Type=Discrete\r\n", "Type=Discrete\r\nType=Pure Discrete\r\n"), FormatText(600, "Type")},
        {replace("Max=10\r\n", ""), TextCis(14)},
        {replace("Min=0\r\n", ""), TextCis(14)},
        {replace("Bins=3\r\n", ""), TextCis(14)},
        // A range too wide for doubles: Max - Min overflows.
        {tooWide, TextCis(141)},
        {replace("Min=0", "Min=1E400"), TextCis(35) + "1E400"},
        {replace("\r\n2\r\n", "\r\n2.0\r\n"), FormatText(15, "2") + "2.0"},
        {replace("\r\n2\r\n", "\r\n-2\r\n"), FormatText(16, "2")},
        {replace("Total=6", "Total=7"), FormatText(17, "6") + "7"},
        {replace("[Bins]\r\n1\r\n2\r\n3", "[Bins]\r\n1\r\n2\r\n0\r\n3"), FormatText(18, "3") + "4"},
        {replace("Min=0", "Min=12"), FormatText(19, "11.666666666666666") + "10.333333333333334"},
        {DisText("Discrete", "0", "0", 2, 5, {2, 3}), "Min=0 a Max=0"},
        {DisText("Pure Discrete", "0", "0", 2, 5, {2, 3}), "Min=0 a Max=0"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(Refusal(text), message) << text;
    // The component reader names the limit in its own message and wants the exact Total.
    EXPECT_EQ(Refusal(replace("Bins=3", "Bins=2000"), ReaderMode::Component), FormatText(32, "1024") + "2000");
}

TEST(HistogramFile, TotalToleranceDiffersBetweenTheReaders)
{
    const std::string text = DisText("Discrete", "0", "2", 2, 1000000, {500000, 500005});
    EXPECT_EQ(Refusal(text), "accepted");
    EXPECT_EQ(Refusal(text, ReaderMode::Component), FormatText(17, "1000005") + "1000000");
}

TEST(HistogramFile, KeywordsCountOnlyAtTheStartOfTheirLine)
{
    // Histogram names holding the keywords are read back; keywords still come in any order and section.
    for (const char* name : {"MaxLoad.dis", "MinTypeTotal.dis", "Bins=3.dis", "Total wind.dis"}) {
        HistogramRead read = Parse(DisText("Discrete", "0", "3", 3, 3, {1, 1, 1}, name));
        EXPECT_TRUE(read.ok()) << name << ": " << (read.message ? read.message->text : "");
    }
    const std::string reordered =
        "[Bins-free header]\r\nTotal = 2\r\nBins=2\r\n[Other]\r\nMax=4\r\nType=Pure Discrete\r\nMin=2\r\n[Bins]\r\n"
        "\r\n1\r\n\r\n1\r\n";
    HistogramRead read = Parse(reordered);
    ASSERT_TRUE(read.ok()) << read.message->text;
    EXPECT_DOUBLE_EQ(read.histogram.Width, 2);
}

TEST(HistogramFile, RefusesTotalsAndBinsThatWouldDivideByZero)
{
    SetLanguage(Language::English);
    EXPECT_EQ(Refusal(DisText("Discrete", "0", "2", 2, 0, {0, 0})), TextCis(38) + "0");
    std::string fractional = DisText("Discrete", "0", "2", 2, 2, {1, 1});
    fractional.replace(fractional.find("Total=2"), 7, "Total=2.5");
    EXPECT_EQ(Refusal(fractional), TextCis(38) + "2.5");
    EXPECT_EQ(Refusal(DisText("Discrete", "0", "2", 0, 2, {})), TextCis(37) + "0");
    EXPECT_EQ(Refusal(DisText("Discrete", "0", "2", -3, 2, {})), TextCis(37) + "-3");
    // A single Pure Discrete value has Width 0; it must name one value.
    HistogramRead single = Parse(DisText("Pure Discrete", "4", "4", 1, 7, {7}));
    ASSERT_TRUE(single.ok()) << single.message->text;
    EXPECT_EQ(single.histogram.Width, 0);
    EXPECT_EQ(Refusal(DisText("Pure Discrete", "4", "5", 1, 7, {7})), TextCis(37) + "1");
}

TEST(HistogramFile, WriterRoundTripsWhatTheReaderRead)
{
    const std::string original = DisText("Discrete", "-2.5", "7.5", 4, 20, {2, 0, 15, 3}, "round.dis");
    HistogramRead read = Parse(original);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(HistogramFileText("round.dis", read.histogram, read.kind),
              DisText("Discrete", "-2.5", "7.5", 4, 20, {2, 0, 15, 3}, "round.dis"));
}

// Saved and read again, a histogram keeps Min, Max, Width, Range and every probability to the last bit, and its
// file keeps the numbers it was read from (six digits once moved 235000000..235000900 to a width of 111.1,
// merged 1000000..1000003 into one value and shifted 10000.25..10001.25 by half an interval at every save).
TEST(HistogramFile, SavedHistogramReadsBackBitForBit)
{
    struct Case {
        const char* type;
        const char* min;
        const char* max;
        std::vector<long long> frequencies;
        const char* writtenMin;
        const char* writtenMax;
    };
    const Case cases[] = {
        {"Discrete", "2.35000E+08", "235000900", {1, 2, 3, 4, 5, 4, 3, 2, 1}, "235000000.0", "235000900.0"},
        {"Pure Discrete", "1000000", "1000003", {1, 3, 3, 1}, "1000000.0", "1000003.0"},
        {"Discrete", "1000000", "1000003", {1, 3, 3}, "1000000.0", "1000003.0"},
        {"Discrete", "10000.25", "10001.25", {5, 7, 3, 1}, "10000.25", "10001.25"},
        {"Discrete", "0", "0.7", {1, 1, 1, 1}, "0.0", "0.7"},
        {"Discrete", "-0.1", "0.2", {3, 1, 0, 2, 9, 1, 1}, "-0.1", "0.2"},
        // One interval centred on 0 (both midpoints 0, a range moved there): its file opens again.
        {"Discrete", "-1", "1", {5}, "-1.0", "1.0"},
        // So do a single value and an interval without width, moved to 0.
        {"Pure Discrete", "0", "0", {5}, "0.0", "0.0"},
        {"Discrete", "0", "0", {5}, "0.0", "0.0"},
        {"Pure Discrete", "-1.5E-300", "4.5E-300", {1, 1, 1, 1, 1}, "-1.5E-300", "4.5E-300"},
        // Intervals of 5E+307: the upper edge may be written as a neighbouring double that gives the same
        // histogram (Max + Width / 2 rounds at the width's ulp, 4E+291).
        {"Discrete", "-1.5E+308", "1.0E+307", {1, 1, 1}, "-1.5E+308", nullptr},
    };
    for (const Case& c : cases) {
        long long total = 0;
        for (long long f : c.frequencies) total += f;
        const int bins = static_cast<int>(c.frequencies.size());
        const HistogramRead read = Parse(DisText(c.type, c.min, c.max, bins, total, c.frequencies, "h.dis"));
        ASSERT_TRUE(read.ok()) << c.min << ": " << read.message->text;
        const std::string written = HistogramFileText("h.dis", read.histogram, read.kind);
        const std::string edges = std::string("Min=") + c.writtenMin + "\r\n" +
                                  (c.writtenMax ? std::string("Max=") + c.writtenMax + "\r\n" : std::string("Max="));
        EXPECT_NE(written.find(edges), std::string::npos) << written;
        const HistogramRead back = Parse(written);
        ASSERT_TRUE(back.ok()) << written << back.message->text;
        EXPECT_EQ(back.kind, read.kind);
        EXPECT_TRUE(SameHistogram(back.histogram, read.histogram)) << c.min << ".." << c.max;
        EXPECT_EQ(HistogramFileText("h.dis", back.histogram, back.kind), written);
    }
}

// Random files: edges of any size and interval counts up to the largest; each reads back as it was read.
TEST(HistogramFile, RandomHistogramsReadBackBitForBit)
{
    std::mt19937_64 random(22);
    std::uniform_int_distribution<int> exponent(-300, 300), bins(1, MaxBins), frequency(0, 1000);
    std::uniform_real_distribution<double> mantissa(-10, 10), spread(1e-12, 1e3);
    for (int run = 0; run < 300; ++run) {
        const bool pure = run % 2 == 1;
        const int n = pure && run % 10 == 1 ? 1 : bins(random) / (run % 3 == 0 ? 1 : 64) + 1;
        const double scale = std::pow(10.0, exponent(random));
        const double min = mantissa(random) * scale;
        const double max = n == 1 && pure ? min : min + std::fabs(spread(random) * scale) * (pure ? n - 1 : n);
        if (!std::isfinite(max) || !(max > min || (n == 1 && pure))) continue;
        std::vector<long long> frequencies(static_cast<size_t>(n));
        long long total = 0;
        for (long long& f : frequencies) total += f = frequency(random);
        if (total == 0) total += frequencies[0] = 1;
        const HistogramRead read = Parse(DisText(pure ? "Pure Discrete" : "Discrete", ShortestText(min),
                                                 ShortestText(max), n, total, frequencies, "r.dis"));
        if (!read.ok()) continue;  // Min above Max once rounded: refused with its message
        const HistogramRead back = Parse(HistogramFileText("r.dis", read.histogram, read.kind));
        ASSERT_TRUE(back.ok()) << back.message->text;
        EXPECT_TRUE(SameHistogram(back.histogram, read.histogram))
            << ShortestText(min) << ".." << ShortestText(max) << " n " << n;
    }
}

// No number that is not finite goes into a file: the writer refuses it with the overflow message and leaves no
// file, and the text of such a histogram ends (it once divided a NaN sum by 10 for ever).
TEST(HistogramFile, WriterRefusesHistogramsThatAreNotFinite)
{
    SetLanguage(Language::English);
    TempFolder folder;
    Histogram good;
    good.Bins = 2;
    good.Min = 1;
    good.Max = 2;
    good.Width = 1;
    good.Range = 2;
    good.Total = 1e18;
    good.Prob[0] = good.Prob[1] = 0.5;
    const double nan = std::nan(""), inf = HUGE_VAL;
    std::vector<Histogram> bad;
    for (double Histogram::*field : {&Histogram::Min, &Histogram::Max, &Histogram::Width, &Histogram::Range}) {
        for (double value : {nan, inf, -inf}) {
            bad.push_back(good);
            bad.back().*field = value;
        }
    }
    bad.push_back(good);
    bad.back().Prob[1] = nan;
    bad.push_back(good);
    bad.back().Prob[0] = inf;
    bad.push_back(good);  // finite midpoints whose outer edge overflows
    bad.back().Max = 1.7e308;
    bad.back().Width = 1e308;
    for (const Histogram& h : bad) {
        const std::string path = folder.path() + "/bad.dis";
        const std::optional<Message> refusal = WriteHistogramFile(path, h, HistogramKind::Discrete);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->text, TextCis(141));
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(HistogramFileText("bad.dis", h, HistogramKind::Discrete).empty());
    }
    EXPECT_FALSE(WriteHistogramFile(folder.path() + "/good.dis", good, HistogramKind::Discrete).has_value());
}

TEST(HistogramFile, WriterRoundsHalvesToEvenAndShrinksHugeTotals)
{
    Histogram h;
    h.Bins = 4;
    h.Min = 1;
    h.Max = 4;
    h.Width = 1;
    h.Total = 4;
    h.Prob = {0.125, 0.375, 0.375, 0.125};  // frequencies 0.5, 1.5, 1.5, 0.5 -> 0, 2, 2, 0
    EXPECT_NE(HistogramFileText("h.dis", h, HistogramKind::PureDiscrete)
                  .find("Total=4\r\n\r\n[Bins]\r\n0\r\n2\r\n2\r\n0\r\n"),
              std::string::npos);

    h.Total = 1e19;  // times the probabilities above 2^63 - 1: written with Total / 10
    h.Prob = {0.25, 0.25, 0.25, 0.25};
    const std::string text = HistogramFileText("h.dis", h, HistogramKind::PureDiscrete);
    EXPECT_NE(text.find("Total=1000000000000000000\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n250000000000000000\r\n"), std::string::npos);

    // One observation split in halves (the absolute value of an interval across zero) rounds to 0 and 0 at
    // Total 1; the file would read back as nothing. It is written at Total 10 instead.
    h.Bins = 2;
    h.Total = 1;
    h.Prob = {0.5, 0.5};
    const std::string halves = HistogramFileText("h.dis", h, HistogramKind::PureDiscrete);
    EXPECT_NE(halves.find("Total=10\r\n\r\n[Bins]\r\n5\r\n5\r\n"), std::string::npos) << halves;
    EXPECT_TRUE(Parse(halves).ok());
}

TEST(HistogramFile, FailedSaveLeavesTheExistingFileWhole)
{
    TempFolder folder;
    Histogram h;
    h.Bins = 1;
    h.Min = h.Max = 3;
    h.Total = 1;
    h.Prob[0] = 1;

    // A target that cannot be replaced (here: a folder) is refused as what it is, keeps what was there and
    // leaves no temporary file behind.
    const std::string blocked = folder.Write("blocked.dis/inside", "old content");
    const std::string target = folder.path() + "/blocked.dis";
    auto failure = WriteHistogramFile(target, h, HistogramKind::PureDiscrete);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->text, "blocked.dis is not a regular file but a folder: nothing was written to it.");
    EXPECT_EQ(TempFolder::Read(blocked), "old content");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    const std::string path = folder.Write("kept.dis", "old content");
    EXPECT_FALSE(WriteHistogramFile(path, h, HistogramKind::PureDiscrete).has_value());
    EXPECT_TRUE(ReadHistogramFile(path, HistogramKind::Discrete).ok());

    // Without the right to create files in the folder the old file stays too (not testable as root).
    ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
    if (access(folder.path().c_str(), W_OK) != 0) {
        const std::string before = TempFolder::Read(path);
        EXPECT_TRUE(WriteHistogramFile(path, h, HistogramKind::Discrete).has_value());
        EXPECT_EQ(TempFolder::Read(path), before);
    }
    chmod(folder.path().c_str(), 0700);
}

TEST(HistogramFile, MissingFilesAndCategoryFolders)
{
    SetLanguage(Language::English);
    EXPECT_EQ(ReadHistogramFile("/nonexistent/x.dis", HistogramKind::Discrete).message->text,
              FormatText(9, "/nonexistent/x.dis"));
    EXPECT_FALSE(IsOutsideCategoryFolders("/d/Verosal/Histograms/Loads/a.dis", "/d/Verosal/Histograms"));
    EXPECT_FALSE(IsOutsideCategoryFolders("/d/Verosal/Histograms/Tests/a.dis", "/d/Verosal/Histograms"));
    EXPECT_TRUE(IsOutsideCategoryFolders("/d/Verosal/Histograms/a.dis", "/d/Verosal/Histograms"));
    EXPECT_TRUE(IsOutsideCategoryFolders("/d/Verosal/Histograms/loads/a.dis", "/d/Verosal/Histograms"));
    EXPECT_TRUE(IsOutsideCategoryFolders("/d/Verosal/Histograms/Loads/sub/a.dis", "/d/Verosal/Histograms"));
    const std::string text = CategoryFolderMessage("/d/Verosal/Histograms").text;
    EXPECT_EQ(text.find("/d/Verosal/Histograms/\r\n"), 67u) << text;
    EXPECT_EQ(text.find('\\'), std::string::npos);
}
