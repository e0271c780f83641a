#pragma once
#include <limits>
#include <span>

#include "core/parametric/ExactDistributions.h"

namespace morvik {

// CDF values are kept this far from 0 and 1 in the Anderson-Darling sum, so that a value outside the fitted
// range adds a large but finite term.
constexpr double AndersonDarlingClamp = 1e-12;

// How well a distribution (or a histogram) describes the raw values themselves. What was not measured is NaN.
struct GoodnessOfFit {
    double ksD = 0;  // Kolmogorov-Smirnov distance sup |Fn - F|
    double ksP = 0;  // its asymptotic p-value, Q(sqrt(N) D)
    double ad = 0;   // Anderson-Darling A^2; infinite when a value lies where F is 0 or 1
    double cvm = std::numeric_limits<double>::quiet_NaN();     // Cramer-von Mises W^2
    double logLik = std::numeric_limits<double>::quiet_NaN();  // sum of ln f(x_i); -infinity outside the support
    double aic = std::numeric_limits<double>::quiet_NaN();     // 2 k - 2 lnL
    double bic = std::numeric_limits<double>::quiet_NaN();     // k ln N - 2 lnL
};

// The raw values (sorted ascending) against the exact distribution `d` whose `estimated` parameters were estimated
// from them: KS D and p, A^2 and W^2 from its distribution function, the log-likelihood from its density, and AIC
// and BIC. Equal values are evaluated once.
GoodnessOfFit MeasureExactGoodness(std::span<const double> sorted, const ExactDistribution& d, int estimated);

// How many parameters a fit of the type estimates from the data (the Beta on a..b takes a and b from the data's
// range; Half-Logistic's delta, the mean, places its range).
int EstimatedParameterCount(DistributionType type);

// The raw values (sorted ascending) against the CDF of a histogram of n probabilities over min..max:
// continuous, each interval's probability spread evenly over it; or, with `steps`, the probabilities as jumps at
// the n values min, min + d, ..., max (d = (max - min)/(n - 1)). One pass over the values, O(N + n).
GoodnessOfFit MeasureGoodnessOfFit(std::span<const double> sorted, std::span<const double> prob, int n, double min,
                                   double max, bool steps);

// The Kolmogorov distribution's upper tail Q(lambda) = 2 sum (-1)^(k-1) exp(-2 k^2 lambda^2).
double KolmogorovTail(double lambda);

}  // namespace morvik
