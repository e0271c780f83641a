/*
 * Decides how a histogram's numbers are shown and whether a histogram may be shown at all.
 * ShownNumbersOf fixes a digit count and keeps the width, which Text, ShortText and Value then use
 * for each number. IsFiniteHistogram is the first test of RefusalOfResult, which compares a
 * command's result with the histogram it came from.
 */
#include "core/histogram/HistogramNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/common/NumberDigits.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {

ShownNumbers ShownNumbersOf(const Histogram& h, HistogramKind kind)
{
    ShownNumbers shown;
    shown.width = h.Width;
    // Clamping keeps the count handed to DigitsToTellApart within 0..MaxBins. Discrete example:
    // Min 1, Width 2 and 3 bins give the 7 points 0, 1, ..., 6 at step 1, that is the edges 0, 2,
    // 4, 6 and the midpoints between them.
    const int bins = std::clamp(h.Bins, 0, MaxBins);
    // Discrete: the edges and the midpoints between them; Pure Discrete: the values.
    if (kind == HistogramKind::Discrete)
        shown.digits = DigitsToTellApart(h.Min - h.Width / 2, h.Width / 2, 2 * bins + 1);
    else shown.digits = DigitsToTellApart(h.Min, h.Width, bins);
    return shown;
}

std::string ShownNumbers::Text(double x) const { return StrNaCarkuDigits(Value(x), digits); }
std::string ShownNumbers::ShortText(double x) const { return StrNaCarku1Digits(Value(x), digits); }
double ShownNumbers::Value(double x) const { return ShownValue(x, width); }

bool SameHistogram(const Histogram& a, const Histogram& b)
{
    if (a.Bins != b.Bins || a.Min != b.Min || a.Max != b.Max || a.Width != b.Width || a.Total != b.Total) return false;
    const int bins = std::clamp(a.Bins, 0, MaxBins);
    return std::equal(a.Prob.begin(), a.Prob.begin() + bins, b.Prob.begin());
}

bool IsFiniteHistogram(const Histogram& h, HistogramKind kind)
{
    if (h.Bins < 1 || h.Bins > MaxBins) return false;
    // Max - Min is checked on its own: -1e308 and 1e308 are both finite, but their distance is
    // not.
    for (double x : {h.Min, h.Max, h.Range, h.Width, h.Total, h.Max - h.Min}) {
        if (!std::isfinite(x)) return false;
    }
    if (kind == HistogramKind::Discrete) {
        const double low = h.Min - h.Width / 2, high = h.Max + h.Width / 2;
        if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(high - low)) return false;
    }
    for (int i = 0; i < h.Bins; ++i) {
        if (!std::isfinite(h.Prob[i])) return false;
    }
    return true;
}

std::optional<Message> RefusalOfResult(const Histogram& before, const Histogram& after, HistogramKind kind)
{
    if (!IsFiniteHistogram(after, kind)) return Message::Error(TextCis(msg::Overflow));
    // A single Pure Discrete value has no spacing to lose.
    const bool spaced = after.Bins > 1 || kind == HistogramKind::Discrete;
    constexpr double smallest = std::numeric_limits<double>::min();
    // Example: a Width of 1e-300 times a multiple of 1e-10 gives 1e-310, which is below the
    // smallest normal double, so the result is refused.
    if (spaced && std::fabs(before.Width) >= smallest && !(std::fabs(after.Width) >= smallest))
        return Message::Error(TextCis(msg::Underflow));
    return std::nullopt;
}

}  // namespace morvik
