/*
 * Builds the content of the histogram table window, the control listing of frequencies read from a
 * file, and the numbered listing of a histogram file. RowCount and IntervalOfRow describe the same
 * row layout that HistogramTableRows emits. HistogramTableShade relies on them to find the total
 * row and the interval rows. ListHistogramFile reads the file up to a size cap and passes the text
 * to FileListing. Read failures become a message instead of lines.
 */
#include "core/editor/HistogramTables.h"

#include <algorithm>

#include "core/common/AtomicFile.h"
#include "core/common/NumberText.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

// All row counts and loops here use Bins clamped to 0..MaxBins, so a bad count cannot index past
// Prob.
int BinsOf(const Histogram& h) { return std::clamp(h.Bins, 0, MaxBins); }

int RowCount(const Histogram& h, HistogramKind kind)
{
    // Discrete tables hold the headings, a lower-edge row, a centre and an edge row per interval,
    // and the total row: 2n + 3 rows. Other kinds hold the headings, n value rows and the total: n
    // + 2 rows. With n = 4 that is 11 and 6.
    return kind == HistogramKind::Discrete ? 2 * BinsOf(h) + 3 : BinsOf(h) + 2;
}

// The interval (from 1) a data row shows, or 0.
int IntervalOfRow(const Histogram& h, HistogramKind kind, int row)
{
    const int n = BinsOf(h);
    // For Discrete, the interval rows are the even rows 2..2n, so row 4 shows interval 2; the odd
    // rows are edges.
    if (kind == HistogramKind::Discrete) return row >= 2 && row % 2 == 0 && row <= 2 * n ? row / 2 : 0;
    return row >= 1 && row <= n ? row : 0;
}

