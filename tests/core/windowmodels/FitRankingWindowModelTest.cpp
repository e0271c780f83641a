/*
 * Tests FitRankingWindowModel, which reads the fit ranking of the RawDataWindowModel it is built
 * on and shows it as a table of RankingTableRows rows, with a reference chart and a fit chart.
 * Sorting reorders the rows by a key; the distance keys measure from a chosen reference. Selecting
 * a row sets the raw window's chosen fit. Rows failing the suitability rule are marked from the
 * first such row down and can be removed. While no ranking exists, every action leaves the table
 * empty.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/common/NumberText.h"
#include "core/localization/TextCis.h"
#include "core/windowmodels/FitRankingWindowModel.h"
#include "rawdata/RawTestData.h"

namespace morvik {
namespace {

using test::DataOf;

// The raw-data window after a fit of a bell of counts over 0..20 in 21 intervals.
struct FittedBell : ::testing::Test {
    RawDataWindowModel raw;
    // Declared after raw, so raw is constructed before the model that takes it.
    FitRankingWindowModel model{raw};

    void SetUp() override
    {
        SetLanguage(Language::English);
        std::vector<double> values;
        for (int v = 0; v <= 20; ++v) {
            // Value v appears 1 + 50 · exp(-(v - 10)² / 18) times, truncated: 51 times at 10 and
            // once at 0 and at 20.
            values.insert(values.end(), static_cast<size_t>(1 + 50 * std::exp(-(v - 10) * (v - 10) / 18.0)), v);
        }
        raw.LoadData(DataOf(values), "bell.txt");
        // The interval count takes effect only once the field is left.
        raw.EditText(RawDataField::Intervals, "21");
        raw.LeaveField(RawDataField::Intervals);
        raw.Fit();
        // An ASSERT in SetUp stops the test before its body if fitting gave no ranking or the
        // model would not open.
        ASSERT_TRUE(raw.Ranking());
        ASSERT_TRUE(model.Open());
    }
    void TearDown() override { SetLanguage(Language::English); }

    double Cell(int row, int column) const
    {
        // Rows are numbered from 1 as in the table, so row r is index r - 1; RankingNumber reads
        // the cell text as a number.
        return RankingNumber(model.Rows()[static_cast<size_t>(row - 1)][static_cast<size_t>(column)]);
    }
};

TEST(FitRankingWindowModel, NothingToShowWithoutARanking)
{
    RawDataWindowModel raw;
    FitRankingWindowModel model(raw);
    // Without Fit there is no ranking, so opening fails and the table and charts stay empty.
    EXPECT_FALSE(model.Open());
    EXPECT_TRUE(model.Rows().empty());
    EXPECT_TRUE(model.ReferenceChart().main.bars.empty());
    // Sorting, selecting and removing must not fail when nothing is open.
    model.SortBy(6);
    model.SelectRow(1);
    model.RemoveMarked();
    EXPECT_FALSE(model.FitChartShown());
}

TEST_F(FittedBell, OpeningShowsTheFitsByClosenessWithTheRawRows)
{
    const std::vector<std::string> fits = raw.FitList();
    const auto rows = model.Rows();
    // The table has RankingTableRows rows whatever the number of fits.
    ASSERT_EQ(rows.size(), size_t(RankingTableRows));
    // Row numbers below 10 are padded with two spaces; from 10 on they stand unpadded.
    EXPECT_EQ(rows[0][0], "  1");
    EXPECT_EQ(rows[8][0], "  9");
    EXPECT_EQ(rows[9][0], "10");
    EXPECT_EQ(rows[22][0], "23");
    // Key 1 is the default sort: closeness, column 2, descending.
    EXPECT_EQ(model.SortKey(), 1);
    // Closeness descending; the count rows hold the accepted fits, in the ranked order.
    ASSERT_EQ(model.Count(), static_cast<int>(fits.size()));
    for (int r = 1; r <= model.Count(); ++r) {
        // FitList lists the fits in the same ranked order as the rows.
        EXPECT_EQ(rows[static_cast<size_t>(r - 1)][1], fits[static_cast<size_t>(r - 1)]) << r;
        if (r > 1) { EXPECT_GE(Cell(r - 1, 2), Cell(r, 2)) << r; }
        EXPECT_FALSE(rows[static_cast<size_t>(r - 1)][12].empty()) << "the KS distance of row " << r;
    }
    EXPECT_EQ(model.RawRow()[1], TextCis(58));
    const RawDataSet& data = *raw.Data();
    EXPECT_EQ(model.DataRow(),
              (std::array<std::string, 3>{StrNaCarku(data.mean), StrNaCarku(data.stdDev), StrNaCarku(data.skewness)}));

    // Chart1: the raw-data histogram in navy, its bars numbered from 0.
    const ChartModel reference = model.ReferenceChart();
    ASSERT_EQ(reference.main.bars.size(), size_t(21));
    for (size_t i = 0; i < 21; ++i) {
        EXPECT_EQ(reference.main.bars[i].height, raw.Histogram()->frequency[i]);
        // Navy bars, one per interval, labelled by index.
        EXPECT_EQ(reference.main.bars[i].colour, RgbColour(0, 0, 128));
        EXPECT_EQ(reference.main.bars[i].label, std::to_string(i));
    }
    EXPECT_TRUE(model.FitChart().main.bars.empty());  // no row chosen yet
}

TEST_F(FittedBell, TheDistanceKeysSortByTheChosenReference)
{
    struct Case {
        int key;
        int column;
        SortReference reference;
    };
    const RawDataSet& data = *raw.Data();
    // Keys 4, 6 and 8 sort columns 5, 7 and 9 by distance from the reference, which is either the
    // raw data's mean, deviation and skewness or the raw histogram's row.
    const Case cases[] = {{4, 5, SortReference::RawData},
                          {6, 7, SortReference::RawData},
                          {8, 9, SortReference::RawData},
                          {6, 7, SortReference::RawHistogram},
                          {4, 5, SortReference::RawHistogram}};
    for (const Case& c : cases) {
        model.SetReference(c.reference);
        model.SortBy(c.key);
        EXPECT_TRUE(model.ReferenceShown());
        const double from = c.reference == SortReference::RawHistogram
                                ? RankingNumber(model.RawRow()[static_cast<size_t>(c.column)])
                            : c.key == 4 ? data.mean
                            : c.key == 6 ? data.stdDev
                                         : data.skewness;
        // The reference is taken as the table shows it.
        const double shown = c.reference == SortReference::RawData ? RankingNumber(StrNaCarku(from)) : from;
        for (int r = 2; r <= model.Count(); ++r) {
            // Each row lies no farther from the reference than the row after it.
            EXPECT_LE(std::fabs(Cell(r - 1, c.column) - shown), std::fabs(Cell(r, c.column) - shown))
                << c.key << " row " << r;
        }
    }
    // The other keys sort descending, without a reference.
    model.SortBy(2);
    EXPECT_FALSE(model.ReferenceShown());
    for (int r = 2; r <= model.Count(); ++r) EXPECT_GE(Cell(r - 1, 3), Cell(r, 3)) << r;
    // The Kolmogorov-Smirnov distance sorts ascending: the smallest first.
    model.SortBy(10);
    for (int r = 2; r <= model.Count(); ++r) EXPECT_LE(Cell(r - 1, 12), Cell(r, 12)) << r;
}

TEST_F(FittedBell, ARowShowsItsOwnFitWhereverTheSortPutIt)
{
    // Sorting by deviation first shows that selection follows the row's fit, not its rank.
    model.SortBy(6);
    const std::vector<std::string> fits = raw.FitList();
    for (int r = 1; r <= model.Count(); ++r) {
        model.SelectRow(r);
        // Selecting row r sets the raw window's chosen fit to the fit named in that row.
        ASSERT_GE(raw.ChosenFit(), 0);
        EXPECT_EQ(fits[static_cast<size_t>(raw.ChosenFit())], model.Rows()[static_cast<size_t>(r - 1)][1]) << r;
        EXPECT_TRUE(model.FitChartShown());
        const ChartModel chart = model.FitChart();
        const Histogram& shown = raw.ShownFitHistogram()->generated.histogram;
        ASSERT_EQ(chart.main.bars.size(), static_cast<size_t>(shown.Bins));
        EXPECT_EQ(chart.main.bars[0].height, shown.Prob[0]);
        // The fit bars take the shown fit histogram's probabilities, in light blue.
        EXPECT_EQ(chart.main.bars[0].colour, RgbColour(166, 202, 240));
    }
    // A blank row hides the fit's chart and shows the best fit again.
    model.SelectRow(RankingTableRows);
    EXPECT_FALSE(model.FitChartShown());
    EXPECT_TRUE(model.FitChart().main.bars.empty());
    // The chosen fit returns to index 0, the top-ranked fit.
    EXPECT_EQ(raw.ChosenFit(), 0);
    // Sorting clears the selection.
    model.SelectRow(1);
    model.SortBy(1);
    // SelectedRow 0 means no row is chosen.
    EXPECT_EQ(model.SelectedRow(), 0);
}

TEST_F(FittedBell, TheUnsuitableFitsAreMarkedAndRemoved)
{
    // The first row whose median is 0, whose standard deviation leaves 0.75 s .. 1.25 s, or whose mean lies
    // more than 0.25 s from the data's.
    const double s = RankingNumber(StrNaCarku(raw.Data()->stdDev));
    const double mean = RankingNumber(StrNaCarku(raw.Data()->mean));
    int expected = 0;
    // Finds the first unsuitable row in the current closeness order: column 3 is the median, 7 the
    // deviation, 5 the mean.
    for (int r = 1; r <= model.Count() && expected == 0; ++r) {
        const bool suitable = Cell(r, 3) != 0 && Cell(r, 7) >= 0.75 * s && Cell(r, 7) <= 1.25 * s &&
                              std::fabs(Cell(r, 5) - mean) <= 0.25 * s;
        if (!suitable) expected = r;
    }
    ASSERT_GT(expected, 0) << "the bell has fits too wide or too narrow";
    // MarkedFrom is the first marked row; the rows below it go with it, as the removal shows.
    EXPECT_EQ(model.MarkedFrom(), expected);
    EXPECT_TRUE(model.RemovalOffered());

    std::vector<std::string> removed;
    // Names of the fits about to go, read before removal blanks their rows.
    for (int r = expected; r <= model.Count(); ++r) removed.push_back(model.Rows()[static_cast<size_t>(r - 1)][1]);
    model.RemoveMarked();
    EXPECT_FALSE(model.RemovalOffered());
    // From the first marked row to the end of the table, every row is blank.
    for (int r = expected; r <= RankingTableRows; ++r) {
        EXPECT_TRUE(model.Rows()[static_cast<size_t>(r - 1)][1].empty()) << r;
    }
    // The removed fits show nothing when chosen.
    for (const RankedFit& fit : raw.Ranking()->ranked) {
        if (std::find(removed.begin(), removed.end(), FitTypeName(fit.type)) != removed.end()) {
            // Removal leaves a fit in the raw window's ranking with closeness 0.
            EXPECT_EQ(fit.closeness, 0) << FitTypeName(fit.type);
        }
    }
    // The row now selected holds no fit, so no chart is shown.
    model.SelectRow(expected);
    EXPECT_FALSE(model.FitChartShown());
}

TEST(FitRankingWindowModel, HeadingsFollowTheLanguage)
{
    SetLanguage(Language::Czech);
    // Headings is static and follows the current language on each call.
    RankingGridRow czech = FitRankingWindowModel::Headings();
    EXPECT_EQ(czech[0], " i");
    EXPECT_EQ(czech[2], " Těsnost");
    // Column 11's heading is message 108 in both languages, with the leading space the other
    // headings checked here also carry.
    EXPECT_EQ(czech[11], " " + TextCis(108));
    EXPECT_EQ(czech[16], " Logaritmická věrohodnost");
    SetLanguage(Language::English);
    RankingGridRow english = FitRankingWindowModel::Headings();
    EXPECT_EQ(english[2], " Closeness");
    EXPECT_EQ(english[10], " Kurtosis");
    EXPECT_EQ(english[11], " " + TextCis(108));
    EXPECT_EQ(english[12], " Kolmogorov-Smirnov D");
    EXPECT_EQ(english[15], " Cramér-von Mises W²");
    EXPECT_EQ(english[16], " Log-likelihood");
    EXPECT_EQ(english[17], " AIC");
    EXPECT_EQ(english[18], " BIC");
}

}  // namespace
}  // namespace morvik
