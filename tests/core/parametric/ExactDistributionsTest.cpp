#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <gtest/gtest.h>

#include "core/parametric/DistributionCatalogue.h"
#include "core/parametric/ExactDistributions.h"

namespace morvik {
namespace {

using L = long double;
constexpr L Pi = 3.14159265358979323846264338327950288L;

// The catalogue's density of each type written out in plain extended arithmetic, for parameters where nothing
// overflows; LogNormal_3P in x (its catalogue form is the density of z = (x - P1) / P2).
L CatalogueDensity(const ExactDistribution& d, L x)
{
    const L P1 = d.p[0], P2 = d.p[1], P3 = d.p[2], P4 = d.p[3];
    switch (d.type) {
    case DistributionType::Normal: return std::exp(-(x - P1) * (x - P1) / (2 * P2 * P2)) / (std::sqrt(2 * Pi) * P2);
    case DistributionType::LogNormal2P: {
        const L A = 1 + (P2 / P1) * (P2 / P1);
        const L l = std::log(std::sqrt(A) * x / P1);
        return std::exp(-l * l / (2 * std::log(A))) / (std::sqrt(std::log(A)) * x * std::sqrt(2 * Pi));
    }
    case DistributionType::GumbelI:
    case DistributionType::GumbelII: {
        const L A = Pi / (std::sqrt(6.0L) * P2);
        const L t = d.type == DistributionType::GumbelI ? -A * (x - (P1 - 0.577L / A)) : A * (x - (P1 + 0.577L / A));
        return A * std::exp(t - std::exp(t));
    }
    case DistributionType::RaisedCosine: return (1 + std::cos(Pi * (x - P1) / P2)) / 2 / P2;
    case DistributionType::Cauchy: return 1 / (Pi * P2 * (1 + (x - P1) / P2 * (x - P1) / P2));
    case DistributionType::FisherTippett: {
        const L u = std::exp((P1 - x) / P2);
        return u * std::exp(-u) / P2;
    }
    case DistributionType::Laplace: return std::exp(-std::fabs(x - P1) / P2) / (2 * P2);
    case DistributionType::Logistic: {
        const L u = std::exp(-(x - P1) / P2);
        return u / ((u + 1) * P2 * (u + 1));
    }
    case DistributionType::Weibull: return P1 / P2 * std::pow(x / P2, P1 - 1) * std::exp(-std::pow(x / P2, P1));
    case DistributionType::Rayleigh: return x / (P1 * P1) * std::exp(-0.5L * (x / P1) * (x / P1));
    case DistributionType::Levy: return std::sqrt(P1 * 0.5L / Pi) / std::pow(x, 1.5L) * std::exp(-0.5L * P1 / x);
    case DistributionType::Student:
        return std::tgamma((P1 + 1) / 2) / (std::tgamma(P1 / 2) * std::sqrt(P1 * Pi)) *
               std::pow(1 + x * x / P1, -(P1 + 1) / 2);
    case DistributionType::BetaInZero:
        return std::pow(x, P1 - 1) * std::pow(1 - x, P2 - 1) * std::tgamma(P1 + P2) / std::tgamma(P1) / std::tgamma(P2);
    case DistributionType::BetaUniversal:
        return std::pow(x - P3, P1 - 1) * std::pow(P4 - x, P2 - 1) * std::tgamma(P1 + P2) / std::tgamma(P1) /
               std::tgamma(P2) / std::pow(P4 - P3, P1 + P2 - 1);
    case DistributionType::Gama: return std::pow(x, P1 - 1) * std::exp(-x / P2) / (std::tgamma(P1) * std::pow(P2, P1));
    case DistributionType::Snedecor:
        return std::pow(P1 / P2, P1 / 2) * std::tgamma((P1 + P2) / 2) / std::tgamma(P1 / 2) / std::tgamma(P2 / 2) *
               std::pow(x, P1 / 2 - 1) * std::pow(1 + P1 / P2 * x, -(P1 + P2) / 2);
    case DistributionType::Pareto: return P2 * std::pow(P1, P2) / std::pow(x, P2 + 1);
    case DistributionType::Uniform: return 1 / (P2 - P1);
    case DistributionType::Triangular:
        return x <= P3 ? (x - P1) / ((P2 - P1) * (P3 - P1) / 2) : (P2 - x) / ((P2 - P1) * (P2 - P3) / 2);
    case DistributionType::Exponential: return std::exp(-x / P1) / P1;
    case DistributionType::ChiSquare:
        return std::pow(x, P1 / 2 - 1) * std::exp(-x / 2) / std::tgamma(P1 / 2) / std::pow(2.0L, P1 / 2);
    case DistributionType::HalfLogistic: return 2 * std::exp(-x) / ((1 + std::exp(-x)) * (1 + std::exp(-x)));
    default: {  // LogNormal_3P
        const auto shape = LogNormal3PShapeOf(P3);
        const L z = (x - P1) / P2;
        const L distance = std::fabs(z - shape->G);
        const L l = std::log(std::sqrt(shape->E) * distance / std::fabs(shape->G));
        const L density =
            std::exp(-l * l / (2 * std::log(shape->E))) / (distance * std::sqrt(2 * Pi * std::log(shape->E)));
        // Only the side of the threshold the skewness points to.
        return (P3 > 0 ? z > shape->G : z < shape->G) ? density / P2 : 0;
    }
    }
}

struct Case {
    ExactDistribution d;
    L from, to;  // a stretch holding nearly all of the probability, inside the support
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {{DistributionType::Normal, {10, 2}}, -5, 25},
        {{DistributionType::LogNormal2P, {10, 3}}, 1, 60},
        {{DistributionType::GumbelI, {10, 2}}, 0, 30},
        {{DistributionType::GumbelII, {10, 2}}, -10, 20},
        {{DistributionType::RaisedCosine, {10, 2}}, 8.01L, 11.99L},
        {{DistributionType::Cauchy, {10, 2}}, 0, 20},
        {{DistributionType::FisherTippett, {10, 2}}, 0, 30},
        {{DistributionType::Laplace, {10, 2}}, -20, 40},
        {{DistributionType::Logistic, {10, 2}}, -20, 40},
        {{DistributionType::Weibull, {1.5L, 3}}, 0.01L, 15},
        {{DistributionType::Weibull, {0.7L, 3}}, 0.01L, 50},
        {{DistributionType::Rayleigh, {2}}, 0.01L, 12},
        {{DistributionType::Levy, {2}}, 0.05L, 200},
        {{DistributionType::Student, {3}}, -20, 20},
        {{DistributionType::Student, {2.5L}}, -20, 20},
        {{DistributionType::BetaInZero, {2, 5}}, 0.001L, 0.999L},
        {{DistributionType::BetaInZero, {0.6L, 1.4L}}, 0.001L, 0.999L},
        {{DistributionType::BetaUniversal, {2, 5, 3, 13}}, 3.01L, 12.99L},
        {{DistributionType::Gama, {3, 2}}, 0.01L, 40},
        {{DistributionType::Snedecor, {5, 12}}, 0.01L, 10},
        {{DistributionType::Pareto, {2, 3}}, 2.01L, 50},
        {{DistributionType::Uniform, {-3, 7}}, -2.9L, 6.9L},
        {{DistributionType::Triangular, {0, 20, 5}}, 0.1L, 19.9L},
        {{DistributionType::Exponential, {4}}, 0.01L, 60},
        {{DistributionType::ChiSquare, {4}}, 0.01L, 40},
        {{DistributionType::ChiSquare, {7.5L}}, 0.01L, 40},
        {{DistributionType::HalfLogistic, {0}}, -10, 30},
        {{DistributionType::LogNormal3P, {10, 1, 1.1L}}, 6, 20},
        {{DistributionType::LogNormal3P, {10, 1, -2}}, 0, 13},
        {{DistributionType::LogNormal3P, {10, 1, 10}}, 8, 30},
    };
    return cases;
}

std::string Label(const Case& c)
{
    return TypeListText(c.d.type) + " " + std::to_string(static_cast<double>(c.d.p[0])) + " " +
           std::to_string(static_cast<double>(c.d.p[1])) + " " + std::to_string(static_cast<double>(c.d.p[2]));
}

// The density is the catalogue's, normalised; the distribution function is its integral (checked against
// quadrature of the density over stretches); the complement and the quantile agree with it.
TEST(ExactDistributions, DensityIsTheCataloguesAndTheDistributionFunctionItsIntegral)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(Label(c));
        for (int i = 0; i <= 40; ++i) {
            const L x = c.from + (c.to - c.from) * i / 40;
            const L expected = CatalogueDensity(c.d, x);
            EXPECT_NEAR(static_cast<double>(ExactDensity(c.d, x)), static_cast<double>(expected),
                        1e-12 * static_cast<double>(expected) + 1e-300)
                << "x = " << static_cast<double>(x);
        }
        // Stretches between a few points (the mode of the triangle and the threshold of the log-normal are edges
        // or lie inside a stretch where the quadrature handles the kink well enough at this tolerance).
        for (int i = 0; i < 8; ++i) {
            const L a = c.from + (c.to - c.from) * i / 8, b = c.from + (c.to - c.from) * (i + 1) / 8;
            const L integral = boost::math::quadrature::gauss_kronrod<L, 61>::integrate(
                [&](L x) { return CatalogueDensity(c.d, x); }, a, b, 15, 1e-15L);
            const L p = IntervalProbability(c.d, a, b);
            EXPECT_NEAR(static_cast<double>(p), static_cast<double>(integral),
                        1e-11 + 1e-9 * static_cast<double>(integral))
                << "[" << static_cast<double>(a) << ", " << static_cast<double>(b) << "]";
            if (c.d.type == DistributionType::HalfLogistic && a < 0)
                continue;  // below 0 the catalogue's density is not a CDF's
            EXPECT_NEAR(static_cast<double>(ExactCdf(c.d, b) - ExactCdf(c.d, a)), static_cast<double>(integral), 1e-11);
        }
        for (const L prob : {1e-6L, 0.01L, 0.3L, 0.5L, 0.8L, 0.999L}) {
            const auto x = ExactQuantile(c.d, prob);
            ASSERT_TRUE(x) << static_cast<double>(prob);
            EXPECT_NEAR(static_cast<double>(ExactCdf(c.d, *x)), static_cast<double>(prob),
                        1e-12 * 1e3 * static_cast<double>(prob));
            EXPECT_NEAR(static_cast<double>(ExactCdf(c.d, *x) + ExactCcdf(c.d, *x)), 1.0, 1e-15);
        }
    }
}

