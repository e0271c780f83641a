// Searches that stride over smooth tails end exactly where stepping one point at a time ends.
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/parametric/Densities.h"
#include "core/parametric/DistributionCatalogue.h"
#include "core/parametric/FloatingPointGuard.h"
#include "core/parametric/GenerationWork.h"
#include "core/parametric/RangeSearch.h"

namespace morvik {
namespace {

enum class Rule { Threshold, Ratio, FromZero, Pareto, Upward, Interval };

double Uniform(std::mt19937_64& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

// The search of a rule from x0; the range found or the name of what stopped it.
std::string Search(Rule rule, const DensityState& state, long double x0, long double step, long double eps,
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
        switch (rule) {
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

using Parameters = std::array<double, 4>;

// Random parameters of a type over ordinary values, and the smallest exponent of the Eps drawn with them (heavier
// tails get larger cut-offs, so that stepping to their ends stays quick). Every type has a draw: a new type does
// not compile here until it has one.
struct Draw {
    std::function<Parameters(std::mt19937_64&)> parameters;
    double epsExponentMin;
};

Draw DrawOf(DistributionType type)
{
    using T = DistributionType;
    using R = std::mt19937_64;
    // A location anywhere and a scale of either size.
    auto locationScale = [](R& r) { return Parameters{Uniform(r, -20, 20), Uniform(r, 0.05, 5), 0, 0}; };
    switch (type) {
    case T::Normal: return {locationScale, -14};
    case T::Cauchy: return {locationScale, -5};
    case T::Laplace:
    case T::Logistic:
    case T::GumbelI:
    case T::GumbelII:
    case T::FisherTippett: return {locationScale, -12};
    case T::RaisedCosine: return {locationScale, -12};
    case T::Student: return {[](R& r) { return Parameters{Uniform(r, 0.7, 40), 0, 0, 0}; }, -6};
    case T::LogNormal2P:
        return {[](R& r) {
                    const double mean = Uniform(r, 1, 30);
                    return Parameters{mean, mean * Uniform(r, 0.02, 0.6), 0, 0};
                },
                -10};
    case T::Weibull: return {[](R& r) { return Parameters{Uniform(r, 0.5, 6), Uniform(r, 0.2, 20), 0, 0}; }, -8};
    case T::Rayleigh: return {[](R& r) { return Parameters{Uniform(r, 0.1, 20), 0, 0, 0}; }, -8};
    case T::Levy: return {[](R& r) { return Parameters{Uniform(r, 0.5, 20), 0, 0, 0}; }, -4};
    case T::Gama: return {[](R& r) { return Parameters{Uniform(r, 1, 40), Uniform(r, 0.1, 5), 0, 0}; }, -14};
    case T::Snedecor: return {[](R& r) { return Parameters{Uniform(r, 1, 30), Uniform(r, 1, 30), 0, 0}; }, -5};
    case T::ChiSquare: return {[](R& r) { return Parameters{Uniform(r, 1, 40), 0, 0, 0}; }, -10};
    case T::Pareto: return {[](R& r) { return Parameters{Uniform(r, 0.2, 20), Uniform(r, 0.8, 6), 0, 0}; }, -6};
    case T::Exponential: return {[](R& r) { return Parameters{Uniform(r, 0.1, 20), 0, 0, 0}; }, -14};
    case T::HalfLogistic: return {[](R& r) { return Parameters{Uniform(r, -20, 20), 0, 0, 0}; }, -14};
    // On one side of its threshold, whatever the sign of its skewness.
    case T::LogNormal3P:
        return {[](R& r) {
                    const double sign = Uniform(r, -1, 1) < 0 ? -1 : 1;
                    return Parameters{Uniform(r, 0.5, 20), Uniform(r, 0.05, 5), Uniform(r, 0.2, 12) * sign, 0};
                },
                -10};
    case T::BetaInZero: return {[](R& r) { return Parameters{Uniform(r, 0.3, 30), Uniform(r, 0.3, 30), 0, 0}; }, -12};
    // Any exponents: the climb from a bisects too.
    case T::BetaUniversal:
        return {[](R& r) {
                    const double a = Uniform(r, -50, 50);
                    return Parameters{Uniform(r, 0.3, 30), Uniform(r, 0.3, 30), a, a + Uniform(r, 0.2, 4)};
                },
                -12};
    case T::Uniform:
    case T::Triangular:
        return {[](R& r) {
                    const double a = Uniform(r, -20, 20), b = a + Uniform(r, 0.1, 10);
                    return Parameters{a, b, a + (b - a) * Uniform(r, 0, 1), 0};
                },
                -12};
    }
    return {};
}

std::string Text(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The range a generation of the type finds with the searches assuming `tails`, or what refused it.
std::string FoundRange(DistributionType type, const Parameters& p, long double eps, TailShape tails)
{
    GenerationWork work;
    work.type = type;
    work.eps = eps;
    work.bins = 128;
    ParameterTexts texts = {Text(p[0]), Text(p[1]), Text(p[2]), Text(p[3])};
    if (CheckParameters(0, type, texts, work.parameters)) return "not numbers";
    std::string description;
    try {
        ClearFloatFlags();
        SetUpType(work, texts, description);
        work.tails = tails;
        FindRange(work);
        return Text(work.min) + " .. " + Text(work.max);
    } catch (const GenerationFailure& failure) {
        return "refused " + (failure.refusal ? failure.refusal->message.text : std::string());
    } catch (const SearchRefused&) {
        return "refused";
    } catch (const ScanRejected&) {
        return "rejected";
    } catch (const FloatingPointFault& fault) {
        return "fault " + std::to_string(static_cast<int>(fault.fault));
    }
}

// Every type whose row lets the searches bisect over its tails finds the range that stepping one point at a time
// finds; a type that steps finds it by stepping either way.
TEST(StridedSearch, EveryTypeEndsWhereSteppingEndsForRandomParameters)
{
    std::mt19937_64 random(2024);
    for (const DistributionType type : AllDistributionTypes) {
        const Draw draw = DrawOf(type);
        const TailShape tails = DistributionTypeInfo(type).tails;
        for (int i = 0; i < 12; ++i) {
            const Parameters p = draw.parameters(random);
            const long double eps = std::pow(10.0L, Uniform(random, draw.epsExponentMin, -1));
            const std::string stepped = FoundRange(type, p, eps, TailShape::Unknown);
            EXPECT_EQ(FoundRange(type, p, eps, tails), stepped)
                << TypeListText(type) << " P " << p[0] << " " << p[1] << " " << p[2] << " " << p[3] << " eps "
                << static_cast<double>(eps);
        }
    }
}

// Student with a huge n is all but the normal density: its exact evaluation falls from the peak however large n
// is, so the search ends (once refused as a plateau where 1 + x^2 / n rounded to 1) where stepping ends.
TEST(StridedSearch, StudentOfHugeDegreesEndsWhereSteppingEnds)
{
    struct Case {
        long double n;
        long double eps;
    };
    const Case cases[] = {{1e17L, 1e-7L}, {1e20L, 1e-7L}, {1e24L, 1e-3L}, {1e26L, 1e-8L}, {6.4e91L, 1e-7L}};
    for (const Case& c : cases) {
        DensityState state;
        state.type = DistributionType::Student;
        state.P1 = c.n;
        ClearFloatFlags();
        ComputeConstants(state);
        const std::string stepped = Search(Rule::Threshold, state, 0, 0.1L, c.eps, TailShape::Unknown);
        const std::string strided = Search(Rule::Threshold, state, 0, 0.1L, c.eps, TailShape::SmoothTails);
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
    for (const Case& c : cases) {
        DensityState state;
        state.type = DistributionType::BetaUniversal;
        state.P1 = c.alfa, state.P2 = c.beta, state.P3 = c.a, state.P4 = c.b;
        ClearFloatFlags();
        ComputeConstants(state);
        EXPECT_EQ(Search(Rule::Interval, state, c.a, 0.0001L, c.eps, TailShape::SmoothTails),
                  Search(Rule::Interval, state, c.a, 0.0001L, c.eps, TailShape::Unknown))
            << "alfa " << static_cast<double>(c.alfa) << " beta " << static_cast<double>(c.beta);
    }
}

// Half-Logistic far below 0: the density rises to its peak at 0 and falls. The upward scan passes the rise.
TEST(StridedSearch, UpwardScanPassesARise)
{
    struct Case {
        long double p1, eps;
    };
    const Case cases[] = {{-2000, 1e-8L}, {-800.5L, 1e-7L}, {-50, 0.5L}, {-3000, 1}};
    for (const Case& c : cases) {
        DensityState state;
        state.type = DistributionType::HalfLogistic;
        state.P1 = c.p1;
        ClearFloatFlags();
        ComputeConstants(state);
        const std::string stepped = Search(Rule::Upward, state, c.p1, 0.1L, c.eps, TailShape::Unknown);
        EXPECT_EQ(Search(Rule::Upward, state, c.p1, 0.1L, c.eps, TailShape::SmoothTails), stepped)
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
