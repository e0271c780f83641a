/*
 * Tests CharValueWindowModel, which takes its data from a RawDataWindowModel each time Follow is
 * called and shows the characteristic-value computation as rows of a label and a value. Edits and
 * choices recompute at once. A field that fails to parse or is out of range sets a refusal, blanks
 * the result rows and keeps the statistics rows. The fixture resets the language around each test
 * because labels and messages follow it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/common/NumberText.h"
#include "core/histogram/Queries.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/shell/DataFolder.h"
#include "core/statlib/NumberParse.h"
#include "core/windowmodels/CharValueWindowModel.h"
#include "rawdata/RawTestData.h"

namespace morvik {
namespace {

using test::DataOf;

double Value(const CharValueWindowModel& model, int row)
{
    // A blank or non-numeric cell gives NaN, so any EXPECT_NEAR on it fails.
    return ParseFieldNumber(model.Rows()[static_cast<size_t>(row)][1]).value_or(NAN);
}

struct CharValueWindow : ::testing::Test {
    RawDataWindowModel raw;
    CharValueWindowModel model;
    // Labels and messages are compared in English; resetting in TearDown keeps the Czech switch of
    // one test from reaching the next.
    void SetUp() override { SetLanguage(Language::English); }
    void TearDown() override { SetLanguage(Language::English); }
};

TEST_F(CharValueWindow, FollowsTheDataOfTheRawDataWindow)
{
    // Following a window with no data shows the hint and blank values, and is not a refusal.
    model.Follow(raw);
    EXPECT_FALSE(model.HasData());
    EXPECT_FALSE(model.Refusal());
    EXPECT_EQ(model.StatusText(), "Open a raw data file in the raw-data window.");
    EXPECT_EQ(model.Rows()[RowXk][1], "");
    EXPECT_EQ(model.Rows()[RowXk][0], "Characteristic value  X_k");

    // Data loaded into raw reaches the model only through the next Follow call.
    raw.LoadData(DataOf({240, 250, 260, 270, 280}), "five.txt");
    model.Follow(raw);
    ASSERT_TRUE(model.HasData());
    EXPECT_EQ(model.Rows()[RowCount][1], "5");
    // Mean 260, sample variance (400 + 100 + 0 + 100 + 400) / 4 = 250, so X_k = 260 - 2.33 ·
    // sqrt(250) with k_n = 2.33 for five values.
    EXPECT_NEAR(Value(model, RowXk), 260 - 2.33 * std::sqrt(250.0), 1e-3);
    EXPECT_EQ(model.Rows()[RowKn][1], "2.33000");
    EXPECT_EQ(model.Rows()[RowMeanLn][1], "");  // the normal model has no ln x rows

    raw.LoadData(DataOf({100, 110, 120}), "three.txt");
    model.Follow(raw);
    EXPECT_EQ(model.FileName(), "three.txt");
    // Three values: mean 110, sample deviation 10, k_n = 3.37.
    EXPECT_NEAR(model.Result().xk, 110 - 3.37 * 10, 1e-12);
}

TEST_F(CharValueWindow, ChoicesAndEntriesChangeTheResultsAtOnce)
{
    raw.LoadData(DataOf({240, 250, 260, 270, 280}), "five.txt");
    model.Follow(raw);
    // With V_X known, the factor for five values is 1.80 and X_k = mean · (1 - 1.80 · V_X).
    model.SetVxKnown(true);
    model.EditText(CharValueField::Vx, "0,05");  // a decimal comma reads as a point
    EXPECT_NEAR(model.Result().xk, 260 * (1 - 1.80 * 0.05), 1e-11);
    model.EditText(CharValueField::Eta, "0.9");
    model.EditText(CharValueField::GammaM, "1.15");
    // The design value is η · X_k / γ_M.
    EXPECT_NEAR(model.Result().xd, 0.9 * 260 * (1 - 1.80 * 0.05) / 1.15, 1e-11);

    model.SetLogNormal(true);
    // The lognormal deviation of ln x is sqrt(ln(1 + V_X²)), here with V_X² = 0.0025.
    EXPECT_NEAR(model.Result().sdLn, std::sqrt(std::log1p(0.0025)), 1e-15);
    EXPECT_NE(model.Rows()[RowMeanLn][1], "");

    // A field without a number stops the computation with the program's message; the statistics stay.
    model.EditText(CharValueField::GammaM, "1.1x");
    ASSERT_TRUE(model.Refusal());
    // The message is the invalid-number text followed by the field's text exactly as typed.
    EXPECT_EQ(model.Refusal()->text, TextCis(msg::InvalidNumber) + "1.1x");
    // The status text holds no carriage return.
    EXPECT_EQ(model.StatusText().find('\r'), std::string::npos);
    EXPECT_EQ(model.Rows()[RowXk][1], "");
    EXPECT_EQ(model.Rows()[RowCount][1], "5");
    model.EditText(CharValueField::GammaM, "0");
    // A zero γ_M parses as a number but is refused with its own message.
    EXPECT_EQ(model.Refusal()->text, FormatText(msg::CharValueInvalidGammaM, "0"));
    model.EditText(CharValueField::GammaM, "1");
    EXPECT_FALSE(model.Refusal());

    // V_X unknown with three values is fine; a non-positive value stops the lognormal model only.
    raw.LoadData(DataOf({0, 10, 20}), "zero.txt");
    model.Follow(raw);
    model.SetVxKnown(false);
    // The lognormal choice made earlier is still on, so the value 0 is refused.
    EXPECT_EQ(model.Refusal()->text, FormatText(msg::CharValueNonPositiveValue, "0"));
    model.SetLogNormal(false);
    EXPECT_FALSE(model.Refusal());
    // Mean 10, sample deviation 10, k_n = 3.37 for three values.
    EXPECT_NEAR(model.Result().xk, 10 - 3.37 * 10, 1e-12);
}

TEST_F(CharValueWindow, TheShippedYieldStrengthTests)
{
    // Reads the example file from the source data folder; opening must give no messages for the
    // test to go on.
    const std::string file = ExamplesFolder(SourceDataFolder()) + "/Raw data/YieldStrengthTests.txt";
    ASSERT_TRUE(raw.OpenFile(file).messages.empty());
    model.Follow(raw);
    const std::vector<double>& values = raw.Data()->values;
    ASSERT_EQ(values.size(), 60u);
    double mean = 0;
    for (double x : values) mean += x;
    mean /= 60;
    double sum2 = 0;
    for (double x : values) sum2 += (x - mean) * (x - mean);
    // The expected deviation uses the sample divisor n - 1 = 59.
    const double sd = std::sqrt(sum2 / 59);
    // k_60 = 1.64 + (1.73 - 1.64) * 30 / 60.
    EXPECT_NEAR(model.Result().kn, 1.685, 1e-14);
    EXPECT_NEAR(model.Result().xk, mean - 1.685 * sd, 1e-9);
    // The row text is rounded for display, hence a tolerance relative to the mean.
    EXPECT_NEAR(Value(model, RowXk), mean - 1.685 * sd, 1e-3 * mean);
}

TEST_F(CharValueWindow, ThePlainQuantileOfTheFitShown)
{
    std::vector<double> values;
    for (int v = 0; v <= 20; ++v) {
        // Value v + 100 for v in 0..20 appears 1 + 50 · exp(-(v - 10)² / 18) times, truncated: 51
        // times at 110 and once at each end, a bell.
        values.insert(values.end(), static_cast<size_t>(1 + 50 * std::exp(-(v - 10) * (v - 10) / 18.0)), v + 100);
    }
    raw.LoadData(DataOf(values), "bell.txt");
    // The interval count takes effect only once the field is left.
    raw.EditText(RawDataField::Intervals, "21");
    raw.LeaveField(RawDataField::Intervals);
    model.Follow(raw);
    // Before Fit there is no fitted histogram, so no quantile.
    EXPECT_FALSE(model.FitQuantile());
    EXPECT_EQ(model.Rows()[RowFitQuantile][1], "(no fit shown)");

    raw.Fit();
    ASSERT_TRUE(raw.ShownFitHistogram());
    model.Follow(raw);
    ASSERT_TRUE(model.FitQuantile());
    // The expected value is the 0.05 quantile of the shown fit histogram, read as the kind raw
    // shows.
    const QuantileQueryResult q = QuantileQuery(raw.ShownFitHistogram()->generated.histogram, raw.ShownKind(), 0.05);
    EXPECT_DOUBLE_EQ(*model.FitQuantile(), q.Qp);
    // The name shown is the fit list's entry at the chosen index.
    EXPECT_EQ(model.FitName(), raw.FitList()[static_cast<size_t>(raw.ChosenFit())]);
    EXPECT_EQ(model.Rows()[RowFitQuantile][1], StrNaCarku(q.Qp) + "  ( " + model.FitName() + " )");
    // A lower fractile of a fit to the data lies below their mean.
    EXPECT_LT(*model.FitQuantile(), model.Result().mean);

    // Its copy text carries the choices and every row that has a value.
    const std::string copy = model.CopyText();
    EXPECT_NE(copy.find("bell.txt"), std::string::npos);
    EXPECT_NE(copy.find("Characteristic value  X_k\t" + model.Rows()[RowXk][1] + "\n"), std::string::npos);
    EXPECT_NE(copy.find("5 % quantile of the fitted histogram\t" + model.Rows()[RowFitQuantile][1]), std::string::npos);
    EXPECT_NE(copy.find("γ_M\t1\n"), std::string::npos);

    // Rows and copy text come out in the new language without another Follow.
    SetLanguage(Language::Czech);
    EXPECT_EQ(model.Rows()[RowXk][0], "Charakteristická hodnota  X_k");
    EXPECT_NE(model.CopyText().find("příloha D, D7.2"), std::string::npos);
}

}  // namespace
}  // namespace morvik
