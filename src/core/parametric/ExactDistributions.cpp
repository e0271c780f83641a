#include "core/parametric/ExactDistributions.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/cauchy.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/extreme_value.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/laplace.hpp>
#include <boost/math/distributions/logistic.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/pareto.hpp>
#include <boost/math/distributions/rayleigh.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/distributions/triangular.hpp>
#include <boost/math/distributions/uniform.hpp>
#include <boost/math/distributions/weibull.hpp>
#include <boost/math/special_functions/erf.hpp>

#include "core/parametric/DistributionCatalogue.h"

namespace morvik {
namespace {

namespace bm = boost::math;
namespace bp = boost::math::policies;

// Errors give NaN or infinity instead of exceptions: the parameters were checked before, and what is left out
// of range shows as a value that is not finite.
using Policy = bp::policy<bp::domain_error<bp::ignore_error>, bp::pole_error<bp::ignore_error>,
                          bp::overflow_error<bp::ignore_error>, bp::underflow_error<bp::ignore_error>,
                          bp::denorm_error<bp::ignore_error>, bp::evaluation_error<bp::ignore_error>,
                          bp::rounding_error<bp::ignore_error>, bp::indeterminate_result_error<bp::ignore_error>>;
using L = long double;

constexpr L PiL = 3.14159265358979323846264338327950288L;
constexpr L Infinity = std::numeric_limits<L>::infinity();

// The library's intermediate steps may raise flags of their own; the caller's flags are put back as they were.
class QuietFlags {
public:
    QuietFlags() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
    ~QuietFlags() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    QuietFlags(const QuietFlags&) = delete;
    QuietFlags& operator=(const QuietFlags&) = delete;

private:
    std::fexcept_t saved_{};
};

enum class Op { Pdf, Cdf, Ccdf, Quantile };

// One operation of a library distribution at y (for Quantile, y is the probability), with y outside the support
// answered without asking the library.
template <typename Dist>
L Apply(Op op, const Dist& dist, L y)
{
    if (op == Op::Quantile) {
        if (!(y > 0 && y < 1)) return std::numeric_limits<L>::quiet_NaN();
        return bm::quantile(dist, y);
    }
    if (std::isnan(y)) return y;
    const auto range = bm::support(dist);
    switch (op) {
    case Op::Pdf: return y < range.first || y > range.second ? 0 : bm::pdf(dist, y);
    case Op::Cdf: return y <= range.first ? 0 : y >= range.second ? 1 : bm::cdf(dist, y);
    default: return y <= range.first ? 1 : y >= range.second ? 0 : bm::cdf(bm::complement(dist, y));
    }
}

// The same for X = c + s Y with s > 0 (the density divided by s), or X = c - s Y with `mirrored`.
template <typename Dist>
L ApplyScaled(Op op, const Dist& dist, L x, L c, L s, bool mirrored = false)
{
    if (op == Op::Quantile) {
        const L y = Apply(Op::Quantile, dist, mirrored ? 1 - x : x);
        return mirrored ? c - s * y : c + s * y;
    }
    const L y = mirrored ? (c - x) / s : (x - c) / s;
    switch (op) {
    case Op::Pdf: return Apply(Op::Pdf, dist, y) / s;
    case Op::Cdf: return Apply(mirrored ? Op::Ccdf : Op::Cdf, dist, y);
    default: return Apply(mirrored ? Op::Cdf : Op::Ccdf, dist, y);
    }
}

// Raised-cosine on [m - s, m + s]: with w = 1 + z the distance from the lower end (z = (x - m) / s),
// F = (w - sin(pi w) / pi) / 2, taken by its series near the end where the two terms cancel; the density is
// sin^2(pi w / 2) / s, which keeps its relative precision at both ends.
L RaisedCosineLower(L w)
{
    if (!(w > 0)) return 0;
    if (w >= 2) return 1;
    if (w < 0.05L) {
        const L a = PiL * w;
        L total = 0, term = a * a * a / 6;
        for (int k = 3; std::fabs(term) > 1e-22L * std::fabs(total + term); k += 2) {
            total += term;
            term *= -a * a / ((k + 1) * (k + 2));
        }
        return total / PiL / 2;
    }
    return (w - std::sin(PiL * w) / PiL) / 2;
}

L RaisedCosine(Op op, L m, L s, L x)
{
    if (op == Op::Quantile) {
        // F is increasing; bisection on x over [m - s, m + s] to the last bit.
        L lo = m - s, hi = m + s;
        for (int i = 0; i < 200; ++i) {
            const L mid = (lo + hi) / 2;
            if (mid == lo || mid == hi) break;
            if (RaisedCosineLower(1 + (mid - m) / s) < x) lo = mid;
            else hi = mid;
        }
        return (lo + hi) / 2;
    }
    const L z = (x - m) / s;
    switch (op) {
    case Op::Pdf: {
        if (z < -1 || z > 1) return 0;
        const L half = std::sin(PiL * (1 - std::fabs(z)) / 2);
        return half * half / s;
    }
    case Op::Cdf: return RaisedCosineLower(1 + z);
    default: return RaisedCosineLower(1 - z);
    }
}

// The Beta density of exponents alfa - 1 and beta - 1 at y = (x - a) / (b - a), with 1 - y given as well (it
// may be known more precisely), over a width. An exponent of exactly 0 contributes exactly 1, so a flat density
// is exactly flat.
L BetaDensity(L alfa, L beta, L y, L oneMinusY, L width)
{
    if (y < 0 || oneMinusY < 0) return 0;
    L logDensity = -LogBeta(alfa, beta) - std::log(width);
    if (alfa != 1) {
        if (y == 0) return alfa < 1 ? Infinity : 0;
        logDensity += (alfa - 1) * std::log(y);
    }
    if (beta != 1) {
        if (oneMinusY == 0) return beta < 1 ? Infinity : 0;
        logDensity += (beta - 1) * std::log(oneMinusY);
    }
    return std::exp(logDensity);
}

// The regularised incomplete gamma functions P(a, z) (lower) or Q(a, z) (upper) for a shape above 1e8, where the
// library's series give up: Temme's uniform expansion, Q = erfc(eta sqrt(a / 2)) / 2 + e^(-a eta^2 / 2) /
// sqrt(2 pi a) C0(eta) with lambda = z / a, eta^2 / 2 = lambda - 1 - ln lambda and C0 = 1 / (lambda - 1) - 1 / eta;
// the terms left out are below a^-3/2 of the density's scale.
constexpr L HugeGammaShape = 1e8L;

L HugeShapeGammaTail(L a, L z, bool upper)
{
    if (!(z > 0)) return upper ? 1 : 0;
    const L d = (z - a) / a;  // lambda - 1
    // lambda - 1 - ln lambda, by its series where the two cancel
    const L half = std::fabs(d) < 1e-4L ? d * d * (0.5L - d / 3 + d * d / 4 - d * d * d / 5) : d - std::log1p(d);
    const L eta = (d < 0 ? -1 : 1) * std::sqrt(2 * half);
    const L c0 = std::fabs(eta) < 1e-3L ? -1.0L / 3 + eta / 12 - 2 * eta * eta / 135 : 1 / d - 1 / eta;
    const L correction = std::exp(-a * eta * eta / 2) / std::sqrt(2 * PiL * a) * c0;
    const L argument = eta * std::sqrt(a / 2);
    return upper ? bm::erfc(argument, Policy()) / 2 + correction : bm::erfc(-argument, Policy()) / 2 - correction;
}

// Lévy with location 0 and scale c: F = erfc(sqrt(c / (2x))).
L Levy(Op op, L c, L x)
{
    if (op == Op::Quantile) {
        if (!(x > 0 && x < 1)) return std::numeric_limits<L>::quiet_NaN();
        const L r = bm::erfc_inv(x, Policy());
        return c / (2 * r * r);
    }
    if (!(x > 0)) return op == Op::Ccdf ? 1 : 0;
    const L r = std::sqrt(c / (2 * x));
    switch (op) {
    case Op::Pdf: return std::sqrt(c / (2 * PiL)) * std::exp(-c / (2 * x) - 1.5L * std::log(x));
    case Op::Cdf: return bm::erfc(r, Policy());
    default: return bm::erf(r, Policy());
    }
}

// Half-Logistic with scale 1: F = tanh(x / 2) for x >= 0. Its density formula is even in x.
L HalfLogistic(Op op, L x)
{
    if (op == Op::Quantile)
        return x > 0 && x < 1 ? std::log1p(x) - std::log1p(-x) : std::numeric_limits<L>::quiet_NaN();
    const L e = std::exp(-std::fabs(x));
    switch (op) {
    case Op::Pdf: return 2 * e / ((1 + e) * (1 + e));
    case Op::Cdf: return x <= 0 ? 0 : -std::expm1(-x) / (1 + e);
    default: return x <= 0 ? 1 : 2 * e / (1 + e);
    }
}

L Evaluate(const ExactDistribution& d, Op op, L x)
{
    using T = DistributionType;
    const L P1 = d.p[0], P2 = d.p[1], P3 = d.p[2], P4 = d.p[3];
    switch (d.type) {
    case T::Normal: return Apply(op, bm::normal_distribution<L, Policy>(P1, P2), x);
    case T::LogNormal2P: {
        const L r = P2 / P1;
        const L s2 = std::log1p(r * r);
        return Apply(op, bm::lognormal_distribution<L, Policy>(std::log(P1) - s2 / 2, std::sqrt(s2)), x);
    }
    // The catalogue puts the location of the Gumbel types 0.577 / A from the mean, with A = pi / (sqrt(6) Sigma).
    case T::GumbelI: {
        const L a = PiL / (std::sqrt(6.0L) * P2);
        return ApplyScaled(op, bm::extreme_value_distribution<L, Policy>(0, 1), x, P1 - 0.577L / a, 1 / a);
    }
    case T::GumbelII: {
        const L a = PiL / (std::sqrt(6.0L) * P2);
        return ApplyScaled(op, bm::extreme_value_distribution<L, Policy>(0, 1), x, P1 + 0.577L / a, 1 / a, true);
    }
    case T::RaisedCosine: return RaisedCosine(op, P1, P2, x);
    case T::Cauchy: return Apply(op, bm::cauchy_distribution<L, Policy>(P1, P2), x);
    case T::FisherTippett: return Apply(op, bm::extreme_value_distribution<L, Policy>(P1, P2), x);
    case T::Laplace: return Apply(op, bm::laplace_distribution<L, Policy>(P1, P2), x);
    case T::Logistic: return Apply(op, bm::logistic_distribution<L, Policy>(P1, P2), x);
    case T::Weibull: return Apply(op, bm::weibull_distribution<L, Policy>(P1, P2), x);
    case T::Rayleigh: return Apply(op, bm::rayleigh_distribution<L, Policy>(P1), x);
    case T::Levy: return Levy(op, P1, x);
    case T::Student:
        // The library's density loses its normalisation for a huge n; it is written out in logarithms.
        if (op == Op::Pdf) {
            return std::exp(-(P1 + 1) / 2 * std::log1p(x * x / P1) - std::log(P1) / 2 - LogBeta(P1 / 2, 0.5L));
        }
        return Apply(op, bm::students_t_distribution<L, Policy>(P1), x);
    case T::BetaInZero:
        if (op == Op::Pdf) return BetaDensity(P1, P2, x, 1 - x, 1);
        return Apply(op, bm::beta_distribution<L, Policy>(P1, P2), x);
    case T::BetaUniversal:
        if (op == Op::Pdf) return BetaDensity(P1, P2, (x - P3) / (P4 - P3), (P4 - x) / (P4 - P3), P4 - P3);
        return ApplyScaled(op, bm::beta_distribution<L, Policy>(P1, P2), x, P3, P4 - P3);
    case T::Gama:
        if (P1 > HugeGammaShape && (op == Op::Cdf || op == Op::Ccdf))
            return HugeShapeGammaTail(P1, x / P2, op == Op::Ccdf);
        // The library gives 0 for the density at 0 whatever the shape: for k = 1 it is 1 / theta, below 1 infinite.
        if (op == Op::Pdf && x == 0) return P1 == 1 ? 1 / P2 : P1 < 1 ? Infinity : 0;
        return Apply(op, bm::gamma_distribution<L, Policy>(P1, P2), x);
    case T::Snedecor: return Apply(op, bm::fisher_f_distribution<L, Policy>(P1, P2), x);
    case T::Pareto: return Apply(op, bm::pareto_distribution<L, Policy>(P1, P2), x);
    case T::Uniform:
        if (!(P1 < P2)) return std::numeric_limits<L>::quiet_NaN();
        return Apply(op, bm::uniform_distribution<L, Policy>(P1, P2), x);
    case T::Triangular: return Apply(op, bm::triangular_distribution<L, Policy>(P1, P3, P2), x);
    case T::Exponential: return Apply(op, bm::exponential_distribution<L, Policy>(1 / P1), x);
    case T::ChiSquare:
        if (P1 / 2 > HugeGammaShape && (op == Op::Cdf || op == Op::Ccdf)) {
            return HugeShapeGammaTail(P1 / 2, x / 2, op == Op::Ccdf);
        }
        return Apply(op, bm::chi_squared_distribution<L, Policy>(P1), x);
    case T::HalfLogistic: return HalfLogistic(op, x);
    case T::LogNormal3P: {
        const auto shape = LogNormal3PShapeOf(P3);
        if (!shape) return std::numeric_limits<L>::quiet_NaN();
        // sign (z - G) is log-normal with median |G| / sqrt(E) and ln E as its variance of logarithms.
        const L s2 = std::log(shape->E);
        const bm::lognormal_distribution<L, Policy> y(std::log(std::fabs(shape->G)) - s2 / 2, std::sqrt(s2));
        return ApplyScaled(op, y, x, P1 + P2 * shape->G, P2, P3 < 0);
    }
    }
    return std::numeric_limits<L>::quiet_NaN();
}

}  // namespace

long double LogBeta(long double a, long double b)
{
    const L small = std::min(a, b), large = std::max(a, b);
    if (large < 1e4L) return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    // ln G(large) - ln G(large + small) by Stirling's series, whose terms after these are below 1e-12 here: the
    // two logarithms of the gamma function would cancel in all but their last digits.
    const L sum = small + large;
    const L difference = -small * std::log(sum) - (large - 0.5L) * std::log1p(small / large) + small +
                         1 / (12 * large) - 1 / (12 * sum) - 1 / (360 * large * large * large) +
                         1 / (360 * sum * sum * sum);
    return std::lgamma(small) + difference;
}

std::optional<LogNormal3PShape> LogNormal3PShapeOf(long double skewness)
{
    const L q = -std::fabs(skewness);
    if (!(q < 0) || !std::isfinite(q)) return std::nullopt;
    const L p = q * q + 2;
    const L r = std::sqrt(q * q + 4);
    const L w = std::cbrt(r / (2 * q * q) - p / (2 * q * q * q));
    if (!(w > 0) || !std::isfinite(w)) return std::nullopt;
    LogNormal3PShape shape;
    shape.G = 1 / (q * q * w) + w - 1 / q;
    if (skewness > 0) shape.G = -shape.G;
    shape.E = 1 / (shape.G * shape.G) + 1;
    if (!(shape.E > 1) || !std::isfinite(shape.E)) return std::nullopt;
    return shape;
}

long double ExactDensity(const ExactDistribution& d, long double x)
{
    QuietFlags quiet;
    return Evaluate(d, Op::Pdf, x);
}

long double ExactLogDensity(const ExactDistribution& d, long double x)
{
    QuietFlags quiet;
    const L v = Evaluate(d, Op::Pdf, x);
    return v > 0 ? std::log(v) : v == 0 ? -Infinity : std::numeric_limits<L>::quiet_NaN();
}

long double ExactCdf(const ExactDistribution& d, long double x)
{
    QuietFlags quiet;
    return Evaluate(d, Op::Cdf, x);
}

long double ExactCcdf(const ExactDistribution& d, long double x)
{
    QuietFlags quiet;
    return Evaluate(d, Op::Ccdf, x);
}

std::optional<long double> ExactQuantile(const ExactDistribution& d, long double probability)
{
    QuietFlags quiet;
    if (!(probability > 0 && probability < 1)) return std::nullopt;
    const L x = Evaluate(d, Op::Quantile, probability);
    if (std::isnan(x)) return std::nullopt;
    return x;
}

Cumulative CumulativeAt(const ExactDistribution& d, long double x)
{
    QuietFlags quiet;
    Cumulative c;
    if (d.type == DistributionType::HalfLogistic) {
        // The catalogue's density 2 e^-x / (1 + e^-x)^2 holds for every x: its integral is tanh(x / 2), and
        // 2 / (1 + e^x) = 1 - tanh(x / 2) keeps the upper tail.
        c.lower = -std::expm1(-x) / (1 + std::exp(-x));  // tanh(x / 2), exact also near 0
        c.upper = x > 11355 ? 0 : 2 / (1 + std::exp(x));
        return c;
    }
    c.lower = Evaluate(d, Op::Cdf, x);
    c.upper = c.lower > 0.5L ? Evaluate(d, Op::Ccdf, x) : 1 - c.lower;
    return c;
}

long double IntervalProbability(const Cumulative& a, const Cumulative& b)
{
    const L p = a.lower > 0.5L ? a.upper - b.upper : b.lower - a.lower;
    return p > 0 || std::isnan(p) ? p : 0;
}

long double IntervalProbability(const ExactDistribution& d, long double a, long double b)
{
    return IntervalProbability(CumulativeAt(d, a), CumulativeAt(d, b));
}

}  // namespace morvik
