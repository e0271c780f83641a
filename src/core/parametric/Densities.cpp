#include "core/parametric/Densities.h"

#include <cmath>
#include <limits>

#include "core/parametric/DistributionCatalogue.h"
#include "core/parametric/ExactDistributions.h"

namespace morvik {
namespace {

constexpr long double PiL = 3.14159265358979323846264338327950288L;
constexpr long double SqrtTwoPiL = 2.50662827463100050241576528481104525L;

void LogNormal3PConstants(DensityState& s)
{
    const auto shape = LogNormal3PShapeOf(s.P3);
    s.W = shape ? 1 : 0;
    if (!shape) return;
    s.G = shape->G;
    s.E = shape->E;
}

// e^v in extended precision; infinity, without a floating-point flag, beyond its range.
long double ExpOrInfinity(long double v)
{
    if (v > 11355) return std::numeric_limits<long double>::infinity();
    return std::exp(v);
}

}  // namespace

void ComputeConstants(DensityState& s)
{
    using T = DistributionType;
    const long double P1 = s.P1, P2 = s.P2, P3 = s.P3, P4 = s.P4;
    switch (s.type) {
    case T::Normal:
        s.A = SqrtTwoPiL * P2;
        s.B = 2 * P2 * P2;
        break;
    case T::LogNormal2P:
        s.A = 1 + (P2 / P1) * (P2 / P1);
        s.B = SqrtTwoPiL;
        break;
    case T::GumbelI:
        s.A = PiL / (std::sqrt(6.0L) * P2);
        s.B = P1 - 0.577L / s.A;
        break;
    case T::GumbelII:
        // The smallest-value form has its mean 0.577/A below its location, so the location lies above Mi.
        s.A = PiL / (std::sqrt(6.0L) * P2);
        s.B = P1 + 0.577L / s.A;
        break;
    case T::Cauchy: s.B = PiL * P2; break;
    case T::Laplace: s.C = 2 * P2; break;
    case T::Rayleigh: s.C = P1 * P1; break;
    case T::Levy:
        s.C = std::sqrt(P1 * 0.5L / PiL);
        s.A = -0.5L * P1;
        break;
    case T::Student: s.C = (P1 + 1) / 2; break;
    case T::BetaInZero: s.C = ExpOrInfinity(LogBeta(P1, P2)); break;
    case T::BetaUniversal:
        s.C = ExpOrInfinity(LogBeta(P1, P2));
        s.A = P1 - 1;
        s.B = P2 - 1;
        s.D = P4 - P3;
        s.E = P1 + P2 - 1;
        break;
    case T::Gama: s.C = P1 - 1; break;
    case T::Snedecor:
        s.C = ExpOrInfinity(P1 / 2 * std::log(P1 / P2) - LogBeta(P1 / 2, P2 / 2));
        s.A = P1 / 2 - 1;
        s.B = -(P1 + P2) / 2;
        s.D = P1 / P2;
        break;
    case T::Uniform: s.C = 1 / (P2 - P1); break;
    case T::Triangular:
        s.C = 2 * (P2 - P1) * (P3 - P1);
        s.A = 2 * (P2 - P1) * (P2 - P3);
        break;
    case T::LogNormal3P: LogNormal3PConstants(s); break;
    // The other types evaluate their densities without constants of their own.
    case T::RaisedCosine:
    case T::FisherTippett:
    case T::Logistic:
    case T::Weibull:
    case T::Pareto:
    case T::Exponential:
    case T::ChiSquare:
    case T::HalfLogistic: break;
    }
}

long double DensityAt(const DensityState& s, long double x)
{
    // The exact normalised density, evaluated so that no factor of it overflows or is capped on the way.
    return ExactDensity(ExactDistribution{s.type, {s.P1, s.P2, s.P3, s.P4}}, x);
}

}  // namespace morvik
