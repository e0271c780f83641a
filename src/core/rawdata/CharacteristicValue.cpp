/*
 * Computes the characteristic 5 % fractile of a material property and its design value from test
 * results. SummariseSample reduces the values to count, means and standard deviations of x and,
 * when every value is positive, of ln x. CharacteristicValue then validates the inputs in a fixed
 * order: the first failure sets the refusal and returns, with the statistics still filled.
 * Otherwise it takes k_n from FractileFactor, which interpolates a table, and forms X_k and X_d.
 * The span overload just chains the two steps.
 */
#include "core/rawdata/CharacteristicValue.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/common/NumberText.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The table of k_n for the 5 % fractile; the last column is n = oo.
constexpr int TabulatedCount = 10;
// The n at which the factors of the two rows below are tabulated, with 30 as the last column
// before n = oo.
constexpr std::array<int, TabulatedCount> TabulatedN = {1, 2, 3, 4, 5, 6, 8, 10, 20, 30};
constexpr std::array<double, TabulatedCount> KnownVx = {2.31, 2.01, 1.89, 1.83, 1.80, 1.77, 1.74, 1.72, 1.68, 1.67};
// The first two entries are never read: FractileFactor refuses n < 3 when V_X is unknown.
constexpr std::array<double, TabulatedCount> UnknownVx = {0, 0, 3.37, 2.63, 2.33, 2.18, 2.00, 1.92, 1.76, 1.73};
constexpr double KnInfinity = 1.64;

Message Refused(int number, double value) { return Message::Error(FormatText(number, StrNaCarku1(value))); }

// The mean and sample standard deviation of f(x) over the values, the deviations summed in a second pass.
template <class F>
void MeanAndSd(std::span<const double> values, F f, double& mean, double& sd)
{
    // Sums in long double. The deviations are taken in a second pass from the finished mean, which
    // avoids the cancellation of a sum-of-squares formula. The caller never passes an empty span,
    // so the division is by at least 1.
    long double sum = 0;
    for (double x : values) sum += f(x);
    const long double m = sum / static_cast<long double>(values.size());
    long double m2 = 0;
    for (double x : values) {
        const long double d = f(x) - m;
        m2 += d * d;
    }
    mean = static_cast<double>(m);
    // Divides by n - 1; with a single value the spread is undefined, so it becomes NaN.
    sd = values.size() > 1 ? static_cast<double>(std::sqrt(m2 / static_cast<long double>(values.size() - 1))) : NaN;
}

}  // namespace

std::optional<double> FractileFactor(int n, bool vxKnown)
{
    // Example with V_X known: n = 7 lies between 6 and 8, so t = 0.5 and k = 1.77 + (1.74 - 1.77)
    // * 0.5 = 1.755. For n = 60: 1.64 + (1.67 - 1.64) * 30 / 60 = 1.655.
    const std::array<double, TabulatedCount>& k = vxKnown ? KnownVx : UnknownVx;
    const int fewest = vxKnown ? 1 : 3;
    if (n < fewest) return std::nullopt;
    const int last = TabulatedCount - 1;
    if (n >= TabulatedN[last]) {
        if (n == TabulatedN[last]) return k[last];
        // Linear in 1/n between n = 30 and n = oo.
        return KnInfinity + (k[last] - KnInfinity) * TabulatedN[last] / static_cast<double>(n);
    }
    for (int i = 0; i < last; ++i) {
        if (n == TabulatedN[i]) return k[i];
        if (n < TabulatedN[i + 1]) {
            const double t = static_cast<double>(n - TabulatedN[i]) / (TabulatedN[i + 1] - TabulatedN[i]);
            return k[i] + (k[i + 1] - k[i]) * t;
        }
    }
    return std::nullopt;  // not reached: every n from the first tabulated one on is handled above
}

SampleSummary SummariseSample(std::span<const double> values)
{
    SampleSummary s;
    s.n = static_cast<int>(values.size());
    if (values.empty()) {
        s.mean = s.sd = s.meanLn = s.sdLn = NaN;
        return s;
    }
    MeanAndSd(
        values, [](double x) { return static_cast<long double>(x); }, s.mean, s.sd);
    // `!(x > 0)` also stops at NaN; only the first offending value is recorded.
    for (double x : values) {
        if (!(x > 0)) {
            s.allPositive = false;
            s.firstNonPositive = x;
            break;
        }
    }
    if (s.allPositive)
        MeanAndSd(
            values, [](double x) { return std::log(static_cast<long double>(x)); }, s.meanLn, s.sdLn);
    else s.meanLn = s.sdLn = NaN;
    return s;
}

