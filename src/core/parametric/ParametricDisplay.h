#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/GraphExport.h"
#include "core/common/KeyFilter.h"
#include "core/histogram/Histogram.h"

namespace morvik {

// The bottom-axis labels of the bars: the interval index from 0, or the value of the interval with the digits that
// tell the histogram's values apart (six at least, as StrBottomGraf shows them).
std::vector<std::string> BarLabels(const Histogram& histogram, HistogramKind kind, bool indexLabels);

}  // namespace morvik
