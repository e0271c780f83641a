// morvik-cli combine: the histogram of a sum of independent scaled variables.
#include "ComponentTableCli.h"
#include "core/combination/CombinationTable.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik::cli {
namespace {

int RunCombine(std::vector<std::string> args)
{
    const auto out = TakeOption(args, "-o");
    const bool spread = TakeFlag(args, "--spread");
    const auto bins = TakeOption(args, "--bins");
    const std::vector<RowArgument> rows = TakeRowArguments(args, false);
    CombinationTable table;
    if (spread) table.SetRule(CombinationRule::Spread);
    if (bins) {
        table.SetResultIntervalsText(*bins);
        // An empty text would mean the table's own count; on the command line that is leaving the option out.
        if (bins->empty() || !table.ResultIntervals()) return Refuse(TextCis(msg::InvalidResultIntervals));
    }
    if (rows.size() > static_cast<size_t>(table.Layout().tableRows)) {
        throw UsageException{"at most " + std::to_string(table.Layout().tableRows) + " files can be combined"};
    }
    if (rows.size() < 2) return Refuse(TextCis(msg::TooFewToCombine));
    if (auto refusal = LoadRows(table, rows)) return Refuse(*refusal);
    return ComputeAndPrint(table, out);
}

const bool registered = RegisterCommand(
    "combine", "combine [--spread] [--bins N] [-a A] FILE.dis [-a A] FILE.dis ... [-o OUT.dis]", RunCombine);

}  // namespace
}  // namespace morvik::cli
