// The main window's table of intervals: its rows and which of them a query marks.
#include <gtest/gtest.h>

#include "core/common/NumberText.h"
#include "core/histogram/IntervalTable.h"
#include "core/localization/TextCis.h"
#include "support/TestFiles.h"

namespace morvik {
namespace {

// Midpoints 0.5 ... 3.5, width 1.
const Histogram Quarters = test::MakeHistogram(0.5, 1, {0.25, 0.25, 0.25, 0.25}, 4);

// With four intervals the rows run header, edge 0, interval, edge 1, and so on to edge 4, then the
// total: 2 × 4 + 3 = 11, so row 9 is the last edge and row 10 the total.
TEST(IntervalTable, DiscreteRowsAlternateEdgesAndIntervals)
{
    SetLanguage(Language::English);
    const auto rows = IntervalTableTexts(Quarters, HistogramKind::Discrete);
    ASSERT_EQ(rows.size(), 2u * 4 + 3);
    EXPECT_EQ(rows[0][0], " INT");
    EXPECT_EQ(rows[1][1], StrNaCarku(0.0));
    // An interval row holds the text from TCetnost, then the midpoint, then the probability.
    EXPECT_EQ(rows[2], (IntervalTableRow{TCetnost(4, 1), StrNaCarku(0.5), StrNaCarku(0.25)}));
    EXPECT_EQ(rows[9][1], StrNaCarku(4.0));
    EXPECT_EQ(rows[10][1], TextCis(127));
    EXPECT_EQ(rows[10][2], StrNaCarku(1.0));
}

TEST(IntervalTable, PureDiscreteHasOneRowPerValue)
{
    const Histogram dice = test::MakeHistogram(1, 1, std::vector<double>(6, 1.0 / 6), 6);
    const auto rows = IntervalTableTexts(dice, HistogramKind::PureDiscrete);
    // Pure Discrete has no edge rows: the header, six values and the total make eight.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[6][1], StrNaCarku(6.0));
    EXPECT_EQ(rows[7][1], TextCis(127));
}

TEST(IntervalTable, QueryMarksRowsBelowItsLimit)
{
    struct Case {
        HistogramKind kind;
        TableHighlight highlight;
        std::optional<double> limit;
        int row;
        RowShade expected;
    };
    // Rows follow the layouts above: in Discrete row 4 is the second interval and row 3 an edge;
    // in Pure Discrete row 2 is the value 1.5 and row 3 the value 2.5, and 2.5 - 1 is not below 1.
    const Case cases[] = {
        {HistogramKind::Discrete, TableHighlight::Value, 1.25, 4, RowShade::Value},  // lower edge 1 < 1.25
        {HistogramKind::Discrete, TableHighlight::Value, 1.25, 6, RowShade::Plain},  // lower edge 2
        {HistogramKind::Discrete, TableHighlight::Value, 1.0, 4, RowShade::Plain},   // not below: equal
        {HistogramKind::Discrete, TableHighlight::Quantile, 2.5, 6, RowShade::Quantile},
        {HistogramKind::Discrete, TableHighlight::Value, 1.25, 3, RowShade::None},  // an edge row
        {HistogramKind::Discrete, TableHighlight::Value, std::nullopt, 4, RowShade::Plain},
        {HistogramKind::Discrete, TableHighlight::None, 9.0, 10, RowShade::Total},
        {HistogramKind::PureDiscrete, TableHighlight::Value, 1.0, 2, RowShade::Value},  // 1.5 - 1 < 1
        {HistogramKind::PureDiscrete, TableHighlight::Value, 1.0, 3, RowShade::Plain},
        {HistogramKind::PureDiscrete, TableHighlight::None, std::nullopt, 0, RowShade::None},
    };
    // A missing limit leaves interval rows Plain, and the total row is Total whatever the
    // highlight.
    for (const Case& c : cases) {
        EXPECT_EQ(IntervalRowShade(Quarters, c.kind, c.row, c.highlight, c.limit), c.expected) << "row " << c.row;
    }
}

// The tool windows shade every even row from 2 up to the last but one, whatever the kind; the last row is
// the total.
TEST(IntervalTable, AlternateRowsShadeEvenRowsAndTheTotal)
{
    const RowShade expected[] = {RowShade::None,  RowShade::None, RowShade::Plain, RowShade::None,
                                 RowShade::Plain, RowShade::None, RowShade::Total};
    // For 7 rows, rows 2 and 4 are Plain, row 6 is the total and the others, including header rows
    // 0 and 1, stay None.
    for (int row = 0; row < 7; ++row) EXPECT_EQ(AlternateRowShade(7, row), expected[row]) << "row " << row;
}

}  // namespace
}  // namespace morvik
