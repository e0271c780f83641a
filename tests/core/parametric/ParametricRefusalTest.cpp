/*
 * Drives ParametricGenerator::VypParaRoz through a small Generate helper and checks how each
 * generation ends: refused with a message, a dialog kind, a focused parameter and a flag for
 * restoring the accepted text; stopped by a floating-point fault with its own dialog; or
 * generated, in one case after a fault. Two tests bypass the generator. One calls FillIntervals on
 * a hand-built GenerationWork to see a NaN density reported as InvalidOperation. The other calls
 * the range searches with a flat density to see them refused rather than run on. Every call builds
 * a new generator, so no case depends on an earlier one.
 */
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/localization/TextCis.h"
#include "core/parametric/GenerationWork.h"
#include "core/parametric/ParametricGenerator.h"
#include "core/parametric/RangeSearch.h"

namespace morvik {
namespace {

// Texts are set before VypParaRoz reads them. The request asks for a discrete histogram with no
// fit inputs (std::nullopt), using the cut-off eps and 128 intervals unless a caller overrides
// them.
GenerationOutcome Generate(DistributionType type, const ParameterTexts& texts, double eps = 1e-7, int bins = 128)
{
    ParametricGenerator generator;
    generator.SetTexts(texts);
    return generator.VypParaRoz({type, eps, bins, HistogramKind::Discrete, std::nullopt});
}

// One table row: the parameter texts and cut-off that must be refused, and the refusal expected.
// focus is the 1-based position of the blamed text (Sigma, the second text, gives 2), or 0 where
// no single parameter is blamed. restore is true only in the rows whose text does not parse as a
// number.
struct RefusalCase {
    std::string what;
    DistributionType type;
    ParameterTexts texts;
    double eps;
    std::string message;
    DialogKind kind;
    int focus;
    bool restore;
};

TEST(ParametricRefusal, EachRefusalShowsItsMessageAndFocusesItsEdit)
{
    // The parse message is TextCis(501), a blank line, eight spaces and TextCis(502). Each row
    // then appends the parameter name, " : " and the text as typed, so "Sigma : 1,5" keeps its
    // comma. The sign message ends in five spaces, followed by the name and TextCis(504).
    const std::string needsNumber = TextCis(501) + "\r\n\r\n" + "        " + TextCis(502);
    const std::string notPositive = TextCis(503) + "\r\n\r\n" + "     ";
    const std::string cannotUse = TextCis(507);
    // clang-format off
    const RefusalCase cases[] = {
        {"comma in a number", DistributionType::Normal, {"10", "1,5", "1", "1"}, 1e-7, needsNumber + "Sigma : 1,5",
         DialogKind::Error, 2, true},
        {"empty text", DistributionType::Cauchy, {"", "1", "1", "1"}, 1e-7, needsNumber + "Xo : ", DialogKind::Error, 1, true},
        {"Check 1", DistributionType::Rayleigh, {"0", "1", "1", "1"}, 1e-7, notPositive + "Sigma" + TextCis(504),
         DialogKind::Error, 1, false},
        {"Check 2", DistributionType::Normal, {"10", "-1", "1", "1"}, 1e-7, notPositive + "Sigma" + TextCis(504),
         DialogKind::Error, 2, false},
        {"Check 1 before Check 2", DistributionType::Weibull, {"-1", "-1", "1", "1"}, 1e-7, notPositive + "k" + TextCis(504),
         DialogKind::Error, 1, false},
        {"Uniform a = b", DistributionType::Uniform, {"5", "5", "1", "1"}, 1e-7, TextCis(505) + " a < b !", DialogKind::Error,
         1, false},
        {"Triangular a = b", DistributionType::Triangular, {"5", "5", "5", "1"}, 1e-7, TextCis(505) + " a < b !",
         DialogKind::Error, 1, false},
        {"Triangular c outside", DistributionType::Triangular, {"0", "10", "11", "1"}, 1e-7, TextCis(505) + " a <= c <= b !",
         DialogKind::Error, 3, false},
        {"Beta a >= b", DistributionType::BetaUniversal, {"2", "3", "2", "1"}, 1e-7, TextCis(505) + " a < b !",
         DialogKind::Error, 4, false},
        // B(alfa, beta) is about 1 / alfa: beyond 1e308 only for alfa below 1e-308 (not for large alfa + beta).
        {"Beta constant too large", DistributionType::BetaUniversal, {"1E-309", "2", "0", "1"}, 1e-7, TextCis(506),
         DialogKind::Error, 2, false},
        {"Snedecorovo constant too large", DistributionType::Snedecor, {"1000", "1", "1", "1"}, 1e-7, TextCis(506),
         DialogKind::Error, 1, false},
        {"skewness 0", DistributionType::LogNormal3P, {"10", "1", "0", "1"}, 1e-7, TextCis(505) + " Skewness <> 0 !",
         DialogKind::Error, 3, false},
        {"Gama k < 1", DistributionType::Gama, {"0.5", "1", "1", "1"}, 1e-7, TextCis(509) + "(k-1).theta >= 0   !",
         DialogKind::Error, 0, false},
        // Failures without a message of their own.
        {"step lost in Mi", DistributionType::Normal, {"1E18", "1", "1", "1"}, 1e-7, cannotUse, DialogKind::Information, 0,
         false},
        {"range of zero width", DistributionType::Normal, {"10", "1", "1", "1"}, 1, cannotUse, DialogKind::Information, 0,
         false},
        {"Beta scan turned over", DistributionType::BetaInZero, {"2", "3", "1", "1"}, 1, cannotUse, DialogKind::Information, 0,
         false},
        {"upward scan with Eps 1", DistributionType::Exponential, {"2", "3", "1", "1"}, 1, cannotUse, DialogKind::Information, 0,
         false},
    };
    // clang-format on
    for (const RefusalCase& c : cases) {
        // Uses the row's own eps but always 128 intervals. The rows with eps 1 have ordinary
        // parameters and get their failure from that cut-off alone.
        const GenerationOutcome outcome = Generate(c.type, c.texts, c.eps);
        EXPECT_FALSE(outcome.GenerationOk) << c.what;
        EXPECT_FALSE(outcome.result) << c.what;
        EXPECT_FALSE(outcome.fault) << c.what;
        // ASSERT rather than EXPECT: the checks below dereference refusal, so a row that was not
        // refused ends the test here.
        ASSERT_TRUE(outcome.refusal) << c.what;
        EXPECT_EQ(outcome.refusal->message.text, c.message) << c.what;
        EXPECT_EQ(outcome.refusal->message.kind, c.kind) << c.what;
        EXPECT_EQ(outcome.refusal->focusParameter, c.focus) << c.what;
        // Restoring the accepted text is expected only after a parse failure; the range and sign
        // checks leave the text as typed.
        EXPECT_EQ(outcome.refusal->restoreAcceptedText, c.restore) << c.what;
    }
}

// Negative parameters are accepted here: HalfLogistic with all four negative, and Uniform because
// a = -50 is still below b = -10.
TEST(ParametricRefusal, HalfLogisticAndTheFixedRangesTakeAnySign)
{
    EXPECT_TRUE(Generate(DistributionType::HalfLogistic, {"-50", "-1", "-1", "-1"}).GenerationOk);
    EXPECT_TRUE(Generate(DistributionType::Uniform, {"-50", "-10", "-1", "-1"}).GenerationOk);
}

TEST(ParametricRefusal, OverflowBeforeAnyValueLeavesOnlyTheFaultDialog)
{
    // 1 / (b - a) far beyond the double range: the first interval value already overflows.
    const GenerationOutcome outcome = Generate(DistributionType::Uniform, {"0", "1E-320", "1", "1"});
    // With nothing filled there is no result to keep, and the fault comes without a refusal.
    EXPECT_FALSE(outcome.GenerationOk);
    EXPECT_FALSE(outcome.result);
    EXPECT_FALSE(outcome.refusal);
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(*outcome.fault, FloatFault::Overflow);
    ASSERT_TRUE(outcome.faultMessage);
    // The fault message puts the type's name between TextCis(139) and a blank line, seven spaces
    // and TextCis(141).
    EXPECT_EQ(outcome.faultMessage->text, TextCis(139) + "Uniform" + "\r\n\r\n" + "       " + TextCis(141));
    EXPECT_EQ(outcome.faultMessage->kind, DialogKind::Error);
}

TEST(ParametricRefusal, OverflowMidwayNormalisesTheIntervalsFilledBefore)
{
    // A Normal so narrow that its peak no longer fits in a double while its tails do.
    const GenerationOutcome outcome = Generate(DistributionType::Normal, {"0", "1E-310", "1", "1"});
    // The peak 1 / (1e-310 * sqrt(2 pi)) is about 4e309, above the largest double. Unlike the
    // Uniform case, the generation still succeeds: the fault is reported, and the intervals filled
    // before it are kept and scaled to sum to 1.
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(*outcome.fault, FloatFault::Overflow);
    ASSERT_TRUE(outcome.faultMessage);
    EXPECT_EQ(outcome.faultMessage->text, TextCis(139) + "Normal" + "\r\n\r\n" + "       " + TextCis(141));
    ASSERT_TRUE(outcome.GenerationOk);
    ASSERT_TRUE(outcome.result);
    const Histogram& h = outcome.result->histogram;
    EXPECT_NEAR(h.ProbabilitySum(), 1, 1e-12);
    // Interval 0 lies in the tail, filled before the overflow, so it keeps a positive share.
    EXPECT_GT(h.Prob[0], 0);
    EXPECT_EQ(h.Prob[64], 0);  // the peak and everything after it were never filled
    EXPECT_EQ(h.Prob[127], 0);
}

TEST(ParametricRefusal, DensityWithoutAValueIsAnInvalidOperation)
{
    // A density that is NaN without having raised a flag: a Uniform of no width that reached the filling.
    GenerationWork work;
    // The fields are set by hand so that FillIntervals sees a Uniform density with both parameters
    // 1, a range of zero width, without any earlier step raising a floating-point flag.
    work.type = DistributionType::Uniform;
    work.bins = 10;
    work.min = 0;
    work.max = 1;
    work.parameters = {1, 1, 0, 0};
    work.density.type = DistributionType::Uniform;
    work.density.P1 = work.density.P2 = 1;
    // Clears stale exception flags, so the fault can only come from FillIntervals finding the NaN
    // value itself.
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        FillIntervals(work);
        FAIL() << "NaN reached the interval values";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.fault, FloatFault::InvalidOperation);
    }
    // The sum is expected to stay 0, so the throw comes before the NaN is added to it.
    EXPECT_EQ(work.sum, 0);
}

