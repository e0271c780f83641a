/*
 * Turns a histogram's probabilities into its statistical characteristics and the texts that show
 * them. ComputeStatistics derives the edges, moments, median and mode through the statistics
 * routines and fills in both the numbers and fourteen value texts. CharacteristicsText lays those
 * texts out under their labels as CR LF lines, while ShowCharacteristics and TotalText format the
 * summary grid.
 */
#include "core/histogram/Characteristics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/common/NumberDigits.h"
#include "core/common/NumberText.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/CharacteristicLabels.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/Statistics.h"

namespace morvik {

std::string TotalText(double total)
{
    // "%.0f" rounds to a whole number: 1234.4 becomes " 1234", with the leading blank.
    if (total < 1000000) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", total);
        return std::string(" ") + buffer;
    }
    return StrNaCarku(total);
}

std::array<std::string, 5> ShowCharacteristics(const Histogram& result, HistogramKind kind)
{
    const ShownNumbers shown = ShownNumbersOf(result, kind);
    return {" " + std::to_string(result.Bins), shown.Text(result.Min), shown.Text(result.Max),
            StrNaCarku(result.ProbabilitySum()), TotalText(result.Total)};
}

Statistics ComputeStatistics(std::span<const double> prob, int bins, double min, double max, HistogramKind kind,
                             double frequencyTotal)
{
    Statistics s;
    const bool discrete = kind == HistogramKind::Discrete;
    // w is the spacing of the midpoints: 5 intervals from 1 to 9 give w = 2, and one interval
    // gives 0.
    const double w = bins > 1 ? (max - min) / (bins - 1) : 0.0;
    // The outer edges, recomputed from the midpoints: an edge within rounding of the width of zero is 0.
    s.min = ShownValue(discrete ? min - w / 2 : min, w);
    s.max = ShownValue(discrete ? max + w / 2 : max, w);
    // Enough digits to tell the edges from their neighbours, 10 at least.
    const int edgeDigits =
        std::max(10, discrete ? DigitsToTellApart(s.min, w / 2, 2 * bins + 1) : DigitsToTellApart(s.min, w, bins));
    s.bins = bins;
    s.frequencyTotal = frequencyTotal;
    s.mean = PrumerX(prob, bins, min, max);
    s.variance = RozptylX(prob, bins, min, max, s.mean);
    // An undefined variance keeps the standard deviation undefined, just as an undefined excess
    // keeps the concentration (excess + 3) undefined.
    s.stdDev = IsUndefined(s.variance) ? UndefinedValue() : std::sqrt(s.variance);
    s.meanDeviation = StrHodX(prob, bins, min, max, s.mean);
    s.cvPercent = KoefVariX(s.mean, s.stdDev);
    s.skewness = Skewness(prob, bins, min, max, s.mean, frequencyTotal);
    s.excess = Kurtosis(prob, bins, min, max, s.mean, frequencyTotal);
    s.concentration = IsUndefined(s.excess) ? UndefinedValue() : s.excess + 3;
    s.median = MedianValue(discrete, prob, min, max, bins);
    s.mode = ModeValue(prob, bins, min, max);

    // Texts 0 to 11 follow the label order used below; 12 is the median and 13 the mode.
    s.texts = {StrNaCarku1Digits(s.min, edgeDigits),
               StrNaCarku1Digits(s.max, edgeDigits),
               PadLeft(std::to_string(bins), 12),
               StrNaCarku1(frequencyTotal),
               StrNaCarku1(s.mean),
               StrNaCarku1(s.variance),
               StrNaCarku1(s.stdDev),
               StrNaCarku1(s.meanDeviation),
               StrNaCarku1(s.cvPercent),
               StrNaCarku1(s.skewness),
               StrNaCarku1(s.concentration),
               StrNaCarku1(s.excess),
               VypMedian(discrete, prob, min, max, bins),
               VypMode(prob, bins, min, max)};
    return s;
}

std::string CharacteristicsText(const std::string& heading, std::span<const double> prob, int bins, double min,
                                double max, HistogramKind kind, double frequencyTotal)
{
    // Fewer than 3 intervals give that message instead of any statistics.
    if (bins < 3) return TextCis(msg::TooFewIntervalsForCharacteristics);
    const Statistics s = ComputeStatistics(prob, bins, min, max, kind, frequencyTotal);
    const auto& label = CharacteristicLabels();
    const std::string eol = "\r\n";
    const std::string rule(40, '_');
    // Pads the bin count so it ends in the same place as a 10-place field: 250 has 3 digits and
    // gets 7 blanks.
    const int digits = static_cast<int>(std::to_string(bins).size());

    std::string text = heading + eol + rule + eol + eol + TextCis(msg::BasicHeading) + eol + eol;
    text += label[0] + "\t\t" + s.texts[0] + eol;
    text += label[1] + "\t\t" + s.texts[1] + eol;
    text += label[2] + "\t" + std::string(static_cast<size_t>(std::max(0, 10 - digits)), ' ') + s.texts[2] + eol;
    text += label[3] + "\t" + s.texts[3] + eol;
    text += label[4] + "\t" + s.texts[4] + eol;
    // In Czech the variance line takes two tabs; other languages take one.
    text += label[5] + (CurrentLanguage() == Language::Czech ? "\t\t" : "\t") + s.texts[5] + eol;
    for (int i = 6; i <= 11; ++i) text += label[i] + "\t" + s.texts[i] + eol;
    text += eol + rule + eol + eol;
    text += "\t   M e d i a n    \t" + s.texts[12] + eol;
    text += "\t   M o d e        \t" + s.texts[13] + eol;
    text += eol;
    return text;
}

}  // namespace morvik
