// morvik-cli: the batch companion of Morvik. Each command registers itself from its own file.
#include <iostream>
#include <map>

#include "CliCommon.h"
#include "core/common/AtomicFile.h"
#include "core/localization/TextCis.h"

namespace morvik::cli {
// The registry maps each command name to its usage text and its function; being a std::map, help
// lists the commands in name order.
std::map<std::string, std::pair<std::string, CommandFunction>>& Registry();
}

namespace {

void PrintHelp(std::ostream& out)
{
    out << "Usage: morvik-cli [--lang en|cs] COMMAND [ARGS...]\n"
           "       morvik-cli --version\n\n"
           "Commands:\n";
    for (const auto& [name, entry] : morvik::cli::Registry()) { out << "  " << entry.first << '\n'; }
    out << "\nJSON goes to stdout. Exit status: 0 success, 1 usage error, 2 input refused (the refusal's text on"
           " stderr).\n"
           "-o - writes the file to stdout instead (no JSON then); a read-only or special target is refused (2).\n"
           "See morvik-cli(1) for the options and JSON of each command.\n";
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace morvik;
    std::vector<std::string> args(argv + 1, argv + argc);
    AcceptDashAsStandardOutput(true);  // "-o -" writes the file to standard output
    try {
        // --lang is handled before --version, help and command lookup, and any value other than en
        // or cs is a usage error.
        if (auto lang = cli::TakeOption(args, "--lang")) {
            if (*lang == "cs") SetLanguage(Language::Czech);
            else if (*lang == "en") SetLanguage(Language::English);
            else return cli::UsageError("--lang takes en or cs");
        }
        // --version is honoured only as the sole remaining argument.
        if (args.size() == 1 && args[0] == "--version") {
            std::cout << "morvik-cli " << MORVIK_VERSION << '\n';
            return cli::ExitOk;
        }
        if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
            PrintHelp(std::cout);
            // Bare invocation prints help but exits with the usage status; an explicit help
            // request exits OK.
            return args.empty() ? cli::ExitUsage : cli::ExitOk;
        }
        auto& registry = cli::Registry();
        auto command = registry.find(args[0]);
        if (command == registry.end()) {
            PrintHelp(std::cerr);
            return cli::UsageError("unknown command: " + args[0]);
        }
        std::vector<std::string> rest(args.begin() + 1, args.end());
        // The inner catch appends the command's usage line to its usage errors; the outer catch
        // handles errors raised before a command was chosen, which have no usage line.
        try {
            return command->second.second(rest);
        } catch (const cli::UsageException& usage) {
            return cli::UsageError(usage.text + "\nusage: " + command->second.first);
        }
    } catch (const cli::UsageException& usage) {
        return cli::UsageError(usage.text);
    }
}
