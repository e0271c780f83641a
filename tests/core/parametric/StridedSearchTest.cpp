// Searches that stride over smooth tails end exactly where stepping one point at a time ends.
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/parametric/Densities.h"
#include "core/parametric/DistributionCatalogue.h"
#include "core/parametric/FloatingPointGuard.h"
#include "core/parametric/RangeSearch.h"

namespace morvik {
namespace {

enum class Rule { Threshold, Ratio, FromZero, Pareto, Upward, Interval };

struct Family {
    int type;
    Rule rule;
    // Random parameters P1, P2, the start x0 and the step for them.
    std::function<void(std::mt19937_64&, DensityState&, long double& x0, long double& step)> draw;
    double epsExponentMin;  // heavier tails get larger cut-offs so that stepping stays quick
};

double Uniform(std::mt19937_64& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

// The search of the family's rule; `outcome` is the range found or the name of what stopped it.
std::string Search(const Family& family, const DensityState& state, long double x0, long double step, long double eps,
                   TailShape shape)
{
    const DensityFunction f = [&state](long double x) {
        const long double v = DensityAt(state, x);
        ForceEvaluated(v);
        CheckFloatFlags();
        return v;
    };
    ClearFloatFlags();
    try {
        SearchRange range;
        switch (family.rule) {
        case Rule::Threshold: range = ThresholdSearch(f, x0, step, eps, shape); break;
        case Rule::Ratio: range = RatioSearch(f, x0, step, eps, shape); break;
        case Rule::FromZero: range = SearchFromZero(f, x0, step, eps, shape); break;
        case Rule::Pareto: range.max = ParetoScanMax(f, x0, step, eps, true, shape); break;
        case Rule::Upward: range.max = UpwardScanMax(f, x0, step, f(x0) * eps, shape); break;
        case Rule::Interval: range = IntervalScan(f, state.P3, state.P4, step, eps, true, shape); break;
        }
        char text[100];
        std::snprintf(text, sizeof text, "%La .. %La", range.min, range.max);
        return text;
    } catch (const SearchRefused&) {
        return "refused";
    } catch (const ScanRejected&) {
        return "rejected";
    } catch (const FloatingPointFault& fault) {
        return "fault " + std::to_string(static_cast<int>(fault.fault));
    }
}

TEST(StridedSearch, EndsWhereSteppingEndsForRandomParameters)
{
    using R = std::mt19937_64;
    // clang-format off
    const Family families[] = {
        {NormalType, Rule::Threshold,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), s.P2 = Uniform(r, 0.05, 5), x0 = s.P1, step = 0.01L * s.P2;
         }, -14},
        {CauchyType, Rule::Threshold,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), s.P2 = Uniform(r, 0.05, 5), x0 = s.P1, step = 0.001L * s.P2;
         }, -5},
        {LaplaceType, Rule::Threshold,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), s.P2 = Uniform(r, 0.05, 5), x0 = s.P1, step = 0.001L * s.P2;
         }, -12},
        {LogisticType, Rule::Threshold,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), s.P2 = Uniform(r, 0.05, 5), x0 = s.P1, step = 0.001L * s.P2;
         }, -12},
        {StudentType, Rule::Threshold,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 0.7, 40), x0 = 0, step = 0.1L;
         }, -6},
        {GumbelIType, Rule::Ratio,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), s.P2 = Uniform(r, 0.05, 5), x0 = s.P1, step = 0.001L * s.P2;
         }, -12},
        {GumbelIIType, Rule::Ratio,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), s.P2 = Uniform(r, 0.05, 5), x0 = s.P1, step = 0.001L * s.P2;
         }, -12},
        {FisherTippettType, Rule::Ratio,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), s.P2 = Uniform(r, 0.05, 5), x0 = s.P1, step = 0.001L * s.P2;
         }, -12},
        {LogNormal2PType, Rule::Ratio,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 1, 30), s.P2 = s.P1 * Uniform(r, 0.02, 0.6), x0 = s.P1, step = 0.01L * s.P2;
         }, -10},
        {WeibullType, Rule::FromZero,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 0.5, 6), s.P2 = Uniform(r, 0.2, 20);
             step = 0.001L * (s.P2 > 1 ? std::max(s.P1, s.P2) : std::min(s.P1, s.P2));
             x0 = s.P1 > 1 ? s.P2 * std::pow((s.P1 - 1) / s.P1, 1 / s.P1) : 0.00001L;
         }, -8},
        {RayleighType, Rule::FromZero,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 0.1, 20), x0 = s.P1, step = 0.001L * s.P1;
         }, -8},
        {LevyType, Rule::FromZero,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 0.5, 20), x0 = s.P1 / 3, step = 0.001L * s.P1;
         }, -4},
        {GamaType, Rule::FromZero,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 1, 40), s.P2 = Uniform(r, 0.1, 5), x0 = (s.P1 - 1) * s.P2, step = 0.001L * s.P2;
         }, -14},
        {SnedecorType, Rule::FromZero,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 1, 30), s.P2 = Uniform(r, 1, 30), x0 = 0.5, step = 0.01L;
         }, -5},
        {ChiSquareType, Rule::FromZero,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 1, 40), x0 = s.P1, step = 0.01L;
         }, -10},
        {ParetoType, Rule::Pareto,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 0.2, 20), s.P2 = Uniform(r, 0.8, 6), x0 = s.P1;
             step = 0.1L;
             if (s.P2 > 1) step /= s.P2;
             if (s.P1 < 1) step *= s.P1;
         }, -6},
        {ExponentialType, Rule::Upward,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 0.1, 20), x0 = s.P1, step = 0.1L * s.P1;
         }, -14},
        {HalfLogisticType, Rule::Upward,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), x0 = s.P1, step = 0.1L;
         }, -14},
        // LogNormal_3P on one side of its threshold, whatever its skewness.
        {LogNormal3PType, Rule::Ratio,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, -20, 20), s.P2 = Uniform(r, 0.05, 5), s.P3 = Uniform(r, 0.2, 12) * (Uniform(r, -1, 1) < 0 ? -1 : 1);
             x0 = s.P1, step = 0.01L * s.P2;
         }, -10},
        // Beta_universal, any exponents: the climb from a bisects too.
        {BetaUniversalType, Rule::Interval,
         [](R& r, DensityState& s, long double& x0, long double& step) {
             s.P1 = Uniform(r, 0.3, 30), s.P2 = Uniform(r, 0.3, 30), s.P3 = Uniform(r, -50, 50);
             s.P4 = s.P3 + Uniform(r, 0.2, 4), x0 = s.P3, step = 0.0001L;
         }, -12},
    };
    // clang-format on
    std::mt19937_64 random(2024);
    for (const Family& family : families) {
        for (int i = 0; i < 12; ++i) {
            DensityState state;
            state.type = family.type;
            long double x0 = 0, step = 0;
            family.draw(random, state, x0, step);
            ClearFloatFlags();
            ComputeConstants(state);
            const long double eps = std::pow(10.0L, Uniform(random, family.epsExponentMin, -1));
            const std::string stepped = Search(family, state, x0, step, eps, TailShape::Unknown);
            const std::string strided = Search(family, state, x0, step, eps, TailShape::SmoothTails);
            EXPECT_EQ(strided, stepped) << TypeListText(family.type) << " P1 " << static_cast<double>(state.P1)
                                        << " P2 " << static_cast<double>(state.P2) << " eps "
                                        << static_cast<double>(eps);
        }
    }
}

