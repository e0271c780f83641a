/*
 * Keeps the parametric distribution window's state without widgets: entry texts, which controls
 * are enabled or visible, the accepted texts and the shown histogram. Each command splits into a
 * Plan step, RunParametricJob and FinishGeneration. The Plan step checks the fields at once and
 * may give a ParametricJob holding a copy of the generator and a request. RunParametricJob
 * generates on that copy alone. FinishGeneration takes the generator back and updates the shown
 * histogram, layout and accepted texts. Complete chains these for a caller on one thread. Refused
 * entries are put back from accepted_, which Accept fills after each successful generation.
 */
#include "core/windowmodels/ParametricWindowModel.h"

#include <exception>
#include <span>

#include "core/common/NumberText.h"
#include "core/histogram/Characteristics.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/MainWindowTexts.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/parametric/ParametricDisplay.h"
#include "core/parametric/ParametricInputChecks.h"
#include "core/statlib/NumberParse.h"
#include "core/statlib/Statistics.h"

namespace morvik {
namespace {

// The parameter texts the window starts with when the main window opens it.
const ParameterTexts StartParameterTexts = {"10", "1", "1.1", "1.9"};
// The group caption shown until a generation sets layoutType_.
const char* const StartGroupCaption = "Frekvenční funkce : F ( x | ? , ? , ? )";

// A floating-point fault that escaped the generation: messages 101 to 105; anything else is 145.
int EscapedFaultMessageNumber(FloatFault fault)
{
    switch (fault) {
    case FloatFault::DivisionByZero: return 101;
    case FloatFault::Overflow: return 102;
    case FloatFault::Underflow: return 103;
    case FloatFault::InvalidOperation: return 104;
    case FloatFault::OtherFloatingPoint: return 105;
    case FloatFault::Other: break;
    }
    return 145;
}

ParametricField ParameterField(int slot)
{
    // Slot 0 to 3 maps to Para1 to Para4; FinishGeneration checks the slot's range before calling.
    static constexpr ParametricField fields[] = {ParametricField::Para1, ParametricField::Para2, ParametricField::Para3,
                                                 ParametricField::Para4};
    return fields[slot];
}

int ParameterSlot(ParametricField field)
{
    // The inverse of ParameterField, with -1 for every other field, so EditText and Text fall
    // through to the non-parameter fields.
    switch (field) {
    case ParametricField::Para1: return 0;
    case ParametricField::Para2: return 1;
    case ParametricField::Para3: return 2;
    case ParametricField::Para4: return 3;
    default: return -1;
    }
}

void Append(ParametricStep& step, ParametricStep&& more)
{
    // The extra messages follow the step's own, keeping dialog order; their focus wins only when
    // it names a field.
    for (Message& message : more.messages) step.messages.push_back(std::move(message));
    if (more.focus != ParametricField::None) step.focus = more.focus;
}

}  // namespace

ParametricWindowModel::ParametricWindowModel(const GenerationFields& fields)
{
    // The checks return a message when they refuse, so a present message means the default text is
    // taken; eps and bins are only scratch outputs here.
    const GenerationFields defaults;
    double eps = 0;
    int bins = 0;
    rememberedEps_ = CheckEps(fields.Eps, eps) ? defaults.Eps : fields.Eps;
    epsText_ = rememberedEps_;
    accepted_.eps = rememberedEps_;
    intervalsText_ = CheckIntervalCount(fields.PocetIntervalu, bins) ? defaults.PocetIntervalu : fields.PocetIntervalu;
    accepted_.intervals = intervalsText_;
    // The accepted parameters start as the texts the default generator holds.
    accepted_.parameters = generator_.Texts();
}

void ParametricWindowModel::Start()
{
    // Returns to the opening state: Normal type, no layout type, start texts, the command groups
    // off, no shown histogram, and Eps back at the remembered text. The interval text is kept.
    pure_ = false;
    type_ = DistributionType::Normal;
    layoutType_.reset();
    captionsExplained_ = false;
    epsVisible_ = true;
    generator_.SetResetPending(true);
    generator_.SetTexts(StartParameterTexts);
    accepted_.parameters = StartParameterTexts;
    minText_.clear();
    maxText_.clear();
    accepted_.min.clear();
    accepted_.max.clear();
    parametersEnabled_ = false;
    intervalsEnabled_ = false;
    rangeEnabled_ = false;
    charEnabled_ = false;
    chartShown_ = false;
    shown_.reset();
    edited_ = false;
    epsText_ = rememberedEps_;
    accepted_.eps = rememberedEps_;
}

ParametricGeneration RunParametricJob(ParametricJob job)
{
    ParametricGeneration generation;
    generation.type = job.request.type;
    // Only the job's own copies are read. A FloatingPointFault is caught before other exceptions
    // so that its kind picks the message, and only it sets escapedFloatingPoint.
    try {
        generation.outcome = job.generator.VypParaRoz(job.request);
    } catch (const FloatingPointFault& fault) {
        generation.escaped = Message::Error(TextCis(EscapedFaultMessageNumber(fault.fault)));
        generation.escapedFloatingPoint = true;
    } catch (const std::exception&) {
        generation.escaped = Message::Error(TextCis(msg::UndefinedResult));
    }
    // The generator goes back after a caught exception too, with whatever texts the generation
    // left in it.
    generation.generator = std::move(job.generator);
    return generation;
}

ParametricPlan ParametricWindowModel::PlanCompute()
{
    ParametricPlan plan;
    ParametricStep& step = plan.step;
    // Any compute command enables the parameter fields, even one refused below.
    parametersEnabled_ = true;
    double eps = 0;
    if (std::optional<Message> refused = CheckEps(epsText_, eps)) {
        // A refused Eps never reaches the generation: the remembered one is used, as when leaving the field.
        step.messages.push_back(*refused);
        epsText_ = rememberedEps_;
        // Run again only to parse the remembered text into eps; its result is not used.
        CheckEps(epsText_, eps);
    }
    int bins = 0;
    // A refused interval count ends the command without a job; the last accepted count returns and
    // the field takes focus.
    if (std::optional<Message> refused = CheckIntervalCount(intervalsText_, bins)) {
        step.messages.push_back(*refused);
        intervalsText_ = accepted_.intervals;
        intervalsEnabled_ = true;  // it gets the focus, so it must take it
        step.focus = ParametricField::Intervals;
        chartShown_ = shown_.has_value();  // the field is back at the shown histogram's text
        return plan;
    }
    // The job copies generator_, so edits made while it runs do not reach it. The request holds
    // the type, the parsed Eps, the bin count and the kind from Pure Discrete.
    plan.job = ParametricJob{generator_, {type_, eps, bins, ShownKind(), std::nullopt}};
    return plan;
}

ParametricStep ParametricWindowModel::Complete(ParametricPlan plan)
{
    // A plan without a job returns its own step unchanged.
    if (plan.job) Append(plan.step, FinishGeneration(RunParametricJob(std::move(*plan.job))));
    return std::move(plan.step);
}

ParametricStep ParametricWindowModel::FinishGeneration(const ParametricGeneration& generation)
{
    ParametricStep step;
    const DistributionType type = generation.type;
    // The generator is taken back first, so the fields show its texts even when the generation
    // fails.
    generator_ = generation.generator;
    layoutType_ = type;
    captionsExplained_ = false;
    // A refused generation leaves the Eps row as the shown histogram had it.
    const bool epsVisibleBefore = epsVisible_;
    // Eps shows when the type uses it. When both first parameters parse, EpsShown must also agree
    // for their values.
    epsVisible_ = EpsUsed(type);
    if (generation.escaped) {
        step.messages.push_back(*generation.escaped);
        // Only a floating-point fault hides the chart; other escaped exceptions leave chartShown_
        // as it was.
        if (generation.escapedFloatingPoint) chartShown_ = false;
        return step;
    }
    const GenerationOutcome& outcome = generation.outcome;

    const ParameterTexts& texts = generator_.Texts();
    const std::optional<double> p1 = ParseDouble(texts[0]);
    const std::optional<double> p2 = ParseDouble(texts[1]);
    if (epsVisible_ && p1 && p2) epsVisible_ = EpsShown(type, *p1, *p2);

    if (outcome.faultMessage) step.messages.push_back(*outcome.faultMessage);
    // A failed generation keeps the previous shown histogram, puts back the Eps row it had, and
    // reports any refusal with focus on the parameter it names.
    if (!outcome.GenerationOk || !outcome.result) {
        if (shown_) epsVisible_ = epsVisibleBefore;
        if (outcome.refusal) {
            step.messages.push_back(outcome.refusal->message);
            // focusParameter counts from 1: 2 gives slot 1 (Para2), while 0 gives slot -1 and no
            // focus.
            const int slot = outcome.refusal->focusParameter - 1;
            if (slot >= 0 && slot < 4) {
                step.focus = ParameterField(slot);
                if (outcome.refusal->restoreAcceptedText) {
                    generator_.SetText(slot, accepted_.parameters[static_cast<size_t>(slot)]);
                    // The chart returns only when every parameter text again equals the accepted
                    // ones.
                    chartShown_ = shown_.has_value() && generator_.Texts() == accepted_.parameters;
                }
            }
        }
        return step;
    }

    // The histogram is copied with the texts it came from. Min and Max are formatted after shown_
    // is set, so their digits follow the new histogram.
    const GeneratedHistogram& result = *outcome.result;
    ShownParametric shown;
    shown.type = type;
    shown.name = result.name;
    shown.texts = texts;
    shown.bins = result.histogram.Bins;
    shown.min = result.outerMin;
    shown.max = result.outerMax;
    shown.total = result.histogram.Total;
    shown.prob = result.histogram.Prob;
    shown_ = shown;
    chartShown_ = true;
    minText_ = ShownText(shown.min);
    maxText_ = ShownText(shown.max);
    rangeEnabled_ = true;
    intervalsEnabled_ = true;
    charEnabled_ = true;
    captionsExplained_ = true;
    // Every current text becomes the one a later refusal restores.
    Accept();
    return step;
}

void ParametricWindowModel::Accept()
{
    accepted_.eps = epsText_;
    accepted_.intervals = intervalsText_;
    accepted_.min = minText_;
    accepted_.max = maxText_;
    accepted_.parameters = generator_.Texts();
    edited_ = false;
}

ParametricPlan ParametricWindowModel::PlanChangeType(DistributionType type)
{
    // The type goes to its number and back; a number without a type falls back to Normal.
    type_ = TypeFromNumber(TypeNumber(type)).value_or(DistributionType::Normal);
    // The next generation writes the new type's default texts first.
    generator_.SetResetPending(true);
    return PlanCompute();
}

ParametricPlan ParametricWindowModel::PlanSetPureDiscrete(bool pure)
{
    // The kind changes how ShownHistogram lays out the range, so a computation follows.
    pure_ = pure;
    return PlanCompute();
}

void ParametricWindowModel::EditText(ParametricField field, const std::string& text)
{
    const int slot = ParameterSlot(field);
    // Parameter texts go into the generator and the others into their own fields. An unknown field
    // returns without marking anything edited.
    if (slot >= 0) generator_.SetText(slot, text);
    else if (field == ParametricField::Eps) epsText_ = text;
    else if (field == ParametricField::Intervals) intervalsText_ = text;
    else if (field == ParametricField::Min) minText_ = text;
    else if (field == ParametricField::Max) maxText_ = text;
    else return;
    edited_ = true;
    chartShown_ = false;
}

ParametricPlan ParametricWindowModel::PlanLeaveField(ParametricField field)
{
    switch (field) {
    // Leaving Para3 always computes. The other fields act only after an edit, and Min and Max move
    // the range without generating.
    case ParametricField::Para3: return PlanCompute();
    case ParametricField::Para1:
    case ParametricField::Para2:
    case ParametricField::Para4:
    case ParametricField::Intervals: return edited_ ? PlanCompute() : ParametricPlan{};
    case ParametricField::Eps: return edited_ ? PlanLeaveEps() : ParametricPlan{};
    case ParametricField::Min: return {edited_ ? LeaveRangeEnd(true) : ParametricStep{}, std::nullopt};
    case ParametricField::Max: return {edited_ ? LeaveRangeEnd(false) : ParametricStep{}, std::nullopt};
    case ParametricField::None: break;
    }
    return {};
}

ParametricPlan ParametricWindowModel::PlanLeaveEps()
{
    ParametricPlan plan;
    double eps = 0;
    // A refused Eps is reported here and replaced by the remembered one, so PlanCompute finds it
    // valid and does not report it twice.
    if (std::optional<Message> refused = CheckEps(epsText_, eps)) {
        plan.step.messages.push_back(*refused);
        epsText_ = rememberedEps_;
    }
    ParametricPlan compute = PlanCompute();
    Append(plan.step, std::move(compute.step));
    plan.job = std::move(compute.job);
    return plan;
}

ParametricStep ParametricWindowModel::LeaveRangeEnd(bool minimum)
{
    ParametricStep step;
    // There is no range to move before the first successful generation.
    if (!shown_) return step;
    std::string& text = minimum ? minText_ : maxText_;
    std::string& acceptedText = minimum ? accepted_.min : accepted_.max;
    // A refusal restores the accepted text and focuses the field. The chart shows again, since the
    // field matches the shown range once more.
    auto refuse = [&](std::string message) {
        step.messages.push_back(Message::Error(std::move(message)));
        text = acceptedText;
        step.focus = minimum ? ParametricField::Min : ParametricField::Max;
        chartShown_ = true;  // the field is back at the shown range
        edited_ = false;
        return step;
    };
    const std::optional<double> value = ParseDouble(text);
    if (!value) return refuse(TextCis(msg::NotAValidNumber) + (minimum ? " MinX " : " MaxX ") + text);
    // Equal ends are refused too: MinX 5 with MaxX 5 fails the strict comparison.
    if (minimum && !(*value < shown_->max)) return refuse("MinX >= MaxX !");
    if (!minimum && !(*value > shown_->min)) return refuse("MaxX <= MinX !");

    // The same probabilities are laid over the new range; nothing is generated again.
    (minimum ? shown_->min : shown_->max) = *value;
    // Both ends are shown again: the new width may take more digits to tell the values apart.
    minText_ = accepted_.min = ShownText(shown_->min);
    // accepted_ is updated here without Accept, so the other accepted texts stay as they were.
    maxText_ = accepted_.max = ShownText(shown_->max);
    edited_ = false;
    chartShown_ = true;
    return step;
}

std::optional<GeneratedHistogram> ParametricWindowModel::Close()
{
    std::optional<GeneratedHistogram> handed;
    // A histogram is handed over only if one exists and no edit has hidden the chart since.
    // chartShown_ is cleared either way.
    if (chartShown_ && shown_) {
        GeneratedHistogram result;
        result.name = shown_->name;
        result.kind = ShownKind();
        result.histogram = ShownHistogram();
        result.outerMin = shown_->min;
        result.outerMax = shown_->max;
        handed = result;
    }
    chartShown_ = false;
    // The Eps kept is the field's text when valid, otherwise the last accepted one.
    rememberedEps_ = FieldsToKeep().Eps;
    return handed;
}

std::string ParametricWindowModel::Text(ParametricField field) const
{
    const int slot = ParameterSlot(field);
    if (slot >= 0) return generator_.Texts()[static_cast<size_t>(slot)];
    switch (field) {
    case ParametricField::Eps: return epsText_;
    case ParametricField::Intervals: return intervalsText_;
    case ParametricField::Min: return minText_;
    case ParametricField::Max: return maxText_;
    default: return {};
    }
}

std::string ParametricWindowModel::ParameterLabel(int slot) const
{
    // Before any generation the labels are numbered: slot 0 gives "1.parametr".
    if (!layoutType_) return std::to_string(slot + 1) + ".parametr";
    const std::string caption = ParameterCaption(*layoutType_, slot);
    // Once captions are explained, Mi or Xo in slot 0 and Sigma in slot 1 give way to fuller
    // messages.
    if (captionsExplained_ && slot == 0 && (caption == "Mi" || caption == "Xo")) return TextCis(msg::MeanCaption);
    if (captionsExplained_ && slot == 1 && caption == "Sigma") return TextCis(msg::DeviationCaption);
    return caption;
}

bool ParametricWindowModel::ParameterVisible(int slot) const
{
    return !layoutType_ || ParameterShown(*layoutType_, slot);
}

// This follows the selected type_, not the layout type, so it changes as soon as a type is chosen.
bool ParametricWindowModel::Para3ReadOnly() const { return !ParameterShown(type_, 2); }

std::string ParametricWindowModel::GroupCaption() const
{
    return layoutType_ ? ::morvik::GroupCaption(*layoutType_) : StartGroupCaption;
}

GenerationFields ParametricWindowModel::FieldsToKeep() const
{
    GenerationFields fields;
    double eps = 0;
    int bins = 0;
    // Field texts that would be refused are replaced by the accepted ones.
    fields.Eps = CheckEps(epsText_, eps) ? accepted_.eps : epsText_;
    fields.PocetIntervalu = CheckIntervalCount(intervalsText_, bins) ? accepted_.intervals : intervalsText_;
    return fields;
}

Histogram ParametricWindowModel::ShownHistogram() const
{
    Histogram h;
    if (!shown_) return h;
    const ShownParametric& s = *shown_;
    h.Bins = s.bins;
    h.Prob = s.prob;
    h.Total = s.total;
    h.Range = s.max - s.min;
    // Pure discrete puts the first and last values on the ends: 5 bins over 0..10 give width 2.5,
    // Min 0 and Max 10. Otherwise the ends are outer edges and the values are midpoints: width 2,
    // Min 1 and Max 9.
    if (pure_) {
        // A single pure discrete bin gets width 0.
        h.Width = s.bins > 1 ? (s.max - s.min) / (s.bins - 1) : 0;
        h.Min = s.min;
        h.Max = s.max;
    } else {
        h.Width = (s.max - s.min) / s.bins;
        h.Min = s.min + h.Width / 2;
        h.Max = s.max - h.Width / 2;
    }
    return h;
}

std::string ParametricWindowModel::ShownText(double x) const
{
    // The digit count depends on the shown histogram, so a value may read differently after the
    // range moves.
    return ShownNumbersOf(ShownHistogram(), ShownKind()).Text(x);
}

std::array<std::string, 4> ParametricWindowModel::CharacteristicsGrid() const
{
    if (!shown_) return {};
    const Histogram h = ShownHistogram();
    // The span covers only the first Bins probabilities, not the whole MaxBins array.
    const std::span<const double> prob(h.Prob.data(), static_cast<size_t>(h.Bins));
    // Median and mode over the values the table shows, so that they agree with the main window's later.
    return {ShownText(h.Min), ShownText(h.Max), VypMedian(!pure_, prob, h.Min, h.Max, h.Bins),
            VypMode(prob, h.Bins, h.Min, h.Max)};
}

std::string ParametricWindowModel::CharacteristicsDialogText() const
{
    if (!shown_) return {};
    const Histogram h = ShownHistogram();
    return CharacteristicsText(TextCis(msg::ParametricTypeCaption) + TypeListText(shown_->type),
                               std::span<const double>(h.Prob.data(), static_cast<size_t>(h.Bins)), h.Bins, h.Min,
                               h.Max, ShownKind(), h.Total);
}

std::string ParametricWindowModel::ChartTitleLine() const
{
    if (!shown_) return {};
    const DistributionType type = shown_->type;
    std::string line = TextCis(msg::ParametricKindText) + " : " + TypeListText(type);
    // Parameters are listed up to the first one the type hides. Two shown, with captions A and B
    // and texts 1 and 2, give "  F ( x |  A=1 , B=2 )".
    for (int slot = 0; slot < 4 && ParameterShown(type, slot); ++slot) {
        line += slot == 0 ? "  F ( x |  " : " , ";
        line += ParameterCaption(type, slot) + "=" + shown_->texts[static_cast<size_t>(slot)];
    }
    return line + " )";
}

ChartModel ParametricWindowModel::Chart(const MainWindowSettings& main, Colour background, const ChartMarks& marks,
                                        const std::string& dateTime) const
{
    const Histogram shown = ShownHistogram();
    ChartModel chart;
    chart.titleLines = {dateTime, ChartTitleLine()};
    chart.titleColour = main.colours.chartTitle;
    // BarLabels gives one label per bin, indexed in step with Prob.
    const std::vector<std::string> labels = BarLabels(shown, ShownKind(), main.index1);
    for (int i = 0; i < shown.Bins; ++i) {
        chart.main.bars.push_back({shown.Prob[i], main.colours.parametricBars, labels[i]});
    }
    chart.main.marks = marks;
    chart.valueFormat = "#.##### E-";
    chart.labelSeparation = 30;
    chart.bottomAxisTitle = main.index1 ? "Index   f(z)" : TextCis(msg::ParametricValueAxis);
    chart.leftAxisTitle = MainLeftAxisTitle(CurrentLanguage());
    chart.legend.visible = true;
    chart.legend.title = "p    pf(z)";
    chart.legend.gradientStart = main.colours.parametricBars;
    // The same background colours both the chart and its plot area.
    chart.backgroundColour = background;
    chart.plotColour = background;
    return chart;
}

}  // namespace morvik
