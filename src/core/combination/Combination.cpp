// The combination: the distribution of a sum of independent scaled variables, built pairwise.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/combination/Computation.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

// A position within this distance of a half, in intervals, lies exactly halfway between two intervals.
constexpr long double HalfwayTolerance = 1e-9L;

// False for values a double cannot hold, NaN included.
bool FitsDouble(long double value) { return std::fabs(value) <= std::numeric_limits<double>::max(); }

// Rounds to the nearest whole number for |t| < 2^51 (in the default rounding mode).
double RoundHalfEven(double t)
{
    constexpr double shifter = 0x1.8p52;
    return (t + shifter) - shifter;
}

// A scaled operand of one pairwise step: its values lo, lo + w, ..., hi, ascending, with their probabilities.
// Its values are the midpoints of intervals w wide, or points.
struct Operand {
    long double lo = 0, hi = 0, w = 0;
    int n = 0;
    bool points = false;
    std::array<double, MaxBins> prob{};
};

Operand ScaledOperand(const ScaledRow& row)
{
    const RowHistogram& h = *row.histogram;
    Operand op;
    const long double a = row.multiple;
    op.lo = a * h.Min;
    op.hi = a * h.Max;
    op.w = std::fabs(a * h.Width);
    op.n = std::clamp(RoundedBins(h), 0, MaxBins);
    std::copy(h.Prob.begin(), h.Prob.begin() + op.n, op.prob.begin());
    op.points = IsPointRow(h);
    if (op.hi < op.lo) {
        std::swap(op.lo, op.hi);
        std::reverse(op.prob.begin(), op.prob.begin() + op.n);
    }
    return op;
}

// Adds `second` to the running result `first`, spreading every pair's product over `q` intervals.
// Refuses with a message number when the result has no width to divide by: every scaled value so far sits at
// one point (70), or the values lie beyond the range of numbers (141).
std::optional<int> AddOperand(Operand& first, const Operand& second, int q, long double& range)
{
    const long double u = (first.lo + second.lo) - (first.w + second.w) / 2;
    const long double t = (first.hi + second.hi) + (first.w + second.w) / 2;
    const long double width = (t - u) / q;
    if (!FitsDouble(u) || !FitsDouble(t)) return 141;
    if (!(width > 0)) return 70;
    const long double resMin = u + width / 2;
    const long double resMax = t - width / 2;

    // The index of a value is (x - resMin) / width, formed in extended precision, rounded to the nearest
    // interval; a value halfway between two intervals gives half of its probability to each, so that grids
    // that line up keep their symmetry and their mean. A position past either end stays in the end interval.
    // The position is first estimated in double precision as a + k b; only an estimate within `margin` of a
    // half can be a halfway point or round differently from the extended formula, and only then is that
    // formula evaluated.
    const long double magnitude = std::max({std::fabs(first.lo), std::fabs(first.hi), std::fabs(second.lo),
                                            std::fabs(second.hi), std::fabs(resMin), std::fabs(resMax)});
    const long double bound = 2 * HalfwayTolerance + 64 * magnitude * 0x1p-53L / width;
    const bool estimate = bound < 0.25L;  // and so every estimate stays far below 2^51
    const double margin = estimate ? static_cast<double>(bound) : 0;
    const double step = static_cast<double>(second.w / width);
    const double last = q - 1;

    std::array<double, MaxBins> offsets;  // k * step, the same product for every j
    for (int k = 0; k < second.n; ++k) offsets[k] = k * step;

    std::array<double, MaxBins> sum{};
    auto add = [&](double index, double mass) { sum[static_cast<int>(std::clamp(index, 0.0, last))] += mass; };
    // Adds `mass` at the position below + 1/2 + offset (below a whole number, |offset| <= 1/2).
    auto addNearHalf = [&](double below, long double offset, double mass) {
        if (std::fabs(offset) <= HalfwayTolerance) {
            add(below, mass / 2);
            add(below + 1, mass / 2);
        } else {
            add(offset < 0 ? below : below + 1, mass);
        }
    };
    for (int j = 0; j < first.n; ++j) {
        const double pj = first.prob[j];
        if (pj == 0) continue;  // adds nothing
        const long double xj = first.lo + j * first.w + second.lo;
        const double start = static_cast<double>((xj - resMin) / width);
        for (int k = 0; k < second.n; ++k) {
            const double mass = pj * second.prob[k];
            if (estimate) {
                const double t = start + offsets[k];
                const double nearest = RoundHalfEven(t);
                if (std::fabs(t - nearest) <= 0.5 - margin) {
                    add(nearest, mass);
                } else {
                    const double below = RoundHalfEven(t - 0.5);  // the half is below + 1/2
                    addNearHalf(below, (xj + k * second.w - resMin) / width - (below + 0.5L), mass);
                }
            } else {
                const long double position = (xj + k * second.w - resMin) / width;
                const long double below = std::floor(position);
                addNearHalf(static_cast<double>(below), position - below - 0.5L, mass);
            }
        }
    }

    first.lo = resMin;
    first.hi = resMax;
    first.w = width;
    first.n = q;
    first.points = false;
    first.prob = sum;
    range = t - u;
    return std::nullopt;
}

