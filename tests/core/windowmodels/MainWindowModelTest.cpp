#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/common/NumberText.h"
#include "core/distribution/DistributionFunctionModel.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/CharacteristicLabels.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"
#include "core/windowmodels/MainWindowModel.h"
#include "support/TestFiles.h"

using namespace morvik;
using morvik::test::DisText;
using morvik::test::TempFolder;

namespace {

// A histogram root with the Loads category and one Discrete file of four equal intervals 0..4 in it.
struct MainWindowFixture : ::testing::Test {
    void SetUp() override
    {
        SetLanguage(Language::English);
        root = folder.path() + "/Histograms";
        loads = folder.Write("Histograms/Loads/wind.dis", DisText("Discrete", "0", "4", 4, 4, {1, 1, 1, 1}));
    }
    TempFolder folder;
    std::string root;
    std::string loads;
    MainWindowModel model;
};

}  // namespace

TEST_F(MainWindowFixture, ChartCarriesTheBarsTitleAndAxesOfTheShownHistogram)
{
    ASSERT_FALSE(model.OpenChosenHistogram(loads, root).has_value());
    ASSERT_FALSE(model.ChangeMultiple("2", "wind.dis").message.has_value());
    model.Current.TitleNote = "a note";
    model.StampTitle("1.2.2026", "10:00:00");
    model.Options.CBMarksItemIndex = 3;
    model.MarksShown = true;

    const ChartModel chart = model.Chart();
    EXPECT_EQ(chart.titleLines,
              (std::vector<std::string>{" ( 1.2.2026 , 10:00:00 )",
                                        "Histogram :     wind   * A  (A=" + model.Current.MultipleText + ")",
                                        std::string(23, ' ') + "a note"}));
    ASSERT_EQ(chart.main.bars.size(), 4u);
    for (const ChartBar& bar : chart.main.bars) {
        EXPECT_DOUBLE_EQ(bar.height, 0.25);
        EXPECT_EQ(bar.colour, model.Options.colours.bars);
    }
    // Value labels: the midpoints 0.5, 1.5, ... at A = 2, the last bar labelled with Max.
    EXPECT_EQ(chart.main.bars[0].label, StrBottomGraf(0.25, 1));
    EXPECT_EQ(chart.main.bars[3].label, StrBottomGraf(0.25, model.Current.ResultHistogram.Max));
    EXPECT_EQ(chart.main.marks.style, MarkStyle::Position);
    EXPECT_TRUE(chart.main.marks.visible);
    EXPECT_TRUE(chart.overlay.bars.empty());
    EXPECT_EQ(chart.leftAxisTitle, TextCis(156));

    // The note is shown by one redraw only; index labels count from 0.
    model.Options.index1 = true;
    model.StampTitle("1.2.2026", "10:00:01");
    EXPECT_EQ(model.Chart().titleLines.size(), 2u);
    EXPECT_EQ(model.Chart().main.bars[3].label, "3");
    EXPECT_EQ(model.Chart().bottomAxisTitle, "Index   x");
}

