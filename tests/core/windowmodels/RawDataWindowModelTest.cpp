/*
 * Tests of RawDataWindowModel driven only through its public calls. LoadData builds a histogram at
 * once, EditText drops it, and LeaveField checks the typed text, then either rebuilds or puts back
 * the field's accepted text, returning any messages in a step. Fitting runs either in one call
 * (Fit) or in three parts (PlanFit, RunFitJob, FinishFit), and ChooseFit, RemoveMarked and Close
 * then decide what is shown and handed over. Each case builds its own model, and the helpers
 * reduce data and steps to plain vectors and strings for comparison.
 */
#include <cmath>
#include <functional>
#include <stop_token>
#include <utility>

#include <gtest/gtest.h>

#include "core/common/NumberText.h"
#include "core/localization/TextCis.h"
#include "core/windowmodels/RawDataWindowModel.h"
#include "rawdata/RawTestData.h"

namespace morvik {
namespace {

using test::DataOf;

// Values repeat every 50 entries as from, from+step, …, from+49·step. Spread(1000, 0, 0.2) gives 0
// to 9.8 twenty times each, which is where the tests' 9.8 maximum and 1000 total come from.
RawDataSet Spread(int count, double from, double step)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(from + step * (i % 50));
    return DataOf(values);
}

// Keeps only each message's text, in the returned order, so that expected lists compare with
// EXPECT_EQ.
std::vector<std::string> Texts(const RawDataStep& step)
{
    std::vector<std::string> texts;
    for (const Message& m : step.messages) texts.push_back(m.text);
    return texts;
}

using Strings = std::vector<std::string>;

// Without an intervals setting the model builds 128 intervals from the data's smallest to its
// largest value, and loading raises no message and leaves no edit pending.
TEST(RawDataWindowModel, LoadingBuildsOverTheDataRange)
{
    RawDataWindowModel model;
    EXPECT_TRUE(model.LoadData(Spread(1000, 0, 0.2), "Raw_Data.txt").messages.empty());
    ASSERT_TRUE(model.Histogram());
    EXPECT_EQ(model.Histogram()->n, 128);
    EXPECT_EQ(model.Histogram()->min, 0);
    EXPECT_DOUBLE_EQ(model.Histogram()->max, 9.8);
    EXPECT_EQ(model.Text(RawDataField::Min), StrNaCarku(0));
    // 1000 matches the number of loaded values, and the expected text pads it to nine characters.
    EXPECT_EQ(model.DataGrid()[0], "     1000");
    // rfind(x, 0) == 0 is a starts-with test on the dialog text.
    EXPECT_EQ(model.CharacteristicsDialogText().rfind(TextCis(106), 0), 0u);
    EXPECT_FALSE(model.EditPending());
}

// Counts below 3 or above 1024 get the same message and the field goes back to 128. "0" gets its
// own message and its text stays. "3" is built but draws a message carrying 1000 and 11, while
// "11" is silent.
TEST(RawDataWindowModel, IntervalCountRules)
{
    struct Case {
        const char* text;
        Strings messages;
        std::string textAfter;
        bool built;
    };
    const Case cases[] = {
        {"abc", {TextCis(114) + "abc"}, "128", false},
        {"0", {TextCis(115)}, "0", false},
        {"2", {TextCis(88) + "1024 !"}, "128", false},
        {"1025", {TextCis(88) + "1024 !"}, "128", false},
        {"3", {FormatText(116, "1000") + "11   !"}, "3", true},
        {"1024", {}, "1024", true},
        {"11", {}, "11", true},
    };
    // Each case loads a fresh model, so a refused or accepted count cannot carry over to the next
    // case.
    for (const Case& c : cases) {
        RawDataWindowModel model;
        model.LoadData(Spread(1000, 0, 0.2), "Raw_Data.txt");
        model.EditText(RawDataField::Intervals, c.text);
        // EditText alone already drops the built histogram, before LeaveField checks anything.
        EXPECT_FALSE(model.Histogram()) << c.text;
        const RawDataStep step = model.LeaveField(RawDataField::Intervals);
        EXPECT_EQ(Texts(step), c.messages) << c.text;
        EXPECT_EQ(model.Text(RawDataField::Intervals), c.textAfter) << c.text;
        EXPECT_EQ(model.Histogram().has_value(), c.built) << c.text;
        // When built, the histogram has exactly the typed number of intervals.
        if (c.built) { EXPECT_EQ(model.Histogram()->n, std::stoi(c.text)); }
    }
}

// Min and Max must parse, and Min must stay below Max. A comma counts as the decimal point ("1,5"
// gives 1.5), and an empty Max is refused as unreadable. Eps of 0 gets one message, while 1, 2 and
// 1E-9 get another. In each refused case Eps goes back to 1E-7, and 0.99 and 1E-8 are accepted.
TEST(RawDataWindowModel, RangeAndEpsRules)
{
    struct Case {
        RawDataField field;
        const char* text;
        std::string message;  // empty: accepted
        std::string textAfter;
    };
    const Case cases[] = {
        {RawDataField::Min, "x", TextCis(20) + " MinX x", StrNaCarku(0)},
        {RawDataField::Min, "9.8", "MinX >= MaxX !", StrNaCarku(0)},
        {RawDataField::Min, "1,5", "", StrNaCarku(1.5)},
        {RawDataField::Max, "", TextCis(20) + " MaxX ", StrNaCarku(9.8)},
        {RawDataField::Max, "0", "MaxX <= MinX !", StrNaCarku(9.8)},
        {RawDataField::Max, "20", "", StrNaCarku(20)},
        {RawDataField::Eps, "e", TextCis(20) + " Eps : e", "1E-7"},
        {RawDataField::Eps, "0", TextCis(97), "1E-7"},
        {RawDataField::Eps, "2", TextCis(98), "1E-7"},
        {RawDataField::Eps, "1", TextCis(98), "1E-7"},
        {RawDataField::Eps, "0.99", "", "0.99"},
        {RawDataField::Eps, "1E-9", TextCis(98), "1E-7"},
        {RawDataField::Eps, "1E-8", "", "1E-8"},
    };
    for (const Case& c : cases) {
        RawDataWindowModel model;
        model.LoadData(Spread(1000, 0, 0.2), "Raw_Data.txt");
        model.EditText(c.field, c.text);
        const RawDataStep step = model.LeaveField(c.field);
        // An empty message in a case means no message is expected at all.
        const Strings expected = c.message.empty() ? Strings{} : Strings{c.message};
        EXPECT_EQ(Texts(step), expected) << c.text;
        EXPECT_EQ(model.Text(c.field), c.textAfter) << c.text;
        // A refused Eps takes the one the window was opened with and builds; a refused range end does not.
        const bool built = c.message.empty() || c.field == RawDataField::Eps;
        EXPECT_EQ(model.Histogram().has_value(), built) << c.text;
    }
}

// Leaving a field without an edit returns no messages and keeps the histogram that LoadData built.
TEST(RawDataWindowModel, LeavingAnUnchangedFieldDoesNothing)
{
    RawDataWindowModel model;
    model.LoadData(Spread(1000, 0, 0.2), "Raw_Data.txt");
    EXPECT_TRUE(model.LeaveField(RawDataField::Min).messages.empty());
    EXPECT_TRUE(model.Histogram());
}

// Equal values make the smallest equal the largest, so loading is refused with the same message a
// typed Max <= Min gets. Fit then returns exactly one message because there is no histogram to
// fit.
TEST(RawDataWindowModel, AllValuesEqualAreRefused)
{
    RawDataWindowModel model;
    const RawDataStep step = model.LoadData(DataOf({5, 5, 5, 5}), "Raw_Data.txt");
    EXPECT_EQ(Texts(step), Strings{"MaxX <= MinX !"});
    EXPECT_FALSE(model.Histogram());
    EXPECT_TRUE(model.Fit().messages.size() == 1);
}

TEST(RawDataWindowModel, TheRangeKeepsTheDataDigits)
{
    // Six digits would show both ends as "1.23457E+06". The fields show the data's own ends, so that a field
    // retyped as it stands builds the same histogram, and the grid and the axis labels tell the values apart.
    RawDataWindowModel model;
    EXPECT_TRUE(model.LoadData(DataOf({1234567.1, 1234567.5, 1234567.9}), "d.txt").messages.empty());
    EXPECT_EQ(model.Text(RawDataField::Min), "1234567.1");
    EXPECT_EQ(model.Text(RawDataField::Max), "1234567.9");
    ASSERT_TRUE(model.Histogram());
    const RawHistogram built = *model.Histogram();
    // With 128 intervals only 1234567.1 falls in the first one, so its frequency is one of three
    // values.
    EXPECT_EQ(built.frequency[0], 1.0 / 3);
    for (RawDataField field : {RawDataField::Min, RawDataField::Max}) {
        // Retyping a field's own text must rebuild the same ends and frequencies bit for bit.
        model.EditText(field, model.Text(field));
        EXPECT_TRUE(model.LeaveField(field).messages.empty());
        ASSERT_TRUE(model.Histogram());
        EXPECT_EQ(model.Histogram()->min, built.min);
        EXPECT_EQ(model.Histogram()->max, built.max);
        EXPECT_EQ(model.Histogram()->frequency, built.frequency);
    }
    // Three intervals put one value in each, so neighbouring grid cells and bar labels must
    // differ.
    model.EditText(RawDataField::Intervals, "3");
    model.LeaveField(RawDataField::Intervals);
    const std::array<std::string, 4> grid = model.CharacteristicsGrid();
    EXPECT_NE(grid[0], grid[1]);
    const ChartModel chart = model.Chart({}, 0xFFFFFF, {}, "");
    ASSERT_EQ(chart.main.bars.size(), 3u);
    EXPECT_NE(chart.main.bars[0].label, chart.main.bars[1].label);
}

// Data near both ends of the doubles: the range between them overflows. The window says so, and builds no
// histogram of "-NAN" and "INF"; a typed end that would overflow the range is refused the same way.
TEST(RawDataWindowModel, ARangeTooWideForDoublesIsRefused)
{
    SetLanguage(Language::English);
    RawDataWindowModel model;
    // The range 1e308 − (−1e308) = 2e308 exceeds the largest double (about 1.8e308) and so
    // overflows, giving the refusal message and no histogram.
    EXPECT_EQ(Texts(model.LoadData(DataOf({-1e308, 0, 1e308}), "wide.txt")), Strings{TextCis(141)});
    EXPECT_FALSE(model.Histogram());

    // From −1e308 to 1 the range still fits in a double, so this load builds.
    EXPECT_TRUE(model.LoadData(DataOf({-1e308, 0, 1}), "d.txt").messages.empty());
    ASSERT_TRUE(model.Histogram());
    // A typed Max of 1e308 would make the same overflowing range, so it is refused and the field
    // goes back to the data's end of 1.
    model.EditText(RawDataField::Max, "1e308");
    EXPECT_EQ(Texts(model.LeaveField(RawDataField::Max)), Strings{TextCis(141)});
    EXPECT_EQ(model.Text(RawDataField::Max), StrNaCarku(1));
}

TEST(RawDataWindowModel, FitShowsTheBestFit)
{
    std::vector<double> values;
    // A bell of counts over 0..20.
    for (int v = 0; v <= 20; ++v) {
        // Copies of v are 1 + 50·exp(−(v−10)²/18), truncated. That gives 51 copies at v = 10, and
        // 1 copy at v = 0 and v = 20, where the exponential is about 0.004.
        values.insert(values.end(), static_cast<size_t>(1 + 50 * std::exp(-(v - 10) * (v - 10) / 18.0)), v);
    }
    RawDataWindowModel model;
    model.LoadData(DataOf(values), "bell.txt");
    // Twenty-one intervals over 0..20 put each integer value in an interval of its own.
    model.EditText(RawDataField::Intervals, "21");
    model.LeaveField(RawDataField::Intervals);
    const RawDataStep step = model.Fit();
    EXPECT_TRUE(step.messages.empty());
    ASSERT_TRUE(model.Ranking());
    const std::vector<std::string> list = model.FitList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(model.ChosenFit(), 0);
    EXPECT_TRUE(model.ShownFitHistogram());
    // The closeness text ends with five digits after the point.
    EXPECT_EQ(model.ClosenessText().find('.'), model.ClosenessText().size() - 6);

    const std::string fitText = model.CharacteristicsDialogText();
    // The characteristics text starts with TextCis(214) followed by the top-ranked fit's name.
    EXPECT_EQ(fitText.rfind(TextCis(214) + list[0], 0), 0u);

    std::optional<RankingTable> table = model.MakeRankingTable();
    ASSERT_TRUE(table);
    // The ranking table's first row names the same type as the first entry of the fit list.
    EXPECT_EQ(table->Rows()[0][FieldName], list[0]);

    // Editing a field blanks the fit.
    model.EditText(RawDataField::Eps, "1E-6");
    // An edit alone clears the ranking and the list, without waiting for LeaveField.
    EXPECT_FALSE(model.Ranking());
    EXPECT_TRUE(model.FitList().empty());
}

// The bell of FitShowsTheBestFit, fitted in two halves while the model may change in between.
TEST(RawDataWindowModel, AFinishedFitIsShownOnlyOnTheHistogramItWasAskedFor)
{
    std::vector<double> values;
    for (int v = 0; v <= 20; ++v) {
        values.insert(values.end(), static_cast<size_t>(1 + 50 * std::exp(-(v - 10) * (v - 10) / 18.0)), v);
    }
    const RawDataSet bell = DataOf(values);
    // Returns a freshly loaded model by value. It is used both for the one shared ranking and to
    // replace the model in the last case.
    auto loaded = [&] {
        RawDataWindowModel model;
        model.LoadData(bell, "bell.txt");
        return model;
    };
    const std::vector<std::pair<std::string, std::function<void(RawDataWindowModel&)>>> meanwhile = {
        {"nothing", [](RawDataWindowModel&) {}},
        {"a field edited", [](RawDataWindowModel& m) { m.EditText(RawDataField::Eps, "1E-6"); }},
        {"the histogram built again", [](RawDataWindowModel& m) { m.Build(); }},
        {"Pure Discrete ticked", [](RawDataWindowModel& m) { m.SetPureDiscrete(true); }},
        {"the same data loaded into a new model", [&](RawDataWindowModel& m) { m = loaded(); }},
    };
    // One ranking of the data serves every case: each plans its own fit of the same data.
    const FitRanking ranking = RunFitJob(*loaded().PlanFit().job);
    // At least one accepted fit is needed so that the "nothing" case has a list to compare.
    ASSERT_GT(ranking.acceptedCount, 0);

    for (const auto& [name, change] : meanwhile) {
        RawDataWindowModel model = loaded();
        // PlanFit hands out the job but shows no ranking until FinishFit.
        RawDataFitPlan plan = model.PlanFit();
        ASSERT_TRUE(plan.job) << name;
        EXPECT_FALSE(model.Ranking()) << name;
        change(model);
        // FinishFit gets the shared ranking and the build recorded in the plan. Any change in
        // between, even a reload of the same data, makes the result dropped without a message.
        const RawDataStep step = model.FinishFit(ranking, plan.job->build);
        if (name == "nothing") {
            ASSERT_TRUE(model.Ranking()) << name;
            EXPECT_EQ(model.FitList().size(), size_t(ranking.acceptedCount));
            EXPECT_EQ(model.ChosenFit(), 0);
            EXPECT_TRUE(model.ShownFitHistogram());
        } else {
            EXPECT_FALSE(model.Ranking()) << name;
            EXPECT_TRUE(step.messages.empty()) << name;
            EXPECT_FALSE(model.ShownFitHistogram()) << name;
        }
    }

    // A fit asked to stop ends before its first type and is meant to be dropped.
    RawDataWindowModel model = loaded();
    const RawDataFitPlan plan = model.PlanFit();
    // The stop is requested before the job runs. The callback counts types started, so zero proves
    // the job stopped before its first type.
    std::stop_source stop;
    stop.request_stop();
    int started = 0;
    const FitRanking stopped = RunFitJob(
        *plan.job, [&](int) { ++started; }, stop.get_token());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(stopped.acceptedCount, 0);
}

TEST(RawDataWindowModel, ClosingHandsOverTheShownHistogram)
{
    RawDataWindowModel model;
    // Close on a model with nothing loaded returns no result.
    EXPECT_FALSE(model.Close());  // nothing shown, nothing handed over

    // The handed-over name keeps only "Loads" of the file name, dropping both ".2024" and ".txt".
    model.LoadData(Spread(1000, 0, 0.2), "Loads.2024.txt");
    model.EditText(RawDataField::Intervals, "49");
    model.LeaveField(RawDataField::Intervals);
    // h is the interval width: 9.8 / 49 = 0.2.
    const double h = 9.8 / 49;
    std::optional<RawDataResult> raw = model.Close();
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->name, "RawData_(Loads)");
    EXPECT_EQ(raw->kind, HistogramKind::Discrete);
    EXPECT_EQ(raw->histogram.Bins, 49);
    // Discrete: the first and last midpoints, half a width inside the data's range.
    EXPECT_NEAR(raw->histogram.Min, h / 2, 1e-12);
    EXPECT_NEAR(raw->histogram.Max, 9.8 - h / 2, 1e-12);
    EXPECT_NEAR(raw->histogram.Range, 9.8, 1e-12);
    EXPECT_EQ(raw->histogram.Total, 1000);
    // Close also clears the model's own histogram, which is why a second Close returns nothing.
    EXPECT_FALSE(model.Histogram());
    EXPECT_FALSE(model.Close());  // handed over once

