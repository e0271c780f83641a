#pragma once
#include <array>

#include "core/histogram/Histogram.h"

namespace morvik {

// The histogram of one row of a combination or summation table: the fields of a Histogram without its kind,
// every value a double (Bins too) in the order the table files keep them.
struct RowHistogram {
    double Bins = 0;
    double Min = 0;  // value of the first interval (its midpoint)
    double Max = 0;  // value of the last interval
    double Range = 0;
    double Width = 0;
    double Total = 0;
    double Reserved = 0;  // PointValuesMark for a row read from a Pure Discrete file, else 0
    std::array<double, MaxBins> Prob{};

    bool operator==(const RowHistogram&) const = default;
};

// The value of Reserved that marks the row's values as points, each holding its probability at one value (a Pure
// Discrete file). Tables written before the mark existed hold 0 there: their rows count as intervals.
constexpr double PointValuesMark = 1;
inline bool IsPointRow(const RowHistogram& row) { return row.Reserved == PointValuesMark; }

// Bins rounded to a whole number, halves to even.
int RoundedBins(const RowHistogram& row);

// True when the record can take part in a computation: a whole number of intervals from 1 to 1024, finite
// values, Min <= Max, a non-negative Width, a positive Total and probabilities that are finite and not negative.
bool IsUsableRowHistogram(const RowHistogram& row);

// The record of a histogram read into a row; probabilities past Bins keep the values of `previous`. A Pure
// Discrete histogram's record carries PointValuesMark.
RowHistogram RowHistogramOf(const Histogram& histogram, const RowHistogram& previous,
                            HistogramKind kind = HistogramKind::Discrete);

// The row's histogram as the graph shows it (Bins rounded, at most 1024).
Histogram HistogramOfRow(const RowHistogram& row);

}  // namespace morvik