TEST_F(MainWindowFixture, QueryAnswersOverlayTheChartAndShadeTheTable)
{
    ASSERT_FALSE(model.OpenChosenHistogram(loads, root).has_value());
    model.StampTitle("d", "t");
    model.MarksShown = true;

    const MainWindowModel::QueryStep value = model.AskValue("2");
    ASSERT_FALSE(value.message.has_value());
    EXPECT_DOUBLE_EQ(value.probability, 0.5);
    ChartModel chart = model.Chart();
    ASSERT_EQ(chart.overlay.bars.size(), 4u);
    EXPECT_EQ(chart.overlay.bars[0].colour, model.Options.colours.valueQuery);
    EXPECT_EQ(chart.overlay.bars[3].colour, model.Options.colours.bars);
    EXPECT_FALSE(chart.main.marks.visible);  // the overlay carries the marks
    EXPECT_TRUE(chart.overlay.marks.visible);
    // Discrete rows: interval i in row 2i; those whose lower edge lies below x = 2 are marked.
    EXPECT_EQ(model.ShadeOfRow(2), RowShade::Value);
    EXPECT_EQ(model.ShadeOfRow(4), RowShade::Value);
    EXPECT_EQ(model.ShadeOfRow(6), RowShade::Plain);
    EXPECT_EQ(model.ShadeOfRow(10), RowShade::Total);
    model.Options.colourHighlight = false;
    EXPECT_EQ(model.ShadeOfRow(2), RowShade::None);
    model.Options.colourHighlight = true;

    const MainWindowModel::QueryStep quantile = model.AskQuantile("0.5");
    EXPECT_DOUBLE_EQ(quantile.quantile, 2);
    EXPECT_EQ(model.Chart().overlay.bars[1].colour, model.Options.colours.quantileQuery);
    EXPECT_EQ(model.ShadeOfRow(4), RowShade::Quantile);

    // Outside the histogram the field is emptied and the answer leaves the chart; an empty field ends the query.
    EXPECT_TRUE(model.AskValue("99").cleared);
    EXPECT_TRUE(model.Chart().overlay.bars.empty());
    model.AskQuantile("0.5");
    EXPECT_TRUE(model.AskQuantile("").ended);
    EXPECT_TRUE(model.Chart().overlay.bars.empty());
    EXPECT_EQ(model.AskValue("x").message->text, TextCis(20) + "x");
}

TEST_F(MainWindowFixture, OpeningAFileOutsideTheCategoriesIsRefusedAndLeavesTheStack)
{
    const std::string stray = folder.Write("elsewhere/stray.dis", DisText("Discrete", "0", "1", 2, 2, {1, 1}));
    const std::optional<Message> refusal = model.OpenChosenHistogram(stray, root);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, CategoryFolderMessage(root).text);
    EXPECT_FALSE(model.Current.HasHistogram());
    EXPECT_TRUE(model.Stack.Empty());

    ASSERT_FALSE(model.OpenChosenHistogram(loads, root).has_value());
    EXPECT_EQ(model.Stack.Entry(0), (ReOpenEntry{loads, "1.00", "4"}));
    // A new multiple is remembered with the file.
    EXPECT_TRUE(model.ChangeMultiple("3", "wind.dis").stackChanged);
    EXPECT_EQ(model.Stack.Count(), 2);
    EXPECT_EQ(model.Stack.Entry(0).multiple, model.Current.MultipleText);
}

TEST_F(MainWindowFixture, SavingRemembersTheFileInTheSettingsAndOnTheStack)
{
    ASSERT_FALSE(model.OpenChosenHistogram(loads, root).has_value());
    model.AskValue("2");
    SettingsFile settings;
    const std::string saved = folder.path() + "/Histograms/Calculated/out.dis";
    std::filesystem::create_directories(folder.path() + "/Histograms/Calculated");
    ASSERT_FALSE(model.SaveHistogramAs(saved, settings).has_value());
    EXPECT_TRUE(model.Chart().overlay.bars.empty());
    EXPECT_EQ(model.Stack.Entry(0), (ReOpenEntry{saved, "1.00", "4"}));
    EXPECT_NE(settings.Text().find(saved), std::string::npos);

    // A failed save (the folder is missing) changes neither the stack nor the settings.
    const std::string nowhere = folder.path() + "/missing/out2.dis";
    const std::optional<Message> failure = model.SaveHistogramAs(nowhere, settings);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->text, FormatText(22, "out2.dis") + "\r\n\r\nReason : No such file or directory");
    EXPECT_EQ(model.Stack.Count(), 2);
    EXPECT_EQ(settings.Text().find(nowhere), std::string::npos);

    // The results report is remembered even when it cannot be written.
    ASSERT_TRUE(model.SaveResultsAs(nowhere + ".txt", settings, "d", "t", "1.0").has_value());
    EXPECT_NE(settings.Text().find(nowhere + ".txt"), std::string::npos);
}

