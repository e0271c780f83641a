#include "core/histogram/HistogramFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/common/AtomicFile.h"
#include "core/common/NumberDigits.h"
#include "core/common/NumberText.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"

namespace morvik {

namespace {

// Splits into lines at LF, dropping a CR before it; a final line end does not start another line.
std::vector<std::string_view> SplitLines(std::string_view content)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        size_t next = end == std::string_view::npos ? content.size() : end + 1;
        std::string_view line = content.substr(start, (end == std::string_view::npos ? content.size() : end) - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

std::string WithoutBlanks(std::string_view line)
{
    std::string result;
    result.reserve(line.size());
    for (char c : line) {
        if (c != ' ') result += c;
    }
    return result;
}

std::string DropFirst(const std::string& line, size_t count)
{
    return line.size() > count ? line.substr(count) : std::string();
}

struct Refusal {
    Message message;
};

Refusal Error(std::string text) { return {Message::Error(std::move(text))}; }

struct Geometry {
    double Min = 0, Max = 0, Range = 0, Width = 0;
};

// Min, Max, Range and Width of a histogram of `bins` intervals from the file's Min and Max: for Discrete the outer
// edges, for Pure Discrete the first and last value. The reader and the writer both go through it.
Geometry GeometryFromEdges(int bins, HistogramKind kind, double min, double max)
{
    Geometry g;
    g.Range = max - min;
    if (kind == HistogramKind::Discrete) {
        g.Width = g.Range / bins;
        g.Min = min + g.Width / 2;
        // One interval has one midpoint: worked out from each edge, the two could round an ulp apart, Min above Max.
        g.Max = bins == 1 ? g.Min : max - g.Width / 2;
    } else {
        g.Min = min;
        g.Max = max;
        g.Width = bins > 1 ? g.Range / (bins - 1) : 0;
    }
    return g;
}

// The file's Min and Max for `h`: the pair that the reader turns back into the same Min, Max and Width (and
// Range, where one pair gives all four). The edges computed from the midpoints may be an ulp or two off the pair
// the histogram was read from, so the doubles next to them are tried too.
std::pair<double, double> FileEdges(const Histogram& h, HistogramKind kind)
{
    double min = h.Min, max = h.Max;
    if (kind == HistogramKind::Discrete) {
        min = h.Min - h.Width / 2;
        max = h.Max + h.Width / 2;
    }
    if (h.Bins < 1 || !std::isfinite(min) || !std::isfinite(max)) return {min, max};
    constexpr int reach = 8;
    std::optional<std::pair<double, double>> sameGeometry;
    double lowMin = min, lowMax = max;
    for (int i = 0; i < reach; ++i) {
        lowMin = std::nextafter(lowMin, -HUGE_VAL);
        lowMax = std::nextafter(lowMax, -HUGE_VAL);
    }
    // Nearest first: the computed pair, then pairs ever further from it.
    for (int distance = 0; distance <= 2 * reach; ++distance) {
        double a = lowMin;
        for (int i = 0; i <= 2 * reach; ++i, a = std::nextafter(a, HUGE_VAL)) {
            double b = lowMax;
            for (int j = 0; j <= 2 * reach; ++j, b = std::nextafter(b, HUGE_VAL)) {
                if (std::abs(i - reach) + std::abs(j - reach) != distance) continue;
                const Geometry back = GeometryFromEdges(h.Bins, kind, a, b);
                if (back.Min != h.Min || back.Max != h.Max || back.Width != h.Width) continue;
                if (back.Range == h.Range) return {a, b};
                if (!sameGeometry) sameGeometry = {a, b};
            }
        }
    }
    return sameGeometry.value_or(std::pair{min, max});
}

// The part of the read that can be refused; throws Refusal with the dialog's message.
void ParseInto(std::string_view content, ReaderMode mode, HistogramRead& read)
{
    const std::vector<std::string_view> lines = SplitLines(content);
    size_t next = 0;
    double min = 0, max = 0;
    std::string totalValueText;

    // Header: a keyword counts only at the start of its line, so a histogram name holding "Min" or "Total"
    // in its "Identification=" line reads back. Each keyword is given once: a second one is refused, not
    // counted in place of a missing one.
    bool foundBins = false;
    bool seenMin = false, seenMax = false, seenBins = false, seenTotal = false, seenType = false;
    auto once = [](bool& seen, const char* keyword) {
        if (seen) throw Error(FormatText(msg::RepeatedKeyword, keyword));
        seen = true;
    };
    while (next < lines.size()) {
        std::string line = WithoutBlanks(lines[next++]);
        if (line.starts_with("Min")) {
            once(seenMin, "Min");
            line = DropFirst(line, 4);
            read.minText = line;
            auto value = ParseDouble(line);
            if (!value) throw Error(TextCis(msg::InvalidMinValue) + line);
            min = *value;
        }
        if (line.starts_with("Max")) {
            once(seenMax, "Max");
            line = DropFirst(line, 4);
            read.maxText = line;
            auto value = ParseDouble(line);
            if (!value) throw Error(TextCis(msg::InvalidMaxValue) + line);
            max = *value;
        }
        if (line.starts_with("Type")) {
            once(seenType, "Type");
            line = DropFirst(line, 5);
            if (line.find("Pure") != std::string::npos) read.kind = HistogramKind::PureDiscrete;
            else if (line.find("Discrete") != std::string::npos) read.kind = HistogramKind::Discrete;
            else throw Error(FormatText(msg::InvalidKind, line));
        }
        if (line.starts_with("Bins=")) {
            once(seenBins, "Bins");
            line = DropFirst(line, 5);
            read.binsText = line;
            auto value = ParseInt32(line);
            if (!value || *value < 1) throw Error(TextCis(msg::InvalidBinsValue) + line);
            if (*value > MaxBins) {
                throw Error(FormatText(mode == ReaderMode::Main ? 12 : 32, std::to_string(MaxBins)) + line);
            }
            read.histogram.Bins = *value;
        }
        if (line.starts_with("Total")) {
            once(seenTotal, "Total");
            line = DropFirst(line, 6);
            read.totalText = line;
            auto value = ParseDouble(line);
            // Probabilities are frequencies divided by Total: it must be a positive whole number.
            if (!value || !(*value >= 1) || *value != std::floor(*value))
                throw Error(TextCis(msg::InvalidTotalValue) + line);
            read.histogram.Total = *value;
            totalValueText = line;
        }
        if (line == "[Bins]") {
            foundBins = true;
            break;
        }
    }
    if (!foundBins || next == lines.size()) throw Error(TextCis(msg::MissingBinsKeyword));
    if (!(seenMin && seenMax && seenBins && seenTotal)) throw Error(TextCis(msg::MissingKeywords));
    // Every edge and width of the histogram must be a real number: a range too wide for doubles is refused.
    if (!std::isfinite(max - min)) throw Error(TextCis(msg::Overflow));

    Histogram& h = read.histogram;
    if (read.kind != HistogramKind::Discrete && h.Bins == 1 && min != max) {
        // One value: it has no spacing, and Min and Max must name the same value.
        throw Error(TextCis(msg::InvalidBinsValue) + read.binsText);
    }
    const Geometry g = GeometryFromEdges(h.Bins, read.kind, min, max);
    h.Min = g.Min;
    h.Max = g.Max;
    h.Range = g.Range;
    h.Width = g.Width;
    if (!IsFiniteHistogram(h, read.kind)) throw Error(TextCis(msg::Overflow));  // an outer edge rounded past 1e308

    read.headerRead = true;
    long double sum = 0;
    int n = 0;
    while (next < lines.size()) {
        std::string line = WithoutBlanks(lines[next++]);
        if (line.empty()) continue;
        const std::string position = std::to_string(n + 1);
        auto value = ParseInt64(line);
        if (!value) throw Error(FormatText(msg::InvalidFrequency, position) + line);
        if (*value < 0) throw Error(FormatText(msg::NegativeFrequency, position));
        if (n < h.Bins) h.Prob[n] = static_cast<double>(*value) / h.Total;
        read.frequencies.push_back(*value);
        sum += *value;
        ++n;
    }
    read.dataLines = n;
    read.dataRead = true;
    const long double roundedSum = std::nearbyint(sum);
    // 2^63 - 1 is exact in extended precision, so every sum that fits is kept to the last digit.
    constexpr long double largest = 9223372036854775807.0L;
    read.frequencySum = roundedSum <= largest ? static_cast<int64_t>(roundedSum) : std::numeric_limits<int64_t>::max();

    const long double total = h.Total;
    const bool sumMatches =
        mode == ReaderMode::Main ? (sum / total >= 0.99999L && sum / total <= 1.00001L) : sum == total;
    if (!sumMatches)
        throw Error(FormatText(msg::WrongElementCount, std::to_string(read.frequencySum)) + totalValueText);
    if (n != h.Bins) throw Error(FormatText(msg::WrongIntervalCount, std::to_string(h.Bins)) + std::to_string(n));
    if (h.Min > h.Max) throw Error(FormatText(msg::MinAboveMax, ShortestText(h.Min)) + ShortestText(h.Max));
    // A file without a range (both of its numbers zero) is refused. The rule looks at the numbers as the file
    // writes them: one Discrete interval from -1 to 1 has both midpoints at 0, a histogram the program itself
    // makes (by moving a range) and saves, and its file must open again. One value or one interval has no range
    // to lack: at 0 (where moving its Min or Max puts it, even with no width) it is a histogram like any other.
    if (min == 0 && max == 0 && h.Bins != 1) throw Error("Min=0 a Max=0");
}

std::string TooLargeText(const std::string& path)
{
    return "The histogram file " + FileNameOf(path) + " cannot be read: it is larger than " +
           std::to_string(MaxHistogramFileBytes >> 20) + " MB, far more than a histogram of " +
           std::to_string(MaxBins) + " intervals takes.";
}

HistogramRead ReadFile(const std::string& path, ReaderMode mode, HistogramKind currentKind)
{
    std::string content;
    const CappedRead result = ReadFileUpTo(path, MaxHistogramFileBytes, content);
    if (result != CappedRead::Ok) {
        HistogramRead read;
        read.kind = currentKind;
        read.message = Message::Error(result == CappedRead::TooLarge ? TooLargeText(path)
                                                                     : FormatText(msg::MissingDataFile, path));
        if (result == CappedRead::NotAFile) read.message = SpecialInputRefusal(path);
        return read;
    }
    return ParseHistogramText(SkipByteOrderMark(content), mode, currentKind);
}

}  // namespace

HistogramRead ParseHistogramText(std::string_view content, ReaderMode mode, HistogramKind currentKind)
{
    HistogramRead read;
    read.kind = currentKind;
    try {
        ParseInto(content, mode, read);
        read.fileKind = read.kind;
        if (mode == ReaderMode::Component) read.kind = HistogramKind::Discrete;
    } catch (const Refusal& refusal) {
        read.message = refusal.message;
    }
    return read;
}

HistogramRead ReadHistogramFile(const std::string& path, HistogramKind currentKind)
{
    return ReadFile(path, ReaderMode::Main, currentKind);
}

HistogramRead ReadComponentFile(const std::string& path, HistogramKind currentKind)
{
    return ReadFile(path, ReaderMode::Component, currentKind);
}

std::pair<double, double> HistogramFileEdges(const Histogram& histogram, HistogramKind kind)
{
    return FileEdges(histogram, kind);
}

std::string HistogramFileText(const std::string& fileName, const Histogram& h, HistogramKind kind)
{
    const int bins = std::clamp(h.Bins, 0, MaxBins);
    const auto [min, max] = FileEdges(h, kind);

    // Frequencies are the probabilities times Total; a Total so large that they would not fit in 64 bits is
    // divided by 10 until they do. The test runs in extended precision, where 2^63 - 1 is exact. A histogram
    // that is not finite is refused before (WriteHistogramFile); its text has zero frequencies rather than a
    // search that never ends.
    constexpr long double largest = 9223372036854775807.0L;
    long double d = h.Total;
    // A Total so small that every frequency rounds to 0 (a single observation split by the absolute value) is
    // multiplied by 10 until one does not: a file of Total 0 would not read back.
    std::vector<int64_t> frequencies(static_cast<size_t>(bins));
    for (bool finite = IsFiniteHistogram(h, kind); finite;) {
        long double s = 0, rounded = 0;
        for (int i = 0; i < bins; ++i) s += d * h.Prob[i];
        if (s <= largest) {
            for (int i = 0; i < bins; ++i) {
                long double f = std::nearbyint(d * h.Prob[i]);  // halves to even
                frequencies[i] = f < largest ? static_cast<int64_t>(f) : std::numeric_limits<int64_t>::max();
                rounded += f;
            }
            if (rounded == 0 && s > 0) {
                d *= 10;  // every d * Prob is below 1/2 here, so s stays far below the limit
                continue;
            }
            if (rounded <= largest) break;
        }
        d /= 10;
    }
    int64_t total = 0;
    for (int64_t f : frequencies) total += f;

    const char* eol = "\r\n";
    std::string text;
    text += std::string("[Description]") + eol;
    text += "Identification=" + fileName + eol;
    text += "Type=" + KindText(kind) + eol;
    text += std::string("Form=Frequency") + eol;
    text += eol;
    text += std::string("[Parameters]") + eol;
    // The shortest texts that read back to the same doubles: the histogram read back is the one written.
    text += "Min=" + FileNumberText(min) + eol;
    text += "Max=" + FileNumberText(max) + eol;
    text += "Bins=" + std::to_string(bins) + eol;
    text += "Total=" + std::to_string(total) + eol;
    text += eol;
    text += std::string("[Bins]") + eol;
    for (int64_t f : frequencies) text += std::to_string(f) + eol;
    return text;
}

std::optional<Message> WriteHistogramFile(const std::string& path, const Histogram& histogram, HistogramKind kind)
{
    // An edge, width or probability that is no real number has no file: nothing is written.
    if (!IsFiniteHistogram(histogram, kind)) return Message::Error(TextCis(msg::Overflow));
    const WriteOutcome written = WriteFileSafely(path, HistogramFileText(FileNameOf(path), histogram, kind));
    if (!written) return WriteFailureMessage(written, FileNameOf(path));
    return std::nullopt;
}

Message CategoryFolderMessage(const std::string& histogramsRoot)
{
    // The catalogue text ends the root with the old separator "\\"; this platform's separator is "/".
    std::string text = FormatText(msg::OutsideAllowedFolders, histogramsRoot);
    std::replace(text.begin(), text.end(), '\\', '/');
    return Message::Warning(text);
}

}  // namespace morvik
