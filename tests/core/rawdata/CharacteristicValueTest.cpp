/*
 * Tests the 5 % fractile factor k_n and the characteristic and design values built on it, with
 * samples small enough to check by hand. FractileFactor is checked in three ways: exact table
 * rows, linear interpolation between rows, and the run in 1/n above 30. CharacteristicValue is
 * checked for the normal and lognormal models. With V_X unknown, k_n comes from the unknown column
 * and the spread from the data; with V_X known, from the known column and the given V_X. Refusal
 * texts are compared in both languages through the global SetLanguage, which is reset to English
 * afterwards.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/NumberText.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/rawdata/CharacteristicValue.h"

namespace morvik {
namespace {

// The 5 % fractile factors as the table prints them; 0 where it has none.
struct TabulatedKn {
    int n;
    double known;
    double unknown;
};
// An unknown entry of 0 (n = 1, 2) means FractileFactor gives no factor when V_X is unknown.
constexpr TabulatedKn Table[] = {
    {1, 2.31, 0},    {2, 2.01, 0},    {3, 1.89, 3.37},  {4, 1.83, 2.63},  {5, 1.80, 2.33},
    {6, 1.77, 2.18}, {8, 1.74, 2.00}, {10, 1.72, 1.92}, {20, 1.68, 1.76}, {30, 1.67, 1.73},
};

TEST(FractileFactor, TheTabulatedValuesExactly)
{
    for (const TabulatedKn& row : Table) {
        // Exact equality: a tabulated n must return the table's double itself, not a value rebuilt
        // by interpolation.
        EXPECT_EQ(FractileFactor(row.n, true), row.known) << row.n;
        if (row.unknown > 0) EXPECT_EQ(FractileFactor(row.n, false), row.unknown) << row.n;
        else EXPECT_EQ(FractileFactor(row.n, false), std::nullopt) << row.n;
    }
    // A count of zero or below has no factor in either column.
    EXPECT_EQ(FractileFactor(0, true), std::nullopt);
    EXPECT_EQ(FractileFactor(-5, true), std::nullopt);
    EXPECT_EQ(FractileFactor(0, false), std::nullopt);
}

TEST(FractileFactor, LinearInNBetweenTheTableAndInOneOverNAbove30)
{
    struct Case {
        int n;
        bool known;
        double expected;
    };
    // For n = 13, which is 3/10 of the way from 10 to 20, the factor is 1.72 - 0.04 * 0.3 = 1.708.
    // For n = 60 with V_X unknown, it is 1.64 + 0.09 * 30/60 = 1.685, which is also checked
    // directly below.
    const Case cases[] = {
        {7, true, (1.77 + 1.74) / 2},
        {7, false, (2.18 + 2.00) / 2},
        {9, false, (2.00 + 1.92) / 2},
        {13, true, 1.72 + (1.68 - 1.72) * 3 / 10},
        {25, true, (1.68 + 1.67) / 2},
        {25, false, (1.76 + 1.73) / 2},
        // Above 30 the factor runs linearly in 1/n from its value at 30 to 1.64 at 1/n = 0.
        {60, true, 1.64 + (1.67 - 1.64) * 30 / 60.0},
        {60, false, 1.64 + (1.73 - 1.64) * 30 / 60.0},
        {1000, false, 1.64 + (1.73 - 1.64) * 30 / 1000.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> kn = FractileFactor(c.n, c.known);
        ASSERT_TRUE(kn) << c.n;
        EXPECT_NEAR(*kn, c.expected, 1e-14) << c.n << (c.known ? " known" : " unknown");
    }
    EXPECT_NEAR(*FractileFactor(60, false), 1.685, 1e-14);
    // Never rising with n, and reaching 1.64 only at n = oo.
    for (const bool known : {true, false}) {
        // The start of 10 lies above every factor, so the first comparison always passes.
        double previous = 10;
        // The unknown column starts at 3 because n = 1 and 2 give nullopt, which must not be
        // dereferenced.
        for (int n = known ? 1 : 3; n <= 5000; ++n) {
            const double kn = *FractileFactor(n, known);
            EXPECT_LE(kn, previous) << n;
            // The margin above 1.64 is (k_30 - 1.64) * 30 / n, which stays positive for any finite
            // n.
            EXPECT_GT(kn, 1.64) << n;
            previous = kn;
        }
    }
}

// Five tensile strengths, small enough to follow by hand.
const std::vector<double> Strengths = {240, 250, 260, 270, 280};

TEST(CharacteristicValue, NormalWithVxUnknownAndKnown)
{
    // m_X = 260, s_X = sqrt(1000 / 4).
    const double sd = std::sqrt(250.0);
    // The default input is the normal model with V_X unknown, and the checks show it gives a
    // design value equal to the characteristic one. The mean is 260, and the squared deviations
    // 400 + 100 + 0 + 100 + 400 = 1000 over n - 1 = 4 give 250.
    CharValueResult r = CharacteristicValue(Strengths, {});
    ASSERT_TRUE(r.ok()) << r.refusal->text;
    EXPECT_EQ(r.n, 5);
    EXPECT_NEAR(r.mean, 260, 1e-12);
    EXPECT_NEAR(r.sd, sd, 1e-12);
    EXPECT_NEAR(r.vx, sd / 260, 1e-15);
    EXPECT_EQ(r.kn, 2.33);
    // With n = 5, k_n = 2.33, so X_k = 260 - 2.33 * 15.811 ≈ 223.16.
    EXPECT_NEAR(r.xk, 260 * (1 - 2.33 * sd / 260), 1e-11);
    EXPECT_NEAR(r.xd, r.xk, 1e-11);

    // The fields are model, V_X, eta_d and gamma_M. Here X_k = 260 * (1 - 0.09) = 236.6 and X_d =
    // 0.9 * 236.6 / 1.15 ≈ 185.17.
    r = CharacteristicValue(Strengths, {CharValueModel::Normal, 0.05, 0.9, 1.15});
    ASSERT_TRUE(r.ok()) << r.refusal->text;
    EXPECT_EQ(r.kn, 1.80);
    EXPECT_EQ(r.vx, 0.05);
    EXPECT_NEAR(r.sd, sd, 1e-12);  // the data's own spread is still reported
    EXPECT_NEAR(r.xk, 260 * (1 - 1.80 * 0.05), 1e-11);
    EXPECT_NEAR(r.xd, 0.9 * 260 * (1 - 1.80 * 0.05) / 1.15, 1e-11);
}

TEST(CharacteristicValue, LognormalWithVxUnknownAndKnown)
{
    // Mean and sample deviation of ln x, computed independently of the code under test.
    double my = 0;
    for (double x : Strengths) my += std::log(x);
    my /= 5;
    double sum2 = 0;
    for (double x : Strengths) sum2 += (std::log(x) - my) * (std::log(x) - my);
    const double sy = std::sqrt(sum2 / 4);

    CharValueResult r = CharacteristicValue(Strengths, {CharValueModel::LogNormal, std::nullopt, 1, 1});
    ASSERT_TRUE(r.ok()) << r.refusal->text;
    EXPECT_NEAR(r.meanLn, my, 1e-14);
    EXPECT_NEAR(r.sdLn, sy, 1e-14);
    EXPECT_EQ(r.kn, 2.33);
    EXPECT_NEAR(r.xk, std::exp(my - 2.33 * sy), 1e-10);
    EXPECT_NEAR(r.mean, 260, 1e-12);  // the statistics of x stand beside those of ln x

    // A known V_X is turned into the spread of ln x as sqrt(ln(1 + V_X^2)).
    const double syKnown = std::sqrt(std::log(0.08 * 0.08 + 1));
    r = CharacteristicValue(Strengths, {CharValueModel::LogNormal, 0.08, 1.1, 1.25});
    ASSERT_TRUE(r.ok()) << r.refusal->text;
    EXPECT_NEAR(r.sdLn, syKnown, 1e-15);
    EXPECT_EQ(r.kn, 1.80);
    EXPECT_NEAR(r.xk, std::exp(my - 1.80 * syKnown), 1e-10);
    EXPECT_NEAR(r.xd, 1.1 * std::exp(my - 1.80 * syKnown) / 1.25, 1e-10);
}

TEST(CharacteristicValue, KnownVxTakesOneOrTwoResults)
{
    // With V_X known a single result is enough: n = 1 takes k_n = 2.31, while the sample deviation
    // of one value is NaN.
    const CharValueResult one = CharacteristicValue(std::vector<double>{300}, {CharValueModel::Normal, 0.1, 1, 1});
    ASSERT_TRUE(one.ok());
    EXPECT_NEAR(one.xk, 300 * (1 - 2.31 * 0.1), 1e-12);
    EXPECT_TRUE(std::isnan(one.sd));
    const CharValueResult two =
        CharacteristicValue(std::vector<double>{290, 310}, {CharValueModel::LogNormal, 0.1, 1, 1});
    ASSERT_TRUE(two.ok());
    EXPECT_NEAR(two.xk, std::exp((std::log(290.0) + std::log(310.0)) / 2 - 2.01 * std::sqrt(std::log(1.01))), 1e-10);
}

TEST(CharacteristicValue, RefusalsNameTheirCauseInBothLanguages)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<double> values;
        CharValueInput input;
        int message;
        std::string argument;
    };
    // Each case's argument is the offending value as the message shows it: the count, the value,
    // V_X, eta_d, gamma_M or the mean.
    const std::vector<Case> cases = {
        {"two results, V_X unknown", {250, 260}, {}, msg::CharValueTooFewValues, "2"},
        {"one result, V_X unknown, lognormal",
         {250},
         {CharValueModel::LogNormal, std::nullopt, 1, 1},
         msg::CharValueTooFewValues,
         "1"},
        {"no results", {}, {CharValueModel::Normal, 0.1, 1, 1}, msg::CharValueNoValues, ""},
        {"a zero, lognormal",
         {250, 0, 260, 270},
         {CharValueModel::LogNormal, std::nullopt, 1, 1},
         msg::CharValueNonPositiveValue,
         "0"},
        {"a negative value, lognormal, V_X known",
         {250, 260, -3.5},
         {CharValueModel::LogNormal, 0.1, 1, 1},
         msg::CharValueNonPositiveValue,
         "-3.5"},
        {"V_X known zero", Strengths, {CharValueModel::Normal, 0.0, 1, 1}, msg::CharValueInvalidVx, "0"},
        {"V_X known negative", Strengths, {CharValueModel::LogNormal, -0.1, 1, 1}, msg::CharValueInvalidVx, "-0.1"},
        {"V_X known NaN", Strengths, {CharValueModel::Normal, nan, 1, 1}, msg::CharValueInvalidVx, StrNaCarku1(nan)},
        {"eta_d zero", Strengths, {CharValueModel::Normal, std::nullopt, 0, 1}, msg::CharValueInvalidEta, "0"},
        {"gamma_M negative",
         Strengths,
         {CharValueModel::Normal, std::nullopt, 1, -1.2},
         msg::CharValueInvalidGammaM,
         "-1.2"},
        {"V_X known with a negative mean",
         {-250, -260, -270},
         {CharValueModel::Normal, 0.1, 1, 1},
         msg::CharValueNonPositiveMean,
         "-260"},
        {"a fractile beyond the doubles", {-1e308, 1e308, -1e308}, {}, msg::CharValueOverflow, ""},
    };
    // The refusal made under the current language must equal the message formatted explicitly in
    // that language.
    for (const Language language : {Language::English, Language::Czech}) {
        SetLanguage(language);
        for (const Case& c : cases) {
            const CharValueResult r = CharacteristicValue(c.values, c.input);
            ASSERT_FALSE(r.ok()) << c.what;
            EXPECT_EQ(r.refusal->text, FormatText(c.message, c.argument, language)) << c.what;
            // A refusal leaves the fractile factor, X_k and X_d as NaN.
            EXPECT_TRUE(std::isnan(r.xk) && std::isnan(r.xd) && std::isnan(r.kn)) << c.what;
        }
    }
    // The language is shared state, so English is restored before later checks read texts.
    SetLanguage(Language::English);
    // A refused computation still reports the statistics it has.
    const CharValueResult few = CharacteristicValue(std::vector<double>{250, 260}, {});
    EXPECT_EQ(few.n, 2);
    EXPECT_NEAR(few.mean, 255, 1e-12);
    // Values of either sign are fine for the normal model with V_X unknown: X_k = m_X - k_n s_X.
    const CharValueResult mixed = CharacteristicValue(std::vector<double>{-1, 0, 1}, {});
    ASSERT_TRUE(mixed.ok());
    EXPECT_NEAR(mixed.xk, -3.37, 1e-12);
    EXPECT_TRUE(std::isnan(mixed.vx));  // s_X / 0
}

}  // namespace
}  // namespace morvik
