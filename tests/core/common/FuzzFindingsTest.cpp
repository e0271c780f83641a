// What fuzzing found, each from its failing input (kept in fuzz/corpus too, where CI's fuzz runs replay it).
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

// A single Pure Discrete value moved to 0 (its Min typed as "0" or "-0") was saved as Min=0.0, Max=0.0, a file
// the reader then refused as having no range. A single value has no range to lack: the file opens again.
TEST(FuzzFindings, ASingleValueMovedToZeroSavesToAFileThatOpens)
{
    for (const char* typed : {"0", "-0"}) {
        MainModel model;
        Histogram single = test::MakeHistogram(1, 1, {1}, 6);
        ASSERT_FALSE(model.PublishResult(single, HistogramKind::PureDiscrete, "single.dis"));
        ASSERT_TRUE(model.SetRangeEnd(RangeEnd::Min, typed).changed);
        const std::string file = HistogramFileText("single.dis", model.ResultHistogram, model.Kind);
        const HistogramRead back = ParseHistogramText(file, ReaderMode::Main, HistogramKind::PureDiscrete);
        ASSERT_TRUE(back.ok()) << typed << ": " << back.message->text;
        EXPECT_EQ(back.kind, HistogramKind::PureDiscrete);
        EXPECT_EQ(back.histogram.Bins, 1);
        EXPECT_EQ(back.histogram.Min, 0);
        EXPECT_EQ(back.histogram.Max, 0);
        EXPECT_EQ(back.histogram.Prob[0], 1);
    }
}

}  // namespace
}  // namespace morvik
