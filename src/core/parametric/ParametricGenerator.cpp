/*
 * Runs one parametric generation: it parses the parameter texts, sets up the type, finds the
 * range, fills and normalises the interval values, and lays them out as a histogram. VypParaRoz
 * drives the GenerationWork steps in that order. It turns each kind of exception into a refusal
 * dialog, a silent failure or a recorded floating-point fault. Only the parameter texts and the
 * pending reset persist in the generator between calls.
 */
#include "core/parametric/ParametricGenerator.h"

#include <exception>
#include <stdexcept>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/parametric/GenerationWork.h"
#include "core/parametric/RangeSearch.h"

namespace morvik {
namespace {

Message FaultMessage(DistributionType type, FloatFault fault)
{
    // The dialog joins the generation-error text, the type's list text and the fault's own
    // message.
    return Message::Error(TextCis(msg::GenerationError) + TypeListText(type) + "\r\n\r\n" + "       " +
                          TextCis(GenerationFaultMessageNumber(fault)));
}

// The generated range laid out as the main window holds a histogram of the kind.
GeneratedHistogram MakeResult(const GenerationWork& work, HistogramKind kind)
{
    GeneratedHistogram result;
    result.name = "ParRoz_" + TypeListText(work.type);
    result.kind = kind;
    result.outerMin = work.min;
    result.outerMax = work.max;
    Histogram& h = result.histogram;
    h.Bins = work.bins;
    h.Prob = work.values;
    h.Total = work.total;
    h.Range = work.max - work.min;
    if (kind == HistogramKind::PureDiscrete) {
        // For min 0, max 10 and 5 bins, Pure Discrete gets width 2.5 with Min 0 and Max 10, while
        // Discrete gets width 2 with midpoints Min 1 and Max 9; a single Pure Discrete bin gets
        // width 0.
        h.Width = work.bins > 1 ? (work.max - work.min) / (work.bins - 1) : 0;
        h.Min = work.min;
        h.Max = work.max;
    } else {
        h.Width = (work.max - work.min) / work.bins;
        h.Min = work.min + h.Width / 2;
        h.Max = work.max - h.Width / 2;
    }
    return result;
}

}  // namespace

GenerationOutcome ParametricGenerator::VypParaRoz(const GenerationRequest& request)
{
    // A bad type or bin count is a caller error and throws instead of giving a dialog.
    if (!TypeFromNumber(TypeNumber(request.type))) throw std::invalid_argument("distribution type");
    if (request.bins < 1 || request.bins > MaxBins) throw std::invalid_argument("interval count");

    GenerationOutcome outcome;
    GenerationWork work;
    work.type = request.type;
    work.eps = request.eps;
    work.bins = request.bins;
    work.fit = request.fit ? &*request.fit : nullptr;
    work.fitUserRange = request.fit && request.fit->FitUserRange;
    work.pointValues = request.kind == HistogramKind::PureDiscrete;
    const bool window = !work.FitMode();

    // A failure without a dialog of its own still tells the window's user that nothing came of it.
    auto fail = [&](std::optional<GenerationRefusal> refusal) {
        // In fit mode no refusal is set, so the fit rejects silently; the lambda returns a copy of
        // the outcome as it stands.
        if (window) {
            outcome.refusal = refusal
                                  ? *refusal
                                  : GenerationRefusal{Message::Information(TextCis(msg::UnusableParameters)), 0, false};
        }
        outcome.GenerationOk = false;
        return outcome;
    };

    // The defaults are written before parsing, so the check below sees them.
    if (resetPending_) {
        ApplyDefaultParameterTexts(work.type, texts_);
        resetPending_ = false;
    }
    // Check 0 only parses the texts into work.parameters.
    if (auto refusal = CheckParameters(0, work.type, texts_, work.parameters)) return fail(refusal);

    if (work.FitMode()) {
        // In fit mode, P1 and P2 and the range come from the raw data; a user range replaces only
        // the lower end and also becomes the limit below which centres get no value.
        work.parameters[0] = request.fit->mean;
        work.parameters[1] = request.fit->stdDev;
        work.min = request.fit->xMin;
        work.max = request.fit->xMax;
        if (work.fitUserRange) {
            work.min = request.fit->userMin;
            work.lowerLimit = work.min;
        }
    }

    try {
        // Clearing the flags here keeps flags raised by earlier work from counting as a fault of
        // this generation.
        ClearFloatFlags();
        SetUpType(work, texts_, outcome.description);
        // This is stored right after SetUpType, so the outcome shows the parameters it settled
        // even if a later step faults.
        outcome.parameters = work.parameters;
        FindRange(work);
        FillIntervals(work);
    } catch (const GenerationFailure& failure) {
        return fail(failure.refusal);
    } catch (const SearchRefused&) {
        return fail(GenerationRefusal{Message::Information(TextCis(msg::UnusableParameters)), 0, false});
    } catch (const ScanRejected&) {
        return fail(std::nullopt);
    } catch (const FloatingPointFault& fault) {
        // A floating-point fault or any other exception does not end the generation: whatever
        // FillIntervals had summed is still normalised below.
        outcome.fault = fault.fault;
    } catch (const std::exception&) {
        outcome.fault = FloatFault::Other;
    }
    if (outcome.fault) outcome.faultMessage = FaultMessage(work.type, *outcome.fault);

    // The normalisation fails when nothing was summed, for example after a fault before
    // FillIntervals.
    if (!NormaliseIntervals(work)) {
        // After a fault its own dialog has said what went wrong.
        if (outcome.fault) return outcome;
        return fail(std::nullopt);
    }
    outcome.GenerationOk = true;
    outcome.result = MakeResult(work, request.kind);
    return outcome;
}

}  // namespace morvik
