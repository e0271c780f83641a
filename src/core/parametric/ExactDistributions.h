#pragma once
// The exact distributions of the catalogue's types: density, distribution function and its complement, and the
// quantile, keyed by the type and its parameters as the catalogue defines them (P1..P4 of the parameter edits).
// Everything is computed in extended precision over Boost.Math and never raises a floating-point exception that
// the generation's guard would see.
#include <array>
#include <optional>

#include "core/parametric/DistributionCatalogue.h"

namespace morvik {

struct ExactDistribution {
    DistributionType type = DistributionType::Normal;
    std::array<long double, 4> p{};  // P1..P4
};

// The normalised density at x; 0 outside the support. Types whose catalogue density holds beyond the support
// (Half-Logistic below 0: twice the logistic density) give that value.
long double ExactDensity(const ExactDistribution& d, long double x);
// The natural logarithm of ExactDensity (-infinity where it is 0).
long double ExactLogDensity(const ExactDistribution& d, long double x);
// P(X <= x) and P(X > x).
long double ExactCdf(const ExactDistribution& d, long double x);
long double ExactCcdf(const ExactDistribution& d, long double x);
// The x with P(X <= x) = probability (0 < probability < 1); nothing for a type without one.
std::optional<long double> ExactQuantile(const ExactDistribution& d, long double probability);
// The integral of the density below x and above x; `upper` is computed on its own (not as 1 - lower) where lower
// exceeds one half. For Half-Logistic, whose catalogue density holds also below 0, lower is tanh(x / 2).
struct Cumulative {
    long double lower = 0;
    long double upper = 1;
};
Cumulative CumulativeAt(const ExactDistribution& d, long double x);
// The integral between two points a <= b from their cumulative values.
long double IntervalProbability(const Cumulative& a, const Cumulative& b);
// The integral of the density over [a, b] (a <= b): a difference of the distribution function, taken in the
// complement where both ends lie in the upper half, so that a far tail keeps its relative precision. For
// Half-Logistic the integral of the catalogue's density also below 0.
long double IntervalProbability(const ExactDistribution& d, long double a, long double b);

// ln B(a, b) for a, b > 0, with its relative precision kept when one argument is far larger than the other.
long double LogBeta(long double a, long double b);

// LogNormal_3P: the threshold G of the standardised variable z = (x - P1) / P2, and E (the density lives on
// z > G for a positive skewness, z < G for a negative one). Nothing when the skewness gives no threshold.
struct LogNormal3PShape {
    long double G = 0;
    long double E = 0;
};
std::optional<LogNormal3PShape> LogNormal3PShapeOf(long double skewness);

}  // namespace morvik
