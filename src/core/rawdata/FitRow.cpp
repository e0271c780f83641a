/*
 * Builds one row of the ranking table from a histogram of n probabilities over x1..x2. It derives
 * the moments, median and mode, then stores each value twice: as a number in the row and as
 * display text in the row's fields array. The goodness-of-fit texts are filled in only when a
 * measurement is given.
 */
#include "core/rawdata/FitRow.h"

#include <cmath>

#include "core/common/NumberText.h"
#include "core/parametric/DistributionCatalogue.h"
#include "core/statlib/Statistics.h"

namespace morvik {

FitRow MakeFitRow(std::optional<DistributionType> type, const std::string& name, double closeness,
                  const std::string& parameters, std::span<const double> prob, int n, double x1, double x2,
                  double total, const std::optional<GoodnessOfFit>& goodness)
{
    FitRow row;
    row.type = type;
    row.name = name;
    row.closeness = closeness;
    row.parameters = parameters;
    row.mean = PrumerX(prob, n, x1, x2);
    // The variance is taken about the mean computed just above, so the mean must be set first.
    row.variance = RozptylX(prob, n, x1, x2, row.mean);
    // An undefined variance gives an undefined standard deviation instead of the square root of
    // the marker value.
    row.stdDev = IsUndefined(row.variance) ? UndefinedValue() : std::sqrt(row.variance);
    row.cvPercent = KoefVariX(row.mean, row.stdDev);
    row.skewness = Skewness(prob, n, x1, x2, row.mean, total);
    row.kurtosis = Kurtosis(prob, n, x1, x2, row.mean, total);
    row.median = MedianValue(true, prob, x1, x2, n);
    row.mode = ModeValue(prob, n, x1, x2);
    row.goodness = goodness;

    auto& f = row.fields;
    f[FieldName] = name;
    f[FieldCloseness] = StrNaCarku(closeness);
    f[FieldMedian] = StrNaCarku(row.median);
    f[FieldMode] = StrNaCarku(row.mode);
    f[FieldMean] = StrNaCarku(row.mean);
    f[FieldVariance] = StrNaCarku(row.variance);
    f[FieldStdDev] = StrNaCarku(row.stdDev);
    f[FieldVariation] = StrNaCarku(row.cvPercent);
    f[FieldSkewness] = StrNaCarku(row.skewness);
    f[FieldKurtosis] = StrNaCarku(row.kurtosis);
    f[FieldParameters] = parameters;
    // Without a measurement, fields 11 to 17 stay empty strings.
    if (goodness) {
        f[FieldKsDistance] = StatisticText(goodness->ksD);
        f[FieldKsPValue] = StatisticText(goodness->ksP);
        f[FieldAndersonDarling] = StatisticText(goodness->ad);
        f[FieldCramerVonMises] = StatisticText(goodness->cvm);
        f[FieldLogLikelihood] = StatisticText(goodness->logLik);
        f[FieldAic] = StatisticText(goodness->aic);
        f[FieldBic] = StatisticText(goodness->bic);
    }
    return row;
}

std::string StatisticText(double value)
{
    // Infinite statistics, such as an infinite A^2, are caught before the numeric formatter sees
    // them.
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    return StrNaCarku(value);
}

std::string FitTypeName(DistributionType type) { return TypeListText(type); }

}  // namespace morvik
