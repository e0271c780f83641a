/*
 * Drives MainModel through the main window's commands: opening a file, setting a multiple, moving
 * a range end, asking for a value or quantile, taking the absolute value and saving. The model
 * keeps the histogram as read in InputHistogram and the shown one in ResultHistogram; multiples
 * apply to the input, range edits and folds are carried back into it, and a refused file leaves
 * every field as it was. A random test then checks that any sequence of these commands leaves a
 * finite histogram whose file text reads back.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/common/NumberDigits.h"
#include "core/common/NumberText.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/histogram/MainModel.h"
#include "core/localization/TextCis.h"
#include "support/TestFiles.h"

using namespace morvik;
using morvik::test::DisText;
using morvik::test::TempFolder;

TEST(MainModel, OpenScaleQueryAndSave)
{
    SetLanguage(Language::English);
    TempFolder folder;
    // The name stops at the first dot, and the empty intervals at both ends are trimmed from the
    // result, leaving midpoints 2.5 and 3.5, while the input keeps all five.
    const std::string path = folder.Write("Loads/wind.gust.dis", DisText("Discrete", "0", "5", 5, 10, {0, 0, 4, 6, 0}));
    MainModel model;
    ASSERT_FALSE(model.OpenHistogramFile(path).has_value());
    EXPECT_EQ(model.Name, "wind");
    EXPECT_EQ(model.Kind, HistogramKind::Discrete);
    EXPECT_EQ(model.ResultHistogram.Bins, 2);  // empty end intervals trimmed
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Min, 2.5);
    EXPECT_EQ(model.InputHistogram.Bins, 5);
    EXPECT_EQ(model.InputPanelTexts(), (std::array<std::string, 3>{" 5", " 10", " Discrete"}));

    EXPECT_FALSE(model.SetMultiple("2").has_value());
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Min, 5);
    // The multiple is shown with five decimals.
    EXPECT_EQ(model.MultipleText, "2.00000");
    EXPECT_FALSE(model.SetMultiple("3").has_value());
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Min, 7.5);  // three times the input, not six

    // Tripled, the result has midpoints 7.5 and 10.5 and outer edges 6..12, so 9 lies inside.
    auto answer = model.AskValue("9");
    EXPECT_TRUE(answer.result.inRange);
    EXPECT_EQ(model.Query, QueryMode::Value);
    // A quantile of 2 is out of range and clears the query mode set by the value question.
    EXPECT_EQ(model.AskQuantile("2").result.inRange, false);
    EXPECT_EQ(model.Query, QueryMode::None);

    const std::string saved = folder.path() + "/Calculated/out.dis";
    std::filesystem::create_directories(folder.path() + "/Calculated");
    // The result histogram is saved, so the file holds the tripled values and reads back with the
    // same probabilities.
    ASSERT_FALSE(model.SaveHistogram(saved).has_value());
    MainModel reread;
    ASSERT_FALSE(reread.OpenHistogramFile(saved).has_value());
    EXPECT_DOUBLE_EQ(reread.ResultHistogram.Min, 7.5);
    EXPECT_DOUBLE_EQ(reread.ResultHistogram.Max, 10.5);
    EXPECT_DOUBLE_EQ(reread.ResultHistogram.Prob[1], 0.6);
}

TEST(MainModel, RefusedFileLeavesThePreviousHistogramWhole)
{
    TempFolder folder;
    const std::string good = folder.Write("a.dis", DisText("Pure Discrete", "1", "3", 3, 3, {1, 1, 1}));
    std::string broken = DisText("Discrete", "0", "10", 3, 6, {1, 2, 3});
    broken.replace(broken.find("\r\n3\r\n"), 5, "\r\n3.5\r\n");  // refused at the last frequency
    const std::string bad = folder.Write("b.dis", broken);
    MainModel model;
    ASSERT_FALSE(model.OpenHistogramFile(good).has_value());
    ASSERT_FALSE(model.SetMultiple("2").has_value());
    // A full copy taken before the refused open; each field compared below must equal it.
    const MainModel before = model;
    auto refusal = model.OpenHistogramFile(bad);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, FormatText(15, "3") + "3.5");
    EXPECT_EQ(model.Name, before.Name);
    EXPECT_EQ(model.InputHistogram, before.InputHistogram);
    EXPECT_EQ(model.ResultHistogram, before.ResultHistogram);
    // Kind stays Pure Discrete from the good file, though the refused one said Discrete.
    EXPECT_EQ(model.Kind, HistogramKind::PureDiscrete);
    EXPECT_EQ(model.MultipleText, before.MultipleText);
}

TEST(MainModel, RangeEditCarriesBackIntoTheInput)
{
    TempFolder folder;
    const std::string path = folder.Write("a.dis", DisText("Discrete", "0", "4", 4, 4, {1, 1, 1, 1}));
    MainModel model;
    // Midpoints 0.5..3.5 doubled become 1..7.
    ASSERT_FALSE(model.OpenHistogramFile(path, "2.00").has_value());  // a ReOpen entry's multiple
    EXPECT_EQ(model.MultipleText, "2.00");
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Max, 7);
    ASSERT_TRUE(model.SetRangeEnd(RangeEnd::Max, "13").changed);
    // With Min 1 fixed and the last of four midpoints at 13, the width is (13 - 1) / 3 = 4.
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Width, 4);
    // A later multiple applies to the moved histogram: back at A = 1 the values are halved.
    model.SetMultiple("1");
    // The moved histogram, midpoints 1..13 at multiple 2, divided by 2.
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Min, 0.5);
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Max, 6.5);
}

TEST(MainModel, AbsoluteValueReplacesTheHistogramAndNotesTheTitle)
{
    SetLanguage(Language::English);
    TempFolder folder;
    // Values -5..-1 with frequencies 1..5: value 1 comes from -1 and takes 5 of 15.
    const std::string path = folder.Write("m.x.dis", DisText("Pure Discrete", "-5", "-1", 5, 15, {1, 2, 3, 4, 5}));
    MainModel model;
    ASSERT_FALSE(model.OpenHistogramFile(path).has_value());
    ASSERT_TRUE(model.AbsoluteValueEnabled());
    model.TakeAbsoluteValue();
    EXPECT_FALSE(model.AbsoluteValueEnabled());
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Min, 1);
    EXPECT_DOUBLE_EQ(model.ResultHistogram.Prob[0], 5.0 / 15);
    // The fold replaces the input too, so later multiples act on |X|.
    EXPECT_EQ(model.InputHistogram, model.ResultHistogram);
    EXPECT_EQ(model.TitleNote, "Histogram  m  in absolute value.");

    // A fold changes the interval count, and the input panel shows the new one.
    const std::string settlement =
        folder.Write("s.dis", DisText("Discrete", "-3", "5", 8, 40, {0, 2, 6, 12, 10, 6, 4, 0}));
    // Opening trims the empty end intervals to -2..4 while the input panel still counts all eight;
    // folding that gives four unit intervals on 0..4.
    ASSERT_FALSE(model.OpenHistogramFile(settlement).has_value());
    EXPECT_EQ(model.InputPanelTexts()[0], " 8");
    model.TakeAbsoluteValue();
    EXPECT_EQ(model.ResultHistogram.Bins, 4);
    EXPECT_EQ(model.InputPanelTexts()[0], " 4");
}

TEST(MainModel, NothingLoadedRefusesNothingAndCrashesNowhere)
{
    MainModel model;
    EXPECT_FALSE(model.HasHistogram());
    EXPECT_FALSE(model.SetMultiple("2").has_value());
    EXPECT_FALSE(model.AskValue("1").result.inRange);
    EXPECT_FALSE(model.AskQuantile("0.5").result.inRange);
    EXPECT_FALSE(model.SetRangeEnd(RangeEnd::Min, "1").changed);
    model.TakeAbsoluteValue();
    EXPECT_EQ(model.InputPanelTexts(), (std::array<std::string, 3>{" 0", " 0", " ??"}));
    EXPECT_EQ(model.CharacteristicsDialogText(), TextCis(215));
}

// Random histograms of both kinds, of any size and scale, with empty intervals, under random sequences of
// multiples, moved ends and absolute values: whatever the main window shows after each step is finite and its file
// opens again, close to it at once and bit for bit from then on. (Single values and intervals moved to 0, one
// interval whose midpoint rounded two ways, and widths that underflowed once gave files the program refused.)
TEST(MainModel, WhateverTheCommandsShowSavesToAFileThatOpens)
{
    std::mt19937_64 random(2026);
    std::uniform_int_distribution<int> decade(-300, 300), digits(1, 17), step(0, 4), quarter(0, 3);
    std::uniform_int_distribution<int> whole(-20, 20), fewBins(1, 4), anyBins(1, 1024);
    std::uniform_real_distribution<double> mantissa(-10, 10), positive(0.1, 10);
    // Half the numbers at the ends of the doubles' scale, where widths overflow and underflow.
    auto number = [&] {
        const int d = decade(random);
        // Otherwise the exponent is ±250 + d / 6: d = -120 gives -270, so these numbers stay
        // within 10^±200..300.
        return mantissa(random) * std::pow(10.0, quarter(random) < 2 ? d : (d < 0 ? -250 : 250) + d / 6);
    };
    for (int trial = 0; trial < 2000; ++trial) {
        Histogram h;
        // One trial in four takes any count up to 1024; the rest keep to four.
        h.Bins = quarter(random) == 0 ? anyBins(random) : fewBins(random);
        h.Min = number();
        h.Width = positive(random) * std::pow(10.0, decade(random));
        // Max is the last midpoint; with the large numbers above it may overflow.
        h.Max = h.Min + (h.Bins - 1) * h.Width;
        const HistogramKind kind = quarter(random) < 2 ? HistogramKind::Discrete : HistogramKind::PureDiscrete;
        // Range is the outer span for Discrete and the midpoint span for Pure Discrete.
        h.Range = kind == HistogramKind::Discrete ? h.Bins * h.Width : h.Max - h.Min;
        h.Total = 100;
        double sum = 0;
        for (int i = 0; i < h.Bins; ++i) sum += h.Prob[i] = quarter(random) == 0 ? 0.0 : positive(random);
        // About a quarter of the intervals are empty; if all are, the first takes the whole mass
        // before normalising.
        if (sum == 0) sum = h.Prob[0] = 1;
        for (int i = 0; i < h.Bins; ++i) h.Prob[i] /= sum;
        MainModel model;
        // A returned message means the model refused h, and the trial is skipped.
        if (model.PublishResult(h, kind, "x.dis")) continue;  // an overflow in the making
        // The trail records the start and each step so a failing assertion shows how to replay it.
        std::string trail = "bins " + std::to_string(h.Bins) + " kind " + std::to_string(static_cast<int>(kind)) +
                            " min " + ShortestText(h.Min) + " width " + ShortestText(h.Width);
        for (int i = 0; i < 8; ++i) {
            // Each step types a random number with a random digit count.
            const std::string text = StrNaCarku1Digits(number(), digits(random));
            switch (step(random)) {
            case 0: (void)model.SetMultiple(text), trail += " A" + text; break;
            case 1: (void)model.SetRangeEnd(RangeEnd::Min, text), trail += " N" + text; break;
            case 2: (void)model.SetRangeEnd(RangeEnd::Max, text), trail += " M" + text; break;
            case 3: {
                // Whole numbers: a Pure Discrete end, 0, and a multiple that shows again what the input kept.
                const std::string typed = std::to_string(whole(random));
                const int which = quarter(random);
                if (which == 0) (void)model.SetMultiple(typed), trail += " A" + typed;
                else
                    (void)model.SetRangeEnd(which == 1 ? RangeEnd::Min : RangeEnd::Max, typed),
                        trail += " end " + typed;
                break;
            }
            default: (void)model.TakeAbsoluteValue(), trail += " absH"; break;
            }
            const Histogram& shown = model.ResultHistogram;
            // Each state is checked after every step, not only at the end.
            ASSERT_TRUE(IsFiniteHistogram(shown, model.Kind)) << trail;
            const HistogramRead back =
                ParseHistogramText(HistogramFileText("x.dis", shown, model.Kind), ReaderMode::Main, model.Kind);
            ASSERT_TRUE(back.ok()) << trail << ": " << back.message->text;
            // The first round trip may shift Min and Max by rounding, so they are compared
            // relative to the largest of |Min|, |Max| and Width.
            const double scale = std::max({std::fabs(shown.Min), std::fabs(shown.Max), shown.Width});
            ASSERT_NEAR(back.histogram.Min, shown.Min, 1e-12 * scale) << trail;
            ASSERT_NEAR(back.histogram.Max, shown.Max, 1e-12 * scale) << trail;
            // Once written and read, the histogram must read back bit for bit from its own file.
            const HistogramRead again = ParseHistogramText(HistogramFileText("x.dis", back.histogram, model.Kind),
                                                           ReaderMode::Main, model.Kind);
            ASSERT_TRUE(again.ok() && SameHistogram(again.histogram, back.histogram)) << trail;
        }
    }
}
