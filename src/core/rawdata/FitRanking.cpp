/*
 * Ranks distribution types by how closely a generated histogram matches the raw-data histogram.
 * RankFits walks the fitted types with one shared ParametricGenerator. For each it takes a Weibull
 * shape (from a search or the likelihood estimate) and any likelihood estimates, then generates
 * over the raw histogram's range, where Generate turns every thrown fault into a value. It
 * measures Closeness, and for an accepted fit generates again with the type's own range to build
 * its statistics row. The places are sorted only after the loop, and ShowFit regenerates one type
 * for display, mirroring it when the median and data mean disagree.
 */
#include "core/rawdata/FitRanking.h"

#include <algorithm>
#include <exception>
#include <span>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/Statistics.h"

namespace morvik {
namespace {

// One fit-mode generation with whatever it raised caught: a fault rejects the type, never the whole fit.
struct FitGeneration {
    // `result` is set only when the generation succeeded without a fault, and `fault` either comes
    // from the outcome or from a caught exception, so at most one of the two is set.
    std::optional<GeneratedHistogram> result;
    std::optional<FloatFault> fault;
    std::string description;
    std::array<long double, 4> parameters{};
};

// The request asks for a discrete histogram with the reference histogram's interval count. A
// FloatingPointFault is caught before the general std::exception handler so its own fault kind is
// kept; any other std::exception becomes FloatFault::Other.
FitGeneration Generate(ParametricGenerator& generator, const FitSource& source, DistributionType type, double shape,
                       bool ownRange, const std::optional<LikelihoodEstimates>& estimates = std::nullopt)
{
    FitGeneration g;
    const GenerationRequest request{type, source.eps, source.histogram.n, HistogramKind::Discrete,
                                    MakeFitInputs(source, shape, ownRange, estimates)};
    try {
        GenerationOutcome outcome = generator.VypParaRoz(request);
        g.fault = outcome.fault;
        g.description = std::move(outcome.description);
        g.parameters = outcome.parameters;
        // An outcome that reports a fault yields no histogram even when GenerationOk is set.
        if (outcome.GenerationOk && !outcome.fault) g.result = std::move(outcome.result);
    } catch (const FloatingPointFault& fault) {
        g.fault = fault.fault;
    } catch (const std::exception&) {
        g.fault = FloatFault::Other;
    }
    return g;
}

double Closeness(const GeneratedHistogram& generated, const RawHistogram& reference)
{
    return VypocetCharTesnosti(reference.n, generated.histogram.Prob, 0, reference.varY, reference.meanY,
                               reference.frequency);
}

// Everything before the first ')', which is left out; without a ')', find gives npos and the whole
// text is kept.
std::string UpToFirstParenthesis(const std::string& text) { return text.substr(0, text.find(')')); }

// The first shape with the largest closeness, or nullopt when none is above 0. A shape whose generation fails
// or faults has closeness 0: an overflow far out in the search says nothing about the shapes that fit.
std::optional<double> SearchWeibullShape(ParametricGenerator& generator, const FitSource& source,
                                         const std::stop_token& stop)
{
    double bestC = 0;
    std::optional<double> best;
    // The stop token is checked before each shape; when stopped, the best shape found so far is
    // returned.
    for (int i = 0; i < WeibullShapeCount && !stop.stop_requested(); ++i) {
        const double k = WeibullShape(i);
        const FitGeneration g = Generate(generator, source, DistributionType::Weibull, k, false);
        const double c = g.result ? Closeness(*g.result, source.histogram) : 0;
        // The strict comparison keeps the first of equal values, and because bestC starts at 0,
        // only a positive closeness can ever be chosen.
        if (c > bestC) {
            bestC = c;
            best = k;
        }
    }
    return best;
}

// The statistics row of an accepted fit from its own-range generation: the interval values are the centres of
// the first and last interval.
// The goodness of fit is that of the distribution the parameters name, measured on the raw values themselves.
FitRow AcceptedRow(const FitSource& source, DistributionType type, double c, const std::string& parameters,
                   const FitGeneration& generation)
{
    const GeneratedHistogram& generated = *generation.result;
    const int n = source.histogram.n;
    const double min = generated.outerMin, max = generated.outerMax;
    // Example: outerMin 0, outerMax 10 and n = 20 give h = 0.5, so the first and last interval
    // centres are 0.25 and 9.75.
    const double h = (max - min) / n;
    const std::span<const double> prob(generated.histogram.Prob.data(), static_cast<size_t>(n));
    const GoodnessOfFit goodness = MeasureExactGoodness(
        source.data.values, ExactDistribution{type, generation.parameters}, EstimatedParameterCount(type));
    FitRow row = MakeFitRow(type, FitTypeName(type), c, parameters, prob, n, min + h / 2, max - h / 2,
                            generated.histogram.Total, goodness);
    row.estimates = generation.parameters;
    return row;
}

}  // namespace

// Example with closeness 0.5, 0.8a, 0.8b: at i = 0 the first 0.8 is chosen (0.8b is not strictly
// larger) and rotated to the front, giving 0.8a, 0.5, 0.8b; at i = 1 it gives 0.8a, 0.8b, 0.5.
void RankByCloseness(std::array<RankedFit, DistributionTypeCount>& ranked)
{
    // Selection sort: a later entry moves ahead only with a strictly larger closeness, and the entries it passes
    // keep their order, so equal values stay in type order.
    for (size_t i = 0; i < ranked.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < ranked.size(); ++j) {
            if (ranked[j].closeness > ranked[best].closeness) best = j;
        }
        // The rotation brings the best entry to place i and shifts places i..best-1 one place
        // back, which is what keeps ties in their earlier order.
        std::rotate(ranked.begin() + static_cast<long>(i), ranked.begin() + static_cast<long>(best),
                    ranked.begin() + static_cast<long>(best) + 1);
    }
}

