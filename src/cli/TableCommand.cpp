// morvik-cli table: recomputes a saved combination or summation table, or shows what the file holds.
#include <algorithm>
#include <cctype>

#include "ComponentTableCli.h"
#include "core/combination/CombinationTable.h"
#include "core/combination/SummationTable.h"
#include "core/combination/TableFile.h"

namespace morvik::cli {
namespace {

// The table kind follows the file's extension.
TableKind KindOfTableFile(const std::string& path)
{
    // Only the last four characters are compared, after lower-casing, so "T.KOM" is a combination
    // table; a path shorter than four characters gets an empty extension and is rejected.
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".kom") return TableKind::Combination;
    if (extension == ".sum") return TableKind::Summation;
    throw UsageException{"a table file ends in .kom or .sum: " + path};
}

// The length of the well-formed UTF-8 character at `i` (no overlong forms, surrogates or values past
// U+10FFFF), or 0.
size_t Utf8Length(const std::string& text, size_t i)
{
    // Past the end of the text a byte reads as 0, which fails every range and continuation check,
    // so a sequence cut off at the end gives 0.
    auto byte = [&](size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // Lead bytes C0, C1 and F5 to FF fall through to the final else and give 0.
    unsigned low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs A0..BF to exclude overlong three-byte forms; ED stops at 9F to exclude
        // surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs 90..BF to exclude overlong four-byte forms; F4 stops at 8F to stay at or below
        // U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        // The third and fourth bytes only need the continuation pattern 10xxxxxx; the second
        // byte's narrower range is already checked.
        if ((byte(k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Cell texts of old files need not be UTF-8; JSON needs it, so a stray byte becomes U+FFFD.
std::string ValidUtf8(const std::string& text)
{
    std::string valid;
    for (size_t i = 0; i < text.size();) {
        if (const size_t length = Utf8Length(text, i)) {
            valid.append(text, i, length);
            i += length;
        } else {
            // Only the lead byte is replaced and skipped, and the scan resumes at the next byte,
            // so E0 80 80 becomes three U+FFFD: E0 fails on its second byte, and each 80 fails as
            // a lead.
            valid += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return valid;
}

int Dump(const std::string& path)
{
    // The number of histogram records read depends on the table kind, taken from that kind's
    // default layout.
    const int recordRows =
        KindOfTableFile(path) == TableKind::Combination ? CombinationLayout().tableRows : SummationLayout().tableRows;
    const TableFileRead read = ReadTableFile(path, recordRows);
    if (!read.ok()) return Refuse(*read.message);
    const TableFileData& data = read.data;
    Json cells = Json::array();
    for (const auto& row : data.cells) {
        Json texts = Json::array();
        for (const std::string& cell : row) texts.push_back(ValidUtf8(cell));
        cells.push_back(texts);
    }
    Json records = Json::array();
    for (const RowHistogram& record : data.records) {
        Json prob = Json::array();
        for (double p : record.Prob) prob.push_back(Number(p));
        records.push_back({{"bins", Number(record.Bins)},
                           {"min", Number(record.Min)},
                           {"max", Number(record.Max)},
                           {"range", Number(record.Range)},
                           {"width", Number(record.Width)},
                           {"total", Number(record.Total)},
                           {"reserved", Number(record.Reserved)},
                           {"prob", prob}});
    }
    return PrintJson({{"columns", data.columns},
                      {"rows", data.rows},
                      {"cells", cells},
                      {"records", records},
                      {"filled_rows", data.filledRows}});
}

template <typename Table>
int Recompute(const std::string& path, const std::optional<std::string>& out)
{
    Table table;
    if (auto refusal = table.OpenTable(path)) return Refuse(*refusal);
    return ComputeAndPrint(table, out);
}

int RunTable(std::vector<std::string> args)
{
    const bool dump = TakeFlag(args, "--dump");
    const auto out = TakeOption(args, "-o");
    // After --dump and -o are taken, exactly one non-option argument must remain; with extra
    // arguments the error names the last one.
    if (args.size() != 1 || args[0].starts_with("-")) {
        throw UsageException{args.empty() ? "a table file is needed" : "unexpected argument: " + args.back()};
    }
    if (dump) {
        // -o conflicts with --dump, since a dump prints JSON and writes no histogram file.
        if (out) throw UsageException{"--dump writes no histogram"};
        return Dump(args[0]);
    }
    // Both kinds use the same path: the table loads the saved file, and a refusal from OpenTable
    // stops before any computation.
    if (KindOfTableFile(args[0]) == TableKind::Combination) return Recompute<CombinationTable>(args[0], out);
    return Recompute<SummationTable>(args[0], out);
}

const bool registered =
    RegisterCommand("table", "table FILE.kom|FILE.sum [-o OUT.dis] | table --dump FILE.kom|FILE.sum", RunTable);

}  // namespace
}  // namespace morvik::cli
