/*
 * Turns the command line of the table commands into table rows and prints the computed result.
 * TakeRowArguments pairs each file with the -a and -w values given before it. LoadRows puts those
 * into table rows numbered from 1. RefuseOrPrint then chooses between a refusal, an unanswered
 * question and the printed result.
 */
#include "ComponentTableCli.h"

#include "core/histogram/HistogramFile.h"

namespace morvik::cli {

std::vector<RowArgument> TakeRowArguments(std::vector<std::string>& args, bool weights)
{
    std::vector<RowArgument> rows;
    RowArgument next;
    bool pending = false;  // an option waits for its file
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-a" || (weights && arg == "-w")) {
            if (i + 1 >= args.size()) throw UsageException{"option " + arg + " needs a value"};
            (arg == "-a" ? next.multiple : next.weight) = args[++i];
            pending = true;
        } else if (arg.starts_with("-")) {
            throw UsageException{"unexpected option: " + arg};
        } else {
            next.path = arg;
            rows.push_back(next);
            // Resets so the next file starts again from the multiple "1" and the weight "1".
            next = RowArgument{};
            pending = false;
        }
    }
    if (pending) throw UsageException{"an option after the last file applies to no file"};
    // Every argument was consumed, so the caller receives an empty vector.
    args.clear();
    return rows;
}

std::optional<Message> LoadRows(ComponentTable& table, const std::vector<RowArgument>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        // Table rows count from 1, while the argument vector counts from 0.
        const int row = static_cast<int>(i) + 1;
        // Loading stops at the first refused file; the rows before it are already filled.
        if (auto refusal = table.LoadRowFile(row, rows[i].path)) return refusal;
        table.SetCell(row, TableColumn::Multiple, rows[i].multiple);
        // Weights are written only into Summation tables; for other kinds any -w values are
        // dropped.
        if (table.Layout().kind == TableKind::Summation) table.SetCell(row, TableColumn::Weight, rows[i].weight);
    }
    return std::nullopt;
}

int PrintResult(const std::string& name, const Histogram& result, const std::optional<std::string>& out)
{
    if (out) {
        if (auto failure = WriteHistogramFile(*out, result, HistogramKind::Discrete)) return Refuse(*failure);
    }
    // The frequencies of a computed histogram add up to its Total.
    return PrintJson(HistogramJson(name, result, HistogramKind::Discrete, Number(result.Total), result.Total));
}

int RefuseOrPrint(std::optional<Message> refusal, const std::optional<Message>& question, bool done,
                  const std::string& name, const Histogram& result, const std::optional<std::string>& out)
{
    if (refusal) return Refuse(*refusal);
    // A run that ends without a result and without a question is refused with a generic "no
    // result" error.
    if (!done) return Refuse(question ? *question : Message::Error("no result"));
    return PrintResult(name, result, out);
}

}  // namespace morvik::cli
