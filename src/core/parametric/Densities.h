#pragma once
#include "core/parametric/DistributionCatalogue.h"

namespace morvik {

// The parameters and the constant slots of one generation, in extended precision.
struct DensityState {
    DistributionType type = DistributionType::Normal;
    long double P1 = 0, P2 = 0, P3 = 0, P4 = 0;
    long double A = 0, B = 0, C = 0, D = 0, E = 0;
    long double G = 0;  // LogNormal_3P: the shift of its standardised variable
    long double W = 0;  // LogNormal_3P: 1 when its skewness gives a threshold, 0 (refusing the type) otherwise
};

// Computes the constant slots of the type from P1..P4, exactly (the normalising constants of the Beta and
// Snedecor types through logarithms, so that only a constant truly beyond range is infinite). Any check a
// constant needs is the caller's.
void ComputeConstants(DensityState& state);

// The normalised density of the type at x (see ExactDistributions.h); raises no floating-point exception.
long double DensityAt(const DensityState& state, long double x);

}  // namespace morvik
