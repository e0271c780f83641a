// Generations recorded case by case, so that faster range searches are held to the very same step points. The
// range is recorded exactly (it is made of step points); the probabilities come from long-double exp, log and pow,
// whose last bits differ between x87 processors, so they are recorded by moments compared with a tolerance far
// below any change of a step point or of a density, and far above a few units in the last place.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/localization/TextCis.h"
#include "core/parametric/ParametricGenerator.h"

namespace morvik {
namespace {

// What a generation came to: the range, the total and the moments of its probabilities.
struct Recorded {
    // Copied from GenerationOk, so a generation that faulted midway but kept a result may still be
    // true.
    bool ok = false;
    // Set whenever a refusal is present, whatever its message; the message text itself is not
    // recorded.
    bool refused = false;
    int fault = -1;  // FloatFault, or -1
    // Left at 0 when no result is returned, so refused rows record all three as 0. In Matches, min
    // and max are compared bit for bit, total only within a relative tolerance.
    double min = 0, max = 0, total = 0;
    // For 1024 equal intervals this is (0 + 1023) / 2 = 511.5, as the Uniform, Normal and Student
    // default rows record.
    double mean = 0;        // of the interval index, 0 .. Bins-1, weighted by the probabilities
    // Uniform over 1024 intervals gives sqrt((1024^2 - 1) / 12) = 295.603..., the value in its
    // row.
    double sd = 0;          // of the interval index
    // Divided by the squared sum, so 1024 equal intervals give 1024 / 1024^2 = 1/1024, the Uniform
    // row's 0.0009765625.
    double sumSquares = 0;  // of the probabilities: moves with any change of shape, even a symmetric one
};

// One table row: the request to send, and the Recorded it must reproduce through Matches.
struct RecordedCase {
    DistributionType type;
    ParameterTexts texts;  // all empty: the type's default texts
    // Cut-off and interval count go straight into the request; the table uses 64 to 1024 intervals
    // and cut-offs from 1e-9 to 1e-4.
    double eps;
    int bins;
    // Empty for most rows; RawData fills it for the raw-data fit rows, and it is passed as the
    // request's last field.
    std::optional<FitInputs> fit;
    Recorded expected;
};

// Runs one case on a new generator and reduces the outcome to a Recorded. When the outcome holds
// no result, only ok, refused and fault are filled.
Recorded Generate(const RecordedCase& c)
{
    ParametricGenerator generator;
    // Only the first text is tested: an empty one means the whole row uses the type's defaults,
    // reached through the pending reset instead of SetTexts.
    if (c.texts[0].empty()) generator.SetResetPending(true);
    else generator.SetTexts(c.texts);
    // Always a discrete histogram; the optional fit goes in the request's last field.
    const GenerationOutcome outcome = generator.VypParaRoz({c.type, c.eps, c.bins, HistogramKind::Discrete, c.fit});
    // Default-constructed: ok and refused false, fault -1 and every figure 0, the same as a
    // refused row's record.
    Recorded r;
    r.ok = outcome.GenerationOk;
    r.refused = outcome.refusal.has_value();
    // The enum is stored as its integer value, so the table compares faults as plain ints and
    // writes -1 for none.
    r.fault = outcome.fault ? static_cast<int>(*outcome.fault) : -1;
    if (outcome.result) {
        const Histogram& h = outcome.result->histogram;
        r.min = outcome.result->outerMin;
        r.max = outcome.result->outerMax;
        // Unlike the range, Total is compared in Matches only within a relative 1e-11.
        r.total = h.Total;
        // Long-double accumulators keep the rounding of up to 1024 additions far below the 1e-11
        // tolerance.
        long double sum = 0, first = 0, second = 0, squares = 0;
        // Loops over h.Bins, the histogram's own count, so it follows whatever interval count the
        // row asked for.
        for (int i = 0; i < h.Bins; ++i) {
            const long double p = h.Prob[static_cast<size_t>(i)];
            sum += p;
            // The weight is the index i, not an x value, so these moments depend only on how the
            // probabilities are spread over the intervals, not on where the range lies.
            first += p * i;
            second += p * i * i;
            squares += p * p;
        }
        // Skipped when the probabilities sum to 0, leaving the moments at 0 instead of dividing by
        // zero.
        if (sum > 0) {
            const long double mean = first / sum;
            r.mean = static_cast<double>(mean);
            // The variance is taken as E[i^2] - mean^2. Cancellation can leave it a hair below 0
            // when the spread is tiny, and fabs keeps sqrt from returning NaN.
            r.sd = static_cast<double>(std::sqrt(std::fabs(second / sum - mean * mean)));
            // Normalised by sum^2, so probabilities not scaled to exactly 1 still compare by shape
            // alone.
            r.sumSquares = static_cast<double>(squares / (sum * sum));
        }
    }
    return r;
}

// The record as it is written in the table below.
std::string RecordText(const Recorded& r)
{
    char text[300];
    // %a writes min, max and total as exact hexadecimal doubles, in keeping with the bit-for-bit
    // range check. %.17g gives enough digits for a double to read back unchanged. Fields follow
    // Recorded's order, so the printed actual record has the form of a table row.
    std::snprintf(text, sizeof text, "{%s, %s, %d, %a, %a, %a, %.17g, %.17g, %.17g}", r.ok ? "true" : "false",
                  r.refused ? "true" : "false", r.fault, r.min, r.max, r.total, r.mean, r.sd, r.sumSquares);
    return text;
}

// Relative agreement far tighter than any real change of a generation (a moved step point or another density
// moves these figures by 1e-6 or more) and far looser than the last bits of the x87 functions (about 1e-18 each,
// summed over at most 1024 intervals).
bool Near(double expected, double actual, double scale)
{
    // The tolerance is 1e-11 of the given scale, not of expected itself, so callers can widen it
    // where expected may be near 0. A scale of 0 demands equality, as for a refused row's total of
    // 0.
    return std::fabs(expected - actual) <= 1e-11 * std::fabs(scale);
}

bool Matches(const Recorded& e, const Recorded& a)
{
    // Flags, fault and range must match exactly, the range being built from step points; the rest
    // go through Near. The mean's scale adds sd and 1 so that a mean near 0 still gets room. For
    // example, the Uniform row (mean 511.5, sd 295.6) allows 1e-11 * 808.1, about 8e-9. The sd's
    // scale adds 1 for the same reason, while total and sumSquares are scaled by themselves.
    return a.ok == e.ok && a.refused == e.refused && a.fault == e.fault && a.min == e.min && a.max == e.max &&
           Near(e.total, a.total, e.total) && Near(e.mean, a.mean, e.mean + e.sd + 1) && Near(e.sd, a.sd, e.sd + 1) &&
           Near(e.sumSquares, a.sumSquares, e.sumSquares);
}

// Builds the fit inputs for the raw-data rows from a mean, a standard deviation and a data range;
// the other statistics are derived from these or fixed.
FitInputs RawData(double mean, double stdDev, double xMin, double xMax)
{
    FitInputs fit;
    fit.mean = mean;
    fit.stdDev = stdDev;
    // Skewness is fixed at 0.5 and the Weibull shape at 2 for every raw-data row.
    fit.skewness = 0.5;
    fit.xMin = xMin;
    fit.xMax = xMax;
    // With RawData(10, 3, 2, 20), the median is (2 + 20) / 2 = 11 and the mode is 2 + 18 / 3 = 8.
    fit.median = (xMin + xMax) / 2;
    fit.mode = xMin + (xMax - xMin) / 3;
    fit.weibullShape = 2;
    return fit;
}

// Four empty texts, which Generate turns into a pending reset so that the type's default texts are
// used.
const ParameterTexts Defaults = {"", "", "", ""};

// Each row sends one request and must reproduce its record. The table holds every type at its
// default texts, then typical parameters with varied cut-offs and interval counts, two refusals,
// and the raw-data fits.
TEST(RecordedGenerations, EveryTypeAndTypicalParametersGiveTheirRecordedOutcome)
{
    // clang-format off
    const RecordedCase cases[] = {
        // Every type at its default texts, 1024 intervals.
        {DistributionType::Normal, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.147ae147ae148p+2, 0x1.f5c28f5c28f5cp+3, 0x1.08674438fcb93p+31, 511.5, 90.141287148584539, 0.0031294731327175412}},
        {DistributionType::LogNormal2P, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.65c28f5c28f5cp+2, 0x1.15eb851eb851fp+4, 0x1.0660b79aad17dp+31, 382.84804121528646, 86.927441763631577, 0.0032776320131424667}},
        {DistributionType::GumbelI, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.cd0e560418937p+2, 0x1.70189374bc6a6p+4, 0x1.74d9c60639c7fp+30, 180.69704732979247, 64.80236985850334, 0.0049478815915449557}},
        {DistributionType::GumbelII, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.80c49ba5e354p+1, 0x1.9978d4fdf3b64p+3, 0x1.74d9c60639cb9p+30, 842.30295267020767, 64.802369858503312, 0.0049478815915449574}},
        {DistributionType::RaisedCosine, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.2p+3, 0x1.6p+3, 0x1.37425f000a372p+27, 511.5, 185.09439736874066, 0.0014648422180376923}},
        {DistributionType::Cauchy, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.ef00000000007p+9, 0x1.f900000000008p+9, 0x1.87aed742c241dp+20, 511.49999999999994, 12.916303338203099, 0.25646192582006216}},
        {DistributionType::FisherTippett, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.bfdf3b645a1cbp+2, 0x1.b1e76c8b43955p+4, 0x1.46e447e98fc5fp+30, 181.6537790066339, 65.272071793916879, 0.0049122748692351503}},
        {DistributionType::Laplace, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.879db22d0e561p+2, 0x1.a1e76c8b43956p+4, 0x1.2a72fe353e592p+29, 511.50000000000011, 44.921335973978572, 0.0078699570311913641}},
        {DistributionType::Logistic, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.e051eb851eb86p+2, 0x1.b8147ae147adfp+4, 0x1.125d40a8518b8p+30, 511.50000000000011, 53.052077914988878, 0.0056981317470238997}},
        {DistributionType::Weibull, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.60a51a239b1a5p+0, 0x1.1e4f27f532f4p+62, 706.70113895402835, 85.084013558553309, 0.0034666263704861782}},
        {DistributionType::Rayleigh, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.1028f5c28f5c2p+6, 0x1.c6f4a3cce1a65p+37, 188.12340918497617, 98.598254512784649, 0.0029442650022855747}},
        {DistributionType::Levy, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.9ab60e4b1788dp+18, 0x1.ffaf30b70857ep+18, 3.8177359654638297, 36.697404205996413, 0.77517730841137544}},
        {DistributionType::Student, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.acccccccccccdp+3, 0x1.acccccccccccdp+3, 0x1.ede754d5ba968p+29, 511.5, 42.719489758140433, 0.0069360574936677081}},
        {DistributionType::BetaInZero, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1p+0, 0x1.19c15b3ba1c13p+60, 930.40827710793894, 84.979583515991919, 0.0051397656528395031}},
        {DistributionType::BetaUniversal, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.3bc2b94d94079p+0, 0x1.e666666666666p+0, 0x1.1ecbdfdd03ef5p+30, 911.77237023599582, 101.9918961361525, 0.0042824623059104349}},
        {DistributionType::Gama, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.3f7ced9168725p-3, 0x1.a40a3d70a3d71p+5, 0x1.0898274931196p+47, 192.05871172310725, 61.858060051984353, 0.0047407593086901479}},
        {DistributionType::Snedecor, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.36da7ae147b25p+15, 0x1.fe45d1916ca61p+18, 3.8280977585557849, 36.747533324493602, 0.77473936220685591}},
        {DistributionType::Pareto, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.4p+3, 0x1.ee1acccccccb7p+14, 0x1.8ae5d9ae1479dp+21, 1.9684356071066629, 18.007004542541139, 0.58467568493555022}},
        {DistributionType::Uniform, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.4p+4, 0x1p+10, 511.5, 295.60319687039924, 0.0009765625}},
        {DistributionType::Triangular, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.4p+4, 0x1.8p+19, 426.16666666666669, 217.55835743287108, 0.0013020816776487562}},
        {DistributionType::Exponential, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.4p+3, 0x1.56p+7, 0x1.27819a13b041fp+29, 63.103690418133297, 63.600989979352846, 0.0078611677853292657}},
        {DistributionType::ChiSquare, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.c03d70a3d70a3p+5, 0x1.dd6d106b15a38p+32, 182.25921822188772, 81.732828759820336, 0.0037403728595879425}},
        {DistributionType::HalfLogistic, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.4p+3, 0x1.c666666666666p+4, 0x1.41ff81e84c46fp+32, 55.15492406168125, 55.651960720134106, 0.008983861576931906}},
        {DistributionType::LogNormal3P, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.df5c28f5c28f6p+2, 0x1.7e66666666666p+4, 0x1.8102348d8efabp+30, 156.12640848666084, 62.401351506335871, 0.0050825335442045219}},
        // Typical parameters, other cut-offs and interval counts.
        {DistributionType::Normal, {"-3", "0.5", "1.1", "1.9"}, 1e-5, 200, {},
         {true, false, -1, -0x1.599999999999ap+2, -0x1.3333333333333p-1, 0x1.1d8d731d8e93ap+22, 99.5, 20.834936989071618, 0.01353929322630071}},
        {DistributionType::LogNormal2P, {"10", "3", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x1.a147ae147ae14p+0, 0x1.763d70a3d70a4p+5, 0x1.869573f19744ep+28, 46.957800026019683, 17.012368223446984, 0.018075782558275858}},
        {DistributionType::GumbelI, {"0", "2", "1.1", "1.9"}, 1e-6, 128, {},
         {true, false, -1, -0x1.59374bc6a7efap+2, 0x1.66b851eb851ecp+4, 0x1.3eba0a6763cafp+24, 24.324695365027239, 9.2083121823918113, 0.034808633464446188}},
        {DistributionType::GumbelII, {"5", "0.5", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, -0x1.80c49ba5e354p+0, 0x1.9978d4fdf3b64p+2, 0x1.69db0d33f5623p+28, 210.20073816755939, 16.20300345936657, 0.019786683010790448}},
        {DistributionType::Cauchy, {"0", "2", "1.1", "1.9"}, 1e-7, 512, {},
         {true, false, -1, -0x1.f400000000007p+10, 0x1.f400000000007p+10, 0x1.86ea9dc745afdp+19, 255.5, 6.4671187308402951, 0.357235327122989}},
        {DistributionType::Cauchy, {"5", "0.3", "1.1", "1.9"}, 1e-4, 100, {},
         {true, false, -1, -0x1.1edab9f559b3bp+2, 0x1.cf6d5cfaacd9dp+3, 0x1.2a46c34bcbb1fp+12, 49.5, 6.9976083308498831, 0.10308118203576018}},
        {DistributionType::FisherTippett, {"1", "3", "1.1", "1.9"}, 1e-8, 64, {},
         {true, false, -1, -0x1.0b22d0e560419p+3, 0x1.da1a9fbe76c8ap+5, 0x1.332b94ac4766fp+29, 9.9878998056678672, 3.6535730332105967, 0.087584022758329202}},
        {DistributionType::Laplace, {"0", "3", "1.1", "1.9"}, 1e-9, 256, {},
         {true, false, -1, -0x1.f1604189374bbp+5, 0x1.f1604189374bbp+5, 0x1.5364bfeecae32p+33, 127.5, 8.7395485548643492, 0.040388373932463743}},
        {DistributionType::Logistic, {"-2", "0.5", "1.1", "1.9"}, 1e-7, 300, {},
         {true, false, -1, -0x1.58147ae147aep+3, 0x1.b028f5c28f5c3p+2, 0x1.345db94f86c11p+28, 149.49999999999997, 15.545051462930584, 0.019445588584247369}},
        {DistributionType::Weibull, {"2", "5", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.80e377855ccddp+4, 0x1.a917d8c424677p+35, 46.656320394244446, 24.65139284083779, 0.011775968274638149}},
        {DistributionType::Weibull, {"0.8", "1", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.61b8f85e202f4p+5, 0x1.bd46557379761p+33, 6.0892779084252231, 8.2507824780063483, 0.09517713956539664}},
        {DistributionType::Weibull, {"3", "0.5", "1.1", "1.9"}, 1e-6, 100, {},
         {true, false, -1, 0x0p+0, 0x1.6366fd1960a01p+0, 0x1.09809f3653fcep+31, 31.661124699381329, 11.692412887458739, 0.0236786784550654}},
        {DistributionType::Rayleigh, {"2", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, 0x0p+0, 0x1.b374bc6a7ef9ep+3, 0x1.83e8b7d4de7bp+34, 23.077926148119396, 12.328108308489247, 0.023545932643215885}},
        {DistributionType::Levy, {"1", "1", "1.1", "1.9"}, 1e-5, 512, {},
         {true, false, -1, 0x0p+0, 0x1.e7f263ab596e6p+10, 0x1.b26fbf198ad49p+15, 8.7741561993882122, 38.987716999998426, 0.40117178611729659}},
        {DistributionType::Levy, {"0.2", "1", "1.1", "1.9"}, 1e-6, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.c507c2d543b6fp+10, 0x1.d8e0a4a89cf69p+17, 8.2524779443813987, 53.643624336585042, 0.55992780625190552}},
        {DistributionType::Levy, {"50", "1", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.00b1c8eeee84dp+21, 0x1.fe8f0aae0fafcp+16, 0.91043183615086676, 9.1409307094385035, 0.88682920234672979}},
        {DistributionType::Student, {"3", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, -0x1.859999999999ap+6, 0x1.859999999999ap+6, 0x1.0878976a08af5p+24, 63.5, 1.1636178613803787, 0.31512146787147222}},
        {DistributionType::Student, {"0.5", "1", "1.1", "1.9"}, 1e-7, 1024, {},
         {true, false, -1, -0x1.0069ffffffff5p+15, 0x1.0069ffffffff5p+15, 0x1.190a4fee085cbp+19, 511.5, 17.626184088036709, 0.4264876433236951}},
        {DistributionType::BetaInZero, {"2", "5", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, 0x0p+0, 0x1.fb645a1cac083p-1, 0x1.00af47e05aeecp+27, 36.403560739462421, 20.631736471330917, 0.014074495629212256}},
        {DistributionType::BetaUniversal, {"2", "3", "0", "10"}, 1e-7, 128, {},
         {true, false, -1, 0x0p+0, 0x1.3fef9db22d0e5p+3, 0x1.ddc3c08f448d4p+18, 50.710242093285785, 25.606748111826853, 0.010711380469064415}},
        {DistributionType::Gama, {"2", "3", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, -0x1.0fdp-57, 0x1.8133333333334p+6, 0x1.28ba1b78a9c31p+44, 15.450161235416898, 11.282143519748823, 0.031306862149646147}},
        {DistributionType::Gama, {"5", "0.5", "1.1", "1.9"}, 1e-7, 1024, {},
         {true, false, -1, 0x1.0624dd2f1a8b7p-11, 0x1.4778d4fdf3b64p+4, 0x1.c9a1bad90b0f3p+46, 124.55743532093786, 55.939317866620442, 0.0054650411535997756}},
        {DistributionType::Gama, {"1", "2", "1.1", "1.9"}, 1e-7, 64, {},
         {true, false, -1, -0x1.0624dd2f1a9fcp-9, 0x1.ba1cac083126cp+5, 0x1.af9c5d2e6e185p+40, 1.8537934010997466, 2.2985808027403101, 0.21231468659525377}},
        {DistributionType::Gama, {"30", "1", "1.1", "1.9"}, 1e-6, 512, {},
         {true, false, -1, 0x1.56e978d4fdf48p+2, 0x1.571cac0831272p+6, 0x1.dc11e49dbea51p+42, 156.3851529466497, 34.872364889368114, 0.0081922396147581442}},
        {DistributionType::Snedecor, {"5", "10", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.a2e147ae147aep+5, 0x1.0c383ea8c4f4cp+26, 5.6108518562295107, 5.6900954253032898, 0.086700742330405145}},
        {DistributionType::Snedecor, {"1", "1", "1.1", "1.9"}, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.3a8f1eb851e74p+13, 0x1.38fe8c5575a9fp+18, 6.2269625714387624, 46.757733993149401, 0.65808982784325876}},
        {DistributionType::Snedecor, {"20", "3", "1.1", "1.9"}, 1e-6, 512, {},
         {true, false, -1, 0x0p+0, 0x1.a230a3d70a3d9p+8, 0x1.f20d41f96042p+20, 2.9059406060693034, 10.294132255503603, 0.21662847851824762}},
        {DistributionType::Pareto, {"1", "3", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x1p+0, 0x1.c1ddddddddddep+5, 0x1.d3d790879d793p+23, 1.8684198586662226, 3.8515958452931502, 0.26519701019106118}},
        {DistributionType::Pareto, {"0.5", "2", "1.1", "1.9"}, 1e-7, 1024, {},
         {true, false, -1, 0x1p-1, 0x1.aeccccccccccdp+6, 0x1.6ba1373d735c5p+24, 4.2665774861019594, 12.428419785834047, 0.16378570632079012}},
        {DistributionType::Pareto, {"2", "0.5", "1.1", "1.9"}, 1e-5, 512, {},
         {true, false, -1, 0x1p+1, 0x1.0d4cccccccccfp+12, 0x1.6af5e5db86626p+15, 10.424821876512805, 42.442673397074387, 0.34884515919441811}},
        {DistributionType::Exponential, {"2", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, 0x1p+1, 0x1.119999999999ap+5, 0x1.1780afec87d55p+26, 7.4607765332913951, 7.9449670995122696, 0.062807853117623907}},
        {DistributionType::ChiSquare, {"3", "1", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.2e28f5c28f5c3p+5, 0x1.948d0ef17def2p+28, 19.833979926305926, 16.604278803611379, 0.023450103671141}},
        {DistributionType::ChiSquare, {"1", "1", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.dd9999999999ap+4, 0x1.4992e64fc313cp+28, 8.1327056706173373, 12.092336007033595, 0.1024865361008689}},
        {DistributionType::ChiSquare, {"30", "1", "1.1", "1.9"}, 1e-7, 512, {},
         {true, false, -1, 0x0p+0, 0x1.793d70a3d70a4p+6, 0x1.0ff817f015e5ep+62, 162.36713504483458, 42.053083202884757, 0.0068817782605492903}},
        {DistributionType::HalfLogistic, {"-1", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, -0x1p+0, 0x1.4p+4, 0x1.da4eb231e77e1p+30, 10.453063020169946, 7.9813696564973853, 0.042037554593861437}},
        {DistributionType::LogNormal3P, {"10", "1", "-0.5", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x1.47ae147ae147ap+0, 0x1.b8a3d70a3d70ap+3, 0x1.cf25161327ad3p+28, 178.2285858641381, 20.498415165243376, 0.014137243309083629}},
        {DistributionType::LogNormal3P, {"0", "2", "2", "1.9"}, 1e-6, 512, {},
         {false, true, -1, 0x0p+0, 0x0p+0, 0x0p+0, 0, 0, 0}},
        // A step that no longer moves x is refused.
        {DistributionType::Cauchy, {"1e20", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {false, true, -1, 0x0p+0, 0x0p+0, 0x0p+0, 0, 0, 0}},
        // The raw-data fit: estimated parameters, the data's range, climbing to the Weibull mode.
        {DistributionType::Normal, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, -0x1.c28f5c28f5c29p+2, 0x1.b0a3d70a3d70ap+4, 0x1.3e3994e051b54p+26, 31.5, 5.6411925372625289, 0.050006197979882892}},
        {DistributionType::Weibull, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, 0x0p+0, 0x1.b24a5f5b2f50ap+5, 0x1.40183e9217bc3p+33, 11.289341542566746, 6.1693122380149692, 0.047040502168986954}},
        {DistributionType::Rayleigh, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, 0x0p+0, 0x1.46978d4fdf3b6p+4, 0x1.408abb79f10e7p+33, 11.288963074055735, 6.1691146197372317, 0.047042008074847187}},
        {DistributionType::Gama, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, 0x1.c779207d4e08fp-3, 0x1.8ad59ab6d00b8p+5, 0x1.7c01088744d15p+42, 12.236458390635732, 3.918495661394036, 0.07450812265324859}},
        {DistributionType::ChiSquare, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, 0x0p+0, 0x1.c03d70a3d70a3p+5, 0x1.9ae0153c77987p+26, 10.922451632357465, 5.1164190701727534, 0.059710503077309372}},
        {DistributionType::FisherTippett, Defaults, 1e-7, 64, RawData(10, 3, 2, 40),
         {true, false, -1, 0x1p+1, 0x1.9057d25db05f4p+5, 0x1.fff682c2c1ea6p+31, 11.955749594315584, 4.0068277468171347, 0.079889043119734438}},
    };
    // clang-format on
    for (const RecordedCase& c : cases) {
        // Every row runs even after a mismatch, since EXPECT_TRUE does not stop the loop.
        const Recorded actual = Generate(c);
        const Recorded& e = c.expected;
        // On a mismatch, both records are printed in table form, expected above actual, with the
        // type, first two texts and eps to locate the row.
        EXPECT_TRUE(Matches(e, actual)) << TypeListText(c.type) << " " << c.texts[0] << " " << c.texts[1] << " eps "
                                        << c.eps << "\n  expected " << RecordText(e) << "\n  actual   "
                                        << RecordText(actual);
    }
}

}  // namespace
}  // namespace morvik
