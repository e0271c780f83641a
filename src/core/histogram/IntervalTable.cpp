/*
 * Builds the texts and shades of the main window's interval table from a histogram. RowCount fixes
 * the layout that IntervalTableRowAt and IntervalRowShade both index into. IntervalTableTexts
 * fills every row through IntervalTableRowAt, so a whole table and a row-at-a-time view show the
 * same texts. An interval row is marked when its position lies below the position that
 * QueryPosition gives for the query's limit.
 */
#include "core/histogram/IntervalTable.h"

#include <algorithm>

#include "core/common/NumberText.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/histogram/Queries.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

int BinsOf(const Histogram& h) { return std::clamp(h.Bins, 0, MaxBins); }

int RowCount(const Histogram& h, HistogramKind kind)
{
    // Example: 3 Discrete intervals give 9 rows (the heading, edges in rows 1, 3, 5 and 7,
    // intervals in rows 2, 4 and 6, the total in row 8), while 3 Pure Discrete values give 5 rows.
    return kind == HistogramKind::Discrete ? 2 * BinsOf(h) + 3 : BinsOf(h) + 2;
}

IntervalTableRow IntervalRow(const Histogram& h, const ShownNumbers& shown, int index)
{
    return {TCetnost(4, index + 1), shown.Text(h.ValueAt(index)), StrNaCarku(h.Prob[index])};
}

}  // namespace

const IntervalTableRow& IntervalTableHeadings()
{
    static const IntervalTableRow headings = {" INT", "        x", "       P(x)"};
    return headings;
}

int IntervalTableRowCount(const Histogram& h, HistogramKind kind) { return RowCount(h, kind); }

IntervalTableRow IntervalTableRowAt(const Histogram& h, HistogramKind kind, int row)
{
    const int rows = RowCount(h, kind);
    // A row outside the table gives an empty row instead of reading past the probabilities.
    if (row <= 0 || row >= rows) return row == 0 ? IntervalTableHeadings() : IntervalTableRow{};
    if (row == rows - 1) {
        double sum = 0;
        // The total is the sum of the probabilities as they are held, so it can differ from 1.
        for (int i = 0; i < BinsOf(h); ++i) sum += h.Prob[i];
        return {"", TextCis(msg::TotalRowCaption), StrNaCarku(sum)};
    }
    const ShownNumbers shown = ShownNumbersOf(h, kind);
    if (kind != HistogramKind::Discrete) return IntervalRow(h, shown, row - 1);
    // Discrete: the edges between the interval rows, the lower edge of the first in row 1.
    if (row % 2 == 0) return IntervalRow(h, shown, row / 2 - 1);
    // Row 2i + 1 lies at Min + (i - 0.5) Width, so row 1 is at Min - Width/2 and row 3 at Min +
    // Width/2, because Min is the first midpoint.
    return {"", shown.Text(h.Min + (row / 2 - 0.5) * h.Width), ""};
}

std::vector<IntervalTableRow> IntervalTableTexts(const Histogram& h, HistogramKind kind)
{
    std::vector<IntervalTableRow> rows(RowCount(h, kind));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) rows[row] = IntervalTableRowAt(h, kind, row);
    return rows;
}

RowShade IntervalRowShade(const Histogram& h, HistogramKind kind, int row, TableHighlight highlight,
                          std::optional<double> limit)
{
    const int rows = RowCount(h, kind);
    if (row == rows - 1) return RowShade::Total;
    int interval = 0;  // from 1; 0: not an interval row
    // The marked rows, measured like the queries measure their x: a Discrete row whose lower edge lies below the
    // limit, a Pure Discrete row whose value minus Width does.
    double compared = 0;
    if (kind == HistogramKind::Discrete) {
        if (row >= 2 && row % 2 == 0 && row < rows - 1) {
            interval = row / 2;
            compared = interval - 1;
        }
    } else if (row >= 1 && row <= BinsOf(h)) {
        interval = row;
        compared = interval - 2;
    }
    if (interval == 0) return RowShade::None;
    // Because the comparison is negated, every row stays unmarked when QueryPosition gives NaN.
    if (highlight == TableHighlight::None || !limit || !(compared < QueryPosition(h, kind, *limit))) {
        return RowShade::Plain;
    }
    return highlight == TableHighlight::Value ? RowShade::Value : RowShade::Quantile;
}

RowShade AlternateRowShade(int rows, int row)
{
    if (row == rows - 1) return RowShade::Total;
    return row >= 2 && row % 2 == 0 ? RowShade::Plain : RowShade::None;
}

Colour RowShadeColour(RowShade shade)
{
    switch (shade) {
    case RowShade::Plain: return RgbColour(0xFF, 0xFF, 0xC1);
    case RowShade::Value: return RgbColour(0xFF, 0xD8, 0xB0);
    case RowShade::Quantile: return RgbColour(0xC1, 0xC1, 0xFF);
    case RowShade::Total: return RgbColour(0xFF, 0xCB, 0xB3);
    case RowShade::None: break;
    }
    // None, and any other value, falls through to white.
    return RgbColour(0xFF, 0xFF, 0xFF);
}

}  // namespace morvik