TEST_F(MainWindowFixture, ReOpenTableOpensWithTheShownMultipleOrOffersToForget)
{
    const std::string other = folder.Write("Histograms/Tests/cubes.dis", DisText("Discrete", "0", "2", 2, 2, {1, 1}));
    ASSERT_FALSE(model.OpenChosenHistogram(loads, root).has_value());
    ASSERT_FALSE(model.OpenChosenHistogram(other, root).has_value());
    ASSERT_FALSE(model.ChangeMultiple("3", "cubes.dis").message.has_value());
    const std::string shownMultiple = model.Current.MultipleText;

    // Entry 2 is the wind file: opened at the multiple now shown, its interval count written back.
    ASSERT_EQ(model.Stack.Entry(2).file, loads);
    const MainWindowModel::ReOpenStep opened = model.OpenReOpenEntry(2);
    EXPECT_TRUE(opened.opened);
    EXPECT_FALSE(opened.removeQuestion.has_value());
    EXPECT_EQ(model.Current.Name, "wind");
    EXPECT_EQ(model.Current.MultipleText, shownMultiple);
    EXPECT_EQ(model.Stack.Entry(2).intervals, "4");

    // A file that cannot be read: the reader's refusal, then the offer to forget it.
    folder.Write("Histograms/Tests/cubes.dis", "not a histogram");
    const MainWindowModel::ReOpenStep unreadable = model.OpenReOpenEntry(1);
    EXPECT_FALSE(unreadable.opened);
    EXPECT_TRUE(unreadable.refusal.has_value());
    EXPECT_EQ(unreadable.removeQuestion->text, ReOpenUnreadableFileQuestion(other).text);
    EXPECT_EQ(model.Current.Name, "wind");  // the shown histogram stays

    // A file that has gone: no reading, only the offer.
    std::filesystem::remove(other);
    const MainWindowModel::ReOpenStep missing = model.OpenReOpenEntry(1);
    EXPECT_FALSE(missing.refusal.has_value());
    EXPECT_EQ(missing.removeQuestion->text, ReOpenMissingFileQuestion(other).text);
    EXPECT_FALSE(model.OpenReOpenEntry(7).removeQuestion.has_value());  // no such entry: nothing at all

    // A FIFO where the file was: refused as what it is, without waiting for a writer.
    ASSERT_EQ(mkfifo(other.c_str(), 0600), 0);
    const MainWindowModel::ReOpenStep fifo = model.OpenReOpenEntry(1);
    ASSERT_TRUE(fifo.refusal.has_value());
    EXPECT_NE(fifo.refusal->text.find("named pipe (FIFO)"), std::string::npos) << fifo.refusal->text;
    EXPECT_EQ(fifo.removeQuestion->text, ReOpenUnreadableFileQuestion(other).text);
}

// "Save as" and opening the file again give the same histogram, bit for bit, and a second save the same file:
// six-digit texts once read 235000000..235000900 back with a width of 111.1, 1000000..1000003 as one value and
// 10000.25..10001.25 shifted by half an interval.
TEST_F(MainWindowFixture, SavedHistogramsOpenAgainAsTheyWere)
{
    struct Case {
        const char* type;
        const char* min;
        const char* max;
        std::vector<long long> frequencies;
    };
    const Case cases[] = {
        {"Discrete", "235000000", "235000900", {1, 2, 3, 4, 5, 4, 3, 2, 1}},
        {"Pure Discrete", "1000000", "1000003", {1, 3, 3, 1}},
        {"Discrete", "10000.25", "10001.25", {5, 7, 3, 1}},
        {"Discrete", "0", "0.7", {1, 2, 3, 4}},
    };
    SettingsFile settings;
    const std::string saved = folder.path() + "/Histograms/Loads/saved.dis";
    for (const Case& c : cases) {
        long long total = 0;
        for (long long f : c.frequencies) total += f;
        const std::string path =
            folder.Write("Histograms/Loads/typed.dis",
                         DisText(c.type, c.min, c.max, static_cast<int>(c.frequencies.size()), total, c.frequencies));
        ASSERT_FALSE(model.OpenChosenHistogram(path, root).has_value()) << c.min;
        const Histogram shown = model.Current.ResultHistogram;
        ASSERT_FALSE(model.SaveHistogramAs(saved, settings).has_value());
        const std::string firstFile = TempFolder::Read(saved);
        ASSERT_FALSE(model.OpenChosenHistogram(saved, root).has_value()) << firstFile;
        EXPECT_TRUE(SameHistogram(model.Current.ResultHistogram, shown)) << firstFile;
        ASSERT_FALSE(model.SaveHistogramAs(saved, settings).has_value());
        EXPECT_EQ(TempFolder::Read(saved), firstFile);
    }
}

