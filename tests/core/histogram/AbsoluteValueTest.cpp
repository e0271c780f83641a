/*
 * Checks AbsoluteValueHistogram on histograms built with a fixed total, for both kinds. Results
 * are compared with hand-worked bins and probabilities or, where re-binning spreads the mass, by
 * their sum and by PrumerX's mean against the exact mean of |X|. Min and Max are midpoints, so the
 * outer edges lie half a width beyond them.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "core/histogram/AbsoluteValue.h"
#include "core/statlib/Statistics.h"
#include "support/TestFiles.h"

using namespace morvik;

namespace {

// Total is fixed at 1000, which each result is expected to keep.
Histogram Make(double min, double width, std::vector<double> prob)
{
    return test::MakeHistogram(min, width, prob, 1000);
}

// Only the first Bins entries are copied, so slots past the used count never enter a comparison.
std::vector<double> Probs(const Histogram& h) { return {h.Prob.begin(), h.Prob.begin() + h.Bins}; }

}  // namespace

TEST(AbsoluteValue, NonPositiveHistogramIsReflected)
{
    // Values -5..-1 reflect to 1..5 in reverse order: value 1 comes from -1 and takes its 0.15.
    const Histogram pure = Make(-5, 1, {0.1, 0.2, 0.3, 0.25, 0.15});
    Histogram r = AbsoluteValueHistogram(pure, HistogramKind::PureDiscrete);
    EXPECT_EQ(r.Bins, 5);
    EXPECT_DOUBLE_EQ(r.Min, 1);
    EXPECT_DOUBLE_EQ(r.Max, 5);
    EXPECT_DOUBLE_EQ(r.Width, 1);
    EXPECT_EQ(Probs(r), (std::vector<double>{0.15, 0.25, 0.3, 0.2, 0.1}));
    EXPECT_EQ(r.Total, 1000);

    Histogram single = AbsoluteValueHistogram(Make(-2, 0.5, {1}), HistogramKind::Discrete);  // no 0/0 width
    EXPECT_DOUBLE_EQ(single.Min, 2);
    EXPECT_DOUBLE_EQ(single.Width, 0.5);
}

TEST(AbsoluteValue, DiscreteFoldCoversZeroToTheFartherEdgeAndKeepsTheMass)
{
    // Outer edges -2..4 in six unit intervals: |X| lives on 0..4.
    const Histogram h = Make(-1.5, 1, {0.1, 0.2, 0.3, 0.2, 0.1, 0.1});
    Histogram r = AbsoluteValueHistogram(h, HistogramKind::Discrete);
    EXPECT_EQ(r.Bins, 4);
    EXPECT_DOUBLE_EQ(r.Min - r.Width / 2, 0);
    EXPECT_DOUBLE_EQ(r.Max + r.Width / 2, 4);
    // Interval [0,1] gets 0.3 (its own) + 0.2 (mirrored [-1,0]); [1,2] gets 0.2 + 0.1; the rest as they were.
    const std::vector<double> expected{0.5, 0.3, 0.1, 0.1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.Prob[i], expected[i], 1e-15);

    // Wider negative side, intervals not aligned with zero: the mean of |X| is kept to within the re-binning.
    const Histogram skewed = Make(-9.25, 1.5, {0.05, 0.1, 0.2, 0.3, 0.15, 0.1, 0.05, 0.05});
    // Outer edges here are -10 and 2 (-9.25 - 0.75 and -10 + 8 × 1.5), and the interval [-1, 0.5]
    // straddles zero, so |X| spans 0..10.
    Histogram s = AbsoluteValueHistogram(skewed, HistogramKind::Discrete);
    EXPECT_DOUBLE_EQ(s.Min - s.Width / 2, 0);
    EXPECT_NEAR(s.Max + s.Width / 2, 10, 1e-12);
    EXPECT_LE(s.Bins, MaxBins);
    EXPECT_NEAR(std::accumulate(s.Prob.begin(), s.Prob.begin() + s.Bins, 0.0), 1, 1e-12);
    double meanAbs = 0;  // exact mean of |X| for uniform intervals
    for (int i = 0; i < skewed.Bins; ++i) {
        // a is the lower edge of interval i: for i = 0, -9.25 - 0.75 = -10.
        double a = skewed.Min + (i - 0.5) * 1.5, b = a + 1.5;
        // For an interval across zero the mean of |X| is (a² + b²) / (2(b - a)); for [-1, 0.5]
        // that is 1.25 / 3.
        double m = a >= 0 ? (a + b) / 2 : b <= 0 ? -(a + b) / 2 : (a * a + b * b) / (2 * (b - a));
        meanAbs += skewed.Prob[i] * m;
    }
    EXPECT_NEAR(PrumerX(s.Prob, s.Bins, s.Min, s.Max), meanAbs, s.Width / 100);
}

TEST(AbsoluteValue, PureDiscreteFoldOnAGridThroughZeroIsExact)
{
    // Zero is a grid value, so each |v| takes the mass of v and -v: 1 gets 0.2 + 0.15 = 0.35, 2
    // gets 0.1 + 0.15 = 0.25.
    const Histogram h = Make(-2, 1, {0.1, 0.2, 0.3, 0.15, 0.15, 0.1});  // values -2..3
    Histogram r = AbsoluteValueHistogram(h, HistogramKind::PureDiscrete);
    EXPECT_EQ(r.Bins, 4);
    EXPECT_DOUBLE_EQ(r.Min, 0);
    EXPECT_DOUBLE_EQ(r.Max, 3);
    const std::vector<double> expected{0.3, 0.35, 0.25, 0.1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.Prob[i], expected[i], 1e-15);

    // A grid that misses zero: the values are shared between neighbours, the sum and the mean stay.
    const Histogram offset = Make(-1.5, 1, {0.25, 0.25, 0.25, 0.25});
    Histogram o = AbsoluteValueHistogram(offset, HistogramKind::PureDiscrete);
    EXPECT_DOUBLE_EQ(o.Min, 0);
    EXPECT_DOUBLE_EQ(o.Max, 1.5);
    EXPECT_NEAR(std::accumulate(o.Prob.begin(), o.Prob.begin() + o.Bins, 0.0), 1, 1e-15);
    // Values ±0.5 and ±1.5 each carry 0.5 in all, so the exact mean is 0.5 × 0.5 + 0.5 × 1.5 = 1.
    EXPECT_NEAR(PrumerX(o.Prob, o.Bins, o.Min, o.Max), 1.0, 1e-12);
}

TEST(AbsoluteValue, FullWidthHistogramStaysWithinCapacity)
{
    std::vector<double> prob(MaxBins, 1.0 / MaxBins);
    // A fold of this input reaches 1001 from zero; both kinds must still fit within MaxBins and
    // keep the mass.
    const Histogram h = Make(-1000.5, 1, prob);  // outer edges -1001..23
    for (HistogramKind kind : {HistogramKind::Discrete, HistogramKind::PureDiscrete}) {
        Histogram r = AbsoluteValueHistogram(h, kind);
        EXPECT_LE(r.Bins, MaxBins);
        EXPECT_NEAR(std::accumulate(r.Prob.begin(), r.Prob.begin() + r.Bins, 0.0), 1, 1e-12);
    }
}
