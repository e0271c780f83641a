/*
 * Turns the raw-data statistics into parameter texts for one distribution type, or rejects the
 * type. EstimateParameters either takes estimates made elsewhere or applies the type's moment
 * formulas, and each result goes through Slots, which writes the generation's text and the user's
 * shown text into the same FitEstimate. A Copied statistic and a Computed estimate take different
 * text paths there. ParameterDescription later joins the type's labels with whichever texts end up
 * in the slots.
 */
#include "core/parametric/FitEstimates.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/common/NumberText.h"
#include "core/parametric/SafeFunctions.h"

namespace morvik {
namespace {

constexpr long double PiL = 3.14159265358979323846264338327950288L;

// A statistic of the raw data is taken as it is; the description shows it as the summary table does.
struct Copied {
    double value;
};
// Five decimals would keep two digits or none of an estimate in small units (strains, radians): below 0.01 the
// estimate keeps six significant digits instead.
std::string Computed(long double value)
{
    const double x = static_cast<double>(value);
    if (x != 0 && std::fabs(x) < 0.01) return SixSignificantDigits(x);
    return FixedFiveDecimals(x);
}

// A rejection carries no texts, so no parameter text is overwritten.
FitEstimate Rejected() { return FitEstimate{true, {}, {}}; }

// One estimate slot: what the generation reads and what the description shows.
class Slots {
public:
    explicit Slots(FitEstimate& estimate) : estimate_(estimate) {}
    void Set(size_t slot, Copied copied)
    {
        // The generation's text and the shown text are formed separately; the shown one is
        // StrNaCarku's form with its leading spaces removed.
        estimate_.texts[slot] = ShortestText(copied.value);
        estimate_.shown[slot] = Trimmed(StrNaCarku(copied.value));
    }
    // A computed estimate has one text, used for both the generation and the description.
    void Set(size_t slot, const std::string& computed) { estimate_.texts[slot] = estimate_.shown[slot] = computed; }

private:
    static std::string Trimmed(const std::string& text)
    {
        const size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first);
    }
    FitEstimate& estimate_;
};

}  // namespace

