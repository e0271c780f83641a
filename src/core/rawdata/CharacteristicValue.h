#pragma once
#include <optional>
#include <span>

#include "core/common/Message.h"

namespace morvik {

// The characteristic value of a material property from n test results: the 5 % fractile with the statistical
// uncertainty of a small number of tests, as design assisted by testing assesses it (EN 1990, Annex D, D7.2),
// and the design value X_d = eta_d * X_k / gamma_M.

// How the property is taken to be distributed.
enum class CharValueModel { Normal, LogNormal };

// The fractile factor k_n of the 5 % fractile for n results, with the coefficient of variation V_X known from
// prior knowledge or estimated from the results. The tabulated n (1, 2, 3, 4, 5, 6, 8, 10, 20, 30) give the
// table's values exactly; between two of them k_n is linear in n, above 30 linear in 1/n towards 1.64 at n = oo.
// Nothing when n < 1, or when V_X is unknown and n < 3 (the table has no factor there).
std::optional<double> FractileFactor(int n, bool vxKnown);

// What the computation needs of the results: their count, the mean and sample standard deviation of x and, when
// every value is positive, of ln x. A standard deviation of fewer than two values is NaN.
struct SampleSummary {
    int n = 0;
    double mean = 0;
    double sd = 0;
    bool allPositive = true;
    double firstNonPositive = 0;  // the first value <= 0 (or NaN) met, when not allPositive
    double meanLn = 0;
    double sdLn = 0;
};
SampleSummary SummariseSample(std::span<const double> values);

// The user's choices. `knownVx` holds V_X when it is known; eta_d and gamma_M are 1 unless typed.
struct CharValueInput {
    CharValueModel model = CharValueModel::Normal;
    std::optional<double> knownVx;
    double etaD = 1;
    double gammaM = 1;
};

// The outcome. The statistics of the results (n, mean, sd, vx, and for the lognormal model meanLn and sdLn)
// are filled as far as they are defined even when the computation is refused; kn, xk and xd only when it is
// not. An undefined figure is NaN.
//   normal:    X_k = m_X (1 - k_n V_X)           (with V_X unknown: m_X - k_n s_X)
//   lognormal: X_k = exp(m_y - k_n s_y)          (with V_X known: s_y = sqrt(ln(V_X^2 + 1)))
struct CharValueResult {
    std::optional<Message> refusal;
    CharValueModel model = CharValueModel::Normal;
    bool vxKnown = false;
    int n = 0;
    double mean = 0;
    double sd = 0;
    double vx = 0;      // the known V_X, or s_X / m_X
    double meanLn = 0;  // m_y (lognormal)
    double sdLn = 0;    // the s_y used (lognormal)
    double kn = 0;
    double xk = 0;
    double xd = 0;
    bool ok() const { return !refusal; }
};
CharValueResult CharacteristicValue(const SampleSummary& sample, const CharValueInput& input);
CharValueResult CharacteristicValue(std::span<const double> values, const CharValueInput& input);

}  // namespace morvik
