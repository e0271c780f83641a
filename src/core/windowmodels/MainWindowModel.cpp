/*
 * Carries out the main window's commands on the current histogram, the ReOpen stack and the
 * settings file, and builds the chart from them. Three private pieces of state tie the commands to
 * what is drawn. overlay_ records which query's answer colours how many leading bars. highlight_
 * and highlightLimit_ decide how the interval table's rows are shaded. titleLines_ holds the title
 * stamped at the last redraw. Commands that replace, save or re-multiply the histogram, or that
 * end a query, reset overlay_ so that Chart drops a stale answer.
 */
#include "core/windowmodels/MainWindowModel.h"

#include "core/common/AtomicFile.h"
#include "core/common/NumberText.h"
#include "core/common/Paths.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/MainWindowTexts.h"

namespace morvik {

void MainWindowModel::StampTitle(const std::string& date, const std::string& time)
{
    // A redraw drops the table's marking; the query fields set it again when they are next asked.
    highlight_ = TableHighlight::None;
    highlightLimit_.reset();
    // titleLines_ is replaced, not appended to: date "D" and time "T" give " ( D , T )" as its
    // first line.
    titleLines_ = {" ( " + date + " , " + time + " )"};
    if (Current.HasHistogram()) {
        titleLines_.push_back("Histogram :     " + Current.Name + "   * A  (A=" + Current.MultipleText + ")");
        if (!Current.TitleNote.empty()) titleLines_.push_back(std::string(23, ' ') + Current.TitleNote);
    } else {
        titleLines_.push_back("Histogram :   X * A");
    }
    // The note lasts for one redraw only, and it is cleared whether or not a histogram is present.
    Current.TitleNote.clear();
}

ChartModel MainWindowModel::Chart() const
{
    const MainWindowColours& colours = Options.colours;
    ChartModel chart;
    chart.titleLines = titleLines_;
    chart.titleColour = colours.chartTitle;
    chart.backgroundColour = colours.chartBackground;
    chart.crossCursor = true;
    chart.bottomAxisTitle = MainBottomAxisTitle(Options.index1, Options.language);
    chart.leftAxisTitle = MainLeftAxisTitle(Options.language);
    // Without a histogram the chart keeps only titles, colours and axis titles: no bars, marks or
    // overlay.
    if (!Current.HasHistogram()) return chart;

    const Histogram& h = Current.ResultHistogram;
    const ChartMarks marks{MarkStyleOfItem(Options.CBMarksItemIndex), Options.SpinEdAngleValue, MarksShown};
    // The labels have the digits that tell the bars apart (six at least, as StrBottomGraf shows them).
    const ShownNumbers shown = ShownNumbersOf(h, Current.Kind);
    // Bars are labelled by index when index1 is on, otherwise by value; the last bar takes h.Max
    // directly.
    for (int i = 0; i < h.Bins; ++i) {
        std::string label;
        if (Options.index1) label = std::to_string(i);
        else label = shown.ShortText(i == h.Bins - 1 ? h.Max : h.ValueAt(i));
        chart.main.bars.push_back({h.Prob[i], colours.bars, label});
    }
    chart.main.marks = marks;
    // An answer is drawn as a second series that copies every bar and colours the first
    // overlay_.marked of them. For example, marked 3 of 10 colours bars 0 to 2. The main series
    // hides its marks, so they appear once.
    if (overlay_.mode != QueryMode::None) {
        const bool value = overlay_.mode == QueryMode::Value;
        const Colour marked = value ? colours.valueQuery : colours.quantileQuery;
        for (int i = 0; i < h.Bins; ++i) {
            ChartBar bar = chart.main.bars[i];
            if (i < overlay_.marked) {
                bar.colour = marked;
                if (value && Current.Kind == HistogramKind::PureDiscrete) bar.label.clear();
            }
            chart.overlay.bars.push_back(bar);
        }
        chart.overlay.marks = marks;
        chart.main.marks.visible = false;
    }
    return chart;
}

std::vector<IntervalTableRow> MainWindowModel::IntervalRows() const
{
    if (!Current.HasHistogram()) return {};
    return IntervalTableTexts(Current.ResultHistogram, Current.Kind);
}

RowShade MainWindowModel::ShadeOfRow(int row) const
{
    // Rows are unshaded when the option is off or nothing is loaded; otherwise the shade comes
    // from the query kind and limit set by AskValue or AskQuantile.
    if (!Options.colourHighlight || !Current.HasHistogram()) return RowShade::None;
    return IntervalRowShade(Current.ResultHistogram, Current.Kind, row, highlight_, highlightLimit_);
}

std::optional<Message> MainWindowModel::OpenChosenHistogram(const std::string& path, const std::string& histogramsRoot)
{
    // A path outside the category folders is refused before reading, so the current histogram
    // stays.
    if (IsOutsideCategoryFolders(path, histogramsRoot)) return CategoryFolderMessage(histogramsRoot);
    if (std::optional<Message> refusal = Current.OpenHistogramFile(path)) return refusal;
    overlay_ = {};
    // The entry records multiple "1.00" and the interval count read from the file.
    Stack.Push(path, "1.00", Current.InputBinsText);
    return std::nullopt;
}

std::optional<Message> MainWindowModel::SaveHistogramAs(const std::string& path, SettingsFile& settings)
{
    // A failed save returns before the overlay, the settings or the stack are touched.
    if (std::optional<Message> failure = Current.SaveHistogram(path)) return failure;
    overlay_ = {};
    WriteLastSavedHistogram(settings, path);
    Stack.Push(path, "1.00", std::to_string(Current.ResultHistogram.Bins));
    return std::nullopt;
}

std::optional<Message> MainWindowModel::SaveResultsAs(const std::string& path, SettingsFile& settings,
                                                      const std::string& date, const std::string& time,
                                                      const std::string& version)
{
    WriteLastSavedResults(settings, path);
    overlay_ = {};
    return Current.SaveResults(path, date, time, version);
}

MainWindowModel::MultipleStep MainWindowModel::ChangeMultiple(const std::string& text, const std::string& shownName)
{
    overlay_ = {};
    MultipleStep step;
    // The multiple's message is returned whatever it is, but the stack learns the multiple only
    // while a histogram is present.
    step.message = Current.SetMultiple(text);
    if (Current.HasHistogram()) step.stackChanged = Stack.PushNewMultiple(shownName, Current.MultipleText);
    return step;
}

MainWindowModel::ReOpenStep MainWindowModel::OpenReOpenEntry(int index)
{
    ReOpenStep step;
    // An index outside the stack, or an entry without a file, gives a step where nothing happened.
    if (index < 0 || index >= Stack.Count() || Stack.Entry(index).file.empty()) return step;
    step.file = Stack.Entry(index).file;
    // Looked at, not opened: opening a FIFO that stands where the file was would wait for a writer for ever.
    if (KindOfFile(step.file) == FileKind::Missing) {
        step.removeQuestion = ReOpenMissingFileQuestion(step.file);
        return step;
    }
    const std::string multiple = Current.MultipleText;
    // The entry is read with the multiple now shown. A refusal leaves the overlay and the entry
    // untouched and leads to the removal question.
    step.refusal = Current.OpenHistogramFile(step.file, multiple);
    if (step.refusal) {
        step.removeQuestion = ReOpenUnreadableFileQuestion(step.file);
        return step;
    }
    overlay_ = {};
    Stack.SetIntervals(index, Current.InputBinsText);
    step.opened = true;
    return step;
}

MainWindowModel::QueryStep MainWindowModel::EndQuery()
{
    Current.ClearQuery();
    overlay_ = {};
    QueryStep step;
    step.ended = true;
    return step;
}

// A message gives true and leaves the overlay as it was. An in-range answer gives false, so the
// caller goes on. An out-of-range one clears the overlay, sets cleared and gives true.
bool MainWindowModel::Unanswered(QueryStep& step, const std::optional<Message>& message, bool inRange)
{
    step.message = message;
    if (message) return true;
    if (inRange) return false;
    overlay_ = {};
    step.cleared = true;
    return true;
}

MainWindowModel::QueryStep MainWindowModel::AskValue(const std::string& text)
{
    if (text.empty()) return EndQuery();
    // The row kind is marked at once, but the limit stays unset unless an answer in range sets it.
    highlight_ = TableHighlight::Value;
    highlightLimit_.reset();
    QueryStep step;
    const MainModel::ValueAnswer answer = Current.AskValue(text);
    if (Unanswered(step, answer.message, answer.result.inRange)) return step;
    // The limit is the number read from the entry text itself.
    highlightLimit_ = ReadQueryEntry(text).value;
    overlay_ = {QueryMode::Value, answer.result.marked};
    step.density = answer.result.f;
    step.probability = answer.result.F;
    return step;
}

MainWindowModel::QueryStep MainWindowModel::AskQuantile(const std::string& text)
{
    // Unlike AskValue, the quantile marking is set even when an empty field ends the query.
    highlight_ = TableHighlight::Quantile;
    highlightLimit_.reset();
    if (text.empty()) return EndQuery();
    QueryStep step;
    const MainModel::QuantileAnswer answer = Current.AskQuantile(text);
    if (Unanswered(step, answer.message, answer.result.inRange)) return step;
    step.isOne = answer.isOne;
    // The table's limit is the quantile found, not the probability typed.
    highlightLimit_ = answer.result.Qp;
    overlay_ = {QueryMode::Quantile, answer.result.marked};
    step.quantile = answer.result.Qp;
    return step;
}

}  // namespace morvik
