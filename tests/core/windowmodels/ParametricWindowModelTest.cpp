/*
 * Tests the window model for parametric distributions, which keeps the field texts, the shown
 * histogram and the enabled state of each group. The fixture's tests start from the state after
 * opening, Start followed by Compute, and drive the model through Enter, which mirrors typing and
 * then leaving a field; each step returns messages for the view and the field to focus. Generation
 * can also be split: a Plan call returns a job that RunParametricJob runs on its own copy, and
 * FinishGeneration applies the result, which must end where the one-piece command does. Close
 * hands the shown histogram over at most once. The free functions for bar labels, key filters and
 * captions are checked on their own.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/common/NumberText.h"
#include "core/localization/CaptionSets.h"
#include "core/localization/Forms.h"
#include "core/localization/TextCis.h"
#include "core/parametric/ParametricDisplay.h"
#include "core/statlib/NumberParse.h"
#include "core/windowmodels/ParametricWindowModel.h"

namespace morvik {
namespace {

using F = ParametricField;

// A window opened from the main window, with its first computation done (Normal 10, 1).
class ParametricWindowModelTest : public ::testing::Test {
protected:
    // The setup asserts that the first computation gives no messages and shows a chart, so each
    // fixture test begins from a shown Normal histogram with Mi = 10 and Sigma = 1.
    void SetUp() override
    {
        SetLanguage(Language::English);
        model.Start();
        const ParametricStep first = model.Compute();
        ASSERT_TRUE(first.messages.empty());
        ASSERT_TRUE(model.ChartShown());
    }

    // The user types `text` into `field` and leaves it.
    ParametricStep Enter(F field, const std::string& text)
    {
        // EditText marks the window as edited (see Edited); LeaveField then decides whether to
        // compute, and its step is what the tests inspect.
        model.EditText(field, text);
        return model.LeaveField(field);
    }

    ParametricWindowModel model;
};

TEST_F(ParametricWindowModelTest, StartResetsTheWindowAndTheFirstComputationFillsIt)
{
    EXPECT_EQ(model.Text(F::Para1), "10");
    // The range fields show the computed range ends in the StrNaCarku format, so they match the
    // shown histogram exactly.
    EXPECT_EQ(model.Text(F::Min), StrNaCarku(model.Shown()->min));
    EXPECT_EQ(model.Text(F::Max), StrNaCarku(model.Shown()->max));
    EXPECT_NEAR(model.Shown()->min + model.Shown()->max, 20, 1e-9);  // symmetric about Mi
    EXPECT_EQ(model.ParameterLabel(0), TextCis(89));
    EXPECT_EQ(model.ParameterLabel(1), TextCis(90));
    EXPECT_FALSE(model.ParameterVisible(2));
    EXPECT_EQ(model.GroupCaption(), TextCis(151) + " F (x | Mi,Sigma)");
    EXPECT_EQ(model.ChartTitleLine(), "Parametric distribution : Normal  F ( x |  Mi=10 , Sigma=1 )");
    EXPECT_TRUE(model.RangeEnabled() && model.CharEnabled() && model.IntervalsEnabled());

    // A second opening after other work starts from the same state again.
    model.ChangeType(DistributionType::Weibull);
    Enter(F::Para1, "3");
    model.SetPureDiscrete(true);
    // After a type change, a parameter entry and the pure discrete flag, Start brings back Normal,
    // the default texts, an empty range, the caption with "?" placeholders and disabled groups
    // with no chart until the next Compute.
    model.Start();
    EXPECT_EQ(model.Type(), DistributionType::Normal);
    EXPECT_FALSE(model.PureDiscrete());
    EXPECT_EQ(model.Text(F::Para1), "10");
    EXPECT_EQ(model.Text(F::Para4), "1.9");
    EXPECT_EQ(model.Text(F::Min), "");
    EXPECT_EQ(model.ParameterLabel(3), "4.parametr");
    EXPECT_TRUE(model.ParameterVisible(3));
    EXPECT_EQ(model.GroupCaption(), "Frekvenční funkce : F ( x | ? , ? , ? )");
    EXPECT_FALSE(model.ParametersEnabled() || model.IntervalsEnabled() || model.RangeEnabled() || model.CharEnabled() ||
                 model.ChartShown());
}

TEST_F(ParametricWindowModelTest, TypeChangeWritesTheTypeDefaultsAndItsControls)
{
    // The Triangular defaults are written into the fields, three parameters are shown, and the
    // shown name is "ParRoz_" followed by the type, the same name that Close hands over later.
    EXPECT_TRUE(model.ChangeType(DistributionType::Triangular).messages.empty());
    EXPECT_EQ(model.Text(F::Para1), "0");
    EXPECT_EQ(model.Text(F::Para3), "5");
    EXPECT_TRUE(model.ParameterVisible(2));
    EXPECT_FALSE(model.ParameterVisible(3));
    EXPECT_FALSE(model.EpsVisible());
    EXPECT_FALSE(model.Para3ReadOnly());
    EXPECT_EQ(model.Shown()->name, "ParRoz_Triangular");

    model.ChangeType(DistributionType::Weibull);
    EXPECT_TRUE(model.Para3ReadOnly());
    EXPECT_EQ(model.ParameterLabel(0), "k");  // only "Mi" and "Xo" read as message 89
    // Entering k = 0.5 hides the Eps row.
    Enter(F::Para1, "0.5");
    EXPECT_FALSE(model.EpsVisible());  // Weibull shows Eps only for k >= 1
}

TEST_F(ParametricWindowModelTest, APlannedGenerationRunsOnItsCopyAndChangesTheShownHistogramOnlyWhenFinished)
{
    // The copy taken before planning receives the same command through ChangeType, so its state is
    // the reference that the split path must reach.
    ParametricWindowModel twin = model;  // takes the same command in one piece
    const ShownParametric before = *model.Shown();

    // Planning does the command's own part, the type, at once; the shown histogram, the labels and
    // the field texts stay on Normal until FinishGeneration.
    ParametricPlan plan = model.PlanChangeType(DistributionType::Weibull);
    ASSERT_TRUE(plan.job);
    EXPECT_TRUE(plan.step.messages.empty());
    EXPECT_EQ(plan.job->request.type, DistributionType::Weibull);
    EXPECT_EQ(model.Type(), DistributionType::Weibull);  // the command's own part is done at once
    // What is shown, its layout and the accepted texts wait for the result.
    EXPECT_EQ(model.Shown()->type, DistributionType::Normal);
    EXPECT_EQ(model.Shown()->prob, before.prob);
    EXPECT_EQ(model.ParameterLabel(0), TextCis(89));
    EXPECT_EQ(model.Text(F::Para1), "10");

    // The generation writes the type's defaults into its own copy of the texts.
    const ParametricGeneration generation = RunParametricJob(*plan.job);
    // The expected texts are the shown ones with the Weibull defaults applied. The model's Para1
    // is still "10" after the run, so the job wrote only into its own copy.
    ParameterTexts defaults = model.Shown()->texts;
    ApplyDefaultParameterTexts(DistributionType::Weibull, defaults);
    EXPECT_EQ(generation.generator.Texts(), defaults);
    EXPECT_EQ(model.Text(F::Para1), "10");

    // Finished, the model is where the command in one piece leads.
    EXPECT_TRUE(twin.ChangeType(DistributionType::Weibull).messages.empty());
    // After finishing, the probabilities, the title line, the Para1 text and the first label all
    // match the twin, and the chart is shown again.
    EXPECT_TRUE(model.FinishGeneration(generation).messages.empty());
    ASSERT_TRUE(model.Shown());
    EXPECT_EQ(model.Shown()->type, DistributionType::Weibull);
    EXPECT_EQ(model.Shown()->prob, twin.Shown()->prob);
    EXPECT_EQ(model.ChartTitleLine(), twin.ChartTitleLine());
    EXPECT_EQ(model.Text(F::Para1), twin.Text(F::Para1));
    EXPECT_EQ(model.ParameterLabel(0), "k");
    EXPECT_TRUE(model.ChartShown());

    // A plan that is refused before generating asks for nothing.
    model.EditText(F::Intervals, "2");
    // A count of 2 is refused during planning, so no job is made and the step carries one message
    // with the focus on the field.
    const ParametricPlan refused = model.PlanLeaveField(F::Intervals);
    EXPECT_FALSE(refused.job);
    EXPECT_EQ(refused.step.messages.size(), 1u);
    EXPECT_EQ(refused.step.focus, F::Intervals);
}

TEST_F(ParametricWindowModelTest, IntervalCountRefusalPutsTheAcceptedTextBack)
{
    // A count below the accepted three, above 1024, fractional or not a number gives the same
    // message ending "1024 !". The field text goes back to "128", the count of the shown
    // histogram.
    for (const std::string bad : {"2", "1025", "12.5", "abc"}) {
        const ParametricStep step = Enter(F::Intervals, bad);
        ASSERT_EQ(step.messages.size(), 1u) << bad;
        EXPECT_EQ(step.messages[0], Message::Error(TextCis(88) + "1024 !"));
        EXPECT_EQ(step.focus, F::Intervals);
        EXPECT_EQ(model.Text(F::Intervals), "128");
        EXPECT_EQ(model.Shown()->bins, 128);
        EXPECT_TRUE(model.ChartShown());  // the field is back at the shown histogram's text, so its chart returns
    }
    EXPECT_TRUE(Enter(F::Intervals, "3").messages.empty());
    EXPECT_EQ(model.Shown()->bins, 3);
    EXPECT_TRUE(model.ChartShown());

    // Right after opening the field is disabled; refusing it there must leave it able to take the focus.
    model.EditText(F::Intervals, "2");
    // Start disables the intervals field while "2" is still pending. Compute refuses it and
    // focuses the field, so the field must be enabled again for that focus to land.
    model.Start();
    EXPECT_EQ(model.Compute().focus, F::Intervals);
    EXPECT_TRUE(model.IntervalsEnabled());
}

TEST_F(ParametricWindowModelTest, EpsEntriesAreCheckedAndARefusalStillComputesWithTheRememberedEps)
{
    struct Case {
        std::string text;
        std::string message;  // empty: accepted
    };
    // 1E-8 and 1 are accepted. 0, 2 and a text that is not a number are refused, each with its own
    // message, and the field returns to the remembered "1E-7".
    const Case cases[] = {
        {"1E-8", ""}, {"1", ""}, {"0", TextCis(97)}, {"2", TextCis(98)}, {"x", TextCis(99) + " Eps : x"},
    };
    model.ChangeType(DistributionType::Uniform);  // its range needs no Eps, so every accepted Eps generates
    for (const Case& c : cases) {
        const ParametricStep step = Enter(F::Eps, c.text);
        if (c.message.empty()) {
            EXPECT_TRUE(step.messages.empty()) << c.text;
            EXPECT_EQ(model.Text(F::Eps), c.text);
        } else {
            ASSERT_EQ(step.messages.size(), 1u) << c.text;
            EXPECT_EQ(step.messages[0].text, c.message);
            EXPECT_EQ(model.Text(F::Eps), "1E-7");
        }
        EXPECT_TRUE(model.ChartShown()) << c.text;
        // Each case starts from the same remembered Eps.
        Enter(F::Eps, "1E-7");
    }
}

TEST_F(ParametricWindowModelTest, ParameterRefusalsFocusTheirEditAndKeepTheShownHistogram)
{
    const double min = model.Shown()->min;
    ParametricStep step = Enter(F::Para1, "abc");
    ASSERT_EQ(step.messages.size(), 1u);
    EXPECT_EQ(step.focus, F::Para1);
    EXPECT_EQ(model.Text(F::Para1), "10");  // a text that is no number is put back, and the chart with it
    EXPECT_TRUE(model.ChartShown());

    // A number outside Sigma's range is refused but stays in the field, unlike a text that is not
    // a number, which is replaced; the shown range does not move.
    step = Enter(F::Para2, "-1");
    ASSERT_EQ(step.messages.size(), 1u);
    EXPECT_EQ(step.messages[0].text, TextCis(503) + "\r\n\r\n     Sigma" + TextCis(504));
    EXPECT_EQ(step.focus, F::Para2);
    EXPECT_EQ(model.Text(F::Para2), "-1");
    EXPECT_EQ(model.Shown()->min, min);
    // Close gives nothing here because the refused text hides the chart.
    EXPECT_FALSE(model.Close().has_value());  // closing after a refusal hands nothing over
}

TEST_F(ParametricWindowModelTest, LeavingAnUnchangedFieldDoesNotComputeButAChangedOneDoes)
{
    model.EditText(F::Para1, "12");
    EXPECT_TRUE(model.Edited());
    model.LeaveField(F::Para2);  // one flag for all fields: the next exit computes
    // The computation used the edited Para1 text, and the flag is cleared afterwards.
    EXPECT_EQ(model.Shown()->texts[0], "12");
    EXPECT_FALSE(model.Edited());

    model.EditText(F::Min, "abc");  // a pending range text...
    model.LeaveField(F::Para3);     // ...is overwritten: leaving Para3 always computes
    EXPECT_EQ(model.Text(F::Min), StrNaCarku(model.Shown()->min));
    // Min now holds the recomputed range end, so leaving it raises no message.
    EXPECT_TRUE(model.LeaveField(F::Min).messages.empty());
}

TEST_F(ParametricWindowModelTest, RangeEditsLayTheSameProbabilitiesOverANewRange)
{
    const ShownParametric before = *model.Shown();
    const std::string minText = model.Text(F::Min);
    struct Case {
        F field;
        std::string text;
        std::string message;
    };
    // The refusals cover texts that are not numbers (a comma is refused here, while the key filter
    // would turn it into a point), Min equal to or above Max, and Max equal to the current Min.
    // Each refusal keeps the range and the Min text.
    const Case refusals[] = {
        {F::Min, "abc", TextCis(99) + " MinX abc"},
        {F::Max, "1,5", TextCis(99) + " MaxX 1,5"},
        {F::Min, model.Text(F::Max), "MinX >= MaxX !"},
        {F::Min, "100", "MinX >= MaxX !"},
        {F::Max, minText, "MaxX <= MinX !"},
    };
    for (const Case& c : refusals) {
        const ParametricStep step = Enter(c.field, c.text);
        ASSERT_EQ(step.messages.size(), 1u) << c.text;
        EXPECT_EQ(step.messages[0], Message::Error(c.message));
        EXPECT_EQ(step.focus, c.field);
        EXPECT_EQ(model.Text(F::Min), minText);
        EXPECT_EQ(model.Shown()->min, before.min);
        EXPECT_EQ(model.Shown()->max, before.max);
    }

    // Min = 0 is accepted and written with five decimals. The same 128 probabilities are spread
    // over 0..Max, so Width = Max / 128 and Min becomes the first midpoint, Width / 2.
    EXPECT_TRUE(Enter(F::Min, "0").messages.empty());
    EXPECT_EQ(model.Text(F::Min), "0.00000");
    EXPECT_TRUE(model.ChartShown());
    const Histogram moved = model.ShownHistogram();
    EXPECT_EQ(moved.Prob, before.prob);
    EXPECT_DOUBLE_EQ(moved.Width, (before.max - 0) / 128);
    EXPECT_DOUBLE_EQ(moved.Min, moved.Width / 2);

    // The handed histogram keeps midpoint edges, and outerMin carries the typed edge 0.
    const auto handed = model.Close();
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->histogram.Min, moved.Min);
    EXPECT_EQ(handed->outerMin, 0);
}

// A range where six digits show every value alike: the fields, the grid and the axis labels show more.
TEST_F(ParametricWindowModelTest, ARangeOfCloseLargeValuesShowsTheDigitsThatTellThemApart)
{
    // Max is entered first because Min = 1000000 would be refused as MinX >= MaxX against the old
    // Max, which lies below 100.
    EXPECT_TRUE(Enter(F::Max, "1000003").messages.empty());
    EXPECT_TRUE(Enter(F::Min, "1000000").messages.empty());
    EXPECT_EQ(ParseDouble(model.Text(F::Min)), 1000000.0);
    EXPECT_EQ(ParseDouble(model.Text(F::Max)), 1000003.0);
    const std::array<std::string, 4> grid = model.CharacteristicsGrid();
    const Histogram h = model.ShownHistogram();
    // The grid's ends are within half an interval of the histogram's midpoint ends, and
    // neighbouring bar labels never coincide.
    EXPECT_NEAR(ParseDouble(grid[0]).value_or(0), h.Min, h.Width / 2);
    EXPECT_NEAR(ParseDouble(grid[1]).value_or(0), h.Max, h.Width / 2);
    const std::vector<std::string> labels = BarLabels(h, model.ShownKind(), false);
    for (size_t i = 1; i < labels.size(); ++i) ASSERT_NE(labels[i - 1], labels[i]) << i;
}

TEST_F(ParametricWindowModelTest, PureDiscreteLaysTheValuesOnTheRangeEnds)
{
    // With four intervals, Uniform on 0..20 has Width 5, so the midpoints run from 2.5 to 17.5.
    Enter(F::Intervals, "4");
    model.ChangeType(DistributionType::Uniform);  // 0..20, four equal probabilities
    std::array<std::string, 4> grid = model.CharacteristicsGrid();
    EXPECT_EQ(grid[0], "2.50000");
    EXPECT_EQ(grid[1], "17.5000");
    EXPECT_EQ(grid[3], "2.5");  // the mode is the first of the equal values, at its midpoint

    // Pure discrete moves the four values onto the range ends 0 and 20, three gaps apart, so Width
    // = 20 / 3 and Range = 20.
    model.SetPureDiscrete(true);
    grid = model.CharacteristicsGrid();
    EXPECT_EQ(grid[0], "0.00000");
    EXPECT_EQ(grid[1], "20.0000");
    EXPECT_EQ(grid[3], "0");
    EXPECT_NE(model.CharacteristicsDialogText().find(TextCis(80) + "Uniform"), std::string::npos);

    const auto handed = model.Close();
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->kind, HistogramKind::PureDiscrete);
    EXPECT_EQ(handed->name, "ParRoz_Uniform");
    EXPECT_DOUBLE_EQ(handed->histogram.Width, 20.0 / 3);
    EXPECT_DOUBLE_EQ(handed->histogram.Range, 20);
    EXPECT_DOUBLE_EQ(handed->histogram.Total, 4);
    EXPECT_FALSE(model.Close().has_value());  // handed over once
}

TEST_F(ParametricWindowModelTest, ClosingRemembersOnlyAnAcceptableEps)
{
    // The Eps 1E-5 is accepted. "5" and "9999" are typed but never left, so they are neither
    // checked nor kept.
    Enter(F::Eps, "1E-5");
    model.EditText(F::Eps, "5");  // typed but never checked
    model.EditText(F::Intervals, "9999");
    EXPECT_FALSE(model.Close().has_value());  // the edits hid the chart
    EXPECT_EQ(model.RememberedEps(), "1E-5");
    // The fields to keep are the last accepted Eps and the shown count of 128, and Start restores
    // Eps from them.
    EXPECT_EQ(model.FieldsToKeep(), (GenerationFields{"1E-5", "128"}));
    model.Start();
    EXPECT_EQ(model.Text(F::Eps), "1E-5");
}

TEST(ParametricWindowModel, DamagedSettingsTextsGiveWayToTheDefaults)
{
    // A model built from kept settings texts replaces those its fields would refuse, Eps 0 and
    // count 2, with the defaults 1E-7 and 128; acceptable texts stay.
    const ParametricWindowModel damaged(GenerationFields{"0", "2"});
    EXPECT_EQ(damaged.Text(F::Eps), "1E-7");
    EXPECT_EQ(damaged.Text(F::Intervals), "128");
    const ParametricWindowModel kept(GenerationFields{"1E-3", "64"});
    EXPECT_EQ(kept.Text(F::Eps), "1E-3");
    EXPECT_EQ(kept.Text(F::Intervals), "64");
}

TEST(ParametricDisplay, BarLabelsByIndexOrValue)
{
    // There are two bins with midpoints 1 and 3. By index the labels are "0" and "1"; by value the
    // second label comes from its probability and the midpoint 3.
    Histogram h;
    h.Bins = 2;
    h.Min = 1;
    h.Max = 3;
    h.Width = 2;
    h.Prob[0] = 0.25;
    h.Prob[1] = 0.75;
    EXPECT_EQ(BarLabels(h, HistogramKind::Discrete, true), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(BarLabels(h, HistogramKind::Discrete, false)[1], StrBottomGraf(0.75, 3));
}

TEST(ParametricDisplay, KeyFiltersOfTheFields)
{
    struct Case {
        KeySet keys;
        char key;
        std::optional<char> result;
    };
    // Real keeps the sign, turns 'e' into 'E' and ',' into '.', and rejects other letters and
    // Enter. UnsignedReal also rejects '-' and 'E'. Digits keeps digits and backspace in these
    // cases.
    const Case cases[] = {
        {KeySet::Real, 'e', 'E'},
        {KeySet::Real, ',', '.'},
        {KeySet::Real, '-', '-'},
        {KeySet::Real, 'x', std::nullopt},
        {KeySet::Real, '\r', std::nullopt},
        {KeySet::UnsignedReal, ',', '.'},
        {KeySet::UnsignedReal, '-', std::nullopt},
        {KeySet::UnsignedReal, 'E', std::nullopt},
        {KeySet::Digits, '7', '7'},
        {KeySet::Digits, '.', std::nullopt},
        {KeySet::Digits, '\b', '\b'},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterFieldKey(c.keys, c.key), c.result) << c.key;
}

TEST(ParametricWindowCaptionSet, SpotChecksInBothLanguages)
{
    // Captions are found by control name and items by index in the type list, while a hint is
    // optional.
    const auto czech = CaptionSet(Form::Parametric, Language::Czech);
    const auto english = CaptionSet(Form::Parametric, Language::English);
    EXPECT_EQ(FindCaption(czech, "GBTypRozd"), "  Rozdělení  ");
    EXPECT_EQ(FindCaption(english, "Label6"), "Eps for P(Xmin) ");
    EXPECT_EQ(FindItem(english, "CBTypRozdeleni", 20), "Exponencials");
    EXPECT_EQ(FindItem(czech, "CBTypRozdeleni", 14), "Beta_obecné");
    EXPECT_TRUE(FindHint(english, "StringGrid2").has_value());
}

TEST_F(ParametricWindowModelTest, ARefusedGenerationLeavesTheEpsRowAsItWas)
{
    // With k = 2 the Eps row is shown. A refused k = -1 leaves both that row and the shown texts
    // as they were.
    model.ChangeType(DistributionType::Weibull);
    ASSERT_TRUE(Enter(F::Para1, "2").messages.empty());
    ASSERT_TRUE(model.EpsVisible());  // Weibull shows Eps for k >= 1
    const ParametricStep step = Enter(F::Para1, "-1");
    ASSERT_EQ(step.messages.size(), 1u);
    EXPECT_TRUE(model.EpsVisible());
    EXPECT_EQ(model.Shown()->texts[0], "2");
}

}  // namespace
}  // namespace morvik
