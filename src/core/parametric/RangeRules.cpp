// The range Min..Max of each type: the searches and scans, the fixed ranges, and the fit's additions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/parametric/DistributionCatalogue.h"
#include "core/parametric/ExactDistributions.h"
#include "core/parametric/FloatingPointGuard.h"
#include "core/parametric/GenerationWork.h"
#include "core/parametric/RangeSearch.h"
#include "core/parametric/SafeFunctions.h"

namespace morvik {
namespace {

using T = DistributionType;

struct Start {
    long double x0 = 0;
    long double step = 0.1L;
};

// The start point and step of a searched or scanned type. Climbs that only serve the search are made here.
Start StartOf(const GenerationWork& work, const DensityFunction& f)
{
    const long double P1 = work.parameters[0], P2 = work.parameters[1];
    switch (work.type) {
    case T::Normal:
    case T::LogNormal2P:
    case T::LogNormal3P: return {P1, 0.01L * P2};
    case T::GumbelI:
    case T::GumbelII:
    case T::Cauchy:
    case T::FisherTippett:
    case T::Laplace:
    case T::Logistic: return {P1, 0.001L * P2};
    case T::Weibull: {
        const long double m = P2 > 1 ? std::max(P1, P2) : std::min(P1, P2);
        const long double step = 0.001L * m;
        // A density falling from 0 starts the search at 0.00001 of its scale, so that the range follows the unit.
        if (!(P1 > 1)) return {0.00001L * P2, step};
        if (work.FitMode()) return {ClimbToMode(f, 0.000001L, step, false), step};
        return {P2 * SafePower(static_cast<double>((P1 - 1) / P1), static_cast<double>(1 / P1)), step};
    }
    case T::Rayleigh: return {P1, 0.001L * P1};
    case T::Levy: return {P1 / 3, 0.001L * P1};
    case T::Student: return {0, 0.1L};
    case T::BetaInZero: return {P1 > 1 && P2 > 1 ? (P1 - 1) / (P1 + P2 - 2) : 0.00001L, 0.001L};
    // A ten-thousandth of the interval: the same steps whatever the unit of x (0.0001 on [0, 1]).
    case T::BetaUniversal: return {work.parameters[2], 0.0001L * (work.parameters[3] - work.parameters[2])};
    case T::Gama: return {(P1 - 1) * P2, 0.001L * P2};
    case T::Snedecor: return {ClimbToMode(f, 0.01L, 0.01L, true), 0.01L};
    case T::Pareto: {
        long double step = 0.1L;
        if (P2 > 1) step /= P2;
        if (P1 < 1) step *= P1;
        return {P1, step};
    }
    case T::Exponential: return {P1, 0.1L * P1};
    case T::ChiSquare: return {P1, 0.01L};
    case T::HalfLogistic: return {P1, 0.1L};
    // Fixed ranges: no search
    case T::RaisedCosine:
    case T::Uniform:
    case T::Triangular: return {};
    }
    return {};
}

void TakeUserRange(GenerationWork& work)
{
    work.min = work.fit->userMin;
    work.max = work.fit->userMax;
}

// What the fit does before a search: search, keep the data's range, or reject the type.
enum class BeforeSearch { Search, KeepRange, Reject };

// Fit mode: where the quantity of the type lies at or below its bound at both ends of the current range,
// LogNormal_2P rejects the type and the other types with such a bound keep the range without a search.
BeforeSearch CheckEnds(const GenerationWork& work, const DensityFunction& f)
{
    const FitInputs& fit = *work.fit;
    const long double P1 = work.parameters[0], P2 = work.parameters[1];
    const long double eps = work.eps;
    auto u = [&](long double exponent) {
        const long double value = SafeExp(static_cast<double>(exponent));
        CheckFloatFlags();
        return value;
    };
    auto keep = [](bool atOrBelow) { return atOrBelow ? BeforeSearch::KeepRange : BeforeSearch::Search; };
    switch (work.type) {
    case T::Normal: {
        const long double bound = f(P1) * eps;
        return keep(f(fit.xMin) <= bound && f(fit.xMax) <= bound);
    }
    case T::LogNormal2P: {
        const long double bound = f(P1) * eps;
        return f(fit.xMin) <= bound && f(fit.xMax) <= bound ? BeforeSearch::Reject : BeforeSearch::Search;
    }
    case T::FisherTippett: return keep(u((P1 - fit.xMax) / P2) <= eps && u((P1 - fit.xMin) / P2) <= eps);
    case T::Laplace: {
        const long double bound = f(P1) * eps;
        return keep(f(work.min) <= bound && f(work.max) <= bound);
    }
    case T::Logistic: return keep(u(-(work.max - P1) / P2) <= eps && u(-(work.min - P1) / P2) <= eps);
    // No bound of their own
    case T::GumbelI:
    case T::GumbelII:
    case T::RaisedCosine:
    case T::Cauchy:
    case T::Weibull:
    case T::Rayleigh:
    case T::Levy:
    case T::Student:
    case T::BetaInZero:
    case T::BetaUniversal:
    case T::Gama:
    case T::Snedecor:
    case T::Pareto:
    case T::Uniform:
    case T::Triangular:
    case T::Exponential:
    case T::ChiSquare:
    case T::HalfLogistic:
    case T::LogNormal3P: return BeforeSearch::Search;
    }
    return BeforeSearch::Search;
}

// Fit mode, LogNormal_2P and Fisher-Tippett: a mode in the lower half of the data keeps the data's range inside.
void WidenToData(GenerationWork& work)
{
    const FitInputs& fit = *work.fit;
    if (fit.mode - fit.xMin < (fit.xMax - fit.xMin) / 2) {
        work.max = std::max(work.max, fit.xMax);
        work.min = std::min(work.min, fit.xMin);
    }
}

// Weibull with a shape below 1 falls from an infinite density at 0, so a level relative to the density at any
// point leaves out much of its long tail (8 % for k = 0.1). Its range reaches at least the point above which
// only Eps of the probability lies; a distribution whose point lies beyond the double range (k = 1e-11: its
// median is e^-3.7e10, its upper quantiles e^+3e11) is beyond what a histogram can hold.
void ReachWeibullTail(GenerationWork& work)
{
    const ExactDistribution exact{work.type, work.parameters};
    const std::optional<long double> end = ExactQuantile(exact, 1 - work.eps);
    if (!end || !(*end <= std::numeric_limits<double>::max()) || !(*end > 0)) {
        throw GenerationFailure{GenerationRefusal{Message::Information(TextCis(msg::UnusableParameters)), 0, false}};
    }
    work.max = std::max(work.max, static_cast<double>(*end));
}

// The type's own additions to the range its search found.
void AddToSearchedRange(GenerationWork& work)
{
    switch (work.type) {
    case T::Weibull:
        if (work.parameters[0] < 1 && !work.FitMode()) ReachWeibullTail(work);
        break;
    case T::LogNormal2P:
    case T::FisherTippett:
        if (work.FitMode()) WidenToData(work);
        break;
    case T::Normal:
    case T::GumbelI:
    case T::GumbelII:
    case T::RaisedCosine:
    case T::Cauchy:
    case T::Laplace:
    case T::Logistic:
    case T::Rayleigh:
    case T::Levy:
    case T::Student:
    case T::BetaInZero:
    case T::BetaUniversal:
    case T::Gama:
    case T::Snedecor:
    case T::Pareto:
    case T::Uniform:
    case T::Triangular:
    case T::Exponential:
    case T::ChiSquare:
    case T::HalfLogistic:
    case T::LogNormal3P: break;
    }
}

void SearchForRange(GenerationWork& work, const DensityFunction& f)
{
    const DistributionRow& info = DistributionTypeInfo(work.type);
    if (work.FitMode()) {
        switch (CheckEnds(work, f)) {
        case BeforeSearch::Search: break;
        case BeforeSearch::KeepRange: return;
        case BeforeSearch::Reject: throw GenerationFailure{};
        }
    }
    if (work.fitUserRange) {
        TakeUserRange(work);
        return;
    }
    const Start start = StartOf(work, f);
    SearchRange found;
    const TailShape shape = work.tails;
    if (info.rule == RangeRule::ThresholdSearch) found = ThresholdSearch(f, start.x0, start.step, work.eps, shape);
    else if (info.rule == RangeRule::RatioSearch) found = RatioSearch(f, start.x0, start.step, work.eps, shape);
    else found = SearchFromZero(f, start.x0, start.step, work.eps, shape);
    work.min = static_cast<double>(found.min);
    work.max = static_cast<double>(found.max);
    if (info.minZero) work.min = 0;
    AddToSearchedRange(work);
}

void ScanForRange(GenerationWork& work, const DensityFunction& f)
{
    const DistributionRow& info = DistributionTypeInfo(work.type);
    const Start start = StartOf(work, f);
    const long double P1 = work.parameters[0];
    const bool rejectFlat = work.FitMode();
    const TailShape shape = work.tails;
    // A Beta density (the scans in [0, 1] and in [a, b]) with an exponent below 0 has no bound at that end: a
    // level relative to its peak is not defined, and any step point beside the end would leave out a share set by
    // the step. Its range is the whole interval, which leaves out nothing.
    const bool unit = info.rule == RangeRule::UnitScan, interval = info.rule == RangeRule::IntervalScan;
    if ((unit || interval) && (work.parameters[0] < 1 || work.parameters[1] < 1)) {
        work.min = static_cast<double>(unit ? 0 : work.parameters[2]);
        work.max = static_cast<double>(unit ? 1 : work.parameters[3]);
        if (work.fitUserRange) TakeUserRange(work);
        return;
    }
    // Beta in [a, b] with (1, 1) is flat, which the fit rejects (the scan's first step from the mode is flat).
    if (interval && rejectFlat && work.parameters[0] == 1 && work.parameters[1] == 1) throw ScanRejected{};
    switch (info.rule) {
    case RangeRule::UnitScan: {
        const SearchRange found = UnitScan(f, start.x0, start.step, work.eps);
        work.min = static_cast<double>(found.min);
        work.max = static_cast<double>(found.max);
        break;
    }
    case RangeRule::IntervalScan: {
        const SearchRange found =
            IntervalScan(f, work.parameters[2], work.parameters[3], start.step, work.eps, rejectFlat, shape);
        work.min = static_cast<double>(found.min);
        work.max = static_cast<double>(found.max);
        break;
    }
    case RangeRule::ParetoScan:
        work.min = static_cast<double>(P1);
        work.max = static_cast<double>(ParetoScanMax(f, P1, start.step, work.eps, rejectFlat, shape));
        break;
    case RangeRule::ExponentialScan:
        work.min = static_cast<double>(P1);
        work.max = static_cast<double>(UpwardScanMax(f, P1, start.step, f(P1) * work.eps, shape));
        break;
    case RangeRule::HalfLogisticScan:  // a ten times lower threshold
        work.min = static_cast<double>(P1);
        work.max = static_cast<double>(UpwardScanMax(f, P1, start.step, f(P1) * work.eps * 0.1L, shape));
        break;
    case RangeRule::ThresholdSearch:
    case RangeRule::RatioSearch:
    case RangeRule::SearchFromZero:
    case RangeRule::FixedAroundP1:
    case RangeRule::FixedP1P2: throw std::logic_error("not a scan");
    }
    if (work.fitUserRange) TakeUserRange(work);
}

// The failures found only once the range is known.
void CheckFoundRange(const GenerationWork& work)
{
    switch (work.type) {
    case T::Gama:
        if (work.min == work.max) {
            throw GenerationFailure{GenerationRefusal{Message::Error(TextCis(msg::UndefinedOperation)), 0, false}};
        }
        break;
    case T::Snedecor:
        if (work.min > work.max) {
            throw GenerationFailure{
                GenerationRefusal{Message::Information(TextCis(msg::UnusableParameters)), 2, false}};
        }
        break;
    // The others leave an empty or upside-down range to the filling, which refuses it
    case T::Normal:
    case T::LogNormal2P:
    case T::GumbelI:
    case T::GumbelII:
    case T::RaisedCosine:
    case T::Cauchy:
    case T::FisherTippett:
    case T::Laplace:
    case T::Logistic:
    case T::Weibull:
    case T::Rayleigh:
    case T::Levy:
    case T::Student:
    case T::BetaInZero:
    case T::BetaUniversal:
    case T::Pareto:
    case T::Uniform:
    case T::Triangular:
    case T::Exponential:
    case T::ChiSquare:
    case T::HalfLogistic:
    case T::LogNormal3P: break;
    }
}

}  // namespace

void FindRange(GenerationWork& work)
{
    const DistributionRow& info = DistributionTypeInfo(work.type);
    work.eps *= info.epsFactor;
    if (work.fitUserRange && info.lowerLimitZero) work.lowerLimit = 0;
    const DensityFunction f = [&work](long double x) { return work.Density(x); };

    switch (info.rule) {
    case RangeRule::FixedAroundP1:
        work.min = static_cast<double>(work.parameters[0] - work.parameters[1]);
        work.max = static_cast<double>(work.parameters[0] + work.parameters[1]);
        break;
    case RangeRule::FixedP1P2:
        work.min = static_cast<double>(work.parameters[0]);
        work.max = static_cast<double>(work.parameters[1]);
        break;
    case RangeRule::ThresholdSearch:
    case RangeRule::RatioSearch:
    case RangeRule::SearchFromZero: SearchForRange(work, f); break;
    case RangeRule::UnitScan:
    case RangeRule::IntervalScan:
    case RangeRule::ParetoScan:
    case RangeRule::ExponentialScan:
    case RangeRule::HalfLogisticScan: ScanForRange(work, f); break;
    }
    CheckFoundRange(work);
}

}  // namespace morvik
