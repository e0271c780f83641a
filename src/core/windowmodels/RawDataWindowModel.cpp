/*
 * Keeps the state and commands of the raw-data window without widgets: the data read from a file,
 * a histogram built over an editable Min..Max with an accepted interval count, and a ranking of
 * fitted types from which one fit is shown. Each edit and each rebuild goes through BlankResults,
 * which drops the histogram, the ranking and the shown fit and takes a new build number; Build
 * then makes the histogram again from the accepted values. A fit can run in two halves: PlanFit
 * copies the data, histogram, Eps and method into a job stamped with the current build number, and
 * FinishFit keeps the ranking only while that number still matches. The grids, the main chart and
 * Close read ShownHistogram, which prefers the shown fit, falls back to the data's histogram and
 * gives nothing for an eliminated fit.
 */
#include "core/windowmodels/RawDataWindowModel.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <span>

#include "core/common/NumberDigits.h"
#include "core/common/NumberText.h"
#include "core/histogram/Characteristics.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/MainWindowTexts.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/parametric/ParametricDisplay.h"
#include "core/rawdata/RawDataFields.h"
#include "core/statlib/NumberParse.h"
#include "core/statlib/Statistics.h"

namespace morvik {
namespace {

// Numbers the builds of every model, so that a fit finished after its model was replaced is never shown.
unsigned long long NextBuild()
{
    // One counter shared by every model and thread; the atomic increment keeps two builds from
    // getting the same number, and the first number is 1.
    static std::atomic<unsigned long long> last{0};
    return ++last;
}

// Later messages follow the earlier ones in order, and the focus is replaced only when the later
// step names a field, so a refusal's focus survives a following Build that returns None.
void Append(RawDataStep& step, RawDataStep&& more)
{
    for (Message& message : more.messages) step.messages.push_back(std::move(message));
    if (more.focus != RawDataField::None) step.focus = more.focus;
}

}  // namespace

RawDataWindowModel::RawDataWindowModel(const RawDataWindowFields& fields) : build_(NextBuild())
{
    // A check returns a message when it refuses a text, so a refused settings text is replaced by
    // the default.
    int n = 0;
    const RawDataWindowFields defaults;
    intervalsText_ = CheckRawIntervalCount(fields.PocetIntervalu, n) ? defaults.PocetIntervalu : fields.PocetIntervalu;
    acceptedIntervals_ = intervalsText_;
    openedEps_ = CheckRawEps(fields.Eps, eps_) ? defaults.Eps : fields.Eps;
    epsText_ = openedEps_;
    // Parses the kept text again so that eps_ matches it, the default text when the settings text
    // was refused.
    CheckRawEps(epsText_, eps_);
}

RawDataStep RawDataWindowModel::OpenFile(const std::string& path)
{
    RawDataRead read = ReadRawDataFile(path);
    // A refused read returns its message before any member is touched.
    if (!read.ok()) return RawDataStep{{*read.message}, RawDataField::None};
    return LoadData(std::move(read.data), FileNameOf(path));
}

RawDataStep RawDataWindowModel::LoadData(RawDataSet data, const std::string& name)
{
    data_ = std::move(data);
    fileName_ = name;
    // The range starts at the exact data ends, and the read texts are kept so that LeaveField can
    // put them back after a refusal.
    min_ = data_->dataMin;
    max_ = data_->dataMax;
    minText_ = readMinText_ = StrNaCarkuExact(min_);
    maxText_ = readMaxText_ = StrNaCarkuExact(max_);
    return Build();
}

void RawDataWindowModel::BlankResults()
{
    histogram_.reset();
    // A new number makes any fit job still running stale, since FinishFit compares it with the
    // job's.
    build_ = NextBuild();
    ranking_.reset();
    chosen_ = -1;
    shownFit_.reset();
}

RawDataStep RawDataWindowModel::Build()
{
    RawDataStep step;
    // Blanking first means a failed check below leaves no old histogram or fit on show.
    BlankResults();
    if (!data_) return step;
    int n = 0;
    // Parses the accepted count into n; a refusal here returns an empty step with nothing built.
    if (CheckRawIntervalCount(acceptedIntervals_, n)) return step;
    // All values equal (or a range turned upside down) leave no interval to count in.
    if (!(min_ < max_)) {
        step.messages.push_back(EmptyRangeMessage());
        return step;
    }
    // A range too wide for real numbers (values near 1e308 of both signs) has no interval width: a message and
    // no histogram, rather than edges and probabilities that are no numbers.
    if (!std::isfinite(max_ - min_)) {
        step.messages.push_back(Message::Error(TextCis(msg::Overflow)));
        return step;
    }
    const HistogramKind kind = pure_ ? HistogramKind::PureDiscrete : HistogramKind::Discrete;
    histogram_ = BuildRawHistogram(*data_, n, min_, max_, kind);
    // Cleared once a histogram is built, so leaving an unedited field does nothing until the next
    // edit.
    editPending_ = false;
    const RawHistogram& built = *histogram_;
    bool finite = std::isfinite(built.min) && std::isfinite(built.max) && std::isfinite(built.h) &&
                  std::isfinite(built.x1) && std::isfinite(built.x2);
    // Every frequency is checked as well as the edges; the loop stops at the first value that is
    // not finite.
    for (int i = 0; i < built.n && finite; ++i) finite = std::isfinite(built.frequency[static_cast<size_t>(i)]);
    if (!finite) {
        histogram_.reset();
        step.messages.push_back(Message::Error(TextCis(msg::Overflow)));
    }
    return step;
}

void RawDataWindowModel::EditText(RawDataField field, const std::string& text)
{
    switch (field) {
    case RawDataField::Intervals: intervalsText_ = text; break;
    case RawDataField::Min: minText_ = text; break;
    case RawDataField::Max: maxText_ = text; break;
    case RawDataField::Eps: epsText_ = text; break;
    // None changes no text and blanks nothing.
    case RawDataField::None: return;
    }
    // The text is not checked here: the results stay blank until LeaveField accepts it and
    // rebuilds.
    BlankResults();
    editPending_ = true;
}

RawDataStep RawDataWindowModel::LeaveField(RawDataField field)
{
    RawDataStep step;
    // Tabbing through fields without typing builds nothing again.
    if (!editPending_ || field == RawDataField::None) return step;
    // A refusal records its message and sends the focus back to the field being left.
    auto refuse = [&](Message message) {
        step.messages.push_back(std::move(message));
        step.focus = field;
    };
    switch (field) {
    case RawDataField::Intervals: {
        int n = 0;
        if (auto refusal = CheckRawIntervalCount(intervalsText_, n)) {
            // A count of 0 stays in the box and nothing is built until a valid count is entered.
            const bool zero = refusal->text == Message::Error(TextCis(msg::ZeroIntervals)).text;
            refuse(*refusal);
            if (!zero) intervalsText_ = acceptedIntervals_;
            return step;
        }
        acceptedIntervals_ = intervalsText_;
        if (data_) {
            // The warning about the count for this many values comes before any message from the
            // rebuild.
            if (auto warning = SturgesWarning(n, data_->Count())) step.messages.push_back(*warning);
        }
        break;
    }
    case RawDataField::Min:
    case RawDataField::Max: {
        // Each end is checked against the other; a refusal puts back the text and value the file gave.
        const bool minimum = field == RawDataField::Min;
        // References pick the text and value of the end being left, so one branch serves both Min
        // and Max.
        std::string& text = minimum ? minText_ : maxText_;
        double& end = minimum ? min_ : max_;
        double value = 0;
        const std::optional<Message> refusal =
            minimum ? CheckRawMin(text, max_, value) : CheckRawMax(text, min_, value);
        if (refusal) {
            refuse(*refusal);
            text = minimum ? readMinText_ : readMaxText_;
            // Without data only the text is put back; the value stays as it was.
            if (data_) end = minimum ? data_->dataMin : data_->dataMax;
            return step;
        }
        end = value;
        // The box is rewritten from the parsed value in the exact format the file's ends use.
        text = StrNaCarkuExact(value);
        break;
    }
    case RawDataField::Eps:
        // Unlike the other fields, a refused Eps does not stop the rebuild: the opening text is
        // restored, parsed again into eps_, and the step goes on to Build.
        if (auto refusal = CheckRawEps(epsText_, eps_)) {
            // The Eps the window was opened with is taken and the build goes on.
            refuse(*refusal);
            epsText_ = openedEps_;
            CheckRawEps(epsText_, eps_);
        }
        break;
    case RawDataField::None: break;
    }
    // The field's messages come first, then those of the rebuild.
    Append(step, Build());
    return step;
}

RawDataStep RawDataWindowModel::SetPureDiscrete(bool pure)
{
    pure_ = pure;
    return Build();
}

std::optional<FitSource> RawDataWindowModel::Source() const
{
    if (!data_ || !histogram_) return std::nullopt;
    // A ranking keeps the method it was made with, even after SetMethod changed the method for the
    // next fit.
    return FitSource{*data_, *histogram_, eps_, ranking_ ? ranking_->method : method_};
}

FitRanking RunFitJob(const RawDataFitJob& job, const std::function<void(int)>& progress, const std::stop_token& stop)
{
    // Reads only the copies in the job, so it can run on another thread while the model changes.
    return RankFits(FitSource{job.data, job.histogram, job.eps, job.method}, progress, stop);
}

RawDataStep RawDataWindowModel::Fit(const std::function<void(int)>& progress)
{
    RawDataFitPlan plan = PlanFit();
    // Run in place, nothing can change between plan and finish, so the build number still matches.
    if (plan.job) Append(plan.step, FinishFit(RunFitJob(*plan.job, progress), plan.job->build));
    return std::move(plan.step);
}

RawDataFitPlan RawDataWindowModel::PlanFit()
{
    RawDataFitPlan plan;
    // Build blanks and takes a new build number first, so the job is stamped with the number of
    // the histogram it copies; without a histogram there is no job and the step carries the
    // reason.
    plan.step = Build();
    if (data_ && histogram_) plan.job = RawDataFitJob{*data_, *histogram_, eps_, method_, build_};
    return plan;
}

RawDataStep RawDataWindowModel::FinishFit(FitRanking ranking, unsigned long long build)
{
    RawDataStep step;
    // A stale or histogram-less result is dropped without any message.
    if (build != build_ || !histogram_) return step;
    if (ranking.refusal) {
        step.messages.push_back(*ranking.refusal);
        if (ranking.rejectedWarning) step.messages.push_back(*ranking.rejectedWarning);
        // After a refusal, the histogram is built again and shown without a fit.
        Append(step, Build());
        return step;
    }
    ranking_ = std::move(ranking);
    // The best-ranked fit, position 0, is shown first; the warning about rejected types follows
    // its messages.
    Append(step, ChooseFit(0));
    if (ranking_->rejectedWarning) step.messages.push_back(*ranking_->rejectedWarning);
    return step;
}

RawDataStep RawDataWindowModel::ChooseFit(int position)
{
    shownFit_.reset();
    const std::optional<FitSource> source = Source();
    // Positions are bounded by acceptedCount, not by the whole ranked list; an invalid choice
    // leaves no entry chosen.
    if (!ranking_ || !source || position < 0 || position >= ranking_->acceptedCount) {
        chosen_ = -1;
        return {};
    }
    chosen_ = position;
    const RankedFit& fit = ranking_->ranked[static_cast<size_t>(position)];
    // An eliminated entry stays chosen but shows nothing, which makes ChosenFitEliminated true.
    if (fit.closeness <= 0) return {};
    // A fit by maximum likelihood shows the estimates its row was made with.
    std::optional<LikelihoodEstimates> estimates;
    if (const FitRow* row = ranking_->RowOf(fit.type); row && ranking_->method == FitMethod::MaximumLikelihood) {
        estimates = LikelihoodEstimates{};
        // The row's four estimates are converted to double one by one.
        for (size_t p = 0; p < 4; ++p) (*estimates)[p] = static_cast<double>(row->estimates[p]);
    }
    shownFit_ = ShowFit(*source, fit.type, ranking_->weibullShape, estimates);
    return {};
}

std::string RawDataWindowModel::Text(RawDataField field) const
{
    switch (field) {
    case RawDataField::Intervals: return intervalsText_;
    case RawDataField::Min: return minText_;
    case RawDataField::Max: return maxText_;
    case RawDataField::Eps: return epsText_;
    case RawDataField::None: break;
    }
    return {};
}

std::array<std::string, 4> RawDataWindowModel::DataGrid() const
{
    if (!data_) return {};
    return {"     " + std::to_string(data_->Count()), StrNaCarku(data_->mean), StrNaCarku(data_->stdDev),
            StrNaCarku(data_->skewness)};
}

std::vector<std::string> RawDataWindowModel::FitList() const
{
    std::vector<std::string> list;
    if (!ranking_) return list;
    for (int i = 0; i < ranking_->acceptedCount; ++i) {
        list.push_back(FitTypeName(ranking_->ranked[static_cast<size_t>(i)].type));
    }
    return list;
}

std::string RawDataWindowModel::ClosenessText() const
{
    if (!ranking_ || chosen_ < 0) return {};
    char buffer[64];
    // Five decimals, e.g. 0.123456 shows as "0.12346".
    std::snprintf(buffer, sizeof buffer, "%.5f", ranking_->ranked[static_cast<size_t>(chosen_)].closeness);
    return buffer;
}

std::string RawDataWindowModel::CharacteristicsDialogText() const
{
    if (!data_ || !histogram_ || ChosenFitEliminated()) return {};
    const RawHistogram& raw = *histogram_;
    const double total = data_->Count();
    if (shownFit_ && chosen_ >= 0) {
        const GeneratedHistogram& fit = shownFit_->generated;
        // The fit's outer range is split into as many intervals as the data's: outerMin 0,
        // outerMax 10 and n 5 give h 2, so the first and last midpoints passed on are 1 and 9.
        const double h = (fit.outerMax - fit.outerMin) / raw.n;
        const std::string heading =
            TextCis(msg::ParametricCharacteristics) + FitTypeName(ranking_->ranked[static_cast<size_t>(chosen_)].type);
        return CharacteristicsText(heading, fit.histogram.Prob, raw.n, fit.outerMin + h / 2, fit.outerMax - h / 2,
                                   raw.kind, total);
    }
    return CharacteristicsText(TextCis(msg::NonParametricCharacteristics), raw.frequency, raw.n, raw.x1, raw.x2,
                               raw.kind, total);
}

bool RawDataWindowModel::ChosenFitEliminated() const
{
    // Written as not greater than zero, so zero, negative and NaN closeness all count as
    // eliminated.
    return ranking_ && chosen_ >= 0 && chosen_ < ranking_->acceptedCount &&
           !(ranking_->ranked[static_cast<size_t>(chosen_)].closeness > 0);
}

std::optional<morvik::Histogram> RawDataWindowModel::ShownHistogram() const
{
    if (!histogram_ || ChosenFitEliminated()) return std::nullopt;
    if (shownFit_) return shownFit_->generated.histogram;
    return histogram_->AsHistogram();
}

std::array<std::string, 4> RawDataWindowModel::CharacteristicsGrid() const
{
    const std::optional<morvik::Histogram> h = ShownHistogram();
    if (!h) return {};
    // Only the first Bins probabilities are read.
    const std::span<const double> prob(h->Prob.data(), static_cast<size_t>(h->Bins));
    const ShownNumbers shown = ShownNumbersOf(*h, ShownKind());
    return {shown.Text(h->Min), shown.Text(h->Max), VypMedian(!pure_, prob, h->Min, h->Max, h->Bins),
            VypMode(prob, h->Bins, h->Min, h->Max)};
}

std::array<std::string, 3> RawDataWindowModel::MomentsGrid() const
{
    const std::optional<morvik::Histogram> h = ShownHistogram();
    if (!h) return {};
    const Statistics s = ComputeStatistics(std::span<const double>(h->Prob.data(), static_cast<size_t>(h->Bins)),
                                           h->Bins, h->Min, h->Max, ShownKind(), h->Total);
    return {StrNaCarku(s.mean), StrNaCarku(s.stdDev), StrNaCarku(s.skewness)};
}

namespace {

// With no dot the whole name is kept: "run.2.txt" gives "run", "run" gives "run".
std::string UpToFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

}  // namespace

ChartModel RawDataWindowModel::Chart(const MainWindowSettings& main, Colour background, const ChartMarks& marks,
                                     const std::string& dateTime) const
{
    ChartModel chart;
    const std::optional<morvik::Histogram> shown = ShownHistogram();
    if (!shown) return chart;
    if (shownFit_ && chosen_ >= 0) {
        // A fit names its function and parameters; the data it was fitted to, by their file.
        const std::string type = FitTypeName(ranking_->ranked[static_cast<size_t>(chosen_)].type);
        chart.titleLines = {TextCis(msg::FitTitle) + type + " ( " + shownFit_->parameters,
                            TextCis(msg::DataFileTitle) + UpToFirstDot(fileName_)};
    } else {
        chart.titleLines = {TextCis(msg::RawDataTitle),
                            TextCis(msg::DataFileTitle) + UpToFirstDot(fileName_) + " ( " + dateTime + " )"};
    }
    chart.titleColour = main.colours.chartTitle;
    // One label per bar; index1 chooses index labels instead of values.
    const std::vector<std::string> labels = BarLabels(*shown, ShownKind(), main.index1);
    for (int i = 0; i < shown->Bins; ++i) {
        chart.main.bars.push_back(
            {shown->Prob[static_cast<size_t>(i)], main.colours.parametricBars, labels[static_cast<size_t>(i)]});
    }
    chart.main.marks = marks;
    chart.valueFormat = "#.### E-";
    chart.labelSeparation = 30;
    chart.bottomAxisTitle = main.index1 ? "Index   f(z)" : TextCis(msg::ValueAxisTitle);
    chart.leftAxisTitle = MainLeftAxisTitle(CurrentLanguage());
    chart.backgroundColour = background;
    chart.plotColour = background;
    return chart;
}

ChartModel RawDataWindowModel::DataChart(const MainWindowSettings& main) const
{
    ChartModel chart;
    if (!histogram_) return chart;
    // Reads the data's frequencies directly, whatever fit is shown or eliminated.
    for (int i = 0; i < histogram_->n; ++i) {
        chart.main.bars.push_back(
            {histogram_->frequency[static_cast<size_t>(i)], main.colours.parametricBars, std::string()});
    }
    return chart;
}

std::string RawDataWindowModel::ShownCaption() const
{
    if (!shownFit_ || chosen_ < 0) return {};
    return TextCis(msg::FitParametersCaption) + shownFit_->parameters;
}

RawDataWindowFields RawDataWindowModel::FieldsToKeep() const
{
    RawDataWindowFields fields;
    double eps = 0;
    // A refused Eps text is saved as the opening one; the count saved is the one accepted last, so
    // a zero left in the box is not kept.
    fields.Eps = CheckRawEps(epsText_, eps) ? openedEps_ : epsText_;
    fields.PocetIntervalu = acceptedIntervals_;
    return fields;
}

std::string RawDataWindowModel::ResultName() const
{
    std::string name = "RawData_(" + UpToFirstDot(fileName_);
    // E.g. file "sample.dat" gives "RawData_(sample)", with "-" and the type name added before ")"
    // while a fit is shown.
    if (shownFit_ && chosen_ >= 0) name += "-" + FitTypeName(ranking_->ranked[static_cast<size_t>(chosen_)].type);
    return name + ")";
}

std::optional<RawDataResult> RawDataWindowModel::Close()
{
    std::optional<RawDataResult> result;
    if (const std::optional<morvik::Histogram> shown = ShownHistogram())
        result = RawDataResult{*shown, ShownKind(), ResultName()};
    BlankResults();
    return result;
}

std::optional<RankingTable> RawDataWindowModel::MakeRankingTable() const
{
    if (!ranking_ || !data_) return std::nullopt;
    return RankingTable(*ranking_, *data_);
}

void RawDataWindowModel::RemoveMarked(RankingTable& table)
{
    if (!ranking_) return;
    table.RemoveMarked(*ranking_);
    // Choosing the same position again refreshes the shown fit, showing nothing if the removal
    // eliminated it.
    if (chosen_ >= 0) ChooseFit(chosen_);
}

}  // namespace morvik