std::string Trimmed(std::string_view text)
{
    // Blanks, tabs and CR all count as empty, so FileListing hides a bins line of spaces.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::optional<Message> CheckHistogramTable(bool histogramShown)
{
    if (histogramShown) return std::nullopt;
    return Message::Error(TextCis(msg::NoResultHistogram));
}

HistogramTableRow HistogramTableHeadings(HistogramKind kind)
{
    const std::string frequency =
        kind == HistogramKind::PureDiscrete ? " " + TextCis(msg::FrequencyHeading) : TextCis(msg::FrequencyHeading);
    return {"  INT", "      x", TextCis(msg::ProbabilityHeading), frequency, TextCis(msg::DistributionFunctionHeading)};
}

std::vector<HistogramTableRow> HistogramTableRows(const Histogram& h, HistogramKind kind)
{
    const int n = BinsOf(h);
    const ShownNumbers shown = ShownNumbersOf(h, kind);
    std::vector<HistogramTableRow> rows{HistogramTableHeadings(kind)};
    rows.reserve(static_cast<size_t>(RowCount(h, kind)));
    if (kind == HistogramKind::Discrete)
        rows.push_back({"", shown.Text(h.Min - h.Width / 2), "", "", "    " + StrNaCarku(0)});
    double F = 0;
    for (int i = 0; i < n; ++i) {
        const double p = h.Prob[i];
        const double before = F;
        F += p;
        // On a Discrete centre row, F is taken halfway through the interval's probability; edge
        // rows and other kinds show the full running sum. With p = {0.25, 0.75}, the Discrete F
        // column reads 0, 0.125, 0.25, 0.625, 1.
        const double shownF = kind == HistogramKind::Discrete ? before + p / 2 : F;
        rows.push_back({TCetnost(5, i + 1), shown.Text(h.ValueAt(i)), "   " + StrNaCarku(p), TCetnost(12, p * h.Total),
                        "    " + StrNaCarku(shownF)});
        if (kind == HistogramKind::Discrete) {
            rows.push_back({"", shown.Text(h.Min + (i + 0.5) * h.Width), "", "", "    " + StrNaCarku(F)});
        }
    }
    // The total row carries the final probability sum and Total. As the last row, it is the one
    // HistogramTableShade marks as Total.
    rows.push_back({"", TextCis(msg::TotalCaption), "   " + StrNaCarku(F), TCetnost(12, h.Total), ""});
    return rows;
}

RowShade HistogramTableShade(const Histogram& h, HistogramKind kind, int row, const TableQuery& query, bool plainTable)
{
    // The total row is checked first, so it keeps its colour even in a plain table. Headings and
    // edge rows give interval 0 and stay unshaded.
    if (row == RowCount(h, kind) - 1) return RowShade::Total;
    const int interval = IntervalOfRow(h, kind, row);
    if (interval == 0 || plainTable) return RowShade::None;
    switch (query.highlight) {
    case TableHighlight::None: return RowShade::Plain;
    // The value query marks the rows the main window's table marks, measured the same way.
    case TableHighlight::Value: return IntervalRowShade(h, kind, row, TableHighlight::Value, query.value);
    case TableHighlight::Quantile: {
        // A row is marked while the cumulative probability before its interval is below P.
        double before = 0;
        // The sum runs up to the interval before this one. With Prob {0.3, 0.4, 0.3} and P = 0.5,
        // intervals 1 and 2 (before-sums 0 and 0.3) are marked, and interval 3 (before-sum 0.7) is
        // not.
        for (int i = 0; i < interval - 1; ++i) before += h.Prob[i];
        return before < query.value ? RowShade::Quantile : RowShade::Plain;
    }
    }
    return RowShade::Plain;
}

Colour HistogramTableColour(RowShade shade)
{
    switch (shade) {
    case RowShade::Plain: return RgbColour(255, 255, 193);
    case RowShade::Value: return RgbColour(255, 215, 176);
    case RowShade::Quantile: return RgbColour(193, 193, 255);
    case RowShade::Total: return RgbColour(255, 203, 179);
    case RowShade::None: break;
    }
    // None falls through to white.
    return RgbColour(255, 255, 255);
}

std::string HistogramTableCaption(std::string_view histogramName)
{
    return std::string(histogramName.substr(0, histogramName.find('.')));
}

std::string ControlListingCaption() { return TextCis(msg::DescriptionTitle); }

ControlListingRow ControlListingHeadings() { return {"  I N T", TextCis(msg::FrequencyHeading)}; }

std::optional<std::vector<ControlListingRow>> ControlListingRows(const HistogramRead& read)
{
    // Without a header there is nothing to list, and the caller gets no rows at all.
    if (!read.headerRead) return std::nullopt;
    const size_t intervals = static_cast<size_t>(std::clamp(read.histogram.Bins, 0, MaxBins));
    // The listing is as long as the larger of the declared interval count and the frequencies
    // actually read. Rows for unread intervals stay empty, and frequencies beyond the count are
    // still shown.
    std::vector<ControlListingRow> rows(std::max(intervals, read.frequencies.size()));
    double sum = 0;
    for (size_t i = 0; i < read.frequencies.size(); ++i) {
        const double frequency = static_cast<double>(read.frequencies[i]);
        sum += frequency;
        rows[i] = {TCetnost(7, static_cast<double>(i + 1)), TCetnost(12, frequency)};
    }
    // The final row holds the sum of the listed frequencies, or stays empty when the data section
    // was not read.
    rows.push_back(read.dataRead ? ControlListingRow{TextCis(msg::TotalCaption), TCetnost(12, sum)}
                                 : ControlListingRow{});
    return rows;
}

std::string FileListingCaption(std::string_view histogramName)
{
    return TextCis(msg::DescriptionCaption) + ":    " + std::string(histogramName) + ".dis";
}

std::vector<ListingLine> FileListing(std::string_view content)
{
    std::vector<ListingLine> items;
    bool inBins = false;
    int number = 1;
    while (!content.empty()) {
        const size_t end = content.find('\n');
        std::string line(content.substr(0, end));
        // The remainder is consumed before the line is handled, so a last line without a line end
        // still ends the loop.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines inside [Bins] are hidden but still advance the number, so every shown line
        // keeps its position in the file. After the [Bins] line the count restarts, and the line
        // following it is numbered 0.
        const bool shown = !(inBins && Trimmed(line).empty());
        if (shown) {
            items.push_back({"[" + PadLeft(std::to_string(number), 4) + "]    " + line,
                             inBins ? ListingBinColour : ListingHeaderColour});
        }
        ++number;
        if (!inBins && Trimmed(line) == "[Bins]") {
            inBins = true;
            number = 0;
        }
    }
    // A closing rule of 115 dashes takes the bin colour once [Bins] was seen, and the header
    // colour otherwise.
    items.push_back({std::string(115, '-'), inBins ? ListingBinColour : ListingHeaderColour});
    return items;
}

FileListingRead ListHistogramFile(const std::string& path)
{
    FileListingRead listing;
    std::string content;
    const CappedRead read = ReadFileUpTo(path, MaxHistogramFileBytes, content);
    // Each failed capped read gets its own message: a path that is not a file, an unreadable file,
    // and a file over the size cap.
    if (read == CappedRead::NotAFile) {
        listing.message = SpecialInputRefusal(path);
        return listing;
    }
    if (read == CappedRead::Unreadable) {
        listing.message = Message::Error(FormatText(msg::MissingDataFile, path));
        return listing;
    }
    if (read == CappedRead::TooLarge) {
        // The reader refuses such a file from its size alone, in its own words.
        listing.message = ReadHistogramFile(path, HistogramKind::Discrete).message;
        return listing;
    }
    // The byte order mark is skipped before listing, so the lines start at the file's text.
    listing.lines = FileListing(SkipByteOrderMark(content));
    return listing;
}

}  // namespace morvik
