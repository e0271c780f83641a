// Generations recorded case by case, so that faster range searches are held to the very same step points. The
// range is recorded exactly (it is made of step points); the probabilities come from long-double exp, log and pow,
// whose last bits differ between x87 processors, so they are recorded by moments compared with a tolerance far
// below any change of a step point or of a density, and far above a few units in the last place.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "localization/TextCis.h"
#include "parametric/ParametricGenerator.h"

namespace morvik {
namespace {

// What a generation came to: the range, the total and the moments of its probabilities.
struct Recorded {
    bool ok = false;
    bool refused = false;
    int fault = -1;  // FloatFault, or -1
    double min = 0, max = 0, total = 0;
    double mean = 0;        // of the interval index, 0 .. Bins-1, weighted by the probabilities
    double sd = 0;          // of the interval index
    double sumSquares = 0;  // of the probabilities: moves with any change of shape, even a symmetric one
};

struct RecordedCase {
    int type;
    ParameterTexts texts;  // all empty: the type's default texts
    double eps;
    int bins;
    std::optional<FitInputs> fit;
    Recorded expected;
};

Recorded Generate(const RecordedCase& c)
{
    ParametricGenerator generator;
    if (c.texts[0].empty()) generator.SetResetPending(true);
    else generator.SetTexts(c.texts);
    const GenerationOutcome outcome = generator.VypParaRoz({c.type, c.eps, c.bins, HistogramKind::Discrete, c.fit});
    Recorded r;
    r.ok = outcome.GenerationOk;
    r.refused = outcome.refusal.has_value();
    r.fault = outcome.fault ? static_cast<int>(*outcome.fault) : -1;
    if (outcome.result) {
        const Histogram& h = outcome.result->histogram;
        r.min = outcome.result->outerMin;
        r.max = outcome.result->outerMax;
        r.total = h.Total;
        long double sum = 0, first = 0, second = 0, squares = 0;
        for (int i = 0; i < h.Bins; ++i) {
            const long double p = h.Prob[static_cast<size_t>(i)];
            sum += p;
            first += p * i;
            second += p * i * i;
            squares += p * p;
        }
        if (sum > 0) {
            const long double mean = first / sum;
            r.mean = static_cast<double>(mean);
            r.sd = static_cast<double>(std::sqrt(std::fabs(second / sum - mean * mean)));
            r.sumSquares = static_cast<double>(squares / (sum * sum));
        }
    }
    return r;
}

// The record as it is written in the table below.
std::string RecordText(const Recorded& r)
{
    char text[300];
    std::snprintf(text, sizeof text, "{%s, %s, %d, %a, %a, %a, %.17g, %.17g, %.17g}", r.ok ? "true" : "false",
                  r.refused ? "true" : "false", r.fault, r.min, r.max, r.total, r.mean, r.sd, r.sumSquares);
    return text;
}

// Relative agreement far tighter than any real change of a generation (a moved step point or another density
// moves these figures by 1e-6 or more) and far looser than the last bits of the x87 functions (about 1e-18 each,
// summed over at most 1024 intervals).
bool Near(double expected, double actual, double scale)
{
    return std::fabs(expected - actual) <= 1e-11 * std::fabs(scale);
}

bool Matches(const Recorded& e, const Recorded& a)
{
    return a.ok == e.ok && a.refused == e.refused && a.fault == e.fault && a.min == e.min && a.max == e.max &&
           Near(e.total, a.total, e.total) && Near(e.mean, a.mean, e.mean + e.sd + 1) && Near(e.sd, a.sd, e.sd + 1) &&
           Near(e.sumSquares, a.sumSquares, e.sumSquares);
}

FitInputs RawData(double mean, double stdDev, double xMin, double xMax)
{
    FitInputs fit;
    fit.mean = mean;
    fit.stdDev = stdDev;
    fit.skewness = 0.5;
    fit.xMin = xMin;
    fit.xMax = xMax;
    fit.median = (xMin + xMax) / 2;
    fit.mode = xMin + (xMax - xMin) / 3;
    fit.weibullShape = 2;
    return fit;
}

const ParameterTexts Defaults = {"", "", "", ""};

TEST(RecordedGenerations, EveryTypeAndTypicalParametersGiveTheirRecordedOutcome)
{
    // clang-format off
    const RecordedCase cases[] = {
        // Every type at its default texts, 1024 intervals.
        {NormalType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.147ae147ae148p+2, 0x1.f5c28f5c28f5cp+3, 0x1.087218a155459p+31, 511.5, 90.140824913521357, 0.0031294891805322498}},
        {LogNormal2PType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.65c28f5c28f5cp+2, 0x1.15eb851eb851fp+4, 0x1.0664a622bf7b5p+31, 382.84804121488139, 86.926962438978322, 0.0032776508201858485}},
        {GumbelIType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.cd0e560418937p+2, 0x1.70189374bc6a6p+4, 0x1.74db54d88f1e5p+30, 180.6970473284168, 64.801726880188895, 0.0049479623477568452}},
        {GumbelIIType, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.80c49ba5e354p+1, 0x1.9978d4fdf3b64p+3, 0x1.74db54d88f228p+30, 842.30295267158328, 64.801726880188866, 0.0049479623477568478}},
        {RaisedCosineType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.2p+3, 0x1.6p+3, 0x1.9f030b77826ecp+27, 511.5, 185.09417225870152, 0.00146484375}},
        {CauchyType, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.ef00000000007p+9, 0x1.f900000000008p+9, 0x1.697adf9c1537dp+20, 511.49999999999994, 13.441846109453722, 0.25016652629809821}},
        {FisherTippettType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.bfdf3b645a1cbp+2, 0x1.b1e76c8b43955p+4, 0x1.46e5a08f212e8p+30, 181.65377900508847, 65.27143344327186, 0.0049123538944704512}},
        {LaplaceType, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.879db22d0e561p+2, 0x1.a1e76c8b43956p+4, 0x1.2a72fe353e592p+29, 511.50000000000011, 44.921335973978572, 0.0078699570311913641}},
        {LogisticType, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.e051eb851eb86p+2, 0x1.b8147ae147adfp+4, 0x1.1260ac6bc743dp+30, 511.50000000000017, 53.051292524016233, 0.0056982427569490087}},
        {WeibullType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.62b163ddf94f9p+0, 0x1.146ca60565c6fp+61, 702.61775355817224, 84.59225086238969, 0.0034867833411286468}},
        {RayleighType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.fd70a3d70a3d6p+5, 0x1.d7d590cc46813p+33, 201.03762565133846, 105.34878373120144, 0.0027556029743287026}},
        {LevyType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.a75a91111128ap+15, 0x1.0ae01aaee71aep+17, 14.592757704698673, 70.75463513864571, 0.33627282155829574}},
        {StudentType, Defaults, 1e-7, 1024, {},
         {true, false, -1, -0x1.acccccccccccdp+3, 0x1.acccccccccccdp+3, 0x1.ede9b46c260d9p+29, 511.5, 42.718514397927926, 0.0069362480256348379}},
        {BetaInZeroType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1p+0, 0x1.684e20524f9cp+62, 930.40835108933265, 84.979508550770973, 0.005139769545287871}},
        {BetaUniversalType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.3bc6a7ef9db23p+0, 0x1.e666666666666p+0, 0x1.1dafe39281e41p+30, 911.76237405996631, 102.00101501051279, 0.0042820790780054591}},
        {GamaType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.916872b020c43p-3, 0x1.905e353f7ced9p+5, 0x1.251b4edee842p+44, 200.89009026978792, 64.958321437908538, 0.0045145060867182035}},
        {SnedecorType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.828a28f5c287ep+14, 0x1.249c8d29b099cp+17, 13.332885771749977, 67.697623260459736, 0.36832400058190295}},
        {ParetoType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.4p+3, 0x1.ee1acccccccb7p+14, 0x1.1916b3b541614p+21, 2.7463480417933641, 21.293052239705752, 0.47345425803634961}},
        {UniformType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.4p+4, 0x1p+10, 511.5, 295.60319687039924, 0.0009765625}},
        {TriangularType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.4p+4, 0x1.8p+19, 426.16666666666669, 217.55835743287108, 0.0013020816776487562}},
        {ExponentialType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.4p+3, 0x1.56p+7, 0x1.27819a13b041fp+29, 63.103690418133297, 63.600989979352846, 0.0078611677853292657}},
        {ChiSquareType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.9266666666666p+5, 0x1.4416caa6d01afp+35, 203.07832478125843, 91.042120845707743, 0.0033578888465952018}},
        {HalfLogisticType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.4p+3, 0x1.c666666666666p+4, 0x1.41ff81f2320afp+32, 55.154924010703077, 55.651960694642121, 0.0089838615879033901}},
        {LogNormal3PType, Defaults, 1e-7, 1024, {},
         {true, false, -1, 0x1.df5c28f5c28f6p+2, 0x1.7e66666666666p+4, 0x1.8a35c144dc902p+30, 156.12640848490798, 62.400683787427702, 0.0050826202514732601}},
        // Typical parameters, other cut-offs and interval counts.
        {NormalType, {"-3", "0.5", "1.1", "1.9"}, 1e-5, 200, {},
         {true, false, -1, -0x1.599999999999ap+2, -0x1.3333333333333p-1, 0x1.1e26960fffd34p+22, 99.5, 20.832937960331655, 0.013540592874760804}},
        {LogNormal2PType, {"10", "3", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x1.a147ae147ae14p+0, 0x1.763d70a3d70a4p+5, 0x1.86ac3ef8952a5p+28, 46.957800020547531, 17.009918867670027, 0.018079454384140162}},
        {GumbelIType, {"0", "2", "1.1", "1.9"}, 1e-6, 128, {},
         {true, false, -1, -0x1.59374bc6a7efap+2, 0x1.66b851eb851ecp+4, 0x1.3efc126a2e728p+24, 24.32469529741385, 9.203786457560394, 0.03483678202421088}},
        {GumbelIIType, {"5", "0.5", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, -0x1.80c49ba5e354p+0, 0x1.9978d4fdf3b64p+2, 0x1.69f33ea12de45p+28, 210.2007381726994, 16.200431737047694, 0.01979184938509464}},
        {CauchyType, {"0", "2", "1.1", "1.9"}, 1e-7, 512, {},
         {true, false, -1, -0x1.f400000000007p+10, 0x1.f400000000007p+10, 0x1.046d31257cbb6p+19, 255.5, 7.9120915767764393, 0.30761805103202167}},
        {CauchyType, {"5", "0.3", "1.1", "1.9"}, 1e-4, 100, {},
         {true, false, -1, -0x1.1edab9f559b3bp+2, 0x1.cf6d5cfaacd9dp+3, 0x1.2a4712319797fp+12, 49.500000000000007, 6.9922514858874472, 0.1046939369582747}},
        {FisherTippettType, {"1", "3", "1.1", "1.9"}, 1e-8, 64, {},
         {true, false, -1, -0x1.0b22d0e560419p+3, 0x1.da1a9fbe76c8ap+5, 0x1.34c28135b2253p+29, 9.9878998051321517, 3.6421508275189862, 0.088035156878407475}},
        {LaplaceType, {"0", "3", "1.1", "1.9"}, 1e-9, 256, {},
         {true, false, -1, -0x1.f1604189374bbp+5, 0x1.f1604189374bbp+5, 0x1.5364bfeecae32p+33, 127.5, 8.7395485548643492, 0.040388373932463743}},
        {LogisticType, {"-2", "0.5", "1.1", "1.9"}, 1e-7, 300, {},
         {true, false, -1, -0x1.58147ae147aep+3, 0x1.b028f5c28f5c3p+2, 0x1.348a86fb12844p+28, 149.49999999999997, 15.542370873057632, 0.019450001942711372}},
        {WeibullType, {"2", "5", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.719bc970e1ec8p+4, 0x1.32eb59c0aebf1p+33, 48.604478558356412, 25.669672952437548, 0.011308849251186293}},
        {WeibullType, {"0.8", "1", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.4d2bd9018e757p+5, 0x1.5afcfcc1076ap+32, 6.6372495045254052, 8.8079589484395537, 0.08512494419805039}},
        {WeibullType, {"3", "0.5", "1.1", "1.9"}, 1e-6, 100, {},
         {true, false, -1, 0x0p+0, 0x1.68442c34005e9p+0, 0x1.373c61aef4468p+32, 31.226913074068548, 11.531037098061407, 0.024009521073007328}},
        {RayleighType, {"2", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, 0x0p+0, 0x1.a7ced916872bp+3, 0x1.e9e7cf4fb0baep+32, 23.723243263689181, 12.66534064964763, 0.022919084772348029}},
        {LevyType, {"1", "1", "1.1", "1.9"}, 1e-5, 512, {},
         {true, false, -1, 0x0p+0, 0x1.23cd867c3ece7p+10, 0x1.42023ce937af8p+15, 11.785427685717101, 44.888980331993672, 0.28787430624668231}},
        {LevyType, {"0.2", "1", "1.1", "1.9"}, 1e-6, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.8c245c4be975p+11, 0x1.20f5129cbd8c1p+17, 13.498282578253786, 68.107660215046494, 0.36395506265380984}},
        {LevyType, {"50", "1", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.69eb6aaaaaa6ep+16, 0x1.0f0e464dc7ab7p+14, 6.8208092976149004, 24.268199257855496, 0.35778393223856736}},
        {StudentType, {"3", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, -0x1.859999999999ap+6, 0x1.859999999999ap+6, 0x1.05263287ed8a3p+24, 63.5, 1.137964925039251, 0.32902884554713724}},
        {StudentType, {"0.5", "1", "1.1", "1.9"}, 1e-7, 1024, {},
         {true, false, -1, -0x1.0069ffffffff5p+15, 0x1.0069ffffffff5p+15, 0x1.a79b0ba40c4bcp+16, 511.5, 40.593536518335299, 0.19137435321391727}},
        {BetaInZeroType, {"2", "5", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, 0x0p+0, 0x1.fb645a1cac083p-1, 0x1.2f239dd583f2bp+27, 36.400796322246507, 20.631416264108474, 0.01407459693390864}},
        {BetaUniversalType, {"2", "3", "0", "10"}, 1e-7, 128, {},
         {true, false, -1, 0x0p+0, 0x1.3ff559b3d07c8p+3, 0x1.4120b78089378p+19, 50.705095391280281, 25.60450073062394, 0.010712239146365691}},
        {GamaType, {"2", "3", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, -0x1.0fdp-57, 0x1.672f1a9fbe76dp+6, 0x1.3a0ac766e618bp+41, 16.595724320811765, 12.098785729733683, 0.029197553559750063}},
        {GamaType, {"5", "0.5", "1.1", "1.9"}, 1e-7, 1024, {},
         {true, false, -1, 0x1.0624dd2f1a8b7p-11, 0x1.3f20c49ba5e34p+4, 0x1.6f2bbf168434bp+45, 127.82730007513766, 57.401193501613896, 0.0053258895874438092}},
        {GamaType, {"1", "2", "1.1", "1.9"}, 1e-7, 64, {},
         {true, false, -1, -0x1.0624dd2f1a9fcp-9, 0x1.af020c49ba5e1p+5, 0x1.bd5f982551171p+39, 1.9107114566822578, 2.3582895750549295, 0.2074076507951742}},
        {GamaType, {"30", "1", "1.1", "1.9"}, 1e-6, 512, {},
         {true, false, -1, 0x1.7f6c8b439581dp+2, 0x1.472c083126e9ap+6, 0x1.2bded47ece7adp+39, 161.66733067216654, 36.995587086693824, 0.0077220908408420436}},
        {SnedecorType, {"5", "10", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.8851eb851eb85p+5, 0x1.8b3c90800c48ap+25, 6.0025723377470586, 6.0676577360961543, 0.081634580112888516}},
        {SnedecorType, {"1", "1", "1.1", "1.9"}, 1e-7, 1024, {},
         {true, false, -1, 0x0p+0, 0x1.5218999999934p+14, 0x1.1c1b5a504936cp+17, 13.72372508096746, 68.663601957740283, 0.35825179266213958}},
        {SnedecorType, {"20", "3", "1.1", "1.9"}, 1e-6, 512, {},
         {true, false, -1, 0x0p+0, 0x1.5475c28f5c29p+8, 0x1.832cc3074260dp+20, 3.4355857733846569, 11.570934945703721, 0.19076110601370114}},
        {ParetoType, {"1", "3", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x1p+0, 0x1.c1ddddddddddep+5, 0x1.c95fda35d6001p+23, 1.8938119915324811, 3.8853542342338172, 0.26206118420392716}},
        {ParetoType, {"0.5", "2", "1.1", "1.9"}, 1e-7, 1024, {},
         {true, false, -1, 0x1p-1, 0x1.aeccccccccccdp+6, 0x1.67bdf182eab21p+24, 4.2999875222315502, 12.489050852821673, 0.16237941145004994}},
        {ParetoType, {"2", "0.5", "1.1", "1.9"}, 1e-5, 512, {},
         {true, false, -1, 0x1p+1, 0x1.0d4cccccccccfp+12, 0x1.26676692397dfp+15, 12.837366083362662, 46.797363494651499, 0.26198945256862133}},
        {ExponentialType, {"2", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, 0x1p+1, 0x1.119999999999ap+5, 0x1.1780afec87d55p+26, 7.4607765332913951, 7.9449670995122696, 0.062807853117623907}},
        {ChiSquareType, {"3", "1", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.0f70a3d70a3d7p+5, 0x1.180fcd37c0ed2p+26, 22.109093213817733, 18.485814278173592, 0.021061170163751388}},
        {ChiSquareType, {"1", "1", "1.1", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x0p+0, 0x1.b19999999999ap+4, 0x1.431fcc3594a83p+26, 9.7644143994720363, 13.611704621784522, 0.07213263529676453}},
        {ChiSquareType, {"30", "1", "1.1", "1.9"}, 1e-7, 512, {},
         {true, false, -1, 0x0p+0, 0x1.56b851eb851ebp+6, 0x1.df73b2e3b257fp+60, 178.77160646576618, 46.287375558640207, 0.0062522163639953474}},
        {HalfLogisticType, {"-1", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {true, false, -1, -0x1p+0, 0x1.4p+4, 0x1.dae7e1b3a40adp+30, 10.449697175320129, 7.9791628459486335, 0.042052066601151433}},
        {LogNormal3PType, {"10", "1", "-0.5", "1.9"}, 1e-7, 256, {},
         {true, false, -1, 0x1.47ae147ae147ap+0, 0x1.b8a3d70a3d70ap+3, 0x1.cf659b839c8d2p+28, 178.22858586678078, 20.496382402641562, 0.014138804703193902}},
        {LogNormal3PType, {"0", "2", "2", "1.9"}, 1e-6, 512, {},
         {false, true, -1, 0x0p+0, 0x0p+0, 0x0p+0, 0, 0, 0}},
        // A step that no longer moves x is refused.
        {CauchyType, {"1e20", "1", "1.1", "1.9"}, 1e-7, 128, {},
         {false, true, -1, 0x0p+0, 0x0p+0, 0x0p+0, 0, 0, 0}},
        // The raw-data fit: estimated parameters, the data's range, climbing to the Weibull mode.
        {NormalType, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, -0x1.c28f5c28f5c29p+2, 0x1.b0a3d70a3d70ap+4, 0x1.4aff7a824859dp+26, 31.5, 5.6338016042123575, 0.050071826831490654}},
        {WeibullType, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, 0x0p+0, 0x1.98d593d9e7119p+5, 0x1.b9335ced9d01cp+29, 12.018180942053554, 6.549902571721236, 0.044308758543917741}},
        {RayleighType, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, 0x0p+0, 0x1.3ad4fdf3b645ap+4, 0x1.190eac12465d7p+31, 11.723964740175246, 6.3962617133088129, 0.045372448655729682}},
        {GamaType, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, 0x1.17589efd86a8bp-2, 0x1.79460a201472bp+5, 0x1.c9ee4390be8e7p+39, 12.777641279453713, 4.0950038864576701, 0.071326877377782608}},
        {ChiSquareType, Defaults, 1e-7, 64, RawData(10, 3, 2, 20),
         {true, false, -1, 0x0p+0, 0x1.9266666666666p+5, 0x1.4a685cee82cdap+23, 12.223654030132614, 5.6901232073882246, 0.0537262824072176}},
        {FisherTippettType, Defaults, 1e-7, 64, RawData(10, 3, 2, 40),
         {true, false, -1, 0x1p+1, 0x1.9057d25db05f4p+5, 0x1.6b97b159aed8cp+34, 11.955749602909901, 3.9964153594896015, 0.080230995992799412}},
    };
    // clang-format on
    for (const RecordedCase& c : cases) {
        const Recorded actual = Generate(c);
        const Recorded& e = c.expected;
        EXPECT_TRUE(Matches(e, actual)) << TypeListText(c.type) << " " << c.texts[0] << " " << c.texts[1] << " eps "
                                        << c.eps << "\n  expected " << RecordText(e) << "\n  actual   "
                                        << RecordText(actual);
    }
}

}  // namespace
}  // namespace morvik
