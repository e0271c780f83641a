/*
 * Checks the number-to-text functions against fixed expected strings and against randomly drawn
 * doubles, and checks that the parser accepts only plain decimal text. Display text keeps six
 * significant digits and switches to exponent form at 1e6 and at 1e-7. File text is the shortest
 * text that reads back exactly, always with a point. The exact-display and digit-count functions
 * go past six digits only where that is needed to read back the same double or to keep
 * neighbouring values apart. The round-trip tests feed every produced text to ParseDouble, so the
 * formatters' output and the parser's strict grammar have to agree.
 */
#include <bit>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/common/NumberDigits.h"
#include "core/common/NumberText.h"
#include "core/statlib/NumberParse.h"

using namespace morvik;

TEST(NumberText, DisplayTextKeepsSixSignificantDigitsWithoutTrailingPoint)
{
    // 123456.7 rounds to "123457", and with all six digits used no point is left. 0.0001 still
    // shows six significant digits, as "0.000100000". Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00000"},     {1, "1.00000"},       {20.085536923, "20.0855"},      {0.0001, "0.000100000"},
        {999999, "999999"}, {1e6, "1.00000E+06"}, {1.23456789e-7, "1.23457E-07"}, {-2.5, "-2.50000"},
        {-0.0, "0.00000"},  {123456.7, "123457"},
    };
    // The input value is streamed after the check, so a failure shows which case broke.
    for (auto [x, text] : cases) EXPECT_EQ(StrNaCarku(x), text) << x;
    EXPECT_EQ(StrNaCarku(UndefinedValue()), " undefined");
}

TEST(NumberText, ListingAndColumnTexts)
{
    // StrNaCarku1 gives ten significant digits here and drops the point for a whole number.
    // TiskPrv takes a long double.
    EXPECT_EQ(StrNaCarku1(2.872281323269), "2.872281323");
    EXPECT_EQ(StrNaCarku1(10), "10");
    EXPECT_EQ(TiskPrv(1.0L / 3), "0.3333333333");
    // TCetnost right-aligns the value to the given width. Whole values get no decimals and others
    // get two. A wider text is returned whole rather than cut.
    EXPECT_EQ(TCetnost(7, 42), "     42");
    EXPECT_EQ(TCetnost(7, 2.5), "   2.50");
    EXPECT_EQ(TCetnost(3, 123456), "123456");  // never cut
    // StrBottomGraf formats the second argument. 1234567 goes past six digits and so takes
    // exponent form.
    EXPECT_EQ(StrBottomGraf(0.1, 2.50), "2.5");
    EXPECT_EQ(StrBottomGraf(0.1, 1234567), "1.23457E+06");
}

TEST(NumberText, FrequencyWithinRoundingOfAWholeNumberIsWhole)
{
    // A frequency is Prob * Total: counts read as probabilities and multiplied back land a hair off.
    const std::pair<double, const char*> cases[] = {
        {std::nextafter(994.0, 0.0), "     994"},
        {7876.0 * (1 + 5e-10), "    7876"},
        {16230.0 * (1 - 9e-10), "   16230"},
        {std::nextafter(0.0, 1.0), "       0"},
        {-3.0 * (1 + 1e-12), "      -3"},
        {994.5, "  994.50"},
        {994.01, "  994.01"},
        {16230.0 * (1 + 1e-7), "16230.00"},
    };
    // Width 8: a value within a relative 1e-9 of a whole number prints as that whole number, as
    // does the smallest positive double. A relative error of 1e-7 already prints with two
    // decimals.
    for (auto [x, text] : cases) EXPECT_EQ(TCetnost(8, x), text) << x;
}

