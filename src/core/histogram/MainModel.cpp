/*
 * Carries out the main window's commands on the two histogram records. A command that changes the
 * shown histogram first tests its result with RefusalOfResult; when the result is refused, it
 * returns the message before touching either record. Rescale is the only way ResultHistogram
 * follows InputHistogram and MultipleA, and it ends any query, since an answer belongs to the
 * histogram it was asked of. Opening a file, taking the absolute value and publishing a result set
 * the multiple back to 1, while moving a range end divides the result back so that the input stays
 * at multiple 1.
 */
#include "core/histogram/MainModel.h"

#include "core/common/AtomicFile.h"
#include "core/common/NumberText.h"
#include "core/histogram/AbsoluteValue.h"
#include "core/histogram/Characteristics.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/histogram/Multiple.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {

namespace {

Histogram Scaled(const Histogram& input, double a)
{
    Histogram result = ScaleHistogram(input, a);
    // Trimming here as well means that a trial result tested before a change is the same histogram
    // that would be shown.
    TrimEmptyEnds(result);
    return result;
}

Message OverflowMessage() { return Message::Error(TextCis(msg::Overflow)); }

}  // namespace

void MainModel::Rescale()
{
    ResultHistogram = Scaled(InputHistogram, MultipleA);
    Query = QueryMode::None;
}

std::optional<Message> MainModel::OpenHistogramFile(const std::string& path,
                                                    const std::optional<std::string>& reopenMultipleText)
{
    HistogramRead read = ReadHistogramFile(path, Kind);
    // A refused read returns before any field is set, so the histogram shown before stays.
    if (!read.ok()) return read.message;

    InputHistogram = read.histogram;
    Kind = read.kind;
    FrequencySum = read.frequencySum;
    HistogramFile = path;
    HistogramFolder = FolderOf(path);
    Name = HistogramNameOf(path);
    HistogramLoaded = true;
    InputBinsText = read.binsText;
    TitleNote.clear();
    QuantileText = "0.1";
    MultipleA = 1;
    MultipleText = "1.00";
    if (reopenMultipleText) {
        // The stored multiple is checked against the new file's kind, which was set just above.
        MultipleCheck check = CheckMultiple(*reopenMultipleText, Kind);
        // A stored multiple that would overflow or underflow the histogram's values is not taken: the file opens
        // at 1.
        if (!check.message && !RefusalOfResult(InputHistogram, Scaled(InputHistogram, check.multiple), Kind)) {
            MultipleA = check.multiple;
            MultipleText = *reopenMultipleText;
        }
    }
    Rescale();
    // The panel's total text is taken from the result after the multiple is applied, not from the
    // file's Total text.
    InputTotalText = TotalText(ResultHistogram.Total);
    return std::nullopt;
}

std::optional<Message> MainModel::SetMultiple(const std::string& text)
{
    MultipleCheck check = CheckMultiple(text, Kind);
    // A multiple under which a value, width or probability is no longer a real number, or the values merge, is
    // refused: the histogram and the multiple stay as they were.
    if (HasHistogram()) {
        // The trial is measured from the input at multiple 1, not from the current result.
        if (auto refusal = RefusalOfResult(InputHistogram, Scaled(InputHistogram, check.multiple), Kind)) {
            Query = QueryMode::None;
            return refusal;
        }
    }
    // Without a histogram nothing can overflow, so the multiple is taken as it is.
    MultipleA = check.multiple;
    MultipleText = check.text;
    Query = QueryMode::None;
    if (HasHistogram()) Rescale();
    // Any message from CheckMultiple is returned after the new multiple has been applied.
    return check.message;
}

std::optional<double> MainModel::ReadQueryField(const std::string& text, std::optional<Message>& message)
{
    if (text.empty()) {
        Query = QueryMode::None;
        return std::nullopt;
    }
    QueryEntry entry = ReadQueryEntry(text);
    message = entry.message;
    return entry.value;
}

MainModel::ValueAnswer MainModel::AskValue(const std::string& text)
{
    ValueAnswer answer;
    auto x = ReadQueryField(text, answer.message);
    if (!x) return answer;
    answer.result = ValueQuery(ResultHistogram, Kind, *x);
    // An answer out of range sets no query mode, so the table marks no rows for it.
    Query = answer.result.inRange ? QueryMode::Value : QueryMode::None;
    return answer;
}

MainModel::QuantileAnswer MainModel::AskQuantile(const std::string& text)
{
    QuantileAnswer answer;
    auto p = ReadQueryField(text, answer.message);
    if (!p) return answer;
    // The quantile text is kept even when the answer is out of range.
    QuantileText = QuantileTextOf(*p);
    answer.result = QuantileQuery(ResultHistogram, Kind, *p);
    answer.isOne = *p == 1;
    Query = answer.result.inRange ? QueryMode::Quantile : QueryMode::None;
    return answer;
}