// Parameters whose constants alone overflowed a double while the distribution is ordinary: generated, not refused.
TEST(ParametricRefusal, ConstantsBeyondTheDoubleRangeNoLongerRefuse)
{
    // Each pair is a type and its four texts. With the default eps 1e-7 and 128 intervals, every
    // one must generate with neither refusal nor fault.
    for (const auto& [type, texts] : std::vector<std::pair<DistributionType, ParameterTexts>>{
             {DistributionType::BetaUniversal, {"200", "200", "0", "1"}},
             {DistributionType::BetaInZero, {"300", "100", "1", "1"}},
             {DistributionType::Gama, {"400", "1", "1", "1"}},
             {DistributionType::Gama, {"100", "1E6", "1", "1"}},
             {DistributionType::Gama, {"2", "1E-200", "1", "1"}},
             {DistributionType::Gama, {"1", "1E13", "1", "1"}},
             {DistributionType::Snedecor, {"10", "400", "1", "1"}},
             {DistributionType::ChiSquare, {"400", "1", "1", "1"}},
         }) {
        const GenerationOutcome outcome = Generate(type, texts);
        EXPECT_TRUE(outcome.GenerationOk) << TypeListText(type) << " " << texts[0] << " " << texts[1];
        EXPECT_FALSE(outcome.refusal) << TypeListText(type) << " " << texts[0] << " " << texts[1];
        EXPECT_FALSE(outcome.fault) << TypeListText(type) << " " << texts[0] << " " << texts[1];
    }
}

