// The interval values of a generation and their normalisation into probabilities.
#include <cmath>

#include "core/parametric/ExactDistributions.h"
#include "core/parametric/FloatingPointGuard.h"
#include "core/parametric/GenerationWork.h"

namespace morvik {

long double GenerationWork::Density(long double x) const
{
    const long double value = DensityAt(density, x);
    ForceEvaluated(value);
    CheckFloatFlags();
    return value;
}

void FillIntervals(GenerationWork& work)
{
    work.width = (work.max - work.min) / work.bins;
    // A range without width (or upside down) has no intervals to fill.
    if (!(work.width > 0)) throw GenerationFailure{};
    const ExactDistribution exact{work.type, work.parameters};
    const long double min = work.min, range = static_cast<long double>(work.max) - work.min;
    // The lower edge of interval i (0-based); the last upper edge is Max itself.
    auto edge = [&](int i) {
        return i == work.bins ? static_cast<long double>(work.max) : min + range * i / work.bins;
    };
    Cumulative lower = work.pointValues ? Cumulative{} : CumulativeAt(exact, edge(0));
    for (int i = 1; i <= work.bins; ++i) {
        const Cumulative upper = work.pointValues ? Cumulative{} : CumulativeAt(exact, edge(i));
        const long double x = (i - 0.5L) * work.width + work.min;
        const Cumulative from = lower;
        lower = upper;
        if (work.fitUserRange && x < work.lowerLimit) continue;
        // The density at the centre must be a double: one beyond that range (a scale below about 1e-308) is a
        // distribution no histogram holds, refused with the overflow fault.
        const double density = static_cast<double>(work.Density(x));
        ForceEvaluated(density);
        CheckFloatFlags();
        // Each interval gets the probability of its stretch of x; a histogram of single values the density at them.
        // They stay in extended precision until normalised, so that a far tail whose probabilities lie below the
        // double range (Half-Logistic from 1000) still gives its histogram.
        const long double value = work.pointValues ? work.Density(x) : IntervalProbability(from, upper);
        // A density without a value here must not pass for a probability.
        if (std::isnan(value) || std::isnan(density)) throw FloatingPointFault{FloatFault::InvalidOperation};
        work.raw[static_cast<size_t>(i - 1)] = value;
        work.sum += value;
    }
}

bool NormaliseIntervals(GenerationWork& work)
{
    if (work.sum == 0) return false;
    const auto n = static_cast<size_t>(work.bins);
    long double r = 0;
    for (size_t i = 0; i < n; ++i) {
        work.values[i] = static_cast<double>(work.raw[i] / work.sum);
        if (work.values[i] != 0) r += 1 / static_cast<long double>(work.values[i]);
    }
    while (r > 9223372036854775807.0L) r /= 10;
    // Intervals that would count less than half an observation of the total are cleared.
    for (size_t i = 0; i < n; ++i) {
        if (std::nearbyint(r * work.values[i]) == 0) work.values[i] = 0;
    }
    const double first = work.values[0];
    const double last = work.values[n - 1];
    const double lighter = first < last ? first : last;
    work.total = lighter != 0 ? static_cast<double>(1 / static_cast<long double>(lighter)) : static_cast<double>(r);
    return true;
}

}  // namespace morvik