// Closed forms of special cases, and the far tails keeping their relative precision where parameters are huge.
TEST(ExactDistributions, ClosedFormsAndFarTails)
{
    const ExactDistribution student1{DistributionType::Student, {1}};
    const ExactDistribution chi2{DistributionType::ChiSquare, {2}};
    const ExactDistribution snedecor22{DistributionType::Snedecor, {2, 2}};
    const ExactDistribution gama1{DistributionType::Gama, {1, 3}};
    const ExactDistribution levy{DistributionType::Levy, {2}};
    for (const L x : {0.1L, 1.0L, 7.5L, 1e3L}) {
        EXPECT_NEAR(static_cast<double>(ExactCdf(student1, x)), static_cast<double>(0.5L + std::atan(x) / Pi), 1e-17);
        EXPECT_NEAR(static_cast<double>(ExactCcdf(chi2, x) / std::exp(-x / 2)), 1.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(ExactCdf(snedecor22, x)), static_cast<double>(x / (1 + x)), 1e-17);
        EXPECT_NEAR(static_cast<double>(ExactCcdf(gama1, x) / std::exp(-x / 3)), 1.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(ExactCdf(levy, x)), static_cast<double>(std::erfc(std::sqrt(1 / x))), 1e-17);
    }
    // Normal far out: the upper tail is the complement, not 1 minus something.
    const ExactDistribution normal{DistributionType::Normal, {0, 1}};
    EXPECT_NEAR(static_cast<double>(IntervalProbability(normal, 30, 31) / ExactCcdf(normal, 30)), 1.0, 1e-12);
    EXPECT_GT(ExactCcdf(normal, 30), 0);
    // Parameters whose factors alone overflow a double: a gamma of 5 % coefficient of variation, a chi-square of
    // 400 degrees, Snedecor with a huge second degree (nearly a chi-square over n1) and Student with n = 1e20.
    const ExactDistribution gama400{DistributionType::Gama, {400, 1}};
    EXPECT_NEAR(static_cast<double>(ExactCdf(gama400, 400)), 0.50664912983890, 1e-12);  // scipy.stats.gamma
    EXPECT_NEAR(static_cast<double>(ExactDensity(gama400, 400) * std::sqrt(2 * Pi * 400)), 1.0, 1e-3);
    const ExactDistribution chi400{DistributionType::ChiSquare, {400}};
    EXPECT_NEAR(static_cast<double>(ExactDensity(chi400, 400) * std::sqrt(2 * Pi * 800)), 1.0, 2e-3);
    const ExactDistribution snedecor{DistributionType::Snedecor, {10, 3e22L}};
    const ExactDistribution chi10{DistributionType::ChiSquare, {10}};
    EXPECT_NEAR(static_cast<double>(ExactCdf(snedecor, 1.2L)), static_cast<double>(ExactCdf(chi10, 12)), 1e-12);
    const ExactDistribution student{DistributionType::Student, {1e20L}};
    EXPECT_NEAR(static_cast<double>(ExactCdf(student, -2)), static_cast<double>(std::erfc(std::sqrt(2.0L)) / 2), 1e-15);
    EXPECT_NEAR(static_cast<double>(LogBeta(0.5L, 1e20L)),
                static_cast<double>(std::lgamma(0.5L) - 0.5L * std::log(1e20L)), 1e-12);
    // Shapes beyond 1e8 take an asymptotic expansion: it meets the library's series where both hold, and far
    // beyond it the normal limit with its skewness term, Q(a, a + t sqrt(a)) = Phi(-t) - (1 - t^2) phi(t) / (3
    // sqrt(a)) + O(1 / a).
    for (const L t : {-3.0L, -0.3L, 0.0L, 0.3L, 2.0L, 5.0L}) {
        // 100 either side of 1e8: Q(a, a + t sqrt(a)) moves by its skewness term, 4e-9 of it at t = 5.
        const L below = 1e8L - 100, above = 1e8L + 100;
        const ExactDistribution series{DistributionType::Gama, {below, 1}};
        const ExactDistribution expansion{DistributionType::Gama, {above, 1}};
        const L q = ExactCcdf(series, below + t * std::sqrt(below));
        EXPECT_NEAR(static_cast<double>(ExactCcdf(expansion, above + t * std::sqrt(above)) / q), 1.0, 1e-8)
            << static_cast<double>(t);
        const L huge = 5.4e11L;
        const ExactDistribution hugeGamma{DistributionType::Gama, {huge, 2992}};
        const L phi = std::exp(-t * t / 2) / std::sqrt(2 * Pi);
        const L limit = std::erfc(t / std::sqrt(2.0L)) / 2 - (1 - t * t) * phi / (3 * std::sqrt(huge));
        EXPECT_NEAR(static_cast<double>(ExactCcdf(hugeGamma, 2992 * (huge + t * std::sqrt(huge)))),
                    static_cast<double>(limit), 1e-11)
            << static_cast<double>(t);
    }
    // LogNormal_3P lives on one side of its threshold only.
    const ExactDistribution skewed{DistributionType::LogNormal3P, {10, 1, 10}};
    const auto shape = LogNormal3PShapeOf(10);
    ASSERT_TRUE(shape);
    const L threshold = 10 + shape->G;
    EXPECT_EQ(ExactDensity(skewed, threshold - 0.5L), 0);
    EXPECT_EQ(ExactCdf(skewed, threshold - 0.5L), 0);
    EXPECT_GT(ExactDensity(skewed, threshold + 0.5L), 0);
}

}  // namespace
}  // namespace morvik