// Student with a huge n is all but the normal density: its exact evaluation falls from the peak however large n
// is, so the search ends (once refused as a plateau where 1 + x^2 / n rounded to 1) where stepping ends.
TEST(StridedSearch, StudentOfHugeDegreesEndsWhereSteppingEnds)
{
    const Family student{StudentType, Rule::Threshold, nullptr, 0};
    struct Case {
        long double n;
        long double eps;
    };
    const Case cases[] = {{1e17L, 1e-7L}, {1e20L, 1e-7L}, {1e24L, 1e-3L}, {1e26L, 1e-8L}, {6.4e91L, 1e-7L}};
    for (const Case& c : cases) {
        DensityState state;
        state.type = StudentType;
        state.P1 = c.n;
        ClearFloatFlags();
        ComputeConstants(state);
        const std::string stepped = Search(student, state, 0, 0.1L, c.eps, TailShape::Unknown);
        const std::string strided = Search(student, state, 0, 0.1L, c.eps, TailShape::SmoothTails);
        EXPECT_NE(stepped, "refused") << static_cast<double>(c.n);
        EXPECT_EQ(strided, stepped) << static_cast<double>(c.n) << " eps " << static_cast<double>(c.eps);
    }
}

// Beta_universal with one exponent 0 (or below it) only rises or only falls over (a, b), with a huge other
// exponent too; with both 0 it is flat. Each scan ends where the scan stepping one point at a time ends.
TEST(StridedSearch, BetaWithOneExponentZeroScansAsSteppingDoes)
{
    struct Case {
        long double alfa, beta, a, b, eps;
    };
    // clang-format off
    const Case cases[] = {
        {111446, 1, 1.1L, 60, 1e-7L},    
        {3.5L, 1, -2, 3, 1e-5L},
        {1, 1, 0, 40, 1e-7L},            // flat: the climb goes to b
        {1, 50000, 0, 45, 1e-7L},       
        {1, 2.5L, 10, 12, 1e-3L},
        {0.5L, 1, 0, 30, 1e-7L},        // (x - a)^-0.5 falls from a
        {1, 0.25L, 0, 30, 1e-7L},        // (b - x)^-0.75 rises towards b
    };
    // clang-format on
    const Family beta{BetaUniversalType, Rule::Interval, nullptr, 0};
    for (const Case& c : cases) {
        DensityState state;
        state.type = BetaUniversalType;
        state.P1 = c.alfa, state.P2 = c.beta, state.P3 = c.a, state.P4 = c.b;
        ClearFloatFlags();
        ComputeConstants(state);
        EXPECT_EQ(Search(beta, state, c.a, 0.0001L, c.eps, TailShape::SmoothTails),
                  Search(beta, state, c.a, 0.0001L, c.eps, TailShape::Unknown))
            << "alfa " << static_cast<double>(c.alfa) << " beta " << static_cast<double>(c.beta);
    }
}