    // Ticking Pure Discrete builds again after Close. Its ends are the data's 0 and 9.8 themselves
    // rather than midpoints half a width inside them.
    model.SetPureDiscrete(true);
    raw = model.Close();
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->kind, HistogramKind::PureDiscrete);
    EXPECT_EQ(raw->histogram.Min, 0);
    EXPECT_DOUBLE_EQ(raw->histogram.Max, 9.8);
}

TEST(RawDataWindowModel, TheFitReportsEachTypeAndNamesTheHandOver)
{
    std::vector<double> values;
    for (int v = 0; v <= 20; ++v) {
        values.insert(values.end(), static_cast<size_t>(1 + 50 * std::exp(-(v - 10) * (v - 10) / 18.0)), v);
    }
    RawDataWindowModel model;
    model.LoadData(DataOf(values), "bell.txt");
    std::vector<int> started;
    // The callback receives each type's number as that type's fit starts.
    model.Fit([&](int type) { started.push_back(type); });
    // Every type in order but the two whose range is the data's own.
    std::vector<int> expected;
    // Uniform and Triangular are left out of the expected order of types.
    for (const DistributionType type : AllDistributionTypes) {
        if (type != DistributionType::Uniform && type != DistributionType::Triangular)
            expected.push_back(TypeNumber(type));
    }
    EXPECT_EQ(started, expected);

    ASSERT_TRUE(model.ShownFitHistogram());
    const std::string type = model.FitList()[0];
    MainWindowSettings main;
    // The title's second line names the file without its extension, and the first joins the chosen
    // type with its parameter text.
    const ChartModel chart = model.Chart(main, 0xFFFFFF, {}, "1.1.2026 , 10:00");
    const std::string parameters = model.ShownFitHistogram()->parameters;
    EXPECT_EQ(chart.titleLines.at(0), TextCis(108) + type + " ( " + parameters);
    EXPECT_EQ(chart.titleLines.at(1), TextCis(109) + "bell");
    EXPECT_EQ(model.ShownCaption(), TextCis(117) + parameters);
    EXPECT_EQ(parameters.back(), ')');
    // The fit's chart and the data's chart both have 128 bars, the default interval count used at
    // loading.
    EXPECT_EQ(chart.main.bars.size(), size_t(128));
    EXPECT_EQ(model.DataChart(main).main.bars.size(), size_t(128));
    // The grids show the fit, not the data.
    const Histogram fit = model.ShownFitHistogram()->generated.histogram;
    EXPECT_EQ(model.CharacteristicsGrid()[0], StrNaCarku(fit.Min));

    const std::optional<RawDataResult> handed = model.Close();
    ASSERT_TRUE(handed);
    // The handed-over name joins the file's stem and the chosen type with a hyphen.
    EXPECT_EQ(handed->name, "RawData_(bell-" + type + ")");
    EXPECT_EQ(handed->histogram.Min, fit.Min);
}

