// What fuzzing found, each from its failing input (kept in fuzz/corpus too, where CI's fuzz runs replay it).
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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
        {HistogramKind::Discrete, 0.1, "-123456.789"}, {HistogramKind::Discrete, 0, "-0"},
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

// A multiple or a moved end could make a histogram's width underflow: a huge multiple, then a range moved to a
// tiny one, left the histogram at multiple 1 with no width at all, and A = 0 (read as 1) then showed every value
// at 0 and saved a file the reader refused. Each such step is now refused with the underflow message and leaves
// the histogram as it was; what is shown still saves to a file that reads back.
TEST(FuzzFindings, AWidthThatWouldUnderflowIsRefused)
{
    SetLanguage(Language::English);
    struct Step {
        char field;  // 'A' multiple, 'N' Min, 'M' Max
        const char* text;
    };
    struct Case {
        double min, width;
        std::vector<Step> steps;  // the last one is refused
    };
    const Case cases[] = {
        {-9936796180996460544.0,
         4.0924331605964e+32,
         {{'A', "-2.69747E+48"}, {'N', "-4.706506014194E-284"}, {'M', "0"}}},
        {1e-305, 1e-305, {{'A', "0.0001"}}},
        {1, 1, {{'N', "0"}, {'M', "1E-310"}}},
    };
    for (const Case& c : cases) {
        MainModel model;
        ASSERT_FALSE(
            model.PublishResult(test::MakeHistogram(c.min, c.width, {0.5, 0.5}), HistogramKind::Discrete, "two.dis"));
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            const Histogram before = model.ResultHistogram;
            std::optional<Message> message;
            if (step.field == 'A') message = model.SetMultiple(step.text);
            else message = model.SetRangeEnd(step.field == 'N' ? RangeEnd::Min : RangeEnd::Max, step.text).message;
            const bool last = i + 1 == c.steps.size();
            EXPECT_EQ(message.has_value(), last) << step.text;
            if (!last) continue;
            ASSERT_TRUE(message.has_value());
            EXPECT_EQ(message->text, TextCis(650)) << step.text;
            EXPECT_TRUE(model.ResultHistogram == before) << step.text;
        }
        (void)model.SetMultiple("0");  // read as 1 with its message: the histogram at multiple 1 still has its width
        EXPECT_GE(model.ResultHistogram.Width, std::numeric_limits<double>::min());
        const std::string file = HistogramFileText("two.dis", model.ResultHistogram, model.Kind);
        EXPECT_TRUE(ParseHistogramText(file, ReaderMode::Main, HistogramKind::Discrete).ok()) << file;
    }
}

}  // namespace
}  // namespace morvik