bool MirrorWhenOpposite(std::span<const double> prob, int n, double min, double max, double dataMean)
{
    const double mid = min + (max - min) / 2;
    const double median = MedianValue(true, prob, min, max, n);
    // A median exactly at mid never mirrors.
    return (median < mid && dataMean > mid) || (median > mid && dataMean < mid);
}

FitInputs MakeFitInputs(const FitSource& source, double weibullShape, bool ownRange,
                        const std::optional<LikelihoodEstimates>& estimates)
{
    FitInputs fit;
    fit.mean = source.data.mean;
    fit.stdDev = source.data.stdDev;
    fit.skewness = source.data.skewness;
    fit.xMin = source.histogram.x1;
    fit.xMax = source.histogram.x2;
    fit.median = source.histogram.median;
    fit.mode = source.histogram.mode;
    fit.weibullShape = weibullShape;
    // The generation's user-range flag is the inverse of ownRange: without it, intervals are laid
    // over the raw histogram's Min..Max.
    fit.FitUserRange = !ownRange;
    fit.userMin = source.histogram.min;
    fit.userMax = source.histogram.max;
    fit.estimates = estimates;
    return fit;
}

std::optional<LikelihoodEstimates> SourceLikelihoodEstimates(const FitSource& source, DistributionType type)
{
    return MaximumLikelihoodEstimates(type, source.data.values, source.histogram.min, source.histogram.max);
}

std::vector<const FitRow*> FitRanking::RankedRows() const
{
    std::vector<const FitRow*> result;
    // After RankByCloseness the accepted places come first, since each has closeness above
    // FitAcceptanceLow while the others keep 0, so the first acceptedCount places are the accepted
    // ones.
    for (int i = 0; i < acceptedCount; ++i) {
        if (const FitRow* row = RowOf(ranked[static_cast<size_t>(i)].type)) result.push_back(row);
    }
    return result;
}