// Where six digits show neighbouring edges alike, the table, the axis labels and the grid show more.
TEST_F(MainWindowFixture, ShownNumbersTellTheEdgesApart)
{
    const std::string path =
        folder.Write("Histograms/Loads/million.dis", DisText("Discrete", "1000000", "1000003", 3, 3, {1, 1, 1}));
    ASSERT_FALSE(model.OpenChosenHistogram(path, root).has_value());
    const std::vector<IntervalTableRow> rows = model.IntervalRows();
    ASSERT_EQ(rows.size(), 3u * 2 + 3);
    std::vector<std::string> edges, all;
    for (int row = 1; row <= 7; ++row) all.push_back(rows[static_cast<size_t>(row)][1]);
    for (int row = 1; row <= 7; row += 2) edges.push_back(rows[static_cast<size_t>(row)][1]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ParseDouble(edges[static_cast<size_t>(i)]), 1000000.0 + i) << edges[i];
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end()) << "edges and midpoints alike";

    const ChartModel chart = model.Chart();
    ASSERT_EQ(chart.main.bars.size(), 3u);
    EXPECT_EQ(chart.main.bars[0].label, "1000000.5");
    EXPECT_EQ(chart.main.bars[2].label, "1000002.5");
    const std::array<std::string, 5> grid = model.Current.ResultGridTexts();
    EXPECT_EQ(ParseDouble(grid[1]), 1000000.5);
    EXPECT_EQ(ParseDouble(grid[2]), 1000002.5);
    EXPECT_EQ(ParseDouble(model.Current.RangeEndText(RangeEnd::Min)), 1000000.5);
    EXPECT_EQ(ParseDouble(model.Current.RangeEndText(RangeEnd::Max)), 1000002.5);

    // The distribution function's table and axis labels of the same histogram.
    const DistributionFunctionModel function(model.Current.ResultHistogram, model.Current.Kind, "million");
    std::vector<std::string> xs;
    for (const DistributionTableRow& row : function.TableRows()) xs.push_back(row[1]);
    xs.erase(xs.begin());  // the heading
    ASSERT_EQ(xs.size(), 7u);
    EXPECT_EQ(ParseDouble(xs.front()), 1000000.0);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(std::unique(xs.begin(), xs.end()), xs.end()) << "x values alike";
    const ChartModel functionChart = function.Chart({});
    ASSERT_EQ(functionChart.main.bars.size(), 3u);
    EXPECT_EQ(functionChart.main.bars[0].label, "1000000.5");

    // Six digits stay where they tell everything apart.
    ASSERT_FALSE(model.OpenChosenHistogram(loads, root).has_value());
    EXPECT_EQ(model.IntervalRows()[1][1], StrNaCarku(0));
    EXPECT_EQ(model.IntervalRows()[2][1], StrNaCarku(0.5));
}

