#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/ChartModel.h"
#include "core/common/Message.h"
#include "core/histogram/Histogram.h"
#include "core/parametric/ParametricGenerator.h"
#include "core/shell/ChartWindowSettings.h"
#include "core/shell/MainWindowSettings.h"

namespace morvik {

// The entry fields of the parametric distribution window.
enum class ParametricField { None, Para1, Para2, Para3, Para4, Eps, Intervals, Min, Max };

// What a command of the window asks it to do afterwards: the dialogs to show, in order, and the field to focus.
struct ParametricStep {
    std::vector<Message> messages;
    ParametricField focus = ParametricField::None;
};

// A generation a command asks for, with a copy of everything it reads, so that it can run on another thread.
struct ParametricJob {
    ParametricGenerator generator;  // the parameter texts and the pending reset
    GenerationRequest request;
};

// What a job gives back: the generator after it (a generation may write the type's default texts) and its
// outcome, or the dialog of a fault it did not catch itself.
struct ParametricGeneration {
    DistributionType type = DistributionType::Normal;
    ParametricGenerator generator;
    GenerationOutcome outcome;
    std::optional<Message> escaped;
    bool escapedFloatingPoint = false;
};

// Runs a job. It reads only the job, so the window can run it on another thread.
ParametricGeneration RunParametricJob(ParametricJob job);

// What a command does at once, and the generation it asks for, if any: the command is complete once the
// window hands the job's result to FinishGeneration.
struct ParametricPlan {
    ParametricStep step;
    std::optional<ParametricJob> job;
};

// The histogram the window shows: the generated probabilities laid over the range Min..Max (outer edges),
// which the range fields may move afterwards.
struct ShownParametric {
    DistributionType type = DistributionType::Normal;
    std::string name;      // "ParRoz_" + the list text of the type it was generated from
    ParameterTexts texts;  // the parameter texts it was generated from
    int bins = 0;
    double min = 0;
    double max = 0;
    double total = 0;
    std::array<double, MaxBins> prob{};
};

// The state and commands of the parametric distribution window without any widget. The window forwards the
// user's edits and events and then shows what the model says; parameter texts live in the generator, as the
// generation reads them.
class ParametricWindowModel {
public:
    // The Eps and interval count as the settings file keeps them; a text that would be refused is replaced by
    // its default, so that a damaged file cannot lock the window into refusing every computation.
    explicit ParametricWindowModel(const GenerationFields& fields = {});

    // The reset the main window makes before it shows the window (the computation follows separately).
    void Start();
    // `VypocetParaRozClick`.
    ParametricStep Compute() { return Complete(PlanCompute()); }
    // A new item of the type list: the next generation writes the type's default texts first.
    ParametricStep ChangeType(DistributionType type) { return Complete(PlanChangeType(type)); }
    // "Pure Discrete" ticked or unticked: a new computation.
    ParametricStep SetPureDiscrete(bool pure) { return Complete(PlanSetPureDiscrete(pure)); }
    // A user's change of a field: the chart is hidden until a command succeeds.
    void EditText(ParametricField field, const std::string& text);
    // The user leaves a field: the field's exit rule (most act only after a change).
    ParametricStep LeaveField(ParametricField field) { return Complete(PlanLeaveField(field)); }

    // The same commands for a window that generates on another thread: each does its own part at once and
    // returns the generation it asks for; FinishGeneration with that job's result completes it. The shown
    // histogram, the layout of the type and the accepted texts change only there.
    ParametricPlan PlanCompute();
    ParametricPlan PlanChangeType(DistributionType type);
    ParametricPlan PlanSetPureDiscrete(bool pure);
    ParametricPlan PlanLeaveField(ParametricField field);
    ParametricStep FinishGeneration(const ParametricGeneration& generation);
    // Runs a plan's job here and finishes it.
    ParametricStep Complete(ParametricPlan plan);
    // Closing: the histogram to hand over (only while the chart is shown), and the Eps is remembered.
    std::optional<GeneratedHistogram> Close();

    // Controls.
    DistributionType Type() const { return type_; }
    bool PureDiscrete() const { return pure_; }
    std::string Text(ParametricField field) const;
    bool Edited() const { return edited_; }
    std::string ParameterLabel(int slot) const;  // LabPara1..LabPara4 (slot 0..3)
    bool ParameterVisible(int slot) const;
    bool Para3ReadOnly() const;
    bool EpsVisible() const { return epsVisible_; }
    std::string GroupCaption() const;  // GBParametry, as the model holds it (the window pads it)
    bool ParametersEnabled() const { return parametersEnabled_; }
    bool IntervalsEnabled() const { return intervalsEnabled_; }
    bool RangeEnabled() const { return rangeEnabled_; }
    bool CharEnabled() const { return charEnabled_; }
    bool ChartShown() const { return chartShown_; }
    const std::string& RememberedEps() const { return rememberedEps_; }

    // The fields as the settings file keeps them: the last accepted texts where the fields hold refused ones.
    GenerationFields FieldsToKeep() const;

    // The shown histogram (present from the first successful computation on).
    const std::optional<ShownParametric>& Shown() const { return shown_; }
    // It laid out as "Pure Discrete" says: Min/Max the first/last values (midpoints for Discrete).
    Histogram ShownHistogram() const;
    HistogramKind ShownKind() const { return pure_ ? HistogramKind::PureDiscrete : HistogramKind::Discrete; }
    // A value or end of the shown histogram with the digits that tell its edges and values apart.
    std::string ShownText(double x) const;
    // StringGrid1 column 1: Xmin, Xmax, Median, Mode.
    std::array<std::string, 4> CharacteristicsGrid() const;
    // The "Char" dialog text.
    std::string CharacteristicsDialogText() const;
    // Line 2 of the chart title: message 57, the type and its parameters.
    std::string ChartTitleLine() const;
    // What the chart shows of the shown histogram: `main` gives the axis labels and colours, `dateTime` the
    // first title line; the texts are in the current language.
    ChartModel Chart(const MainWindowSettings& main, Colour background, const ChartMarks& marks,
                     const std::string& dateTime) const;
    // The plain rows of its interval table are light blue-grey.
    static constexpr Colour IntervalRowColour = 16769505;

private:
    ParametricPlan PlanLeaveEps();
    ParametricStep LeaveRangeEnd(bool minimum);
    void Accept();

    ParametricGenerator generator_;
    DistributionType type_ = DistributionType::Normal;
    bool pure_ = false;
    std::string epsText_;
    std::string rememberedEps_;
    std::string intervalsText_;
    std::string minText_;
    std::string maxText_;
    // The texts of the last successful computation, put back when a later entry is refused.
    struct AcceptedTexts {
        std::string eps, intervals, min, max;
        ParameterTexts parameters;
    } accepted_;
    bool edited_ = false;
    bool chartShown_ = false;
    std::optional<DistributionType> layoutType_;  // the type whose parameter controls are shown; none: all four
    bool captionsExplained_ = false;              // "Mi" and "Sigma" read as messages 89 and 90
    bool epsVisible_ = true;
    bool parametersEnabled_ = false;
    bool intervalsEnabled_ = true;
    bool rangeEnabled_ = false;
    bool charEnabled_ = false;
    std::optional<ShownParametric> shown_;
};

}  // namespace morvik
