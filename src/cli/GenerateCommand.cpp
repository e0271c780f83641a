// The generate command: a histogram from one of the parametric distributions, as the parametric window makes it.
#include <cctype>

#include "CliCommon.h"
#include "core/histogram/HistogramFile.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/parametric/ParametricGenerator.h"
#include "core/parametric/ParametricInputChecks.h"

namespace morvik::cli {
namespace {

// The type as its place in the type list (0 for the first) or its English list text.
DistributionType ReadType(const std::string& text)
{
    // A text counts as a number only if it is non-empty and all digits; anything else, including
    // "", goes to the English-name lookup.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        // Texts longer than two digits are never converted. For example, "123" goes straight to
        // the usage error, which also keeps overly long digit strings away from stoi.
        if (text.size() <= 2) {
            if (const auto type = TypeFromNumber(std::stoi(text))) return *type;
        }
    } else if (const auto type = FindTypeByEnglishText(text)) {
        return *type;
    }
    // A number that names no type, or a text that matches no English name, ends here.
    throw UsageException{"unknown distribution type: " + text};
}

int RunGenerate(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    // The defaults are texts, so they pass the same checks as values given on the command line.
    const std::string binsText = TakeOption(args, "--bins").value_or("128");
    const std::string epsText = TakeOption(args, "--eps").value_or("1E-7");
    const bool pure = TakeFlag(args, "--pure");
    const auto out = TakeOption(args, "-o");
    if (args.empty()) throw UsageException{"a distribution type is needed"};
    // Options are already removed. args[0] is the type and at most four parameters follow, so a
    // sixth positional argument is refused.
    if (args.size() > 5) throw UsageException{"unexpected argument: " + args[5]};
    const DistributionType type = ReadType(args[0]);

    int bins = 0;
    if (auto refusal = CheckIntervalCount(binsText, bins)) return Refuse(*refusal);
    double eps = 0;
    if (auto refusal = CheckEps(epsText, eps)) return Refuse(*refusal);

    // Parameters left out take the window's default texts of the type.
    ParameterTexts texts = InitialParameterTexts;
    ApplyDefaultParameterTexts(type, texts);
    // Given parameters overwrite the default texts from the first slot on. For example, "generate
    // 0 5" replaces only the first parameter and keeps the type's defaults for the rest.
    for (size_t i = 1; i < args.size(); ++i) texts[i - 1] = args[i];

    ParametricGenerator generator;
    generator.SetTexts(texts);
    const HistogramKind kind = pure ? HistogramKind::PureDiscrete : HistogramKind::Discrete;
    // The outcome is checked in a fixed order: a fault message, then a refusal, then a missing
    // result. Each is refused with its own text.
    const GenerationOutcome outcome = generator.VypParaRoz({type, eps, bins, kind, std::nullopt});
    if (outcome.faultMessage) return Refuse(*outcome.faultMessage);
    if (outcome.refusal) return Refuse(outcome.refusal->message);
    if (!outcome.result) return Refuse(TextCis(msg::UnusableParameters));

    const GeneratedHistogram& result = *outcome.result;
    if (out) {
        if (auto failure = WriteHistogramFile(*out, result.histogram, result.kind)) return Refuse(*failure);
    }
    const double total = result.histogram.Total;
    // The frequency sum is Total times the probability sum, while the characteristics use Total
    // itself.
    Json json = HistogramJson(result.name, result.histogram, result.kind,
                              Number(total * result.histogram.ProbabilitySum()), total);
    // The outer edges come after the common keys, because the Json keeps insertion order.
    json["outer_min"] = Number(result.outerMin);
    json["outer_max"] = Number(result.outerMax);
    return PrintJson(json);
}

const bool registered = RegisterCommand(
    "generate", "generate TYPE [P1 [P2 [P3 [P4]]]] [--bins N] [--eps E] [--pure] [-o OUT.dis]", RunGenerate);

}  // namespace
}  // namespace morvik::cli