// The lower edge of a histogram from 0, recomputed from its midpoints, lands a hair off zero (1.39E-17 here); the
// characteristics and the report show it as 0.
TEST_F(MainWindowFixture, AnEdgeAtZeroShowsAsZero)
{
    const std::string path =
        folder.Write("Histograms/Loads/zero.dis", DisText("Discrete", "0", "0.7", 4, 10, {1, 2, 3, 4}));
    ASSERT_FALSE(model.OpenChosenHistogram(path, root).has_value());
    const Histogram& h = model.Current.ResultHistogram;
    const double recomputed = h.Min - (h.Max - h.Min) / (h.Bins - 1) / 2;
    ASSERT_NE(recomputed, 0);  // the case the display must catch
    const std::string minLabel = CharacteristicLabels()[0];
    EXPECT_NE(model.Current.CharacteristicsDialogText().find(minLabel + "\t\t0\r\n"), std::string::npos)
        << model.Current.CharacteristicsDialogText();
    const std::string report = model.Current.ResultsText("1.1.2026", "10:00:00", "1.0");
    EXPECT_NE(report.find(minLabel + "\t0\r\n"), std::string::npos) << report;
    EXPECT_EQ(model.IntervalRows()[1][1], StrNaCarku(0));
}

// The sequence A = 1E307, absolute value, A = 8, Min = -1, absolute value once gave values that were no numbers
// ("undefined"), and a save of them looped for ever. Each step whose result would not be finite is now refused
// with the overflow message and leaves the histogram as it was; what is shown is always finite and saves at once
// to a file that reads back as the same histogram.
TEST_F(MainWindowFixture, OverflowIsRefusedAndTheShownHistogramStaysSavable)
{
    SettingsFile settings;
    const std::string saved = folder.path() + "/Histograms/Loads/after.dis";
    struct Case {
        std::string file;
        std::vector<bool> refused;  // per step of the sequence
    };
    const Case cases[] = {
        // Values -3..5: 1E307 times them fits, its absolute value too; eight times that does not.
        {folder.Write("Histograms/Loads/settlement.dis",
                      DisText("Discrete", "-3", "5", 8, 40, {0, 2, 6, 12, 10, 6, 4, 0})),
         {false, false, true, false, false}},
        // A yield strength of 200..300: 1E307 times it overflows at once; the absolute value is then not offered.
        {folder.Write("Histograms/Loads/strength.dis", DisText("Discrete", "200", "300", 4, 4, {1, 1, 1, 1})),
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(model.OpenChosenHistogram(c.file, root).has_value());
        const std::function<std::optional<Message>()> steps[] = {
            [&] { return model.ChangeMultiple("1E307", "h.dis").message; },
            [&] { return model.Current.TakeAbsoluteValue(); },
            [&] { return model.ChangeMultiple("8", "h.dis").message; },
            [&] { return model.Current.SetRangeEnd(RangeEnd::Min, "-1").message; },
            [&] { return model.Current.TakeAbsoluteValue(); },
        };
        for (size_t i = 0; i < std::size(steps); ++i) {
            const Histogram before = model.Current.ResultHistogram;
            const std::string multipleBefore = model.Current.MultipleText;
            const std::optional<Message> message = steps[i]();
            if (c.refused[i]) {
                ASSERT_TRUE(message.has_value()) << c.file << " step " << i;
                EXPECT_EQ(message->text, TextCis(141));
                EXPECT_TRUE(model.Current.ResultHistogram == before) << "step " << i;
                EXPECT_EQ(model.Current.MultipleText, multipleBefore);
            } else {
                EXPECT_FALSE(message.has_value()) << c.file << " step " << i << ": " << message->text;
            }
            const Histogram& shown = model.Current.ResultHistogram;
            ASSERT_TRUE(IsFiniteHistogram(shown, model.Current.Kind)) << c.file << " step " << i;
            for (const IntervalTableRow& row : model.IntervalRows())
                EXPECT_EQ(row[1].find("undefined"), std::string::npos);
        }
        const Histogram shown = model.Current.ResultHistogram;
        ASSERT_FALSE(model.SaveHistogramAs(saved, settings).has_value());
        const HistogramRead back = ReadHistogramFile(saved, HistogramKind::PureDiscrete);
        ASSERT_TRUE(back.ok()) << back.message->text;
        EXPECT_EQ(back.histogram.Bins, shown.Bins);
        EXPECT_NEAR(back.histogram.Min, shown.Min, 1e-12 * std::fabs(shown.Max));
        EXPECT_NEAR(back.histogram.Max, shown.Max, 1e-12 * std::fabs(shown.Max));
    }
}