CharValueResult CharacteristicValue(const SampleSummary& sample, const CharValueInput& input)
{
    CharValueResult r;
    r.model = input.model;
    r.vxKnown = input.knownVx.has_value();
    r.n = sample.n;
    r.mean = sample.n > 0 ? sample.mean : NaN;
    r.sd = sample.n > 1 ? sample.sd : NaN;
    // With V_X estimated, a zero mean gives NaN, and a single value gives NaN through its NaN sd.
    r.vx = r.vxKnown ? *input.knownVx : (r.mean != 0 ? r.sd / r.mean : NaN);
    const bool log = input.model == CharValueModel::LogNormal;
    r.meanLn = log && sample.n > 0 && sample.allPositive ? sample.meanLn : NaN;
    r.sdLn = NaN;
    r.kn = r.xk = r.xd = NaN;

    // The user's numbers are checked before anything about the sample, so a bad V_X, eta_d or
    // gamma_M is reported even when there are too few values.
    if (r.vxKnown && !(std::isfinite(*input.knownVx) && *input.knownVx > 0)) {
        r.refusal = Refused(msg::CharValueInvalidVx, *input.knownVx);
        return r;
    }
    if (!(std::isfinite(input.etaD) && input.etaD > 0)) {
        r.refusal = Refused(msg::CharValueInvalidEta, input.etaD);
        return r;
    }
    if (!(std::isfinite(input.gammaM) && input.gammaM > 0)) {
        r.refusal = Refused(msg::CharValueInvalidGammaM, input.gammaM);
        return r;
    }
    if (sample.n < 1) {
        r.refusal = Message::Error(TextCis(msg::CharValueNoValues));
        return r;
    }
    const std::optional<double> kn = FractileFactor(sample.n, r.vxKnown);
    if (!kn) {
        r.refusal = Message::Error(FormatText(msg::CharValueTooFewValues, std::to_string(sample.n)));
        return r;
    }
    if (log && !sample.allPositive) {
        r.refusal = Refused(msg::CharValueNonPositiveValue, sample.firstNonPositive);
        return r;
    }
    // Only the known-V_X normal formula needs a positive mean; m_X - k_n s_X works for any mean.
    if (!log && r.vxKnown && !(r.mean > 0)) {
        // m_X (1 - k_n V_X) of a negative mean would lie above the mean.
        r.refusal = Refused(msg::CharValueNonPositiveMean, r.mean);
        return r;
    }

    r.kn = *kn;
    if (log) {
        // With V_X = 0.1: log1p(0.01) is about 0.00995, so s_y is about 0.0998.
        r.sdLn = r.vxKnown ? std::sqrt(std::log1p(*input.knownVx * *input.knownVx)) : sample.sdLn;
        r.xk = std::exp(r.meanLn - r.kn * r.sdLn);
    } else {
        // Example with V_X unknown: mean 30, sd 3, n = 10 gives k_n = 1.92 and X_k = 30 - 5.76 =
        // 24.24; with eta_d = 1 and gamma_M = 1.5, X_d = 16.16.
        r.xk = r.vxKnown ? r.mean * (1 - r.kn * *input.knownVx) : r.mean - r.kn * r.sd;
    }
    r.xd = input.etaD * r.xk / input.gammaM;
    // An overflow refuses the result and resets kn, xk and xd to NaN, so these hold numbers only
    // when ok() is true.
    if (!std::isfinite(r.xk) || !std::isfinite(r.xd)) {
        r.refusal = Message::Error(TextCis(msg::CharValueOverflow));
        r.kn = r.xk = r.xd = NaN;
    }
    return r;
}

CharValueResult CharacteristicValue(std::span<const double> values, const CharValueInput& input)
{
    return CharacteristicValue(SummariseSample(values), input);
}

}  // namespace morvik