TEST(ParametricRefusal, SearchesEndAfterTheirStepBound)
{
    // A density that never falls: the search refuses after MaxSearchSteps steps instead of hanging.
    const DensityFunction flat = [](long double) { return 1.0L; };
    // EXPECT_THROW passes only if SearchRefused is thrown; a search without a step bound would
    // keep this test from finishing.
    EXPECT_THROW(ThresholdSearch(flat, 0, 1, 0.5), SearchRefused);
}

TEST(ParametricRefusal, AStepThatNoLongerMovesXRefusesAtOnce)
{
    const DensityFunction flat = [](long double) { return 1.0L; };
    // The values 1e30 and 1e-30 differ by sixty orders of magnitude, far beyond the roughly 19
    // decimal digits of an x87 long double, and the second call passes 0. In both calls x cannot
    // move, and a refusal is expected.
    EXPECT_THROW(SearchFromZero(flat, 1e30L, 1e-30L, 0.5), SearchRefused);
    EXPECT_THROW(UpwardScanMax(flat, 1, 0, 0.5), SearchRefused);
}

TEST(ParametricRefusal, FlatScansEndInTheWindow)
{
    // Beta_universal (1, 1) is flat: its upward scan ends at the first flat step instead of rejecting the type.
    const GenerationOutcome outcome = Generate(DistributionType::BetaUniversal, {"1", "1", "0", "10"});
    // ASSERT first, since result is dereferenced next. The range must start exactly at a = 0 and
    // end within 0.001 of b = 10.
    ASSERT_TRUE(outcome.GenerationOk);
    EXPECT_EQ(outcome.result->outerMin, 0);
    EXPECT_NEAR(outcome.result->outerMax, 10, 0.001);
}

}  // namespace
}  // namespace morvik
