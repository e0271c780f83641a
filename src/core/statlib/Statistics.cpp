/*
 * Computes weighted statistics of a frequency table whose n frequencies belong to points spaced
 * evenly from x1 to x2: mean, central moments, mean absolute deviation, coefficient of variation,
 * size-adjusted skewness and kurtosis, median and mode, plus the plain mean and variance of the
 * frequencies and a fit's coefficient of determination. Sums run in long double and are narrowed
 * to double at the end. The mean from PrumerX is passed in to the spread and shape functions.
 */
#include "core/statlib/Statistics.h"

#include <cmath>
#include <limits>

#include "core/common/NumberText.h"

namespace morvik {
namespace {

// Point i is x1 + i·step; n = 5 over 0 to 10 gives step 2.5 and points 0, 2.5, 5, 7.5, 10.
struct Grid {
    long double x1;
    long double step;
    long double At(int i) const { return x1 + i * step; }  // i from 0
};

Grid MakeGrid(int n, double x1, double x2)
{
    // Both ends are grid points, hence n − 1; a single point gets step 0 and sits at x1.
    return {x1, n > 1 ? (static_cast<long double>(x2) - x1) / (n - 1) : 0.0L};
}

long double WeightSum(std::span<const double> freq, int n)
{
    long double s = 0;
    for (int i = 0; i < n; ++i) s += freq[i];
    return s;
}

// m_k = sum p (x - mean)^k / S; NaN when there is no weight.
long double CentralMoment(std::span<const double> freq, int n, double x1, double x2, double mean, int k)
{
    const Grid grid = MakeGrid(n, x1, x2);
    long double s = 0, m = 0;
    for (int i = 0; i < n; ++i) {
        long double d = grid.At(i) - mean;
        long double power = 1;
        // The power comes by repeated multiplication, so k = 0 yields 1.
        for (int j = 0; j < k; ++j) power *= d;
        m += freq[i] * power;
        s += freq[i];
    }
    return s > 0 ? m / s : std::numeric_limits<long double>::quiet_NaN();
}

}  // namespace

// Weighted mean over the grid: freq {1, 3} at 0 and 10 gives (0·1 + 10·3) / 4 = 7.5; no positive
// weight gives UndefinedValue().
double PrumerX(std::span<const double> freq, int n, double x1, double x2)
{
    const Grid grid = MakeGrid(n, x1, x2);
    long double s = 0, m = 0;
    for (int i = 0; i < n; ++i) {
        m += freq[i] * grid.At(i);
        s += freq[i];
    }
    return s > 0 ? static_cast<double>(m / s) : UndefinedValue();
}

double RozptylX(std::span<const double> freq, int n, double x1, double x2, double mean)
{
    return static_cast<double>(CentralMoment(freq, n, x1, x2, mean, 2));
}

// Mean absolute deviation about the given mean, weighted like PrumerX.
double StrHodX(std::span<const double> freq, int n, double x1, double x2, double mean)
{
    const Grid grid = MakeGrid(n, x1, x2);
    long double s = 0, m = 0;
    for (int i = 0; i < n; ++i) {
        m += freq[i] * std::fabs(grid.At(i) - mean);
        s += freq[i];
    }
    return s > 0 ? static_cast<double>(m / s) : UndefinedValue();
}

double KoefVariX(double mean, double stdDev)
{
    if (mean == 0 || IsUndefined(mean) || IsUndefined(stdDev)) return UndefinedValue();
    // Percent of the absolute mean, so the sign does not flip: mean −20, sd 3 gives 15.
    return static_cast<double>(100.0L * stdDev / std::fabs(static_cast<long double>(mean)));
}

double Skewness(std::span<const double> freq, int n, double x1, double x2, double mean, double total)
{
    long double m2 = CentralMoment(freq, n, x1, x2, mean, 2);
    long double m3 = CentralMoment(freq, n, x1, x2, mean, 3);
    // The adjustment divides by N − 2, so N must exceed 2; m2 > 0 also rejects NaN. N is the total
    // passed in, not the weight sum.
    if (!(m2 > 0) || !(total > 2) || std::isnan(m3)) return UndefinedValue();
    long double g1 = m3 / std::pow(m2, 1.5L);
    long double N = total;
    return static_cast<double>(g1 * std::sqrt(N * (N - 1)) / (N - 2));
}

double Kurtosis(std::span<const double> freq, int n, double x1, double x2, double mean, double total)
{
    long double m2 = CentralMoment(freq, n, x1, x2, mean, 2);
    long double m4 = CentralMoment(freq, n, x1, x2, mean, 4);
    if (!(m2 > 0) || !(total > 3) || std::isnan(m4)) return UndefinedValue();
    long double g2 = m4 / (m2 * m2) - 3;
    long double N = total;
    // Excess kurtosis g2 adjusted for sample size; g2 = 0 with N = 10 gives 6·9 / (8·7) ≈ 0.964.
    return static_cast<double>(((N + 1) * g2 + 6) * (N - 1) / ((N - 2) * (N - 3)));
}

double MedianValue(bool discrete, std::span<const double> freq, double x1, double x2, int n)
{
    const Grid grid = MakeGrid(n, x1, x2);
    const long double half = WeightSum(freq, n) / 2;
    if (!(half > 0)) return UndefinedValue();
    long double before = 0;
    for (int k = 0; k < n; ++k) {
        long double after = before + freq[k];
        if (after >= half) {
            // Without the discrete flag the grid point where cumulative weight first reaches half
            // is returned; with it, weight is spread over a cell of width step centred on the
            // point: freq {2, 2} at 0 and 2 has half 2, reached in cell 0, so −1 + 2·2/2 = 1.
            if (!discrete) return static_cast<double>(grid.At(k));
            long double lowerEdge = grid.At(k) - grid.step / 2;
            return static_cast<double>(lowerEdge + (half - before) * grid.step / freq[k]);
        }
        before = after;
    }
    // Reached only when rounding keeps the cumulative sum below half.
    return static_cast<double>(grid.At(n - 1));
}

double ModeValue(std::span<const double> freq, int n, double x1, double x2)
{
    if (n < 1) return UndefinedValue();
    int best = 0;
    for (int i = 1; i < n; ++i) {
        // Strict comparison keeps the first of tied maxima.
        if (freq[i] > freq[best]) best = i;
    }
    return static_cast<double>(MakeGrid(n, x1, x2).At(best));
}

std::string VypMedian(bool discrete, std::span<const double> freq, double x1, double x2, int n)
{
    return StrNaCarku1(MedianValue(discrete, freq, x1, x2, n));
}

std::string VypMode(std::span<const double> freq, int n, double x1, double x2)
{
    return StrNaCarku1(ModeValue(freq, n, x1, x2));
}

double PrumerY(std::span<const double> freq, int n)
{
    // Unweighted mean of the n frequency values themselves.
    return n > 0 ? static_cast<double>(WeightSum(freq, n) / n) : UndefinedValue();
}

double RozptylY(std::span<const double> freq, int n, double meanY)
{
    if (n <= 0) return UndefinedValue();
    long double s = 0;
    for (int i = 0; i < n; ++i) s += (freq[i] - static_cast<long double>(meanY)) * (freq[i] - meanY);
    return static_cast<double>(s / n);
}

double VypocetCharTesnosti(int n, std::span<const double> yFit, double /*zero*/, double varY, double /*meanY*/,
                           std::span<const double> y)
{
    if (!(varY > 0) || n <= 0) return 0;
    long double residual = 0;
    for (int i = 0; i < n; ++i) {
        long double d = static_cast<long double>(y[i]) - yFit[i];
        residual += d * d;
    }
    // 1 − residual sum of squares / (n·varY): n = 4, varY = 5, residual 2 give 1 − 2/20 = 0.9.
    // Non-positive or NaN varY, or n ≤ 0, gives 0.
    return static_cast<double>(1 - residual / (n * static_cast<long double>(varY)));
}

}  // namespace morvik