const FitRow* FitRanking::RowOf(DistributionType type) const
{
    for (const FitRow& row : rows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

FitRanking RankFits(const FitSource& source, const std::function<void(int)>& progress, const std::stop_token& stop)
{
    FitRanking ranking;
    const RawHistogram& reference = source.histogram;
    ranking.rawRow = MakeFitRow(std::nullopt, TextCis(msg::RawDataKindText), 1, " ----- ", reference.frequency,
                                reference.n, reference.x1, reference.x2, reference.total, std::nullopt);
    // Every place is labelled with its type and keeps closeness 0 until accepted, including types
    // that are never fitted.
    for (const DistributionType type : AllDistributionTypes)
        ranking.ranked[static_cast<size_t>(TypeNumber(type))].type = type;

    ranking.method = source.method;
    const bool likelihood = source.method == FitMethod::MaximumLikelihood;
    ParametricGenerator generator;
    for (const DistributionType type : AllDistributionTypes) {
        // Types not fitted are skipped before the stop check and without a progress call.
        if (!DistributionTypeInfo(type).fitted) continue;
        if (stop.stop_requested()) break;
        if (progress) progress(TypeNumber(type));
        double shape = 0;
        std::optional<LikelihoodEstimates> estimates;
        if (likelihood) {
            estimates = SourceLikelihoodEstimates(source, type);
            // A type without estimates is left out silently; it does not appear in `rejected`.
            if (!estimates) continue;
            if (type == DistributionType::Weibull) {
                shape = (*estimates)[0];
                ranking.weibullShape = shape;
            }
        } else if (type == DistributionType::Weibull) {
            // By moments, Weibull is fitted only at the searched shape, and a search finding no
            // positive closeness drops Weibull silently.
            const std::optional<double> best = SearchWeibullShape(generator, source, stop);
            if (!best) continue;
            shape = *best;
            ranking.weibullShape = shape;
        }
        auto reject = [&](FloatFault fault) {
            ranking.rejected.push_back({type, fault, TextCis(GenerationFaultMessageNumber(fault))});
        };
        // The first generation, over the raw histogram's range, decides acceptance; a fault puts
        // the type into `rejected` with its message.
        const FitGeneration first = Generate(generator, source, type, shape, false, estimates);
        if (first.fault) {
            reject(*first.fault);
            continue;
        }
        // A refused generation without a fault is dropped without any message.
        if (!first.result) continue;
        const double c = Closeness(*first.result, reference);
        if (!FitAccepted(c)) continue;

        // The accepted fit is generated again with the range its own rules give.
        const FitGeneration second = Generate(generator, source, type, shape, true, estimates);
        // A fault in the second generation rejects the type although its closeness was accepted;
        // its place keeps closeness 0, so it is not counted.
        if (second.fault) {
            reject(*second.fault);
            continue;
        }
        if (!second.result) continue;  // not accepted: there is no histogram to describe
        const std::string parameters = UpToFirstParenthesis(second.description);
        // The place takes the closeness of the first generation and the parameter text of the
        // second.
        RankedFit& entry = ranking.ranked[static_cast<size_t>(TypeNumber(type))];
        entry.closeness = c;
        entry.parameters = parameters;
        ++ranking.acceptedCount;
        ranking.rows.push_back(AcceptedRow(source, type, c, parameters, second));
    }

    // Only the places are sorted; `rows` stays in type order and is reached in ranked order
    // through RankedRows.
    RankByCloseness(ranking.ranked);
    if (!ranking.rejected.empty()) ranking.rejectedWarning = Message::Warning(RejectedFitsText(ranking.rejected));
    if (ranking.acceptedCount == 0) ranking.refusal = Message::Error(TextCis(msg::NoFittingType));
    return ranking;
}

// By maximum likelihood, estimates missing from the call are estimated again, and none for the
// data gives nothing. By moments, any estimates passed in are dropped.
std::optional<ShownFit> ShowFit(const FitSource& source, DistributionType type, double weibullShape,
                                const std::optional<LikelihoodEstimates>& estimates)
{
    std::optional<LikelihoodEstimates> used = estimates;
    if (source.method == FitMethod::MaximumLikelihood && !used) {
        used = SourceLikelihoodEstimates(source, type);
        if (!used) return std::nullopt;
    }
    if (source.method != FitMethod::MaximumLikelihood) used.reset();
    ParametricGenerator generator;
    FitGeneration g = Generate(generator, source, type, weibullShape, true, used);
    // A fault also leaves no result, so a faulting type shows nothing.
    if (!g.result) return std::nullopt;
    ShownFit shown;
    shown.generated = std::move(*g.result);
    shown.parameters = g.description;
    const int n = source.histogram.n;
    auto& prob = shown.generated.histogram.Prob;
    if (MirrorWhenOpposite(prob, n, shown.generated.outerMin, shown.generated.outerMax, source.data.mean)) {
        // Mirroring reverses only the first n probabilities, in place.
        std::reverse(prob.begin(), prob.begin() + n);
        shown.mirrored = true;
    }
    return shown;
}

std::string RejectedFitsText(const std::vector<RejectedFit>& rejected)
{
    const bool czech = CurrentLanguage() == Language::Czech;
    std::string text = czech ? "Tyto typy rozdělení byly z prokládání vynechány, jejich výpočet selhal :"
                             : "These distribution types were left out of the fit, their computation failed:";
    text += "\r\n";
    // Each rejected type goes on its own tab-indented line after a blank line, with CRLF line
    // ends.
    for (const RejectedFit& r : rejected) text += "\r\n\t" + FitTypeName(r.type) + " :  " + r.message;
    return text;
}

}  // namespace morvik