std::string FixedFiveDecimals(double value)
{
    // A fixed-point double near the top of its range has over 300 integer digits, so this buffer
    // holds any finite value; a failed conversion gives "?".
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string SixSignificantDigits(double value)
{
    char buffer[64];
    // One digit before the point and five after it make the six significant digits.
    std::snprintf(buffer, sizeof buffer, "%.5E", value);
    return buffer;
}

FitEstimate EstimateParameters(DistributionType type, const FitInputs& fit, double rangeMin, double rangeMax)
{
    using T = DistributionType;
    const long double mu = fit.mean;
    const long double s = fit.stdDev;
    const long double s2 = s * s;
    FitEstimate e;
    Slots t(e);
    if (fit.estimates) {
        // Estimates made elsewhere fill the slots the type shows, kept at full precision and shown as computed.
        const int count = DistributionTypeInfo(type).parameterCount;
        for (int slot = 0; slot < count; ++slot) {
            const double value = (*fit.estimates)[static_cast<size_t>(slot)];
            if (!std::isfinite(value)) return Rejected();
            e.texts[static_cast<size_t>(slot)] = ShortestText(value);
            e.shown[static_cast<size_t>(slot)] = Computed(value);
        }
        return e;
    }
    switch (type) {
    case T::GumbelI:
        // Rejects when the median lies above the midpoint of xMin..xMax. For example, xMin 0, xMax
        // 10 and median 6 give 5 < 6, so the type is rejected; otherwise it takes the Normal
        // estimates below.
        if (fit.xMin + (fit.xMax - fit.xMin) / 2 < fit.median) return Rejected();
        [[fallthrough]];
    case T::Normal:
    case T::LogNormal2P:
        t.Set(0, Copied{fit.mean});
        t.Set(1, Copied{fit.stdDev});
        break;
    case T::GumbelII:
        // This is the mirror test: a median below the midpoint rejects.
        if (fit.xMin + (fit.xMax - fit.xMin) / 2 > fit.median) return Rejected();
        t.Set(0, Copied{fit.mean});
        t.Set(1, Copied{fit.stdDev});
        break;
    case T::RaisedCosine:
        t.Set(0, Copied{fit.mean});
        t.Set(1, Computed(std::sqrt(s2 / 0.13069096604865779046L)));
        break;
    case T::FisherTippett:
        t.Set(0, Copied{fit.mean});
        t.Set(1, Computed(std::sqrt(6.0L) * s / PiL));
        break;
    case T::Laplace:
        t.Set(0, Copied{fit.mean});
        t.Set(1, Computed(s / std::sqrt(2.0L)));
        break;
    case T::Logistic:
        t.Set(0, Copied{fit.mean});
        t.Set(1, Computed(std::sqrt(3.0L) * s / PiL));
        break;
    case T::Weibull: {
        const long double k = fit.weibullShape;
        t.Set(0, Computed(k));
        // With k = 1, Gamma(2) = 1, so the scale equals the mean.
        t.Set(1, Computed(mu / SafeGamma(static_cast<double>(1 + 1 / k))));
        break;
    }
    case T::Rayleigh: t.Set(0, Computed(s)); break;
    case T::Student: {
        const long double n = 2 * s2 / (s2 - 1);
        // An s below 1 makes n negative: s2 = 0.5 gives n = -2, which is rejected, while s = 2
        // gives n = 8/3.
        if (n - 1 <= 0) return Rejected();
        t.Set(0, Computed(n));
        break;
    }
    case T::BetaInZero: {
        const long double alfa = mu * mu * (1 - mu) * s2 / ((1 - mu) * (1 - mu) * (1 - mu) * (1 - mu) + mu);
        t.Set(0, Computed(alfa));
        t.Set(1, Computed(alfa / mu * (1 - mu)));
        break;
    }
    case T::BetaUniversal: {
        const long double a = rangeMin, b = rangeMax;
        // The guards keep the divisions below away from zero: mu at b, mu at a (r = 0), and a zero
        // spread. For a = 0, b = 10, mu = 2 and s = 2: r = 0.25, spread 6.25, beta 2.4 and alpha
        // 0.6, whose mean 0.6/3.0 of the range gives 2 back.
        if (mu == b) return Rejected();
        const long double r = (mu - a) / (b - mu);
        if (r == 0) return Rejected();
        const long double spread = (r + 1) * (r + 1) * s2;
        if (spread == 0) return Rejected();
        const long double beta = ((b - a) * (b - a) * r / spread - 1) / (r + 1);
        t.Set(0, Computed(beta * r));
        t.Set(1, Computed(beta));
        t.Set(2, Computed(a));
        t.Set(3, Computed(b));
        break;
    }
    case T::Gama:
        // For mu = 4 and s = 2 this gives shape 4 and scale 1.
        t.Set(0, Computed(mu * mu / s2));
        t.Set(1, Computed(s2 / mu));
        break;
    case T::Snedecor: {
        const long double n2 = 2 * mu / (mu - 1);
        const long double n1 = 2 * n2 * n2 / ((1 - 2 * n2 * n2) * s2 * (n2 - 2) * (n2 - 4));
        if (n1 <= 0) return Rejected();
        t.Set(0, Computed(n1));
        t.Set(1, Computed(n2));
        break;
    }
    case T::Exponential:
    case T::ChiSquare:
    case T::HalfLogistic: t.Set(0, Copied{fit.mean}); break;
    case T::LogNormal3P:
        t.Set(0, Copied{fit.mean});
        t.Set(1, Copied{fit.stdDev});
        t.Set(2, Copied{fit.skewness});
        break;
    // No estimates
    case T::Cauchy:
    case T::Levy:
    case T::Pareto:
    case T::Uniform:
    // Without estimates made elsewhere, these types are rejected.
    case T::Triangular: return Rejected();
    }
    return e;
}

std::string ParameterDescription(DistributionType type, const ParameterTexts& texts)
{
    const auto& labels = DistributionTypeInfo(type).descriptionLabels;
    // A type whose first label is null has no description.
    if (labels[0] == nullptr) return "";
    std::string text;
    // Each label is followed by its slot's text, up to four slots or the first null label, and one
    // ")" closes the whole.
    for (size_t slot = 0; slot < 4 && labels[slot] != nullptr; ++slot) text += labels[slot] + texts[slot];
    return text + ")";
}

}  // namespace morvik
