#include "core/parametric/RangeSearch.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>

#include "core/parametric/FloatingPointGuard.h"
#include "core/parametric/StepWalk.h"

namespace morvik {
namespace {

// Moves x by one step, refusing a step that no longer moves it and a walk that would never end.
class Walker {
public:
    explicit Walker(long double step) : step_(step) {}
    long double Up(long double x) { return Checked(x, x + step_); }
    long double Down(long double x) { return Checked(x, x - step_); }

private:
    long double Checked(long double from, long double to)
    {
        if (to == from || ++count_ > MaxSearchSteps) throw SearchRefused{};
        return to;
    }
    long double step_;
    long long count_ = 0;
};

// |v / f0|, with a division fault reported as the generation's fault.
long double Ratio(long double v, long double f0)
{
    const long double ratio = std::fabs(v / f0);
    ForceEvaluated(ratio);
    CheckFloatFlags();
    return ratio;
}

enum class Verdict { Go, Stop, Flat };

struct WalkEnd {
    long double x = 0;
    Verdict verdict = Verdict::Stop;
};

// The density at two points ahead without a floating-point fault showing: a fault there belongs to a point the
// search may never reach, so the flags are put back as they were.
bool QuietDensities(const DensityFunction& f, long double x1, long double x2, long double& v1, long double& v2)
{
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    try {
        v1 = f(x1);
        v2 = f(x2);
        return true;
    } catch (const FloatingPointFault&) {
        std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
        return false;
    }
}

// The bound of a walk that bisects: far beyond any walk that ends (2^60 steps), and still exact in a long long.
constexpr long long GallopBound = 1LL << 60;

// A walk over a density with a single peak whose stopping rule, once it holds at a step point, holds at every
// point after it: the stopping level lies below the density at the start (or the stop is an end of the support),
// so the walk stops only past the peak, where the density keeps falling. The first stopping point is then found
// by doubling the number of steps and bisecting, on exactly the points stepping one by one reaches, in about a
// hundred evaluations however long the walk is. A point that cannot be reached (x no longer moves) or whose
// density faults counts as past the stop while bisecting; the point found is then evaluated as stepping would.
template <typename VerdictRule>
WalkEnd BisectingWalk(const DensityFunction& f, long double x0, long double delta, long double v0, VerdictRule verdict)
{
    const StepWalk walk(x0, delta, GallopBound);
    auto stopsAt = [&](long long k) {
        const std::optional<long double> x = walk.PointAhead(k);
        const std::optional<long double> before = k == 1 ? std::optional<long double>(x0) : walk.PointAhead(k - 1);
        if (!x || !before || *x == *before) return true;
        long double v = 0, previous = v0;
        if (k == 1 ? !QuietDensities(f, *x, *x, v, v) : !QuietDensities(f, *before, *x, previous, v)) return true;
        return verdict(v, previous, *x) != Verdict::Go;
    };
    long long go = 0, stop = 1;
    while (!stopsAt(stop)) {
        go = stop;
        if (stop >= GallopBound / 2) throw SearchRefused{};
        stop *= 2;
    }
    while (stop - go > 1) {
        const long long middle = go + (stop - go) / 2;
        if (stopsAt(middle)) stop = middle;
        else go = middle;
    }
    // The point found, as stepping reaches it: refused where x stops moving, with any fault of its density.
    const std::optional<long double> x = walk.PointAhead(stop);
    const std::optional<long double> before = stop == 1 ? std::optional<long double>(x0) : walk.PointAhead(stop - 1);
    if (!x || !before || *x == *before) throw SearchRefused{};
    const long double previous = stop == 1 ? v0 : f(*before);
    const long double v = f(*x);
    const Verdict said = verdict(v, previous, *x);
    // A stop the bisection saw only through a fault or an unreachable point ahead, not a stop of the rule here:
    // the density does not fall as assumed.
    if (said == Verdict::Go) throw SearchRefused{};
    return {*x, said};
}

// One walk of a search from x0 (where the density is v0 and the walk has not stopped) until `verdict`(v,
// previous v, x) says Stop or Flat at a step point. With smooth tails the walk bisects (above); otherwise it steps
// one point at a time.
template <typename VerdictRule>
WalkEnd Walk(const DensityFunction& f, long double x0, long double delta, long double v0, TailShape shape,
             VerdictRule verdict)
{
    if (shape == TailShape::SmoothTails) return BisectingWalk(f, x0, delta, v0, verdict);
    StepWalk walk(x0, delta);
    long double v = v0;
    for (;;) {
        walk.Step();
        const long double previous = v;
        v = f(walk.X());
        const Verdict said = verdict(v, previous, walk.X());
        if (said != Verdict::Go) return {walk.X(), said};
    }
}

Verdict StopWhen(bool stop) { return stop ? Verdict::Stop : Verdict::Go; }

}  // namespace

SearchRange ThresholdSearch(const DensityFunction& f, long double x0, long double step, long double eps,
                            TailShape shape)
{
    SearchRange range;
    const long double f0 = f(x0);
    const long double threshold = f0 * eps;
    auto atOrBelow = [threshold](long double v, long double, long double) { return StopWhen(!(v > threshold)); };
    range.max = !(f0 > threshold) ? x0 : Walk(f, x0, step, f0, shape, atOrBelow).x;
    range.min = !(f0 > threshold) ? x0 : Walk(f, x0, -step, f0, shape, atOrBelow).x;
    return range;
}

SearchRange RatioSearch(const DensityFunction& f, long double x0, long double step, long double eps, TailShape shape)
{
    SearchRange range;
    const long double f0 = f(x0);
    if (!(Ratio(f0, f0) > eps)) return {x0, x0};
    range.max = Walk(f, x0, step, f0, shape, [&](long double v, long double, long double) {
                    return StopWhen(!(Ratio(v, f0) > eps));
                }).x;
    // Downwards the search also ends where the density comes back to its value at x0.
    range.min = Walk(f, x0, -step, f0, shape, [&](long double v, long double, long double) {
                    return StopWhen(v == f0 || !(Ratio(v, f0) > eps));
                }).x;
    return range;
}

SearchRange SearchFromZero(const DensityFunction& f, long double x0, long double step, long double eps, TailShape shape)
{
    const long double f0 = f(x0);
    const long double level = f0 * eps;
    if (!(f0 > level)) return {x0, x0};
    SearchRange range;
    range.max = Walk(f, x0, step, f0, shape, [level](long double v, long double previous, long double) {
                    return StopWhen(v == previous || !(v > level));
                }).x;
    range.min = Walk(f, x0, -step, f0, shape, [level](long double v, long double previous, long double x) {
                    return StopWhen(x < 0 || v == previous || !(v > level));
                }).x;
    return range;
}

long double ClimbToMode(const DensityFunction& f, long double start, long double step, bool stopWhenFlat)
{
    // The first step point where the density falls (or, with `stopWhenFlat`, stays equal); the densities climbed
    // have a single peak, so once it falls it keeps falling.
    const WalkEnd end =
        BisectingWalk(f, start, step, f(start), [stopWhenFlat](long double v, long double previous, long double) {
            return StopWhen(v < previous || (stopWhenFlat && v == previous));
        });
    return end.x - step;
}

SearchRange UnitScan(const DensityFunction& f, long double mode, long double step, long double eps)
{
    SearchRange range{0, 1};
    // The value lags one step behind x, so x + Step is the point found.
    Walker down(step);
    long double x = mode;
    long double v = f(mode);
    long double threshold = v * eps;
    while (v > threshold) {
        v = f(x);
        x = down.Down(x);
        if (x <= 0) v = 0;
    }
    if (x > 0) range.min = x + step;

    Walker up(step);
    x = mode;
    v = f(mode);
    threshold = v * eps;
    while (v > threshold) {
        v = f(x);
        x = up.Up(x);
        if (x >= 1) v = 0;
    }
    if (x < 1) range.max = x - step;
    return range;
}

namespace {

// The climb of the Beta scan from a while the density does not fall (points at or beyond b end it); the first
// point where it falls. The Beta density rises to a single peak and falls after it (or falls from a, or rises to
// b), so the climb bisects.
long double ClimbPastMode(const DensityFunction& f, long double a, long double b, long double step)
{
    return BisectingWalk(f, a, step, f(a),
                         [b](long double v, long double previous, long double at) {
                             return StopWhen(at >= b || !(v >= previous));
                         })
        .x;
}

}  // namespace

SearchRange IntervalScan(const DensityFunction& f, long double a, long double b, long double step, long double eps,
                         bool rejectFlat, TailShape shape)
{
    const long double mode = ClimbPastMode(f, a, b, step) - step;

    SearchRange range{a, b};
    long double v = f(mode);
    // A density without bound at an end of (a, b) (an exponent below 0) takes its level from the next point in.
    const long double peak = std::isfinite(v) ? v : std::max(f(mode + step), f(mode - step));
    long double threshold = peak * eps;
    long double x = mode;
    if (v > threshold) {
        // Points at or below a count as 0.
        x = Walk(f, mode, -step, v, shape, [a, threshold](long double value, long double, long double at) {
                return StopWhen(at <= a || !(value > threshold));
            }).x;
    }
    if (x > a) range.min = x + step;

    v = f(mode);
    threshold = peak * eps;
    x = mode;
    if (v > threshold) {
        // A flat step ends the scan (before the end b is looked at); points at or beyond b count as 0.
        const WalkEnd end =
            Walk(f, mode, step, v, shape, [b, threshold](long double value, long double previous, long double at) {
                if (value == previous) return Verdict::Flat;
                return StopWhen(at >= b || !(value > threshold));
            });
        if (end.verdict == Verdict::Flat && rejectFlat) throw ScanRejected{};
        x = end.x;
    }
    if (x < b) range.max = x - step;
    return range;
}

long double ParetoScanMax(const DensityFunction& f, long double p1, long double step, long double eps, bool rejectFlat,
                          TailShape shape)
{
    const long double threshold = f(p1) * eps;
    const long double v0 = f(p1);
    if (!(v0 > threshold)) return p1 - step;
    const WalkEnd end = Walk(f, p1, step, v0, shape, [threshold](long double v, long double p, long double) {
        if (v == p) return Verdict::Flat;
        return StopWhen(!(v > threshold));
    });
    if (end.verdict == Verdict::Flat && rejectFlat) throw ScanRejected{};
    return end.x - step;
}

long double UpwardScanMax(const DensityFunction& f, long double p1, long double step, long double threshold,
                          TailShape shape)
{
    const long double v0 = f(p1);
    if (!(v0 > threshold)) return p1 - step;
    auto atOrBelow = [threshold](long double v, long double, long double) { return StopWhen(!(v > threshold)); };
    return Walk(f, p1, step, v0, shape, atOrBelow).x - step;
}

}  // namespace morvik