// An operand of a spread step as cells: cell j starts at j `spacing` above the operand's lowest value and
// spreads its probability evenly over `width` (the spacing for intervals, 0 for points).
struct Cells {
    double spacing = 0, width = 0;
    int n = 0;
    const double* prob = nullptr;
};

// `single` keeps the whole probability of an operand without spacing (a multiple of 0): one point.
Cells CellsOf(const Operand& op, double& single)
{
    Cells cells;
    cells.spacing = static_cast<double>(op.w);
    cells.width = op.points ? 0 : cells.spacing;
    cells.n = op.n;
    cells.prob = op.prob.data();
    if (!(cells.spacing > 0) && op.n > 0) {
        single = 0;
        for (int k = 0; k < op.n; ++k) single += op.prob[k];
        cells.spacing = cells.width = 0;
        cells.n = 1;
        cells.prob = &single;
    }
    return cells;
}

// The distribution function of one operand, and its integral, with the lowest value of its first cell at 0.
class CellCdf {
public:
    explicit CellCdf(const Cells& cells)
        : cells_(cells), below_(static_cast<size_t>(cells.n)), integralBelow_(static_cast<size_t>(cells.n))
    {
        double cumulative = 0, integral = 0;
        for (int k = 0; k < cells.n; ++k) {
            below_[k] = cumulative;
            integralBelow_[k] = integral;
            const double p = cells.prob[k];
            integral += cumulative * cells.spacing + p * (cells.spacing - cells.width / 2);
            cumulative += p;
        }
        total_ = cumulative;
        top_ = cells.n > 0 ? (cells.n - 1) * cells.spacing + cells.width : 0;
    }

    double Total() const { return total_; }
    double Top() const { return top_; }  // the upper end of the last cell

    // P(Y <= t), for an operand whose cells have width (there are no ties with a point).
    double Cdf(double t) const
    {
        if (t <= 0) return 0;
        if (t >= top_) return total_;
        const int k = CellAt(t);
        const double d = t - k * cells_.spacing;
        return below_[k] + cells_.prob[k] * std::min(1.0, d / cells_.width);
    }

    // The mean of the distribution function over lo..hi (lo < hi): the exact integral of P(Y <= t) over that
    // stretch divided by its length. The integral below a cell's start is kept apart from what the cell adds, so
    // that a stretch within one cell loses nothing to the size of the integral below it.
    double MeanCdf(double lo, double hi) const
    {
        if (hi <= 0) return 0;
        if (lo >= top_) return total_;
        const int kHi = CellAt(hi);
        const double upper = Local(kHi, hi);
        if (lo <= 0) return (integralBelow_[kHi] + upper) / (hi - lo);
        const int kLo = CellAt(lo);
        const double lower = Local(kLo, lo);
        if (kLo == kHi) return (upper - lower) / (hi - lo);
        return ((integralBelow_[kHi] - integralBelow_[kLo]) + (upper - lower)) / (hi - lo);
    }

private:
    int CellAt(double t) const
    {
        if (!(cells_.spacing > 0)) return 0;
        const double k = std::floor(t / cells_.spacing);
        return static_cast<int>(std::clamp(k, 0.0, cells_.n - 1.0));
    }