// A fit removed in the ranking window shows nothing when chosen, and closing then hands nothing over.
TEST(RawDataWindowModel, AnEliminatedFitShowsAndHandsOverNothing)
{
    RawDataWindowModel model;
    // MORVIK_FIXTURES is the fixtures folder given at build time.
    ASSERT_TRUE(model.OpenFile(std::string(MORVIK_FIXTURES) + "/rawdata/gamma-3000.txt").messages.empty());
    model.Fit();
    ASSERT_TRUE(model.Ranking());
    std::optional<RankingTable> table = model.MakeRankingTable();
    ASSERT_TRUE(table && table->MarkedFrom() > 0) << "the gamma data have fits too wide or too narrow";
    // A removed fit keeps its place in the ranking with closeness 0. The loop keeps the last such
    // position, so the case does not depend on which fit was removed first.
    model.RemoveMarked(*table);
    int eliminated = -1;
    for (int p = 0; p < model.Ranking()->acceptedCount; ++p) {
        if (model.Ranking()->ranked[static_cast<size_t>(p)].closeness == 0) eliminated = p;
    }
    ASSERT_GE(eliminated, 0);

    // Choosing a removed fit clears the chart, dialog text, grids and caption, and leaves Close
    // with nothing to hand over.
    model.ChooseFit(eliminated);
    EXPECT_TRUE(model.ChosenFitEliminated());
    EXPECT_EQ(model.ClosenessText(), "0.00000");
    EXPECT_FALSE(model.ShownHistogram());
    EXPECT_TRUE(model.Chart({}, 0xFFFFFF, {}, "").main.bars.empty());
    EXPECT_TRUE(model.CharacteristicsDialogText().empty());
    EXPECT_EQ(model.CharacteristicsGrid(), (std::array<std::string, 4>{}));
    EXPECT_TRUE(model.ShownCaption().empty());
    EXPECT_TRUE(model.Histogram());  // the data's histogram is still built, for the next choice
    EXPECT_FALSE(model.Close());

    // NeParam shows the data's own histogram again, and that is handed over.
    model.Build();
    EXPECT_FALSE(model.ChosenFitEliminated());
    ASSERT_TRUE(model.ShownHistogram());
    EXPECT_TRUE(model.Close());
}

TEST(RawDataWindowModel, TheSettingsKeepTheAcceptedTexts)
{
    // The constructor takes the Eps and interval texts to start from, and FieldsToKeep returns the
    // texts last accepted.
    RawDataWindowModel model({"1E-5", "64"});
    model.LoadData(Spread(1000, 0, 0.2), "a.txt");
    EXPECT_EQ(model.FieldsToKeep(), (RawDataWindowFields{"1E-5", "64"}));
    model.EditText(RawDataField::Intervals, "2000");  // refused: the accepted count stays
    model.LeaveField(RawDataField::Intervals);
    model.EditText(RawDataField::Eps, "1E-4");
    model.LeaveField(RawDataField::Eps);
    EXPECT_EQ(model.FieldsToKeep(), (RawDataWindowFields{"1E-4", "64"}));
}

}  // namespace
}  // namespace morvik