TEST(NumberText, EveryTextReadsBack)
{
    // The values include extremes near the double range, -1e300 and 5e-300. Zero gets a tolerance
    // of 0, so its texts must read back exactly.
    for (double x : {0.0, 1.0, -3.75, 20.0855369, 1e-7, 1.5e6, 999999.0, -1e300, 5e-300}) {
        for (const std::string& text : {StrNaCarku(x), StrNaCarku1(x), StrBottomGraf(0, x), ShortestText(x)}) {
            auto back = ParseDouble(text);
            ASSERT_TRUE(back.has_value()) << text;
            EXPECT_NEAR(*back, x, std::fabs(x) * 1e-5) << text;
        }
        // ShortestText must read back the identical double, not just a value within the 1e-5
        // tolerance.
        EXPECT_EQ(ParseDouble(ShortestText(x)), x);
    }
}

TEST(NumberParse, AcceptsOnlyPlainDecimalNumbers)
{
    // Accepted: an optional sign, digits missing on one side of the point, and an exponent with
    // either letter case.
    for (const char* good : {"1", "-1", "+2.5", ".5", "5.", "1E+06", "1e-3", "-0.0001"}) {
        EXPECT_TRUE(ParseDouble(good).has_value()) << good;
    }
    // Rejected: empty text, a lone sign or point, a comma, surrounding spaces, an exponent without
    // digits or without a mantissa, inf/nan words, hex, a doubled sign, and "1e999", which
    // overflows double.
    for (const char* bad : {"", "-", ".", "1,5", " 1", "1 ", "E5", "1E", "inf", "nan", "0x10", "1e999", "--1"}) {
        EXPECT_FALSE(ParseDouble(bad).has_value()) << bad;
    }
    EXPECT_EQ(ParseInt32("1024"), 1024);
    // 2147483648 is one above the int32 maximum, and a decimal point is refused even for a whole
    // value. INT64_MIN parses exactly, while one above the int64 maximum fails.
    EXPECT_FALSE(ParseInt32("2147483648").has_value());
    EXPECT_FALSE(ParseInt32("1.0").has_value());
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(ParseInt64("9223372036854775808").has_value());
}

// The histogram file's numbers: the shortest text that reads back to the same double, with a decimal point.
TEST(NumberText, FileNumbersAreShortestTextsWithAPointThatReadBackExactly)
{
    // Fixed form holds up to 1e16, and 1e17 switches to exponent form. 5e-324 is the smallest
    // subnormal.
    const std::pair<double, const char*> cases[] = {
        {0, "0.0"},
        {-0.0, "0.0"},
        {235000000, "235000000.0"},
        {235000900, "235000900.0"},
        {10000.25, "10000.25"},
        {1000003, "1000003.0"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.00001, "0.00001"},
        {1.5e-7, "1.5E-07"},
        {1.0 / 3, "0.3333333333333333"},
        {1e16, "10000000000000000.0"},
        {1e17, "1.0E+17"},
        {-1e300, "-1.0E+300"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {5e-324, "5.0E-324"},
    };
    for (auto [x, text] : cases) EXPECT_EQ(FileNumberText(x), text) << ShortestText(x);

    // The fixed seed keeps the run repeatable. Bit-casting raw 64-bit draws covers every exponent,
    // subnormals included. NaN and infinity are skipped because they have no finite text.
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const double x = std::bit_cast<double>(random());
        if (!std::isfinite(x)) continue;
        const std::string text = FileNumberText(x);
        // Each file text carries a point, even for whole values.
        ASSERT_NE(text.find('.'), std::string::npos) << text;
        ASSERT_EQ(ParseDouble(text), x) << text;
        ASSERT_LE(text.size(), ShortestText(x).size() + 6) << text;  // a point, ".0", "E+" and a sign digit at most
    }
}

