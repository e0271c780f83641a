#pragma once
#include <optional>
#include <span>

#include "core/combination/RowHistogram.h"
#include "core/common/Message.h"
#include "core/histogram/Histogram.h"

namespace morvik {

// One table row as a computation takes it: its histogram, its multiple A and (summation only) its weight.
struct ScaledRow {
    const RowHistogram* histogram = nullptr;
    double multiple = 1;
    double weight = 1;
};

// How a combination gives each pair of values to the result intervals.
enum class CombinationRule {
    // Every pair puts its probability at the sum of the two midpoints, into the nearest result interval.
    Nearest,
    // Every interval stands for a uniform density over its width (a row of points for point masses), so a pair
    // of intervals adds up to a trapezoid density whose exact integral over each result interval is given to it.
    Spread,
};

// A computed histogram (always Discrete, Min/Max as midpoints) or the message that refuses the computation.
struct ComputationResult {
    std::optional<Message> message;
    Histogram histogram;
    bool ok() const { return !message; }
};

// The histogram of A1 X1 + ... + An Xn for independent Xi, formed pairwise and put into `intervals` equal
// intervals after every step. Nearest: each sum goes to the nearest interval, half to each of two when it lies
// halfway. Spread: each pair's density is integrated over the result intervals; a row whose record marks its
// values as points (IsPointRow) stays a set of point masses, and two point masses add up as in Nearest.
// Both rules give the result the same outer edges. The empty end intervals of the result are trimmed. Needs at
// least two rows.
ComputationResult CombineRows(std::span<const ScaledRow> rows, int intervals,
                              CombinationRule rule = CombinationRule::Nearest);

// The weighted mixture of the rows' scaled histograms in `intervals` equal intervals, or in intervals of
// width 1 when the first row has exactly 6 intervals; each row interval shares its frequency among the result
// intervals it overlaps. The empty ends are kept.
ComputationResult SumRows(std::span<const ScaledRow> rows, int intervals);

}  // namespace morvik