    // The integral of P(Y <= t) from the start of cell k to t (t at or above that start).
    double Local(int k, double t) const
    {
        const double d = t - k * cells_.spacing;
        const double p = cells_.prob[k];
        double within;  // the integral of this cell's own distribution function
        if (cells_.width > 0) within = d < cells_.width ? d * d / (2 * cells_.width) : d - cells_.width / 2;
        else within = d;
        return below_[k] * d + p * within;
    }

    Cells cells_;
    std::vector<double> below_, integralBelow_;
    double total_ = 0, top_ = 0;
};

// P(X + Y <= e) for independent X and Y given as cells, at the edges e = e_0 + i step. Each cell of X contributes
// its probability times the mean of P(Y <= e - x) over its width (P(Y <= e - x) itself for a point); cells wholly
// below contribute their whole probability times Y's total, cells wholly above nothing, and only those between
// are evaluated.
class SumCdf {
public:
    // `offset`: e_0 less the lowest values of both.
    SumCdf(const Cells& x, const Cells& y, double offset, double step)
        : x_(x), cdf_(y), offset_(offset), step_(step), prefix_(static_cast<size_t>(x.n) + 1)
    {
        for (int j = 0; j < x.n; ++j) prefix_[j + 1] = prefix_[j] + x.prob[j];  // the probability below cell j
    }

    double Total() const { return prefix_[x_.n] * cdf_.Total(); }

    double At(int i) const
    {
        const double reach = offset_ + i * step_;  // e - (lowest value of X) - (lowest value of Y)
        int first = 0, last = x_.n - 1;
        if (x_.spacing > 0) {
            // Cells before `first` lie wholly below (e - x above Y's top), cells after `last` wholly above;
            // both limits leave a margin of one cell to rounding.
            const double n = x_.n;
            first = static_cast<int>(std::clamp(std::floor((reach - x_.width - cdf_.Top()) / x_.spacing) - 1, 0.0, n));
            last = static_cast<int>(std::clamp(std::ceil(reach / x_.spacing) + 1, -1.0, n - 1));
        }
        double sum = 0;
        for (int j = first; j <= last; ++j) {
            const double p = x_.prob[j];
            if (p == 0) continue;
            const double hi = reach - j * x_.spacing;  // e - (start of cell j), relative to Y's lowest value
            sum += p * (x_.width > 0 ? cdf_.MeanCdf(hi - x_.width, hi) : cdf_.Cdf(hi));
        }
        return prefix_[first] * cdf_.Total() + sum;
    }

private:
    Cells x_;
    CellCdf cdf_;
    double offset_, step_;
    std::vector<double> prefix_;
};

// The cells of -X: the same cells in reverse order.
Cells Mirrored(const Cells& cells, std::vector<double>& reversed)
{
    reversed.assign(cells.prob, cells.prob + cells.n);
    std::reverse(reversed.begin(), reversed.end());
    Cells mirrored = cells;
    mirrored.prob = reversed.data();
    return mirrored;
}

