#include "core/rawdata/MaximumLikelihood.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/digamma.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <nlopt.h>

#include "core/parametric/DistributionCatalogue.h"
#include "core/parametric/ExactDistributions.h"

namespace morvik {
namespace {

using Result = std::optional<LikelihoodEstimates>;
using L = long double;

namespace bp = boost::math::policies;
using Quiet = bp::policy<bp::domain_error<bp::ignore_error>, bp::pole_error<bp::ignore_error>,
                         bp::overflow_error<bp::ignore_error>, bp::evaluation_error<bp::ignore_error>>;

constexpr double Pi = std::numbers::pi;
// The catalogue puts a Gumbel's mean 0.577 scales from its location.
constexpr double GumbelShift = 0.577;

double Digamma(double x) { return boost::math::digamma(x, Quiet()); }

bool Finite(const LikelihoodEstimates& e)
{
    return std::all_of(e.begin(), e.end(), [](double v) { return std::isfinite(v); });
}

Result Checked(LikelihoodEstimates e)
{
    if (!Finite(e)) return std::nullopt;
    return e;
}

L Mean(std::span<const double> x)
{
    L sum = 0;
    for (double v : x) sum += v;
    return sum / static_cast<L>(x.size());
}

// The mean of ln x; the values must be positive.
L MeanLog(std::span<const double> x)
{
    L sum = 0;
    for (double v : x) sum += std::log(static_cast<L>(v));
    return sum / static_cast<L>(x.size());
}

// The root of f on (0, infinity), from a guess: the bracket widens by factors of two until f changes its sign,
// then TOMS 748 closes it to the last bits.
std::optional<double> PositiveRoot(const std::function<double(double)>& f, double guess)
{
    if (!(guess > 0) || !std::isfinite(guess)) guess = 1;
    double lo = guess, hi = guess;
    double flo = f(lo), fhi = flo;
    for (int i = 0; i < 2000 && !(flo * fhi <= 0); ++i) {
        if (!std::isfinite(flo) || !std::isfinite(fhi)) return std::nullopt;
        if (i % 2 == 0) {
            lo /= 2;
            if (!(lo > 1e-300)) return std::nullopt;
            flo = f(lo);
        } else {
            hi *= 2;
            if (!(hi < 1e300)) return std::nullopt;
            fhi = f(hi);
        }
    }
    if (!(flo * fhi <= 0)) return std::nullopt;
    if (flo == 0) return lo;
    if (fhi == 0) return hi;
    boost::uintmax_t iterations = 200;
    const auto [a, b] = boost::math::tools::toms748_solve(
        f, lo, hi, flo, fhi, boost::math::tools::eps_tolerance<double>(52), iterations, Quiet());
    return a + (b - a) / 2;
}

// Maximises f (its value and gradient at x) from `start` with NLopt's L-BFGS; nothing when it finds no finite
// maximum.
using Objective = std::function<double(const std::vector<double>& x, std::vector<double>& gradient)>;

std::optional<std::vector<double>> Maximise(const Objective& f, std::vector<double> start, bool withGradient = true)
{
    struct Call {
        const Objective* f;
        bool failed = false;
    } call{&f};
    const auto dimension = static_cast<unsigned>(start.size());
    nlopt_opt opt = nlopt_create(withGradient ? NLOPT_LD_LBFGS : NLOPT_LN_BOBYQA, dimension);
    if (!opt) return std::nullopt;
    auto objective = [](unsigned n, const double* x, double* gradient, void* data) -> double {
        auto* c = static_cast<Call*>(data);
        try {
            std::vector<double> point(x, x + n), g(n, 0.0);
            const double value = (*c->f)(point, g);
            if (gradient) std::copy(g.begin(), g.end(), gradient);
            return std::isnan(value) ? -HUGE_VAL : value;
        } catch (const std::exception&) {
            c->failed = true;
            return -HUGE_VAL;
        }
    };
    nlopt_set_max_objective(opt, objective, &call);
    nlopt_set_xtol_rel(opt, 1e-13);
    nlopt_set_ftol_rel(opt, 1e-15);
    nlopt_set_maxeval(opt, 3000);
    if (!withGradient) {
        // Without a gradient each step costs a pass over the data: 1e-10 is far below what the estimates need.
        nlopt_set_xtol_rel(opt, 1e-10);
        std::vector<double> step(start.size(), 0.1);
        nlopt_set_initial_step(opt, step.data());
    }
    double value = 0;
    const nlopt_result result = nlopt_optimize(opt, start.data(), &value);
    nlopt_destroy(opt);
    // L-BFGS may stop on rounding once the gradient is as small as it gets: that is the maximum too.
    const bool reached = result > 0 || result == NLOPT_ROUNDOFF_LIMITED;
    if (!reached || call.failed || !std::isfinite(value)) return std::nullopt;
    return start;
}

// Gumbel for the largest value: location and scale. With the weights w = e^-(x - min)/beta the scale solves
// beta = mean - sum x w / sum w, and the location is min - beta ln(mean w).
std::optional<std::pair<double, double>> GumbelLargest(std::span<const double> x)
{
    const double n = static_cast<double>(x.size());
    const double min = x.front();
    const L mean = Mean(x);
    L var = 0;
    for (double v : x) var += (v - mean) * (v - mean);
    const double sd = static_cast<double>(std::sqrt(var / n));
    if (!(sd > 0)) return std::nullopt;
    auto weighted = [&](double beta, L& sumW) {
        L sumYW = 0;
        sumW = 0;
        for (double v : x) {
            const double y = v - min;
            const double w = std::exp(-y / beta);
            sumW += w;
            sumYW += y * w;
        }
        return sumYW / sumW;
    };
    auto f = [&](double beta) {
        L sumW = 0;
        return static_cast<double>(beta - (mean - min) + weighted(beta, sumW));
    };
    const std::optional<double> beta = PositiveRoot(f, sd * std::sqrt(6.0) / Pi);
    if (!beta) return std::nullopt;
    L sumW = 0;
    weighted(*beta, sumW);
    const double location = static_cast<double>(min - *beta * std::log(sumW / n));
    return std::make_pair(location, *beta);
}

Result Logistic(std::span<const double> x)
{
    const L mean = Mean(x);
    L var = 0;
    for (double v : x) var += (v - mean) * (v - mean);
    const double sd = static_cast<double>(std::sqrt(var / static_cast<L>(x.size())));
    if (!(sd > 0)) return std::nullopt;
    // ln f = -z - ln s - 2 ln(1 + e^-z), z = (x - mu) / s; over mu and ln s.
    const Objective f = [&](const std::vector<double>& p, std::vector<double>& g) {
        const double mu = p[0], s = std::exp(p[1]);
        L sum = 0, dMu = 0, dLogS = 0;
        for (double v : x) {
            const double z = (v - mu) / s;
            const double softplus = z > 0 ? std::log1p(std::exp(-z)) : -z + std::log1p(std::exp(z));
            sum += -z - 2 * softplus;
            const double sigma = z > 0 ? 1 / (1 + std::exp(-z)) : std::exp(z) / (1 + std::exp(z));
            const double dz = 1 - 2 * sigma;  // d ln f / dz
            dMu += -dz / s;
            dLogS += -1 - dz * z;
        }
        const double n = static_cast<double>(x.size());
        g[0] = static_cast<double>(dMu) / n;
        g[1] = static_cast<double>(dLogS) / n;
        return static_cast<double>(sum) / n - p[1];
    };
    const auto best = Maximise(f, {static_cast<double>(mean), std::log(sd * std::sqrt(3.0) / Pi)});
    if (!best) return std::nullopt;
    return Checked({(*best)[0], std::exp((*best)[1]), 0, 0});
}

// Beta shapes from the means of ln y and ln (1 - y) over y in (0, 1), started from the moments of y.
std::optional<std::pair<double, double>> BetaShapes(L meanLogY, L meanLog1Y, double m, double v)
{
    double common = v > 0 ? m * (1 - m) / v - 1 : 0;
    if (!(common > 0) || !std::isfinite(common)) common = 2;
    const Objective f = [&](const std::vector<double>& p, std::vector<double>& g) {
        const double a = std::exp(p[0]), b = std::exp(p[1]);
        const double both = Digamma(a + b);
        g[0] = a * static_cast<double>(meanLogY - Digamma(a) + both);
        g[1] = b * static_cast<double>(meanLog1Y - Digamma(b) + both);
        return static_cast<double>((a - 1) * meanLogY + (b - 1) * meanLog1Y - LogBeta(a, b));
    };
    const auto best = Maximise(f, {std::log(m * common), std::log((1 - m) * common)});
    if (!best) return std::nullopt;
    return std::make_pair(std::exp((*best)[0]), std::exp((*best)[1]));
}

Result BetaOn(std::span<const double> x, double a, double b)
{
    if (!(a < b) || !(x.front() > a) || !(x.back() < b)) return std::nullopt;
    L sumLog = 0, sumLog1 = 0, sum = 0, sum2 = 0;
    const L width = static_cast<L>(b) - a;
    for (double v : x) {
        const L y = (v - a) / width, oneMinus = (b - v) / width;
        sumLog += std::log(y);
        sumLog1 += std::log(oneMinus);
        sum += y;
        sum2 += y * y;
    }
    const L n = static_cast<L>(x.size());
    const L m = sum / n;
    const auto shapes =
        BetaShapes(sumLog / n, sumLog1 / n, static_cast<double>(m), static_cast<double>(sum2 / n - m * m));
    if (!shapes) return std::nullopt;
    return Checked({shapes->first, shapes->second, a, b});
}

Result Weibull(std::span<const double> x)
{
    if (!(x.front() > 0)) return std::nullopt;
    // The shape's equation does not change with the unit: the values are taken over the largest, so that y^k <= 1.
    const double top = x.back();
    std::vector<double> logs(x.size());
    L meanLog = 0, var = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        logs[i] = std::log(x[i] / top);
        meanLog += logs[i];
    }
    const L n = static_cast<L>(x.size());
    meanLog /= n;
    for (double l : logs) var += (l - meanLog) * (l - meanLog);
    const double sdLog = static_cast<double>(std::sqrt(var / n));
    if (!(sdLog > 0)) return std::nullopt;
    auto power = [&](double k, L& sumPow) {
        L sumPowLog = 0;
        sumPow = 0;
        for (double l : logs) {
            const L p = std::exp(k * l);
            sumPow += p;
            sumPowLog += p * l;
        }
        return sumPowLog / sumPow;
    };
    auto f = [&](double k) {
        L sumPow = 0;
        return static_cast<double>(power(k, sumPow) - 1 / static_cast<L>(k) - meanLog);
    };
    const std::optional<double> k = PositiveRoot(f, 1.2825 / sdLog);
    if (!k) return std::nullopt;
    L sumPow = 0;
    power(*k, sumPow);
    return Checked({*k, static_cast<double>(top * std::pow(sumPow / n, 1 / static_cast<L>(*k))), 0, 0});
}

Result Gamma(std::span<const double> x)
{
    if (!(x.front() > 0)) return std::nullopt;
    const L mean = Mean(x);
    const L s = std::log(mean) - MeanLog(x);
    if (!(s > 0)) return std::nullopt;
    const double sd = static_cast<double>(s);
    auto f = [&](double k) { return std::log(k) - Digamma(k) - sd; };
    const double guess = (3 - sd + std::sqrt((sd - 3) * (sd - 3) + 24 * sd)) / (12 * sd);
    const std::optional<double> k = PositiveRoot(f, guess);
    if (!k) return std::nullopt;
    return Checked({*k, static_cast<double>(mean / *k), 0, 0});
}

Result ChiSquare(std::span<const double> x)
{
    if (!(x.front() > 0)) return std::nullopt;
    // d lnL / dn = 0: psi(n / 2) = mean ln x - ln 2.
    const double c = static_cast<double>(MeanLog(x)) - std::log(2.0);
    const std::optional<double> half =
        PositiveRoot([&](double v) { return Digamma(v) - c; }, std::max(0.5, static_cast<double>(Mean(x)) / 2));
    if (!half) return std::nullopt;
    return Checked({2 * *half, 0, 0, 0});
}

Result Student(std::span<const double> x)
{
    const double count = static_cast<double>(x.size());
    // -lnL / N over ln n.
    auto f = [&](double logN) {
        const L n = std::exp(static_cast<L>(logN));
        const double scale = static_cast<double>(1 / n);
        L sum = 0;
        for (double v : x) sum += std::log1p(v * v * scale);
        return static_cast<double>((n + 1) / 2 * sum / count + std::log(n) / 2 + LogBeta(n / 2, 0.5L));
    };
    constexpr double lo = -7, hi = 18.5;  // n from about 1e-3 to 1e8
    const auto [logN, value] = boost::math::tools::brent_find_minima(f, lo, hi, 50);
    if (!std::isfinite(value)) return std::nullopt;
    // A minimum at the edge is no maximum of the likelihood: it goes on growing towards the normal distribution.
    if (logN > hi - 0.01 || logN < lo + 0.01) return std::nullopt;
    return Checked({std::exp(logN), 0, 0, 0});
}

Result Snedecor(std::span<const double> x)
{
    if (!(x.front() > 0)) return std::nullopt;
    const double count = static_cast<double>(x.size());
    const L meanLog = MeanLog(x);
    const L mean = Mean(x);
    L var = 0;
    for (double v : x) var += (v - mean) * (v - mean);
    var /= count;
    // Start from the moments where they exist: the mean gives n2, the variance then n1.
    double n2 = mean > 1 ? static_cast<double>(2 * mean / (mean - 1)) : 10;
    n2 = std::clamp(n2, 4.5, 1e4);
    double n1 = static_cast<double>(2 * n2 * n2 * (n2 - 2) / (var * (n2 - 2) * (n2 - 2) * (n2 - 4) - 2 * n2 * n2));
    if (!(n1 > 0.1) || !(n1 < 1e4)) n1 = 5;
    // ln f = (n1/2) ln(n1/n2) + (n1/2 - 1) ln x - (n1 + n2)/2 ln(1 + n1 x / n2) - ln B(n1/2, n2/2).
    const Objective f = [&](const std::vector<double>& p, std::vector<double>& g) {
        const double a = std::exp(p[0]), b = std::exp(p[1]);
        const double r = a / b;
        L sumT = 0, sumU = 0;
        for (double v : x) {
            sumT += std::log1p(r * v);
            sumU += v / (1 + r * v);
        }
        const L meanT = sumT / count, meanU = sumU / count;
        const double both = Digamma((a + b) / 2);
        const L dA =
            std::log(r) / 2 + 0.5L + meanLog / 2 - meanT / 2 - (a + b) / (2 * b) * meanU - (Digamma(a / 2) - both) / 2;
        const L dB = -a / (2 * b) - meanT / 2 + (a + b) * a / (2 * b * b) * meanU - (Digamma(b / 2) - both) / 2;
        g[0] = static_cast<double>(a * dA);
        g[1] = static_cast<double>(b * dB);
        return static_cast<double>(a / 2 * std::log(r) + (a / 2 - 1) * meanLog - (a + b) / 2 * meanT -
                                   LogBeta(a / 2, b / 2));
    };
    const auto best = Maximise(f, {std::log(n1), std::log(n2)});
    if (!best) return std::nullopt;
    return Checked({std::exp((*best)[0]), std::exp((*best)[1]), 0, 0});
}

// The three-parameter log-normal: for a threshold t below the data, ln(x - t) is normal with the mean and
// variance of the logarithms, so the likelihood is a function of t alone. Data with a negative skewness are
// mirrored. Its mean, standard deviation and skewness are the catalogue's parameters.
Result LogNormal3P(std::span<const double> sorted)
{
    const double count = static_cast<double>(sorted.size());
    const L mean = Mean(sorted);
    L m2 = 0, m3 = 0;
    for (double v : sorted) {
        const L d = v - mean;
        m2 += d * d;
        m3 += d * d * d;
    }
    if (!(m2 > 0)) return std::nullopt;
    const bool mirrored = m3 < 0;
    std::vector<double> y(sorted.begin(), sorted.end());
    if (mirrored) {
        for (double& v : y) v = -v;
        std::reverse(y.begin(), y.end());
    }
    const double min = y.front(), range = y.back() - y.front();
    if (!(range > 0)) return std::nullopt;
    // -lnL / N at the threshold min - range e^u (the constant terms left out), with the logarithms' mean and
    // variance.
    auto profile = [&](double u, L* meanLog = nullptr, L* varLog = nullptr) {
        // The distance of each value from the threshold, min - t plus the value's own from min, is exact
        // enough in doubles; the sums are kept in extended precision.
        const double below = range * std::exp(u);
        L s1 = 0, s2 = 0;
        for (double v : y) {
            const double l = std::log((v - min) + below);
            s1 += l;
            s2 += static_cast<L>(l) * l;
        }
        const L m = s1 / count;
        const L var = s2 / count - m * m;
        if (meanLog) *meanLog = m;
        if (varLog) *varLog = var;
        return var > 0 ? static_cast<double>(m + std::log(var) / 2) : HUGE_VAL;
    };
    // A scan over the threshold's distance finds the valley, Brent's method its bottom. A bottom at either end is
    // no maximum: at the lower end the likelihood runs off to infinity on the smallest value, at the upper the
    // data are normal.
    constexpr double lo = -23, hi = 9;  // distances from 1e-10 to 8000 ranges below the smallest value
    constexpr int steps = 32;
    int best = 0;
    double bestValue = HUGE_VAL;
    for (int i = 0; i <= steps; ++i) {
        const double value = profile(lo + (hi - lo) * i / steps);
        if (value < bestValue) {
            bestValue = value;
            best = i;
        }
    }
    if (best == 0 || best == steps) return std::nullopt;
    const double step = (hi - lo) / steps;
    const auto [u, value] = boost::math::tools::brent_find_minima([&](double v) { return profile(v); },
                                                                  lo + step * (best - 1), lo + step * (best + 1), 50);
    if (!std::isfinite(value)) return std::nullopt;
    L m = 0, v = 0;
    profile(u, &m, &v);
    const L t = min - range * std::exp(static_cast<L>(u));
    const L scale = std::exp(m + v / 2);
    const L spread = std::sqrt(std::expm1(v));
    const L skewness = (std::exp(v) + 2) * spread;
    const L centre = t + scale;
    return Checked({static_cast<double>(mirrored ? -centre : centre), static_cast<double>(scale * spread),
                    static_cast<double>(mirrored ? -skewness : skewness), 0});
}

// The raised cosine on [Mi - s, Mi + s]: ln f = ln(1 + cos(pi (x - Mi) / s)) - ln(2 s). The support must hold
// every value, so s runs above the larger distance D(Mi) of the data's ends from Mi: s = D(Mi) (1 + e^t).
Result RaisedCosine(std::span<const double> x)
{
    const double min = x.front(), max = x.back();
    if (!(max > min)) return std::nullopt;
    const double count = static_cast<double>(x.size());
    const double mean = static_cast<double>(Mean(x));
    auto reach = [&](double mi) { return std::max(mi - min, max - mi); };
    const Objective f = [&](const std::vector<double>& p, std::vector<double>&) {
        const double mi = p[0];
        const double s = reach(mi) * (1 + std::exp(p[1]));
        L sum = 0;
        for (double v : x) sum += std::log1p(std::cos(Pi * (v - mi) / s));
        return static_cast<double>(sum / count) - std::log(2 * s);
    };
    L var = 0;
    for (double v : x) var += (v - mean) * (v - mean);
    const double moment = std::sqrt(static_cast<double>(var / count) / 0.13069096604865779);
    const double ratio = std::max(moment / reach(mean) - 1, 0.05);
    const auto best = Maximise(f, {mean, std::log(ratio)}, false);
    if (!best) return std::nullopt;
    const double mi = (*best)[0];
    return Checked({mi, reach(mi) * (1 + std::exp((*best)[1])), 0, 0});
}

Result Estimate(DistributionType type, std::span<const double> x, double rangeMin, double rangeMax)
{
    const L n = static_cast<L>(x.size());
    switch (type) {
    case DistributionType::Normal: {
        const L mean = Mean(x);
        L var = 0;
        for (double v : x) var += (v - mean) * (v - mean);
        return Checked({static_cast<double>(mean), static_cast<double>(std::sqrt(var / n)), 0, 0});
    }
    case DistributionType::LogNormal2P: {
        if (!(x.front() > 0)) return std::nullopt;
        const L m = MeanLog(x);
        L var = 0;
        for (double v : x) {
            const L d = std::log(static_cast<L>(v)) - m;
            var += d * d;
        }
        var /= n;
        // Mi and Sigma are the distribution's own mean and standard deviation.
        const L mean = std::exp(m + var / 2);
        return Checked({static_cast<double>(mean), static_cast<double>(mean * std::sqrt(std::expm1(var))), 0, 0});
    }
    case DistributionType::GumbelI:
    case DistributionType::FisherTippett: {
        const auto g = GumbelLargest(x);
        if (!g) return std::nullopt;
        if (type == DistributionType::FisherTippett) return Checked({g->first, g->second, 0, 0});
        return Checked({g->first + GumbelShift * g->second, g->second * Pi / std::sqrt(6.0), 0, 0});
    }
    case DistributionType::GumbelII: {
        // The smallest-value form is the largest-value form of -x.
        std::vector<double> mirrored(x.rbegin(), x.rend());
        for (double& v : mirrored) v = -v;
        const auto g = GumbelLargest(mirrored);
        if (!g) return std::nullopt;
        return Checked({-g->first - GumbelShift * g->second, g->second * Pi / std::sqrt(6.0), 0, 0});
    }
    case DistributionType::RaisedCosine: return RaisedCosine(x);
    case DistributionType::Laplace: {
        const size_t half = x.size() / 2;
        const double median = x.size() % 2 == 1 ? x[half] : x[half - 1] + (x[half] - x[half - 1]) / 2;
        L sum = 0;
        for (double v : x) sum += std::fabs(v - median);
        return Checked({median, static_cast<double>(sum / n), 0, 0});
    }
    case DistributionType::Logistic: return Logistic(x);
    case DistributionType::Weibull: return Weibull(x);
    case DistributionType::Rayleigh: {
        if (!(x.front() >= 0)) return std::nullopt;
        L sum = 0;
        for (double v : x) sum += static_cast<L>(v) * v;
        return Checked({static_cast<double>(std::sqrt(sum / (2 * n))), 0, 0, 0});
    }
    case DistributionType::Student: return Student(x);
    case DistributionType::BetaInZero: {
        Result shapes = BetaOn(x, 0, 1);
        if (shapes) (*shapes)[3] = 0;  // [0, 1] is the type's own, not a parameter
        return shapes;
    }
    case DistributionType::BetaUniversal: return BetaOn(x, rangeMin, rangeMax);
    case DistributionType::Gama: return Gamma(x);
    case DistributionType::Snedecor: return Snedecor(x);
    case DistributionType::Exponential:
        if (!(x.front() >= 0)) return std::nullopt;
        return Checked({static_cast<double>(Mean(x)), 0, 0, 0});
    case DistributionType::ChiSquare: return ChiSquare(x);
    case DistributionType::HalfLogistic: return Checked({static_cast<double>(Mean(x)), 0, 0, 0});
    case DistributionType::LogNormal3P: return LogNormal3P(x);
    case DistributionType::Cauchy:
    case DistributionType::Levy:
    case DistributionType::Pareto:
    case DistributionType::Uniform:
    case DistributionType::Triangular: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

bool HasMaximumLikelihood(DistributionType type)
{
    switch (type) {
    case DistributionType::Cauchy:
    case DistributionType::Levy:
    case DistributionType::Pareto:
    case DistributionType::Uniform:
    case DistributionType::Triangular: return false;
    case DistributionType::Normal:
    case DistributionType::LogNormal2P:
    case DistributionType::GumbelI:
    case DistributionType::GumbelII:
    case DistributionType::RaisedCosine:
    case DistributionType::FisherTippett:
    case DistributionType::Laplace:
    case DistributionType::Logistic:
    case DistributionType::Weibull:
    case DistributionType::Rayleigh:
    case DistributionType::Student:
    case DistributionType::BetaInZero:
    case DistributionType::BetaUniversal:
    case DistributionType::Gama:
    case DistributionType::Snedecor:
    case DistributionType::Exponential:
    case DistributionType::ChiSquare:
    case DistributionType::HalfLogistic:
    case DistributionType::LogNormal3P: return true;
    }
    return false;
}

std::optional<LikelihoodEstimates> MaximumLikelihoodEstimates(DistributionType type, std::span<const double> sorted,
                                                              double rangeMin, double rangeMax)
{
    if (!HasMaximumLikelihood(type) || sorted.size() < 2) return std::nullopt;
    if (!std::all_of(sorted.begin(), sorted.end(), [](double v) { return std::isfinite(v); })) return std::nullopt;
    try {
        return Estimate(type, sorted, rangeMin, rangeMax);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace morvik
