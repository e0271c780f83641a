/*
 * Checks the steps that produce the result histogram: scaling by a multiple, trimming empty end
 * intervals, checking a typed multiple, filtering keys in number fields, and the characteristics
 * grid and text. The expected values are worked by hand from small histograms built by
 * MakeHistogram.
 */
#include <gtest/gtest.h>

#include "core/histogram/Characteristics.h"
#include "core/histogram/Histogram.h"
#include "core/histogram/Multiple.h"
#include "core/localization/TextCis.h"
#include "support/TestFiles.h"

using namespace morvik;
using morvik::test::MakeHistogram;

TEST(ResultHistogram, NegativeMultipleReversesTheIntervals)
{
    const Histogram input = MakeHistogram(1, 1, {0.1, 0.2, 0.3, 0.4, 0});
    // A multiple of -1 maps the values 1..5 onto -5..-1 and reverses their order, so the zero
    // probability of value 5 comes first.
    Histogram r = ScaleHistogram(input, -1);
    EXPECT_DOUBLE_EQ(r.Min, -5);
    EXPECT_DOUBLE_EQ(r.Max, -1);
    EXPECT_DOUBLE_EQ(r.Width, 1);
    // Only the five slots in use are compared.
    EXPECT_EQ((std::vector<double>(r.Prob.begin(), r.Prob.begin() + 5)), (std::vector<double>{0, 0.4, 0.3, 0.2, 0.1}));
    // Scaling always starts from the input: 2 then 3 gives three times the input.
    Histogram twice = ScaleHistogram(input, 2);
    Histogram thrice = ScaleHistogram(input, 3);
    EXPECT_DOUBLE_EQ(thrice.Max, 15);
    // Range grows with the multiple, here to three times the input's.
    EXPECT_DOUBLE_EQ(thrice.Range, 3 * input.Range);
    EXPECT_NE(twice.Max, thrice.Max);
}

TEST(ResultHistogram, TrimRemovesOnlyEmptyEnds)
{
    // The values run 10, 12, ..., 20 with mass at 14 and 18; two empty intervals go at the bottom
    // and one at the top, which leaves three intervals from 14 to 18 and Range 4.
    Histogram h = MakeHistogram(10, 2, {0, 0, 0.5, 0, 0.5, 0});
    TrimEmptyEnds(h);
    EXPECT_EQ(h.Bins, 3);
    EXPECT_DOUBLE_EQ(h.Min, 14);
    EXPECT_DOUBLE_EQ(h.Max, 18);
    EXPECT_DOUBLE_EQ(h.Range, 4);
    // The interior zero at 16 stays, and the slot after the last kept interval reads 0.
    EXPECT_EQ((std::vector<double>(h.Prob.begin(), h.Prob.begin() + 4)), (std::vector<double>{0.5, 0, 0.5, 0}));

    Histogram empty = MakeHistogram(0, 1, {0, 0, 0});  // nothing to keep: left alone
    TrimEmptyEnds(empty);
    EXPECT_EQ(empty.Bins, 3);
}

