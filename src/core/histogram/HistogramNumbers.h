#pragma once
#include <optional>
#include <string>
#include <utility>

#include "core/common/Message.h"
#include "core/histogram/Histogram.h"

namespace morvik {

// How the values and edges of one histogram are shown: with as many significant digits (6 at least) as it takes
// to show no two of its edges and values alike, and an edge within rounding of the width of zero as 0.
struct ShownNumbers {
    int digits = 6;
    double width = 0;
    std::string Text(double x) const;       // StrNaCarku's form: trailing zeros kept ("1000001.5", "0.500000")
    std::string ShortText(double x) const;  // without trailing zeros, as the axis labels show them
    double Value(double x) const;           // x, or 0 within rounding of the width
};
ShownNumbers ShownNumbersOf(const Histogram& histogram, HistogramKind kind);

// True when every number of the histogram is a real number: Min, Max, Range, Width, the outer edges of a Discrete
// histogram and their distance, Total and every probability. No other histogram is shown, saved or handed on.
bool IsFiniteHistogram(const Histogram& histogram, HistogramKind kind);

// Why `after`, worked out from `before` (a multiple, a moved end, an absolute value), may not be shown: message
// 141 when a number of it is not finite; message 650 when its width underflowed below the smallest normal double
// while `before` had one, since its values would merge (a file of them reads back elsewhere, or not at all).
// Nothing when it may be shown and saved.
std::optional<Message> RefusalOfResult(const Histogram& before, const Histogram& after, HistogramKind kind);

// The same histogram as every computation sees it: Bins, Min, Max, Width, Total and each probability, bit for bit.
// Range is left out: no computation reads it, and a file read back may round it one ulp apart.
bool SameHistogram(const Histogram& a, const Histogram& b);

// The histogram file's Min and Max of `histogram`: for Discrete its outer edges, for Pure Discrete its first and
// last value, chosen so that the reader gives back the same Min, Max and Width (HistogramFile.cpp).
std::pair<double, double> HistogramFileEdges(const Histogram& histogram, HistogramKind kind);

}  // namespace morvik
