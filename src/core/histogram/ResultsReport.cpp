/*
 * Builds the plain-text results report: a heading, the characteristics from ComputeStatistics with
 * their labels, and a ruled table of intervals. The `line` lambda appends each line and ends it
 * with CR LF. For a Discrete histogram, an edge row comes before the first interval and after
 * every interval, giving the distribution at that edge; the interval row shows F at the interval's
 * middle. For a Pure Discrete histogram, each row shows F through its value. The frequency column
 * is probability times the total T.
 */
#include "core/histogram/ResultsReport.h"

#include "core/common/NumberText.h"
#include "core/histogram/Characteristics.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/CharacteristicLabels.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

const char* const eol = "\r\n";

// A number cell of the table: the display text, right-aligned in the 12 characters of its column.
std::string Cell(double x) { return PadLeft(StrNaCarku(x), 12); }

// A value or edge cell: the digits that tell the histogram's values apart, 0 for an edge at zero.
std::string ValueCell(const ShownNumbers& shown, double x) { return PadLeft(shown.Text(x), 12); }

// The index and the frequency p × T are formatted by TCetnost. The value and the probabilities are
// formatted by ValueCell and Cell.
std::string IntervalRow(const ShownNumbers& shown, int i, double x, double p, double T, double F)
{
    return "|" + TCetnost(5, i) + " | " + ValueCell(shown, x) + " | " + Cell(p) + " | " + TCetnost(12, p * T) + " | " +
           Cell(F) + " |";
}

// An edge row fills only the value and distribution columns and leaves the index, probability and
// frequency columns blank.
std::string EdgeRow(const ShownNumbers& shown, double v, double G)
{
    return "|      | " + ValueCell(shown, v) + " |              |              | " + Cell(G) + " |";
}

}  // namespace

std::string ResultsReportText(const ReportHeading& heading, const Histogram& h, HistogramKind kind,
                              double frequencyTotal)
{
    const double T = frequencyTotal;
    const int n = h.Bins;
    const double w = h.Width;
    const std::string rule(66, '_');
    std::string text;
    auto line = [&text](const std::string& content) { text += content + eol; };

    line(TextCis(msg::ReportHeading));
    line(std::string(52, '_'));
    line(" ");
    line("Histogram A : " + heading.histogramName);
    line(TextCis(msg::ReportMultipleLine) + heading.multipleText);
    line(TextCis(msg::ReportDateLine) + heading.date + " / " + heading.time);
    line("Program     : Morvik ( " + TextCis(msg::VersionCaption) + " :  " + heading.version + " )");
    line(" ");
    line(" ");
    line(TextCis(msg::BasicHeading) + TextCis(msg::CharacteristicsTitle));
    line("");
    const Statistics s = ComputeStatistics(h.Prob, n, h.Min, h.Max, kind, T);
    const auto& labels = CharacteristicLabels();
    // Labels and s.texts are paired by index, so s.texts must hold at least as many entries as
    // CharacteristicLabels.
    for (size_t i = 0; i < labels.size(); ++i) line(labels[i] + "\t" + s.texts[i]);
    line(" ");
    line(" " + rule);
    line(CurrentLanguage() == Language::Czech ? "|  INT |       X      |  Pravd.P(x)  |   Četnost    | Distr. F(x)  |"
                                              : "|  INT |       X      |  Probab.P(x) |  Frequency   | Distr. F(x)  |");
    line("|" + rule + "|");

    const ShownNumbers shown = ShownNumbersOf(h, kind);
    double F = 0;
    if (kind == HistogramKind::Discrete) {
        // The first edge lies half a width below Min, and F there is 0. Example: Min 10, Width 2,
        // probabilities 0.2, 0.5, 0.3. The edges 9, 11, 13, 15 show 0, 0.2, 0.7, 1.0.
        line(EdgeRow(shown, h.Min - w / 2, 0));
        for (int i = 1; i <= n; ++i) {
            const double p = h.Prob[i - 1];
            F += p;
            // Within a Discrete interval F rises linearly, so the interval's middle gets F − p/2.
            // In the example the interval rows show 0.1, 0.45, 0.85.
            line(IntervalRow(shown, i, h.ValueAt(i - 1), p, T, F - p / 2));
            line(EdgeRow(shown, h.Min + (i - 0.5) * w, F));
        }
    } else {
        for (int i = 1; i <= n; ++i) {
            const double p = h.Prob[i - 1];
            F += p;
            // For a Pure Discrete histogram the whole probability sits on the value, so the row
            // shows F including it.
            line(IntervalRow(shown, i, h.ValueAt(i - 1), p, T, F));
        }
    }

    line("|" + rule + "|");
    // The total row shows the histogram's own probability sum next to the frequency total T.
    line("|    " + TextCis(msg::TotalRowCaption) + "    | " + Cell(h.ProbabilitySum()) + " | " + TCetnost(12, T) +
         " |              |");
    line("|" + rule + "|");
    return text;
}

}  // namespace morvik
