// The rawhist and fit commands: the histogram of raw data and the ranking of the parametric fits.
#include <cmath>
#include <iostream>

#include "CliCommon.h"
#include "core/histogram/HistogramFile.h"
#include "core/rawdata/FitRanking.h"
#include "core/rawdata/RankingTable.h"
#include "core/rawdata/RawDataFields.h"
#include "core/rawdata/RawDataFile.h"
#include "core/rawdata/RawHistogram.h"

namespace morvik::cli {
namespace {

// The data and their histogram as the raw-data window builds them from its fields.
struct RawInput {
    // Set by the first step that refuses; the data and histogram are then incomplete.
    std::optional<Message> refusal;
    RawDataSet data;
    // Holds a value only when every check passed and the histogram was built.
    std::optional<RawHistogram> histogram;
    std::string name;
};

RawInput ReadAndBin(std::vector<std::string>& args, bool pure)
{
    RawInput input;
    // The binning options are taken here, so each caller needs to remove only its own options
    // before calling.
    const std::string binsText = TakeOption(args, "--bins").value_or("128");
    const auto minText = TakeOption(args, "--min");
    const auto maxText = TakeOption(args, "--max");
    if (args.empty()) throw UsageException{"a raw data file is needed"};
    // Once options are removed, only the raw data file may remain.
    if (args.size() > 1) throw UsageException{"unexpected argument: " + args[1]};

    RawDataRead read = ReadRawDataFile(args[0]);
    if (!read.ok()) {
        input.refusal = read.message;
        return input;
    }
    input.data = std::move(read.data);
    input.name = HistogramNameOf(args[0]);
    int n = 0;
    if (auto refusal = CheckRawIntervalCount(binsText, n)) {
        input.refusal = refusal;
        return input;
    }
    // Without --min or --max, the range spans the data from its smallest to its largest value.
    double min = input.data.dataMin, max = input.data.dataMax;
    if (minText) {
        // --min is checked against the current maximum, which at this point is still the data
        // maximum. --max is then checked against the possibly new minimum, so the order of these
        // two steps matters.
        if (auto refusal = CheckRawMin(*minText, max, min)) {
            input.refusal = refusal;
            return input;
        }
    }
    if (maxText) {
        if (auto refusal = CheckRawMax(*maxText, min, max)) {
            input.refusal = refusal;
            return input;
        }
    }
    // Equal bounds, such as --min 5 --max 5, give an empty range and are refused. The negated
    // comparison is also true when a bound is NaN.
    if (!(min < max)) {
        input.refusal = EmptyRangeMessage();
        return input;
    }
    // A Sturges warning about the interval count goes to stderr and does not stop the run.
    if (auto warning = SturgesWarning(n, input.data.Count())) std::cerr << warning->text << '\n';
    const HistogramKind kind = pure ? HistogramKind::PureDiscrete : HistogramKind::Discrete;
    input.histogram = BuildRawHistogram(input.data, n, min, max, kind);
    return input;
}

int RunRawHist(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const bool pure = TakeFlag(args, "--pure");
    const auto out = TakeOption(args, "-o");
    RawInput input = ReadAndBin(args, pure);
    if (input.refusal) return Refuse(*input.refusal);
    const RawHistogram& raw = *input.histogram;
    const Histogram histogram = raw.AsHistogram();
    if (out) {
        if (auto failure = WriteHistogramFile(*out, histogram, raw.kind)) return Refuse(*failure);
    }
    const RawDataSet& data = input.data;
    Json json = {
        {"count", data.Count()},
        {"mean", Number(data.mean)},
        {"std_dev", Number(data.stdDev)},
        {"skewness", Number(data.skewness)},
        {"data_min", Number(data.dataMin)},
        {"data_max", Number(data.dataMax)},
        {"histogram", HistogramJson("RawData_(" + input.name + ")", histogram, raw.kind, Number(raw.total), raw.total)},
    };
    return PrintJson(json);
}

// A statistic that may be infinite (A^2 of a value outside the support): the text "inf" or "-inf" then.
Json Statistic(double x)
{
    // Infinities become the texts "inf" and "-inf"; NaN still goes to Number and becomes null.
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    return Number(x);
}

Json RowJson(const FitRow& row)
{
    Json json = {
        {"type", row.type ? Json(TypeNumber(*row.type)) : Json(nullptr)},
        {"name", row.name},
        {"closeness", Number(row.closeness)},
        {"params", row.parameters},
        {"median", Number(row.median)},
        {"mode", Number(row.mode)},
        {"mean", Number(row.mean)},
        {"variance", Number(row.variance)},
        {"std_dev", Number(row.stdDev)},
        {"cv_percent", Number(row.cvPercent)},
        {"skewness", Number(row.skewness)},
        {"kurtosis_excess", Number(row.kurtosis)},
    };
    // A row without goodness of fit gets null for all three statistics instead of numbers.
    json["ks_d"] = row.goodness ? Number(row.goodness->ksD) : Json(nullptr);
    json["ks_p"] = row.goodness ? Number(row.goodness->ksP) : Json(nullptr);
    json["ad"] = row.goodness ? Statistic(row.goodness->ad) : Json(nullptr);
    return json;
}

// The goodness of fit and likelihood of an accepted fit, its marking and its parameters as numbers.
Json FitJson(const FitRow& row, const RankingTable& table)
{
    Json json = RowJson(row);
    const GoodnessOfFit& g = *row.goodness;
    json["cvm"] = Statistic(g.cvm);
    json["loglik"] = Statistic(g.logLik);
    json["aic"] = Statistic(g.aic);
    json["bic"] = Statistic(g.bic);
    // The suitable mark is looked up by the row's fields in the ranking table.
    json["suitable"] = table.IsSuitable(row.fields);
    Json parameters = Json::object();
    // An accepted fit always has its type; the raw data's own row never comes here.
    const DistributionType type = row.type.value_or(DistributionType::Normal);
    const DistributionRow& info = DistributionTypeInfo(type);
    for (int slot = 0; slot < info.parameterCount; ++slot) {
        std::string name = ParameterCaption(type, slot);
        // Leading spaces of the parameter caption are stripped, so the JSON key is the bare name.
        name.erase(0, name.find_first_not_of(' '));
        // Each estimate is converted to double before Number writes it.
        parameters[name] = Number(static_cast<double>(row.estimates[static_cast<size_t>(slot)]));
    }
    json["parameters"] = parameters;
    return json;
}

int RunFit(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const std::string epsText = TakeOption(args, "--eps").value_or("1E-7");
    const std::string methodText = TakeOption(args, "--method").value_or("moments");
    // Any method word other than moments or mle is a usage error.
    if (methodText != "moments" && methodText != "mle")
        throw UsageException{"--method takes moments or mle, not " + methodText};
    const FitMethod method = methodText == "mle" ? FitMethod::MaximumLikelihood : FitMethod::Moments;
    // The fit always bins as Discrete; there is no --pure option for it.
    RawInput input = ReadAndBin(args, false);
    if (input.refusal) return Refuse(*input.refusal);
    double eps = 0;
    // eps is checked only after the data were read and binned, so a bad file is reported before a
    // bad --eps.
    if (auto refusal = CheckRawEps(epsText, eps)) return Refuse(*refusal);

    const FitRanking ranking = RankFits({input.data, *input.histogram, eps, method});
    // The warning about rejected fits is printed even when the ranking then refuses the run.
    if (ranking.rejectedWarning) std::cerr << ranking.rejectedWarning->text << '\n';
    if (ranking.refusal) return Refuse(*ranking.refusal);

    const RankingTable table(ranking, input.data);
    Json rows = Json::array();
    // The ranking array follows RankedRows() order. Rejected fits are listed separately with their
    // type number, name and message.
    for (const FitRow* row : ranking.RankedRows()) rows.push_back(FitJson(*row, table));
    Json rejected = Json::array();
    for (const RejectedFit& r : ranking.rejected) {
        rejected.push_back({{"type", TypeNumber(r.type)}, {"name", FitTypeName(r.type)}, {"message", r.message}});
    }
    return PrintJson(
        {{"raw", RowJson(ranking.rawRow)}, {"method", methodText}, {"ranking", rows}, {"rejected", rejected}});
}

// Each command gets its own flag, so both registrations run during static initialization.
const bool rawhistRegistered =
    RegisterCommand("rawhist", "rawhist RAW.txt [--bins N] [--min X] [--max Y] [--pure] [-o OUT.dis]", RunRawHist);
const bool fitRegistered =
    RegisterCommand("fit", "fit RAW.txt [--bins N] [--eps E] [--min X] [--max Y] [--method moments|mle]", RunFit);

}  // namespace
}  // namespace morvik::cli