// Half-Logistic far below 0: the density rises to its peak at 0 and falls. The upward scan passes the rise.
TEST(StridedSearch, UpwardScanPassesARise)
{
    const Family halfLogistic{HalfLogisticType, Rule::Upward, nullptr, 0};
    struct Case {
        long double p1, eps;
    };
    const Case cases[] = {{-2000, 1e-8L}, {-800.5L, 1e-7L}, {-50, 0.5L}, {-3000, 1}};
    for (const Case& c : cases) {
        DensityState state;
        state.type = HalfLogisticType;
        state.P1 = c.p1;
        ClearFloatFlags();
        ComputeConstants(state);
        const std::string stepped = Search(halfLogistic, state, c.p1, 0.1L, c.eps, TailShape::Unknown);
        EXPECT_EQ(Search(halfLogistic, state, c.p1, 0.1L, c.eps, TailShape::SmoothTails), stepped)
            << static_cast<double>(c.p1);
    }
}

// Walks of 1e15 and more steps (once refused at 100,000,000 steps, or seconds of stepping): the bisecting walk
// ends at the first step point at or below the level after a few hundred evaluations of the density.
TEST(StridedSearch, LongWalksEndAtTheFirstPointBelowTheLevel)
{
    struct Case {
        long double p1, power, step;
    };
    // x^-power from p1: the level 1e-7 of f(p1) is crossed at p1 * 1e7^(1 / power).
    const Case cases[] = {{1.03e11L, 2, 0.1L}, {1e6L, 3, 0.05L}, {2, 1.5L, 1e-9L}};
    for (const Case& c : cases) {
        long evaluations = 0;
        const DensityFunction f = [&](long double x) {
            ++evaluations;
            return std::pow(x, -c.power);
        };
        const long double end = UpwardScanMax(f, c.p1, c.step, f(c.p1) * 1e-7L, TailShape::SmoothTails);
        const long double crossing = c.p1 * std::pow(1e7L, 1 / c.power);
        // The scan keeps the last step point above the level. Step points are sums rounded one by one, so over
        // 1e15 steps they drift from p1 + k step by the rounding of the step (up to 1e-4 of it at x = 1e14).
        EXPECT_NEAR(static_cast<double>(end / crossing), 1.0, 1e-3) << static_cast<double>(c.p1);
        EXPECT_GT(f(end), f(c.p1) * 1e-7L) << static_cast<double>(c.p1);
        EXPECT_LE(f(end + 2 * c.step), f(c.p1) * 1e-7L) << static_cast<double>(c.p1);
        EXPECT_LT(evaluations, 1000) << static_cast<double>(c.p1);
    }
}

}  // namespace
}  // namespace morvik
