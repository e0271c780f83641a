/*
 * Tests the parametric generator's fit mode, where raw-data statistics in FitInputs stand in for
 * typed parameters and the generator estimates the parameter texts itself. Each case builds
 * statistics with Data, may switch on a user range with WithUserRange, and runs a fresh
 * ParametricGenerator through Fit, which returns the outcome together with the texts left in the
 * generator afterwards. The checks cover estimates written into texts and description, silent
 * rejections, arithmetic faults with their dialog text, the outer range chosen, agreement with the
 * catalogue's count of estimated parameters, and how a user range empties intervals. The last test
 * drives a generator directly to show that texts set before the run are read.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/localization/TextCis.h"
#include "core/parametric/ParametricGenerator.h"

namespace morvik {
namespace {

// Raw-data statistics of a data set around 10 unless a case says otherwise.
FitInputs Data(double mean, double stdDev, double xMin = 7, double xMax = 13)
{
    // Only these fields are set. The median and mode sit at the middle of [xMin, xMax], and cases
    // that probe the median or mode overwrite them afterwards, as medianHigh and lowMode do.
    FitInputs fit;
    fit.mean = mean;
    fit.stdDev = stdDev;
    fit.skewness = 0.5;
    fit.xMin = xMin;
    fit.xMax = xMax;
    fit.median = (xMin + xMax) / 2;
    fit.mode = (xMin + xMax) / 2;
    return fit;
}

// The texts are captured after the run, so they show what the estimates wrote into the generator's
// edits, next to the outcome.
struct FitRun {
    GenerationOutcome outcome;
    ParameterTexts texts;
};

// Each call uses a new generator, so slots the estimates leave alone still hold
// InitialParameterTexts. The histogram kind is always Discrete.
FitRun Fit(DistributionType type, const FitInputs& fit, double eps = 1e-7, int bins = 64)
{
    ParametricGenerator generator;
    FitRun run;
    run.outcome = generator.VypParaRoz({type, eps, bins, HistogramKind::Discrete, fit});
    run.texts = generator.Texts();
    return run;
}

// Texts and description are compared as exact strings, so digit counts, E notation and the
// separators inside the description are all part of the expectation.
struct EstimateCase {
    DistributionType type;
    FitInputs fit;
    std::array<const char*, 4> texts;  // nullptr: the initial text stays
    const char* description;
};

TEST(FitMode, EstimatesAreWrittenIntoTheParameterTexts)
{
    FitInputs weibull = Data(10, 3);
    // The shape is supplied rather than estimated, so k prints as 2.00000, and the expected Lambda
    // equals mean / Gamma(1 + 1/k) = 10 / 0.886227 = 11.28379.
    weibull.weibullShape = 2;
    FitInputs skewed = Data(10, 1);
    // Overrides the 0.5 default so the LogNormal_3P case shows the skewness copied into P3 as
    // 0.75.
    skewed.skewness = 0.75;
    // The expected values match the moment relations. With a deviation of 1, Laplace b = 1/sqrt(2)
    // = 0.70711, Logistic s = sqrt(3)/pi = 0.55133 and Fisher-Tippett Beta = sqrt(6)/pi = 0.77970.
    // Gama gives k = 4^2/2^2 = 4 and theta = 2^2/4 = 1, and Student gives n = 2*4/(4 - 1) =
    // 2.66667. For Beta_universal, r = 0.4 with normalised variance 0.04 gives alfa =
    // 0.4*(0.24/0.04 - 1) = 2 and beta = 3.
    const EstimateCase cases[] = {
        // Copied statistics keep their full precision for the generation; the description shows them as the
        // raw-data summary does, with six digits.
        {DistributionType::Normal,
         Data(10.123456789, 1.5),
         {"10.123456789", "1.5", nullptr, nullptr},
         "Mi=10.1235,Sigma=1.50000)"},
        {DistributionType::LogNormal2P, Data(10, 1), {"10", "1", nullptr, nullptr}, "Mi=10.0000,Sigma=1.00000)"},
        {DistributionType::RaisedCosine, Data(10, 1), {"10", "2.76616", nullptr, nullptr}, "Mi=10.0000,s=2.76616)"},
        {DistributionType::FisherTippett, Data(10, 1), {"10", "0.77970", nullptr, nullptr}, "Mi=10.0000,Beta=0.77970)"},
        {DistributionType::Laplace, Data(10, 1), {"10", "0.70711", nullptr, nullptr}, "Mi=10.0000,b=0.70711)"},
        {DistributionType::Logistic, Data(10, 1), {"10", "0.55133", nullptr, nullptr}, "Mi=10.0000, s=0.55133)"},
        {DistributionType::Weibull, weibull, {"2.00000", "11.28379", nullptr, nullptr}, "k=2.00000, Lambda=11.28379)"},
        {DistributionType::Rayleigh, Data(10, 2), {"2.00000", nullptr, nullptr, nullptr}, "Sigma=2.00000)"},
        {DistributionType::Student, Data(0, 2, -3, 3), {"2.66667", nullptr, nullptr, nullptr}, "n=2.66667)"},
        // Estimates below 0.01 keep six significant digits; beta comes from the unrounded alfa (0.00116645...).
        {DistributionType::BetaInZero,
         Data(0.3, 0.1, 0.1, 0.6),
         {"1.16645E-03", "2.72172E-03", nullptr, nullptr},
         "alfa=1.16645E-03,beta=2.72172E-03)"},
        {DistributionType::Rayleigh,
         Data(0.0002, 0.000123456789, 0, 0.0006),
         {"1.23457E-04", nullptr, nullptr, nullptr},
         "Sigma=1.23457E-04)"},
        {DistributionType::Rayleigh, Data(0.001, 0.01), {"0.01000", nullptr, nullptr, nullptr}, "Sigma=0.01000)"},
        {DistributionType::BetaUniversal,
         Data(4, 2, 0, 10),
         {"2.00000", "3.00000", "0.00000", "10.00000"},
         "alfa=2.00000,beta=3.00000a=0.00000,b=10.00000)"},
        {DistributionType::Gama,
         Data(4, 2, 0, 12),
         {"4.00000", "1.00000", nullptr, nullptr},
         "k=4.00000,theta=1.00000)"},
        {DistributionType::Snedecor,
         Data(3, 1, 0, 10),
         {"1.05882", "3.00000", nullptr, nullptr},
         "n1=1.05882,n2=3.00000)"},
        {DistributionType::Exponential, Data(10.5, 10, 0, 60), {"10.5", nullptr, nullptr, nullptr}, "delta=10.5000)"},
        {DistributionType::ChiSquare, Data(4, 2, 0, 20), {"4", nullptr, nullptr, nullptr}, "n=4.00000)"},
        {DistributionType::HalfLogistic,
         Data(-2.25, 1, -3, 5),
         {"-2.25", nullptr, nullptr, nullptr},
         "Delta=-2.25000)"},
        {DistributionType::LogNormal3P,
         skewed,
         {"10", "1", "0.75", nullptr},
         "Mi=10.0000,Sigma=1.00000,Skewness=0.750000)"},
    };
    // Every case must succeed cleanly: exact texts in all four slots, the exact description, and
    // neither a refusal nor a fault.
    for (const EstimateCase& c : cases) {
        const std::string label = TypeListText(c.type);
        const FitRun run = Fit(c.type, c.fit);
        for (size_t slot = 0; slot < 4; ++slot) {
            // A nullptr slot expects the initial text, because the estimate wrote nothing there.
            const std::string expected = c.texts[slot] ? c.texts[slot] : InitialParameterTexts[slot];
            EXPECT_EQ(run.texts[slot], expected) << label << " P" << slot + 1;
        }
        EXPECT_EQ(run.outcome.description, c.description) << label;
        EXPECT_TRUE(run.outcome.GenerationOk) << label;
        EXPECT_FALSE(run.outcome.refusal) << label;
        EXPECT_FALSE(run.outcome.fault) << label;
        // The probability sum is checked only when a histogram came back.
        if (run.outcome.result) { EXPECT_NEAR(run.outcome.result->histogram.ProbabilitySum(), 1, 1e-12) << label; }
    }
}

struct RejectionCase {
    std::string what;
    DistributionType type;
    FitInputs fit;
};

TEST(FitMode, RejectionsAreSilent)
{
    // Data(5, 1, 0, 10) puts the middle of the range at 5, so a median of 6 lies above it and a
    // median of 4 below it.
    FitInputs medianHigh = Data(5, 1, 0, 10);
    medianHigh.median = 6;
    FitInputs medianLow = Data(5, 1, 0, 10);
    medianLow.median = 4;
    // alfa = beta = 1 on [0, 10]: a flat density, which the upward scan rejects in fit mode.
    const FitInputs flatBeta = Data(5, 2.886751345948129, 0, 10);
    const RejectionCase cases[] = {
        {"Cauchy always", DistributionType::Cauchy, Data(10, 1)},
        {"Levy always", DistributionType::Levy, Data(10, 1)},
        {"Pareto always", DistributionType::Pareto, Data(10, 1)},
        {"Uniform always", DistributionType::Uniform, Data(10, 1)},
        {"Triangular always", DistributionType::Triangular, Data(10, 1)},
        {"Gumbelovo_I, median above the middle", DistributionType::GumbelI, medianHigh},
        {"Gumbelovo_II, median below the middle", DistributionType::GumbelII, medianLow},
        {"Students, n - 1 <= 0", DistributionType::Student, Data(0, 0.5, -3, 3)},
        {"Beta_universal, mean at b", DistributionType::BetaUniversal, Data(10, 2, 0, 10)},
        {"Beta_universal, mean at a (r = 0)", DistributionType::BetaUniversal, Data(0, 2, 0, 10)},
        {"Beta_universal, no spread", DistributionType::BetaUniversal, Data(4, 0, 0, 10)},
        {"Beta_universal, flat density", DistributionType::BetaUniversal, flatBeta},
        {"Snedecorovo, n1 <= 0", DistributionType::Snedecor, Data(1.5, 1, 0, 10)},
        {"LogNormal_2P, both ends below Eps", DistributionType::LogNormal2P, Data(10, 1, 1, 40)},
        {"Gama, k < 1 without the fit's range", DistributionType::Gama, Data(1, 2, 0, 20)},
    };
    // A rejection gives no success and no histogram, and sets neither the refusal nor the fault,
    // unlike the fault cases below.
    for (const RejectionCase& c : cases) {
        const FitRun run = Fit(c.type, c.fit);
        EXPECT_FALSE(run.outcome.GenerationOk) << c.what;
        EXPECT_FALSE(run.outcome.result) << c.what;
        EXPECT_FALSE(run.outcome.refusal) << c.what;
        EXPECT_FALSE(run.outcome.fault) << c.what;
    }
    // The Median test lets the other side through.
    EXPECT_TRUE(Fit(DistributionType::GumbelI, medianLow).outcome.GenerationOk);
    EXPECT_TRUE(Fit(DistributionType::GumbelII, medianHigh).outcome.GenerationOk);
}

TEST(FitMode, ArithmeticFaultsOfTheEstimatesShowTheirDialog)
{
    struct FaultCase {
        DistributionType type;
        FitInputs fit;
        FloatFault fault;
        int message;
    };
    // Student with deviation 1 makes s^2 - 1 zero and Snedecor with mean 1 makes mean - 1 zero, so
    // both divide by zero and expect message 140. Gama with mean and deviation 0 gives 0/0, an
    // invalid operation with message 143.
    const FaultCase cases[] = {
        {DistributionType::Student, Data(0, 1, -3, 3), FloatFault::DivisionByZero, 140},   // 2 s^2 / (s^2 - 1)
        {DistributionType::Snedecor, Data(1, 1, 0, 10), FloatFault::DivisionByZero, 140},  // 2 mean / (mean - 1)
        {DistributionType::Gama, Data(0, 0, 0, 10), FloatFault::InvalidOperation, 143},    // 0 / 0
    };
    for (const FaultCase& c : cases) {
        const FitRun run = Fit(c.type, c.fit);
        const std::string label = TypeListText(c.type);
        EXPECT_FALSE(run.outcome.GenerationOk) << label;
        EXPECT_FALSE(run.outcome.refusal) << label;
        // ASSERT ends the case before a missing fault or message would be dereferenced.
        ASSERT_TRUE(run.outcome.fault) << label;
        EXPECT_EQ(*run.outcome.fault, c.fault) << label;
        ASSERT_TRUE(run.outcome.faultMessage) << label;
        // The dialog is text 139, the type's list name, a blank line (two CRLF pairs) and seven
        // spaces before the specific message, compared character for character.
        EXPECT_EQ(run.outcome.faultMessage->text, TextCis(139) + label + "\r\n\r\n" + "       " + TextCis(c.message));
    }
}

struct RangeCase {
    std::string what;
    DistributionType type;
    FitInputs fit;
    double min;
    double max;
};

TEST(FitMode, EndsCheckSearchAndWidening)
{
    // With data on [5, 60] the middle is 32.5. A mode of 8 lies in the lower half and a mode of 40
    // in the upper half, which the expectations tie to a range widened to 60 or left at the
    // search's 46.78.
    FitInputs lowMode = Data(10, 3, 5, 60);
    lowMode.mode = 8;
    FitInputs highMode = Data(10, 3, 5, 60);
    highMode.mode = 40;
    const RangeCase cases[] = {
        {"Normal, data far out at both ends: their range stays", DistributionType::Normal, Data(10, 1, 0, 20), 0, 20},
        {"Normal, data inside: the search", DistributionType::Normal, Data(10, 1, 7, 13), 4.32, 15.68},
        {"LogNormal_2P, mode in the lower half: widened to the data", DistributionType::LogNormal2P, lowMode, 1.63, 60},
        {"LogNormal_2P, mode in the upper half: the search alone", DistributionType::LogNormal2P, highMode, 1.63,
         46.78},
        {"Fisher-Tippett, u below Eps at both ends", DistributionType::FisherTippett, Data(10, 1, 30, 40), 30, 40},
        {"Laplace, far at both ends", DistributionType::Laplace, Data(10, 1, -20, 40), -20, 40},
        {"Logistic, u below Eps at both ends", DistributionType::Logistic, Data(10, 1, 40, 60), 40, 60},
    };
    for (const RangeCase& c : cases) {
        const FitRun run = Fit(c.type, c.fit);
        ASSERT_TRUE(run.outcome.result) << c.what;
        // A tolerance of 1e-9 makes the search's step grid part of the expectation.
        EXPECT_NEAR(run.outcome.result->outerMin, c.min, 1e-9) << c.what;
        EXPECT_NEAR(run.outcome.result->outerMax, c.max, 1e-9) << c.what;
    }
}

// The catalogue's count of estimated parameters (which the fit's information criteria take) is the number of
// parameter texts the estimates write; a type without estimates is rejected by them.
TEST(FitMode, EstimatedParametersAreThoseTheEstimatesWrite)
{
    // The same statistics serve every type. Only whether a type rejects and how many texts it
    // writes are compared with the catalogue.
    const FitInputs data = Data(10, 2);
    for (const DistributionType type : AllDistributionTypes) {
        const DistributionRow& row = DistributionTypeInfo(type);
        // Calls the estimator directly with the data's own ends as the range, without any
        // generator.
        const FitEstimate estimate = EstimateParameters(type, data, data.xMin, data.xMax);
        int written = 0;
        // Each present optional counts as one estimated parameter.
        for (const auto& text : estimate.texts) written += text ? 1 : 0;
        EXPECT_EQ(estimate.rejected, row.estimatedParameters == 0) << TypeListText(type);
        EXPECT_EQ(written, row.estimatedParameters) << TypeListText(type);
        EXPECT_LE(row.estimatedParameters, row.parameterCount) << TypeListText(type);
    }
}

// Takes the inputs by value and returns a copy with the user range switched on, so one Data call
// can feed several variants.
FitInputs WithUserRange(FitInputs fit, double min, double max)
{
    fit.FitUserRange = true;
    fit.userMin = min;
    fit.userMax = max;
    return fit;
}

TEST(FitMode, TheFitsOwnRange)
{
    // Searched and scanned types take it instead of (or after) their search.
    for (const DistributionType type : {DistributionType::Normal, DistributionType::Exponential}) {
        // For these types the outer range becomes exactly the user range, 5 to 15, rather than the
        // data's 7 to 13 or a search result.
        const FitRun run = Fit(type, WithUserRange(Data(10, 1, 7, 13), 5, 15));
        ASSERT_TRUE(run.outcome.result) << TypeListText(type);
        EXPECT_EQ(run.outcome.result->outerMin, 5) << TypeListText(type);
        EXPECT_EQ(run.outcome.result->outerMax, 15) << TypeListText(type);
    }

    // A fixed range stays, but interval centres below the fit's Min get nothing.
    const FitRun cosine = Fit(DistributionType::RaisedCosine, WithUserRange(Data(10, 1), 9, 20), 1e-7, 100);
    ASSERT_TRUE(cosine.outcome.result);
    // The fixed range still starts at Mi - s = 7.23384, below the user Min of 9. The loop expects
    // a bin to be empty exactly when its centre lies below 9.
    EXPECT_NEAR(cosine.outcome.result->outerMin, 10 - 2.76616, 1e-12);
    const Histogram& h = cosine.outcome.result->histogram;
    for (int i = 0; i < 100; ++i) { EXPECT_EQ(h.Prob[static_cast<size_t>(i)] == 0, h.ValueAt(i) < 9) << i; }

    // Types starting at zero only leave out the centres below 0.
    FitInputs weibull = WithUserRange(Data(10, 3, 2, 20), -2, 30);
    weibull.weibullShape = 2;
    // The outer range starts at the user Min of -2, below the support, and only bins whose centres
    // lie below 0 get nothing.
    const FitRun w = Fit(DistributionType::Weibull, weibull, 1e-7, 32);
    ASSERT_TRUE(w.outcome.result);
    EXPECT_EQ(w.outcome.result->outerMin, -2);
    const Histogram& wh = w.outcome.result->histogram;
    for (int i = 0; i < 32; ++i) EXPECT_EQ(wh.Prob[static_cast<size_t>(i)] == 0, wh.ValueAt(i) < 0) << i;

    // Gama with k < 1 is allowed there.
    EXPECT_TRUE(Fit(DistributionType::Gama, WithUserRange(Data(1, 2, 0, 20), 0, 20)).outcome.GenerationOk);

    // Beta_universal estimates over the current range, whose Min is the fit's.
    const FitRun beta = Fit(DistributionType::BetaUniversal, WithUserRange(Data(4, 2, 1, 10), 0, 10));
    EXPECT_EQ(beta.texts[2], "0.00000");
    EXPECT_EQ(beta.texts[3], "10.00000");
}

TEST(FitMode, StartsFromTheTextsTheEditsHold)
{
    // An unparsable text in an edit the type does not estimate rejects it silently.
    ParametricGenerator generator;
    // Uses a generator directly because Fit always starts from the initial texts. Slot 3 is P4,
    // which Normal does not estimate.
    generator.SetText(3, "x");
    const GenerationOutcome outcome =
        generator.VypParaRoz({DistributionType::Normal, 1e-7, 64, HistogramKind::Discrete, Data(10, 1)});
    EXPECT_FALSE(outcome.GenerationOk);
    EXPECT_FALSE(outcome.refusal);
    // The rejected run leaves the unparsable text in place.
    EXPECT_EQ(generator.Texts()[3], "x");
}

}  // namespace
}  // namespace morvik