MainModel::RangeAnswer MainModel::SetRangeEnd(RangeEnd end, const std::string& text)
{
    RangeAnswer answer;
    Query = QueryMode::None;
    if (!HasHistogram()) return answer;
    RangeChange change = ChangeRangeEnd(ResultHistogram, Kind, end, text);
    answer.message = change.message;
    if (!change.changed) return answer;
    // The input stays the histogram at multiple 1, so that a later multiple applies to the moved histogram.
    Histogram input = ScaleHistogram(change.result, 1 / MultipleA);
    auto refusal = RefusalOfResult(ResultHistogram, change.result, Kind);
    // Both directions are tested, because dividing back by a tiny MultipleA can overflow the input
    // even when the result is finite.
    if (!refusal) refusal = RefusalOfResult(change.result, input, Kind);
    if (refusal) {
        answer.message = refusal;
        return answer;
    }
    ResultHistogram = change.result;
    InputHistogram = input;
    answer.changed = true;
    return answer;
}

std::optional<Message> MainModel::TakeAbsoluteValue()
{
    if (!AbsoluteValueEnabled()) return std::nullopt;
    Histogram absolute = AbsoluteValueHistogram(ResultHistogram, Kind);
    if (auto refusal = RefusalOfResult(ResultHistogram, absolute, Kind)) {
        Query = QueryMode::None;
        return refusal;
    }
    ResultHistogram = absolute;
    InputHistogram = ResultHistogram;
    InputBinsText = std::to_string(ResultHistogram.Bins);  // the input grid shows the new interval count
    MultipleA = 1;
    MultipleText = "1.00";
    Query = QueryMode::None;
    // Takes the name up to its first dot; a name without a dot is taken whole, since find then
    // gives npos.
    TitleNote = "Histogram  " + Name.substr(0, Name.find('.')) + TextCis(msg::AbsoluteValueNote);
    return std::nullopt;
}

std::optional<Message> MainModel::PublishResult(const Histogram& result, HistogramKind kind, const std::string& name,
                                                const std::string& titleNote)
{
    // Only finiteness is tested, because there is no earlier histogram to measure an underflow
    // against.
    if (!IsFiniteHistogram(result, kind)) return OverflowMessage();
    ResultHistogram = result;
    InputHistogram = result;
    Kind = kind;
    Name = name;
    MultipleA = 1;
    MultipleText = "1.00";
    QuantileText = "0.1";
    Query = QueryMode::None;
    TitleNote = titleNote;
    InputBinsText = std::to_string(result.Bins);
    InputTotalText = TotalText(result.Total);
    return std::nullopt;
}

void MainModel::Reset() { *this = MainModel(); }

std::optional<Message> MainModel::SaveHistogram(const std::string& path)
{
    // The path and folder are recorded only after the write has succeeded.
    if (auto failure = WriteHistogramFile(path, ResultHistogram, Kind)) return failure;
    HistogramFile = path;
    HistogramFolder = FolderOf(path);
    Query = QueryMode::None;
    return std::nullopt;
}

std::string MainModel::ResultsText(const std::string& date, const std::string& time, const std::string& version) const
{
    return ResultsReportText({Name, MultipleText, date, time, version}, ResultHistogram, Kind, FrequencyTotal());
}

std::optional<Message> MainModel::SaveResults(const std::string& path, const std::string& date, const std::string& time,
                                              const std::string& version) const
{
    const WriteOutcome written = WriteFileSafely(path, ResultsText(date, time, version));
    if (!written) return WriteFailureMessage(written, FileNameOf(path));
    return std::nullopt;
}

std::array<std::string, 5> MainModel::ResultGridTexts() const
{
    if (!HasHistogram()) return {};
    return ShowCharacteristics(ResultHistogram, Kind);
}

std::array<std::string, 3> MainModel::InputPanelTexts() const
{
    // These are the panel's placeholders while no histogram is present.
    if (!HasHistogram()) return {" 0", " 0", " ??"};
    return {" " + InputBinsText, InputTotalText, " " + KindText(Kind)};
}

// The digits are worked out again from the shown histogram on each call, so they follow every
// change to it.
std::string MainModel::ValueText(double x) const { return ShownNumbersOf(ResultHistogram, Kind).Text(x); }

std::string MainModel::RangeEndText(RangeEnd end) const
{
    if (!HasHistogram()) return {};
    return ValueText(end == RangeEnd::Min ? ResultHistogram.Min : ResultHistogram.Max);
}

std::string MainModel::CharacteristicsDialogText() const
{
    const Histogram& h = ResultHistogram;
    return CharacteristicsText("Histogram : " + Name, h.Prob, h.Bins, h.Min, h.Max, Kind, FrequencyTotal());
}

}  // namespace morvik
