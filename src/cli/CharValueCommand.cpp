// The charvalue command: the characteristic value (the 5 % fractile corrected for the number of tests) and the
// design value of raw data, as the characteristic-value window computes them.
#include "CliCommon.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/rawdata/CharacteristicValue.h"
#include "core/rawdata/RawDataFile.h"
#include "core/statlib/NumberParse.h"

namespace morvik::cli {
namespace {

int RunCharValue(const std::vector<std::string>& arguments)
{
    // TakeFlag and TakeOption erase what they find, so they work on a copy. Once they have run,
    // only positional arguments remain and args[0] is the raw data file. For example, "data.txt
    // --eta 1.2" leaves just ["data.txt"].
    std::vector<std::string> args = arguments;
    const bool logNormal = TakeFlag(args, "--lognormal");
    const std::optional<std::string> vxText = TakeOption(args, "--vx");
    // --eta and --gamma-m fall back to the text "1", so a default goes through the same parsing as
    // a typed value.
    const std::string etaText = TakeOption(args, "--eta").value_or("1");
    const std::string gammaText = TakeOption(args, "--gamma-m").value_or("1");
    if (args.empty()) throw UsageException{"a raw data file is needed"};
    if (args.size() > 1) throw UsageException{"unexpected argument: " + args[1]};

    // The numbers are read as the window's fields read them.
    CharValueInput input;
    input.model = logNormal ? CharValueModel::LogNormal : CharValueModel::Normal;
    // Each pair ties a text to the input field it fills. The first text that does not parse
    // refuses the run with the invalid-number message followed by that text.
    for (const auto& [text, target] : {std::pair{&etaText, &input.etaD}, std::pair{&gammaText, &input.gammaM}}) {
        const std::optional<double> value = ParseFieldNumber(*text);
        if (!value) return Refuse(TextCis(msg::InvalidNumber) + *text);
        *target = *value;
    }
    if (vxText) {
        // knownVx is assigned only when --vx is given; without it the field is left as the input
        // struct has it.
        input.knownVx = ParseFieldNumber(*vxText);
        if (!input.knownVx) return Refuse(TextCis(msg::InvalidNumber) + *vxText);
    }

    // The file is opened only after every option text was accepted, so a bad number is refused
    // without touching the file.
    const RawDataRead read = ReadRawDataFile(args[0]);
    if (!read.ok()) return Refuse(*read.message);
    const CharValueResult r = CharacteristicValue(read.data.values, input);
    if (!r.ok()) return Refuse(*r.refusal);
    Json json = {
        {"n", r.n},
        {"mean", Number(r.mean)},
        {"sd", Number(r.sd)},
        {"vx", Number(r.vx)},
        {"kn", Number(r.kn)},
        {"xk", Number(r.xk)},
        {"xd", Number(r.xd)},
        {"distribution", logNormal ? "lognormal" : "normal"},
        {"vx_known", r.vxKnown},
        {"eta_d", Number(input.etaD)},
        {"gamma_m", Number(input.gammaM)},
    };
    // The log-scale mean and deviation exist only for the log-normal model. They come after the
    // common keys because Json keeps insertion order.
    if (logNormal) {
        json["mean_ln"] = Number(r.meanLn);
        json["sd_ln"] = Number(r.sdLn);
    }
    return PrintJson(json);
}

const bool charvalueRegistered =
    RegisterCommand("charvalue", "charvalue RAW.txt [--lognormal] [--vx V] [--eta E] [--gamma-m G]", RunCharValue);

}  // namespace
}  // namespace morvik::cli
