/*
 * Basic operations on a Histogram: the sum of its probabilities, scaling its values by a factor,
 * and cutting the empty intervals off both ends.
 */
#include "core/histogram/Histogram.h"

#include <algorithm>
#include <cmath>

namespace morvik {

std::string KindText(HistogramKind kind) { return kind == HistogramKind::Discrete ? "Discrete" : "Pure Discrete"; }

double Histogram::ProbabilitySum() const
{
    // The sum is accumulated in long double so that many small probabilities lose less to
    // rounding.
    long double sum = 0;
    for (int i = 0; i < Bins; ++i) sum += Prob[i];
    return static_cast<double>(sum);
}

Histogram ScaleHistogram(const Histogram& input, double a)
{
    Histogram result = input;
    result.Min = input.Min * a;
    result.Max = input.Max * a;
    // Range and Width stay non-negative for a negative factor.
    result.Range = std::fabs(a) * input.Range;
    result.Width = std::fabs(a) * input.Width;
    // A negative factor mirrors the values, so the probabilities are reversed and Min and Max
    // swapped: a = -2 with Min 1 and Max 5 gives Min -10 and Max -2.
    if (a < 0) {
        std::reverse(result.Prob.begin(), result.Prob.begin() + std::clamp(result.Bins, 0, MaxBins));
        std::swap(result.Min, result.Max);
    }
    return result;
}

void TrimEmptyEnds(Histogram& h)
{
    const int bins = std::clamp(h.Bins, 0, MaxBins);
    if (bins == 0 || (h.Prob[0] != 0 && h.Prob[bins - 1] != 0)) return;
    int first = 0;
    while (first < bins && h.Prob[first] == 0) ++first;
    // A histogram whose probabilities are all zero is left unchanged.
    if (first == bins) return;  // nothing to keep
    int last = bins - 1;
    while (h.Prob[last] == 0) --last;
    const int kept = last - first + 1;
    std::copy(h.Prob.begin() + first, h.Prob.begin() + last + 1, h.Prob.begin());
    std::fill(h.Prob.begin() + kept, h.Prob.begin() + bins, 0.0);
    // Example: probabilities 0, 0, 0.5, 0.5, 0 with Min 0 and Width 1 give first 2, last 3 and
    // kept 2, so Min becomes 2 and Max 3.
    h.Min += first * h.Width;
    h.Bins = kept;
    h.Max = h.Min + (kept - 1) * h.Width;
    h.Range = h.Max - h.Min;
}

}  // namespace morvik
