/*
 * Builds the distribution function of a histogram for its window. The constructor sums the
 * interval probabilities once into cumulative values. The chart, table and shading methods read
 * those values together with the kept histogram and its kind. Free helpers pick the window to
 * enable again on close and place the command bar. Open refuses an empty name, so a model built
 * through it always has one.
 */
#include "core/distribution/DistributionFunctionModel.h"

#include <algorithm>

#include "core/common/NumberText.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {

std::string NameBeforeDot(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

DistributionOpener DistributionOpenerToEnable(bool parametricShown, bool rawDataShown)
{
    // The parametric window takes precedence when both are shown; with neither shown, the main
    // window is enabled again.
    if (parametricShown) return DistributionOpener::Parametric;
    return rawDataShown ? DistributionOpener::RawData : DistributionOpener::Main;
}

CommandBarPlace DistributionCommandBar(int windowWidth, int screenWidth, int chartRight, bool commandBarOption)
{
    // The left position is computed whether or not the bar is visible.
    return {commandBarOption && windowWidth >= screenWidth, chartRight - 297};
}

DistributionFunctionModel::DistributionFunctionModel(const Histogram& result, HistogramKind kind,
                                                     std::string histogramName)
    : histogram_(result), kind_(kind), name_(std::move(histogramName))
{
    // Bins is clamped to 0..MaxBins, so a negative or oversized count neither reserves wrongly nor
    // reads past Prob; Bins() then returns the clamped count. With Prob {0.2, 0.5, 0.3}, F_
    // becomes {0.2, 0.7, 1.0}.
    const int bins = std::clamp(result.Bins, 0, MaxBins);
    F_.reserve(static_cast<size_t>(bins));
    double sum = 0;
    for (int i = 0; i < bins; ++i) {
        sum += result.Prob[i];
        F_.push_back(sum);
    }
}

std::optional<DistributionFunctionModel> DistributionFunctionModel::Open(const Histogram& result, HistogramKind kind,
                                                                         const std::string& histogramName)
{
    if (histogramName.empty()) return std::nullopt;
    return DistributionFunctionModel(result, kind, histogramName);
}

double DistributionFunctionModel::ValueAt(int index) const
{
    // The last value is Max itself, not Min plus a sum of widths that may miss it by rounding.
    if (index == Bins() - 1) return histogram_.Max;
    return histogram_.Min + index * histogram_.Width;
}

std::string DistributionFunctionModel::Caption() const { return FormatText(msg::DistributionCaption, Name()); }

ChartModel DistributionFunctionModel::Chart(const DistributionChartOptions& options) const
{
    ChartModel chart;
    chart.titleLines = options.titleLines;
    chart.titleColour = options.titleColour;
    const ShownNumbers shown = ShownNumbersOf(histogram_, kind_);
    for (int i = 0; i < Bins(); ++i) {
        // With index labels the bars read 0, 1, 2 and so on; otherwise each bar carries its
        // interval's value in the histogram's short number form.
        const std::string label = options.indexLabels ? std::to_string(i) : shown.ShortText(ValueAt(i));
        chart.main.bars.push_back({F_[i], options.barColour, label});
    }
    chart.main.marks = options.marks;
    chart.valueFormat = "#.### E-";
    chart.labelSeparation = 30;
    chart.bottomAxisTitle = options.indexLabels ? "Index   x" : TextCis(msg::DistributionValueAxis);
    chart.leftAxisTitle = TextCis(msg::DistributionFunctionAxis);
    chart.legend.visible = true;
    chart.legend.title = "p    P(x)";
    chart.legend.gradientStart = options.barColour;
    chart.backgroundColour = options.background;
    chart.plotColour = options.background;
    return chart;
}

const DistributionTableRow& DistributionFunctionModel::TableHeadings()
{
    static const DistributionTableRow headings = {" INT", "     x", "     F(x)"};
    return headings;
}

std::vector<DistributionTableRow> DistributionFunctionModel::TableRows() const
{
    const Histogram& h = histogram_;
    std::vector<DistributionTableRow> rows{TableHeadings()};
    // The x column has the digits of the interval table, so that no two of its values read alike.
    const ShownNumbers shown = ShownNumbersOf(h, kind_);
    if (kind_ == HistogramKind::Discrete) {
        // A Discrete table opens with the lower edge of the first interval at F = 0. Then each
        // interval gets a centre row, whose F is halfway through its probability, and an
        // upper-edge row with the full Fi. With Min 1, Max 3, Width 2 and Prob {0.4, 0.6}, the
        // rows read x=0 F=0, x=1 F=0.2, x=2 F=0.4, x=3 F=0.7, x=4 F=1.
        rows.push_back({"", shown.Text(h.Min - h.Width / 2), StrNaCarku(0)});
        double before = 0;
        for (int i = 0; i < Bins(); ++i) {
            rows.push_back({TCetnost(4, i + 1), shown.Text(ValueAt(i)), StrNaCarku(before + h.Prob[i] / 2)});
            rows.push_back({"", shown.Text(h.Min + (i + 0.5) * h.Width), StrNaCarku(F_[i])});
            before = F_[i];
        }
    } else {
        for (int i = 0; i < Bins(); ++i) {
            // Other kinds get one row per interval, showing Min + i * Width and the cumulative Fi.
            rows.push_back({TCetnost(4, i + 1), shown.Text(h.Min + i * h.Width), StrNaCarku(F_[i])});
        }
    }
    return rows;
}

bool DistributionFunctionModel::RowShaded(int row) const
{
    // For Discrete, the shaded rows are the centre rows, the even rows 2..2 Bins, as TableRows
    // lays them out; the headings and edge rows stay plain. For other kinds, rows 1..Bins are the
    // value rows.
    if (kind_ == HistogramKind::Discrete) return row >= 2 && row % 2 == 0 && row <= 2 * Bins();
    return row >= 1 && row <= Bins();
}

}  // namespace morvik
