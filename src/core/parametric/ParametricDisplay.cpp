/*
 * Builds the bottom-axis labels of a histogram's bars, one per interval, as indices or as interval
 * values.
 */
#include "core/parametric/ParametricDisplay.h"

#include <algorithm>

#include "core/histogram/HistogramNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {

std::vector<std::string> BarLabels(const Histogram& h, HistogramKind kind, bool indexLabels)
{
    const ShownNumbers shown = ShownNumbersOf(h, kind);
    std::vector<std::string> labels;
    // Bins is clamped to 0..MaxBins, so a negative count gives no labels and no more than MaxBins
    // are made.
    const int bins = std::max(0, std::min(h.Bins, MaxBins));
    labels.reserve(static_cast<size_t>(bins));
    for (int i = 0; i < bins; ++i) {
        labels.push_back(indexLabels ? std::to_string(i) : shown.ShortText(h.ValueAt(i)));
    }
    return labels;
}

}  // namespace morvik
