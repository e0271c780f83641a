/*
 * Shared machinery of the command-line tool. It holds a registry of commands, filled from each
 * command file's namespace-scope initializer, and exit-code helpers that put refusals and usage
 * errors on stderr. Option readers strip what they consume from the argument vector, so the caller
 * sees only what is left. LoadHistogram reads a file, checks an optional multiple, scales and
 * trims the histogram and checks the result. HistogramJson turns such a result into the object
 * that show prints, and most doubles pass through Number so that non-finite values become null.
 */
#include "CliCommon.h"

#include <cmath>
#include <iostream>
#include <map>

#include "core/common/AtomicFile.h"
#include "core/histogram/Characteristics.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/histogram/Multiple.h"

namespace morvik::cli {

std::map<std::string, std::pair<std::string, CommandFunction>>& Registry()
{
    // A function-local static is built on first use, so registration works whatever order the
    // command files' static initializers run in.
    static std::map<std::string, std::pair<std::string, CommandFunction>> commands;
    return commands;
}

bool RegisterCommand(const std::string& name, const std::string& usage, CommandFunction run)
{
    // Registering a name twice replaces the earlier usage text and function.
    Registry()[name] = {usage, std::move(run)};
    // Returns true only so the call can initialise a namespace-scope const bool in the command's
    // file.
    return true;
}

int UsageError(const std::string& text)
{
    std::cerr << text << '\n';
    return ExitUsage;
}

int Refuse(const std::string& text)
{
    std::cerr << text << '\n';
    return ExitRefused;
}

int Refuse(const Message& message) { return Refuse(message.text); }

int PrintJson(const Json& json)
{
    // When StandardOutputTaken() reports stdout as taken, no JSON is printed, so the output holds
    // just the file's contents.
    if (StandardOutputTaken()) return ExitOk;  // the file itself went there ("-o -")
    std::cout << json.dump(2) << '\n';
    return ExitOk;
}

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name)
{
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            // An option in last place has no value. For example, ["a.dis", "-o"] throws instead of
            // reading past the end.
            if (i + 1 >= args.size()) throw UsageException{"option " + name + " needs a value"};
            std::string value = args[i + 1];
            // Only the first occurrence is taken, and both the name and its value are erased. A
            // repeated option stays in args for the caller's leftover check.
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            return value;
        }
    }
    return std::nullopt;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name)
{
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            // Only the first occurrence of the flag is removed; a second one stays in args.
            args.erase(args.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

Json Number(double x)
{
    if (!std::isfinite(x)) return Json(nullptr);
    constexpr double exactLimit = 9007199254740992.0;       // 2^53: from here on not every whole number is a double
    constexpr double int64Limit = 9223372036854775808.0;    // 2^63
    constexpr double uint64Limit = 18446744073709551616.0;  // 2^64
    // Whole numbers between 2^53 and the 64-bit limits are written as integers. For example, 2^60
    // prints as 1152921504606846976 instead of a rounded exponent form.
    if (std::fabs(x) >= exactLimit) {
        // The bounds accept -2^63 itself, which fits int64, and exclude +2^63, which goes on to
        // the uint64 branch. A negative value below -2^63 falls through to the plain double.
        if (x >= -int64Limit && x < int64Limit) return Json(static_cast<int64_t>(x));
        if (x > 0 && x < uint64Limit) return Json(static_cast<uint64_t>(x));
    }
    // Smaller values, and values beyond 64 bits, are written as the double itself.
    return Json(x);
}

Json HistogramJson(const std::string& name, const Histogram& result, HistogramKind kind, const Json& frequencySum,
                   double frequencyTotal)
{
    Json prob = Json::array();
    // The probabilities are pushed as they are, not through Number.
    for (int i = 0; i < result.Bins; ++i) prob.push_back(result.Prob[i]);
    const Statistics s = ComputeStatistics(result.Prob, result.Bins, result.Min, result.Max, kind, frequencyTotal);
    // The outer edges of a Discrete histogram follow from its own Width (also for a single interval).
    const bool discrete = kind == HistogramKind::Discrete;
    // For a Discrete histogram with Min 1, Max 5 and Width 1, the characteristics report 0.5 and
    // 5.5 as the outer edges.
    const double outerMin = discrete ? result.Min - result.Width / 2 : result.Min;
    const double outerMax = discrete ? result.Max + result.Width / 2 : result.Max;
    return {
        {"name", name},
        {"kind", KindText(kind)},
        {"bins", result.Bins},
        {"min", Number(result.Min)},
        {"max", Number(result.Max)},
        {"width", Number(result.Width)},
        {"range", Number(result.Range)},
        {"total", Number(result.Total)},
        {"prob", prob},
        {"frequency_sum", frequencySum},
        {"characteristics",
         {{"min", Number(outerMin)},
          {"max", Number(outerMax)},
          {"bins", result.Bins},
          {"frequency_total", Number(frequencyTotal)},
          {"mean", Number(s.mean)},
          {"variance", Number(s.variance)},
          {"std_dev", Number(s.stdDev)},
          {"mean_deviation", Number(s.meanDeviation)},
          {"cv_percent", Number(s.cvPercent)},
          {"skewness", Number(s.skewness)},
          {"concentration", Number(s.concentration)},
          {"kurtosis_excess", Number(s.excess)},
          {"median", Number(s.median)},
          {"mode", Number(s.mode)}}},
    };
}

LoadedHistogram LoadHistogram(const std::string& path, const std::optional<std::string>& multipleText)
{
    LoadedHistogram loaded;
    // Each run starts fresh: a file without a "Type=" line is Pure Discrete.
    HistogramRead read = ReadHistogramFile(path, HistogramKind::PureDiscrete);
    if (!read.ok()) {
        loaded.message = read.message;
        return loaded;
    }
    loaded.kind = read.kind;
    loaded.input = read.histogram;
    loaded.frequencySum = read.frequencySum;
    loaded.name = HistogramNameOf(path);
    // Without a multiple text the scale stays 1, and multipleText keeps its "1.00" default.
    double a = 1;
    if (multipleText) {
        // A batch run never silently uses another multiple than the one asked for.
        MultipleCheck check = CheckMultiple(*multipleText, loaded.kind);
        if (check.message) {
            loaded.message = check.message;
            return loaded;
        }
        a = check.multiple;
        loaded.multipleText = check.text;
    }
    loaded.result = ScaleHistogram(loaded.input, a);
    // Trimming follows the scaling and precedes the refusal check, so that check compares the
    // input with the trimmed result.
    TrimEmptyEnds(loaded.result);
    // A multiple that overflows or underflows the histogram's values is refused as the main window refuses it.
    if (auto refusal = RefusalOfResult(loaded.input, loaded.result, loaded.kind)) loaded.message = refusal;
    return loaded;
}

}  // namespace morvik::cli
