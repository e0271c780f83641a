/*
 * Builds what the graph window shows, either for the selected row of a combination or summation
 * table or for a computation's result. Both entry points pass through Bars, which sets the bars,
 * axis, summary and interval table; only the title lines differ. GraphChart then turns any
 * GraphContent into a ChartModel with the caller's colours.
 */
#include "core/combination/RowGraph.h"

#include "core/common/NumberText.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

constexpr int CombinationHelpContext = 131;
constexpr int SummationHelpContext = 130;

GraphContent Bars(const Histogram& h, TableKind kind, bool indexLabels)
{
    GraphContent graph;
    graph.histogram = h;
    // Index labels use a whole-number format and a wider label separation (30 against 3) than
    // value labels.
    if (indexLabels) {
        graph.axisTitle = "Index x";
        graph.axisValueFormat = "0";
        graph.axisLabelSeparation = 30;
    } else {
        graph.axisTitle = TextCis(msg::ValueAxisTitle);
        graph.axisValueFormat = "#,##0.#####";
        graph.axisLabelSeparation = 3;
    }
    // Labels and ends have the digits of the interval table, so that no two of them read alike.
    const ShownNumbers shown = ShownNumbersOf(h, HistogramKind::Discrete);
    for (int i = 0; i < h.Bins; ++i) {
        std::string label;
        // Interval indexes count from 0, so a histogram of 5 intervals is labelled 0 to 4.
        if (indexLabels) label = std::to_string(i);
        // The last label is Max itself, so a rounding difference never shows there.
        else label = shown.Text(i == h.Bins - 1 ? h.Max : h.Min + i * h.Width);
        graph.bars.push_back({h.Prob[i], std::move(label)});
    }
    // The third summary cell is the interval count with a leading space.
    graph.summary = {shown.Text(h.Min), shown.Text(h.Max), " " + std::to_string(h.Bins)};
    graph.intervalTable = IntervalTableTexts(h, HistogramKind::Discrete);
    // The help topic depends only on the table kind; every kind other than Combination gets the
    // summation topic.
    graph.helpContext = kind == TableKind::Combination ? CombinationHelpContext : SummationHelpContext;
    return graph;
}

}  // namespace

std::optional<GraphContent> RowGraph(const ComponentTable& table, bool indexLabels)
{
    const int row = table.SelectedRow();
    if (!table.HoldsHistogram(row)) return std::nullopt;
    GraphContent graph = Bars(HistogramOfRow(table.Record(row)), table.Layout().kind, indexLabels);
    const std::string& fileName = table.Cell(row, TableColumn::FileName);
    // The title keeps the file name up to its first dot, so "load.v2.hst" shows "load", and a name
    // without a dot shows nothing after the colon.
    const size_t dot = fileName.find('.');
    graph.titleLines = {"", "Histogram : " + (dot == std::string::npos ? std::string() : fileName.substr(0, dot))};
    return graph;
}

GraphContent ResultGraph(const Histogram& result, TableKind kind, bool indexLabels)
{
    GraphContent graph = Bars(result, kind, indexLabels);
    // The title text is chosen by table kind, as the help topic is in Bars.
    graph.titleLines = {"", TextCis(kind == TableKind::Combination ? 55 : 56)};
    return graph;
}

ChartModel GraphChart(const GraphContent& graph, Colour barColour, Colour titleColour, const std::string& leftAxisTitle)
{
    ChartModel chart;
    chart.titleLines = graph.titleLines;
    chart.titleColour = titleColour;
    for (const GraphBar& bar : graph.bars) chart.main.bars.push_back({bar.probability, barColour, bar.label});
    chart.main.marks.visible = false;
    chart.crossCursor = true;
    chart.bottomAxisTitle = graph.axisTitle;
    chart.leftAxisTitle = leftAxisTitle;
    chart.labelSeparation = graph.axisLabelSeparation;
    return chart;
}

}  // namespace morvik
