#pragma once
#include <array>
#include <optional>
#include <span>

#include "core/parametric/DistributionCatalogue.h"

namespace morvik {

// How a fit estimates the parameters of each type: from the data's moments (the default) or by maximum
// likelihood.
enum class FitMethod { Moments, MaximumLikelihood };

using LikelihoodEstimates = std::array<double, 4>;  // P1..P4 as the parameter edits hold them

// Whether a type has maximum-likelihood estimates at all (those the fit ranks; Cauchy, Levy, Pareto, Uniform and
// Triangular are not fitted).
bool HasMaximumLikelihood(DistributionType type);

// The parameters of `type` that maximise the likelihood of the raw values (sorted ascending), in the catalogue's
// parametrisation (Normal's Mi and Sigma are the mean and standard deviation, LogNormal_3P's its mean, standard
// deviation and skewness, ...). Nothing when the likelihood is not defined for these data (a value where the
// density is 0 for every choice of the parameters) or has no maximum (it still grows at the edge of the
// parameters' range). The Beta on [a, b] keeps a = rangeMin and b = rangeMax and estimates its shapes; Half-
// Logistic, whose density has no free parameter, keeps its delta at the mean.
std::optional<LikelihoodEstimates> MaximumLikelihoodEstimates(DistributionType type, std::span<const double> sorted,
                                                              double rangeMin, double rangeMax);

}  // namespace morvik