// A range end a user may retype shows six digits where they read back to the same double, more where not.
TEST(NumberText, ExactDisplayTextReadsBackTheSameDouble)
{
    // 1234567.1 needs eight digits to read back, and 0.1 + 0.2 needs seventeen.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00000"},           {0.1, "0.100000"},
        {-2.5, "-2.50000"},       {1e-7, "1.00000E-07"},
        {235000123, "235000123"}, {1234567.1, "1234567.1"},
        {1000002.5, "1000002.5"}, {0.1 + 0.2, "0.30000000000000004"},
    };
    for (auto [x, text] : cases) EXPECT_EQ(StrNaCarkuExact(x), text) << ShortestText(x);

    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-300, 300), digits(1, 17);
    for (int i = 0; i < 20000; ++i) {
        // Data as typed (a few digits) and as computed (all of them).
        const double computed = mantissa(random) * std::pow(10.0, exponent(random));
        // Rounding to 1 to 17 digits and parsing again imitates hand-typed values. If parsing ever
        // failed, value_or(0) would substitute 0.
        const double typed = ParseDouble(StrNaCarku1Digits(computed, digits(random))).value_or(0);
        for (double x : {computed, typed}) {
            const std::string text = StrNaCarkuExact(x);
            ASSERT_EQ(ParseDouble(text), x) << text;
        }
    }
}

// Values a step apart get the digits that tell them apart: six at least, more where six show neighbours alike.
TEST(NumberText, DigitsTellNeighbouringValuesApart)
{
    // With 4 values from 1000000 in steps of 1, the texts 1000000 to 1000003 need 7 digits. A step
    // of 0.5 adds 1000000.5 and so needs 8. A zero step keeps the minimum of six.
    EXPECT_EQ(DigitsToTellApart(0, 0.5, 9), 6);
    EXPECT_EQ(DigitsToTellApart(1000000, 1, 4), 7);
    EXPECT_EQ(DigitsToTellApart(1000000, 0.5, 7), 8);
    EXPECT_EQ(DigitsToTellApart(235000000, 50, 19), 8);
    EXPECT_EQ(DigitsToTellApart(1, 1e-30, 3), 17);  // no double text shows more
    EXPECT_EQ(DigitsToTellApart(5, 0, 3), 6);

    // Whatever the digits found, no two neighbours show alike.
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> mantissa(-10, 10), ratio(-12, 0);
    std::uniform_int_distribution<int> exponent(-200, 200), count(2, 2049);
    for (int run = 0; run < 2000; ++run) {
        const double first = mantissa(random) * std::pow(10.0, exponent(random));
        // The step is 1e-12 to 1 times |first|. Adding 1e-300 keeps it above zero even when first
        // is 0.
        const double step = std::fabs(first) * std::pow(10.0, ratio(random)) + 1e-300;
        const int n = count(random);
        const int digits = DigitsToTellApart(first, step, n);
        // Runs that hit the 17-digit cap are not checked.
        if (digits == 17) continue;
        std::string previous = StrNaCarkuDigits(first, digits);
        // Only adjacent values are compared, each with its predecessor.
        for (int i = 1; i < n; ++i) {
            const std::string next = StrNaCarkuDigits(first + i * step, digits);
            ASSERT_NE(next, previous) << first << " + " << i << " * " << step << " in " << digits << " digits";
            previous = next;
        }
    }
}

TEST(NumberText, AnEdgeWithinRoundingOfTheWidthOfZeroIsZero)
{
    // ShownValue turns x into 0 when it is rounding noise against the width: 1.39e-17 against
    // 0.175, or -3e-12 against 0.01. 1e-6 against 0.1 stays as it is.
    EXPECT_EQ(ShownValue(1.3877787807814457e-17, 0.175), 0);
    EXPECT_EQ(ShownValue(-3e-12, 0.01), 0);
    EXPECT_EQ(ShownValue(1e-6, 0.1), 1e-6);
    EXPECT_EQ(ShownValue(-0.05, 0.1), -0.05);
    EXPECT_EQ(StrNaCarkuDigits(1000000.5, 8), "1000000.5");
    // With eight digits, a whole 1e6 still shows one decimal, as "1000000.0".
    EXPECT_EQ(StrNaCarkuDigits(1e6, 8), "1000000.0");
    EXPECT_EQ(StrNaCarkuDigits(2.5e-8, 7), "2.500000E-08");
    EXPECT_EQ(StrNaCarku1Digits(1000000.5, 8), "1000000.5");
}
