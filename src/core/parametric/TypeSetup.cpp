// Fit-mode estimates, the parameter checks and the constants of each type.
#include <cmath>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/parametric/DistributionCatalogue.h"
#include "core/parametric/FloatingPointGuard.h"
#include "core/parametric/GenerationWork.h"

namespace morvik {
namespace {

using T = DistributionType;

// Throws the refusal as a GenerationFailure, so the caller's setup stops here; `focusParameter`
// goes along with the message, and 0 is its value when none is given.
[[noreturn]] void Refuse(Message message, int focusParameter = 0)
{
    throw GenerationFailure{GenerationRefusal{std::move(message), focusParameter, false}};
}

// Unlike Refuse, the failure carries no message, so the generation ends without anything to show.
[[noreturn]] void RejectSilently() { throw GenerationFailure{}; }

// The numbered check runs against both the texts and the parsed parameters; any refusal it returns
// ends the setup by being thrown.
void RunCheck(int check, GenerationWork& work, const ParameterTexts& texts)
{
    if (auto refusal = CheckParameters(check, work.type, texts, work.parameters)) throw GenerationFailure{refusal};
}

// The float flags are cleared first, so CheckFloatFlags reports only what the estimate itself
// raised; a rejected estimate ends the generation silently.
void WriteEstimates(GenerationWork& work, ParameterTexts& texts, std::string& description)
{
    ClearFloatFlags();
    const FitEstimate estimate = EstimateParameters(work.type, *work.fit, work.min, work.max);
    CheckFloatFlags();
    if (estimate.rejected) RejectSilently();
    // `shown` is copied before the loop writes any estimate into `texts`, so a slot with an
    // estimate text but no shown text keeps the typed text in the description.
    ParameterTexts shown = texts;
    for (size_t slot = 0; slot < 4; ++slot) {
        if (estimate.texts[slot]) texts[slot] = *estimate.texts[slot];
        if (estimate.shown[slot]) shown[slot] = *estimate.shown[slot];
    }
    description = ParameterDescription(work.type, shown);
    // The generation goes on with what the edits now hold.
    RunCheck(0, work, texts);
}

// The conditions a type puts on its parameters before its constants are computed.
void CheckConditions(const GenerationWork& work)
{
    // Each test is written as !(condition), so a NaN parameter fails it and is refused as well.
    const auto& p = work.parameters;
    switch (work.type) {
    case T::BetaUniversal:
        if (!(p[2] < p[3])) Refuse(Message::Error(TextCis(msg::ConditionNotMet) + " a < b !"), 4);
        break;
    case T::Uniform:
        if (!(p[0] < p[1])) Refuse(Message::Error(TextCis(msg::ConditionNotMet) + " a < b !"), 1);
        break;
    case T::Triangular:
        if (!(p[0] < p[1])) Refuse(Message::Error(TextCis(msg::ConditionNotMet) + " a < b !"), 1);
        // Checked only after a < b holds, so c must lie within a proper interval; for example a =
        // 0, b = 4 accepts c = 0 or 4 but refuses c = 5.
        if (!(p[0] <= p[2] && p[2] <= p[1]))
            Refuse(Message::Error(TextCis(msg::ConditionNotMet) + " a <= c <= b !"), 3);
        break;
    case T::LogNormal3P:
        if (p[2] == 0) Refuse(Message::Error(TextCis(msg::ConditionNotMet) + " Skewness <> 0 !"), 3);
        break;
    // No conditions beyond the positive parameters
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
    case T::Gama:
    case T::Snedecor:
    case T::Pareto:
    case T::Exponential:
    case T::ChiSquare:
    case T::HalfLogistic: break;
    }
}

// The conditions on the constants themselves.
void CheckConstants(const GenerationWork& work)
{
    // The `d.C <= 1e308L` tests below are also false for NaN and infinity, so those are refused as
    // overflow too.
    const DensityState& d = work.density;
    switch (work.type) {
    case T::BetaUniversal:
        if (!(d.C <= 1e308L)) Refuse(Message::Error(TextCis(msg::ParameterOverflow)), 2);
        break;
    case T::Gama:
        // Outside the user-range fit, the Gama shape must be at least 1; with the user's range, a
        // shape below 1 passes.
        if (!work.fitUserRange && !(work.parameters[0] >= 1))
            Refuse(Message::Error(TextCis(msg::ConditionFailed) + "(k-1).theta >= 0   !"));
        break;
    case T::Snedecor:
        if (!(d.C <= 1e308L)) Refuse(Message::Error(TextCis(msg::ParameterOverflow)), 1);
        break;
    case T::LogNormal3P:
        if (d.W == 0) Refuse(Message::Error(TextCis(msg::ZeroConstant)));
        break;
    // Constants without conditions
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
    case T::Pareto:
    case T::Uniform:
    case T::Triangular:
    case T::Exponential:
    case T::ChiSquare:
    case T::HalfLogistic: break;
    }
}

}  // namespace

// The order matters: estimates first (they rewrite the texts and parameters), then checks 1 and 2
// only where the type's row asks for them, then the conditions. Only after all of these are the
// parameters copied into the density and the constants computed, so constants are never computed
// from, for example, a >= b.
void SetUpType(GenerationWork& work, ParameterTexts& texts, std::string& description)
{
    if (work.FitMode()) WriteEstimates(work, texts, description);
    else if (work.type == T::HalfLogistic) description = ParameterDescription(work.type, texts);

    const DistributionRow& info = DistributionTypeInfo(work.type);
    work.tails = info.tails;
    if (info.check1) RunCheck(1, work, texts);
    if (info.check2) RunCheck(2, work, texts);
    CheckConditions(work);

    work.density.type = work.type;
    work.density.P1 = work.parameters[0];
    work.density.P2 = work.parameters[1];
    work.density.P3 = work.parameters[2];
    work.density.P4 = work.parameters[3];
    // The text conversions may leave flags of their own; the constants start clean.
    ClearFloatFlags();
    ComputeConstants(work.density);
    CheckFloatFlags();
    CheckConstants(work);
}

}  // namespace morvik