// The spread rule's step: adds `second` to the running result `first` as densities and gives every result
// interval the exact probability that falls into it. The result's edges are those of the nearest rule; two
// operands of points add up by the nearest rule. Refuses as AddOperand does.
std::optional<int> SpreadOperand(Operand& first, const Operand& second, int q, long double& range)
{
    double singleA = 0, singleB = 0;
    Cells a = CellsOf(first, singleA), b = CellsOf(second, singleB);
    if (a.width == 0 && b.width == 0) return AddOperand(first, second, q, range);
    const long double u = (first.lo + second.lo) - (first.w + second.w) / 2;
    const long double t = (first.hi + second.hi) + (first.w + second.w) / 2;
    const long double width = (t - u) / q;
    if (!FitsDouble(u) || !FitsDouble(t)) return 141;
    if (!(width > 0)) return 70;

    // Only the cells of the outer operand within Y's reach of an edge are evaluated: about Y's spread over the
    // outer operand's spacing per edge. The operand that makes this smaller goes outside.
    auto work = [](const Cells& outer, const Cells& inner) {
        if (!(outer.spacing > 0)) return 1.0;
        return ((inner.n - 1) * inner.spacing + inner.width + outer.width) / outer.spacing;
    };
    // The lowest value of each operand: the lower edge of its first interval, or its first point.
    long double lowA = first.lo - (a.width > 0 ? first.w / 2 : 0);
    long double lowB = second.lo - (b.width > 0 ? second.w / 2 : 0);
    if (work(b, a) < work(a, b)) {
        std::swap(a, b);
        std::swap(lowA, lowB);
    }
    // The lower tail from P(X + Y <= e), the upper tail from P(X + Y > e) = P(-X - Y < -e), each up to the
    // median: a tail probability is never the small difference of two values near 1.
    const double step = static_cast<double>(width);
    const long double highA = lowA + (a.n - 1) * static_cast<long double>(a.spacing) + a.width;
    const long double highB = lowB + (b.n - 1) * static_cast<long double>(b.spacing) + b.width;
    const SumCdf below(a, b, static_cast<double>(u - lowA - lowB), step);
    std::vector<double> reversedA, reversedB;
    const SumCdf above(Mirrored(a, reversedA), Mirrored(b, reversedB), static_cast<double>(highA + highB - t), step);
    const double total = below.Total(), half = total / 2;
    // F and S at the edges 0 .. q, each computed once when first asked for.
    constexpr double unknown = -1;
    std::vector<double> F(static_cast<size_t>(q) + 1, unknown), S(static_cast<size_t>(q) + 1, unknown);
    F[0] = S[q] = 0;
    F[q] = S[0] = total;
    auto cdf = [&](int i) { return F[i] != unknown ? F[i] : F[i] = below.At(i); };
    auto survival = [&](int i) { return S[i] != unknown ? S[i] : S[i] = above.At(q - i); };
    int rise = 1;  // the first edge whose F exceeds half of the total (q when none)
    while (rise < q && cdf(rise) <= half) ++rise;
    int fall = q - 1;  // the last edge whose S exceeds half of the total (0 when none)
    while (fall > 0 && survival(fall) <= half) --fall;
    std::array<double, MaxBins> sum{};
    for (int i = 0; i < q; ++i) {
        double p;
        if (i + 1 < rise) p = cdf(i + 1) - cdf(i);
        else if (i > fall) p = survival(i) - survival(i + 1);
        else p = total - cdf(i) - survival(i + 1);  // about the median
        sum[i] = std::max(0.0, p);                  // rounding must not make it negative
    }

    first.lo = u + width / 2;
    first.hi = t - width / 2;
    first.w = width;
    first.n = q;
    first.points = false;
    first.prob = sum;
    range = t - u;
    return std::nullopt;
}

}  // namespace

ComputationResult CombineRows(std::span<const ScaledRow> rows, int intervals, CombinationRule rule)
{
    ComputationResult result;
    const int q = std::clamp(intervals, 1, MaxBins);
    if (rows.size() < 2) {
        result.message = Message::Error(TextCis(msg::TooFewToCombine));
        return result;
    }

    Operand running = ScaledOperand(rows[0]);
    long double total = std::nearbyint(static_cast<long double>(rows[0].histogram->Total));
    long double range = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        total *= std::nearbyint(static_cast<long double>(rows[i].histogram->Total));
        const Operand next = ScaledOperand(rows[i]);
        const auto refusal = rule == CombinationRule::Spread ? SpreadOperand(running, next, q, range)
                                                             : AddOperand(running, next, q, range);
        if (refusal) {
            result.message = Message::Error(TextCis(*refusal));
            return result;
        }
    }
    if (!FitsDouble(total)) {
        result.message = Message::Error(TextCis(msg::Overflow));
        return result;
    }

    Histogram& h = result.histogram;
    h.Bins = q;
    h.Min = static_cast<double>(running.lo);
    h.Max = static_cast<double>(running.hi);
    h.Width = static_cast<double>(running.w);
    h.Range = static_cast<double>(range);
    h.Total = static_cast<double>(total);
    std::copy(running.prob.begin(), running.prob.begin() + q, h.Prob.begin());
    TrimEmptyEnds(h);
    return result;
}

}  // namespace morvik
