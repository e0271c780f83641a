// What fuzzing found, each from its failing input (kept in fuzz/corpus too, where CI's fuzz runs replay it).
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/histogram/AbsoluteValue.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/histogram/MainModel.h"
#include "core/localization/TextCis.h"
#include "support/TestFiles.h"

namespace morvik {
namespace {

// A multiple of 1E308 makes the values of a histogram over -2..2 overflow; taking the absolute value of it then
// converted NaN steps to a bin count (undefined behaviour). Such a multiple is now refused with the overflow
// message and the histogram stays finite; the folding itself still leaves values that are no numbers alone.
TEST(FuzzFindings, TheAbsoluteValueOfOverflowedValuesLeavesThemAsTheyAre)
{
    SetLanguage(Language::English);
    MainModel model;
    ASSERT_FALSE(model.PublishResult(test::MakeHistogram(-2, 1, {0.1, 0.2, 0.4, 0.2, 0.1}, 10), HistogramKind::Discrete,
                                     "fuzz"));
    const Histogram before = model.ResultHistogram;
    const std::optional<Message> refusal = model.SetMultiple("1E308");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, TextCis(141));
    EXPECT_EQ(model.MultipleText, "1.00");
    EXPECT_TRUE(model.ResultHistogram == before);
    EXPECT_FALSE(model.TakeAbsoluteValue());
    EXPECT_TRUE(IsFiniteHistogram(model.ResultHistogram, model.Kind));

    for (HistogramKind kind : {HistogramKind::Discrete, HistogramKind::PureDiscrete}) {
        Histogram h = test::MakeHistogram(-1, 1, {0.5, 0.5});
        h.Width = std::nan("");
        EXPECT_EQ(AbsoluteValueHistogram(h, kind).Bins, 2);
        h.Width = 1;
        h.Max = INFINITY;
        EXPECT_EQ(AbsoluteValueHistogram(h, kind).Max, INFINITY);
    }
}

// A histogram of one value or one interval, moved by typing its Min, was saved to a file the reader refused:
// - a single Pure Discrete value, or one Discrete interval without width, moved to 0 ("0" or "-0") as Min=0.0,
//   Max=0.0, refused as having no range;
// - one Discrete interval of width 2 moved to 0.999999, whose midpoint the reader worked out from each edge, the
//   one from the upper edge an ulp below the other ("Min > Max").
// Both files open again, with the one value where it was moved.
TEST(FuzzFindings, OneValueOrIntervalMovedAnywhereSavesToAFileThatOpens)
{
    struct Case {
        HistogramKind kind;
        double width;
        const char* typed;
    };
    const Case cases[] = {
        {HistogramKind::PureDiscrete, 1, "0"},         {HistogramKind::PureDiscrete, 1, "-0"},
        {HistogramKind::Discrete, 2, ".999999"},       {HistogramKind::Discrete, 2, "0"},
        {HistogramKind::Discrete, 0.1, "-123456.789"},
        {HistogramKind::Discrete, 0, "-0"},
    };
    for (const Case& c : cases) {
        MainModel model;
        ASSERT_FALSE(model.PublishResult(test::MakeHistogram(1, c.width, {1}, 6), c.kind, "one.dis"));
        ASSERT_TRUE(model.SetRangeEnd(RangeEnd::Min, c.typed).changed);
        const double moved = model.ResultHistogram.Min;
        const std::string file = HistogramFileText("one.dis", model.ResultHistogram, model.Kind);
        const HistogramRead back = ParseHistogramText(file, ReaderMode::Main, HistogramKind::PureDiscrete);
        ASSERT_TRUE(back.ok()) << c.typed << ": " << back.message->text;
        EXPECT_EQ(back.kind, c.kind);
        EXPECT_EQ(back.histogram.Bins, 1);
        EXPECT_NEAR(back.histogram.Min, moved, 1e-12 * std::max(1.0, std::fabs(moved))) << c.typed;
        EXPECT_EQ(back.histogram.Max, back.histogram.Min) << c.typed;
        EXPECT_EQ(back.histogram.Prob[0], 1);
    }
}

}  // namespace
}  // namespace morvik