TEST(ResultHistogram, MultipleEntriesAreCheckedAndReplaced)
{
    SetLanguage(Language::English);
    struct Case {
        std::string text;
        HistogramKind kind;
        double multiple;
        std::string shown;
        std::optional<std::string> message;
    };
    // Accepted entries come back with the value shown to more decimals. A pure-discrete 1.5,
    // letters and "E5" fall back to 1 with a message, zero is refused with text 23, and 0.00005 is
    // raised to 0.0001 with text 24. An empty entry gives 1 with no message.
    const Case cases[] = {
        {"", HistogramKind::Discrete, 1, "1.00", std::nullopt},
        {"2,5", HistogramKind::Discrete, 2.5, "2.50000", std::nullopt},
        {"-2", HistogramKind::PureDiscrete, -2, "-2.00000", std::nullopt},
        {"1.5", HistogramKind::PureDiscrete, 1, "1.00", TextCis(130)},
        {"abc", HistogramKind::Discrete, 1, "1.00", TextCis(20) + "abc"},
        {"E5", HistogramKind::Discrete, 1, "1.00", TextCis(20) + "E5"},
        {"0", HistogramKind::Discrete, 1, "1.00000", TextCis(23)},
        {"0.00005", HistogramKind::Discrete, 0.0001, "0.000100000", TextCis(24)},
    };
    for (const Case& c : cases) {
        MultipleCheck check = CheckMultiple(c.text, c.kind);
        EXPECT_EQ(check.multiple, c.multiple) << c.text;
        EXPECT_EQ(check.text, c.shown) << c.text;
        EXPECT_EQ(check.message ? std::optional(check.message->text) : std::nullopt, c.message) << c.text;
    }
    // The pure-discrete refusal is given as information.
    EXPECT_EQ(CheckMultiple("1.5", HistogramKind::PureDiscrete).message->kind, DialogKind::Information);
}

TEST(ResultHistogram, KeyFilterPassesOnlyNumberKeys)
{
    // A comma becomes a point and a lowercase e becomes the exponent mark.
    EXPECT_EQ(FilterNumericKey(','), '.');
    EXPECT_EQ(FilterNumericKey('e'), 'E');
    for (char key : std::string("0123456789-.E\b")) EXPECT_EQ(FilterNumericKey(key), key);
    for (char key : std::string("+ax \r")) EXPECT_FALSE(FilterNumericKey(key).has_value()) << key;
    // A plus is refused with a beep, while Enter is dropped quietly.
    EXPECT_TRUE(KeyDeservesBeep('+'));
    EXPECT_FALSE(KeyDeservesBeep('\r'));
}

TEST(ResultHistogram, CharacteristicsGridAndText)
{
    SetLanguage(Language::English);
    // Ten equal probabilities over the values 0.5 to 9.5 with Total 999999; the grid shows the
    // count, Min, Max, width and Total.
    Histogram h = MakeHistogram(0.5, 1, std::vector<double>(10, 0.1), 999999);
    auto grid = ShowCharacteristics(h, HistogramKind::Discrete);
    EXPECT_EQ(grid, (std::array<std::string, 5>{" 10", "0.500000", "9.50000", "1.00000", " 999999"}));
    h.Total = 1000000;
    // From a million up, the total is shown with an exponent.
    EXPECT_EQ(ShowCharacteristics(h, HistogramKind::Discrete)[4], "1.00000E+06");

    // The arguments 2, 0 and 1 give back only catalogue text 215, with no table.
    EXPECT_EQ(CharacteristicsText("Histogram : x", h.Prob, 2, 0, 1, HistogramKind::Discrete, 10), TextCis(215));
    const std::string text = CharacteristicsText("Histogram : x", h.Prob, 10, 0.5, 9.5, HistogramKind::Discrete, 10);
    EXPECT_EQ(text.substr(0, 15), "Histogram : x\r\n");
    EXPECT_NE(text.find("Min                              \t\t0\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Number of intervals              \t        "
                        "          10\r\n"),
              std::string::npos);
    // The dispersion of ten equal values spaced 1 apart is (10² - 1) / 12 = 99 / 12 = 8.25.
    EXPECT_NE(text.find("Dispersion                       \t8.25\r\n"), std::string::npos);
    // The median is 5, and the mode is 0.5, the first of the equally high intervals.
    EXPECT_NE(text.find("\t   M e d i a n    \t5\r\n\t   M o d e        \t0.5\r\n\r\n"), std::string::npos);

    SetLanguage(Language::Czech);
    const std::string czech = CharacteristicsText("H", h.Prob, 10, 0.5, 9.5, HistogramKind::Discrete, 10);
    EXPECT_NE(czech.find("Rozptyl                          \t\t8.25\r\n"), std::string::npos) << czech;
    // Restores English for the tests that follow.
    SetLanguage(Language::English);
}
