/*
 * Writes and reads combination and summation table files through the tagged stream. The file holds
 * two counts, the grid cells row by row, the seven values of every record, the probabilities of
 * every record, and the filled row count; the writer and ReadBody both follow this order. A read
 * refuses oversized files and impossible grids first. It then reads until the first fault, keeps
 * what it got, and reports the fault as a message.
 */
#include "core/combination/TableFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

#include "core/combination/TaggedStream.h"
#include "core/common/AtomicFile.h"
#include "core/histogram/HistogramFile.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

// The folder column is column 6 of both tables.
constexpr int FolderColumn = 6;
// These seven values make up the fixed part of a record; ValuesOf lists them in file order.
constexpr int ValuesPerRecord = 7;

Message ReadFault(const std::string& fileName, const std::string& fault)
{
    return Message::Error(FormatTexts(msg::TableFileUnreadable, {fileName, fault}));
}

// Values within the double range are narrowed by rounding; only larger magnitudes become
// infinities.
double StoredDouble(long double value)
{
    // A value beyond the range of a double becomes an infinity, which the record check then refuses.
    if (std::fabs(value) > std::numeric_limits<double>::max()) {
        return value < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(value);
}

std::array<double*, ValuesPerRecord> ValuesOf(RowHistogram& r)
{
    // Both ReadBody and TableFileBytes take a record's values through this list, so its order is
    // the file order.
    return {&r.Bins, &r.Min, &r.Max, &r.Range, &r.Width, &r.Total, &r.Reserved};
}

// Reads everything after the counts; stops at the first fault, keeping what was read.
void ReadBody(TaggedReader& reader, TableFileData& data)
{
    for (int row = 0; row < data.rows; ++row) {
        for (int column = 0; column < data.columns; ++column) {
            auto text = reader.ReadString();
            // A missing string ends the read; this cell and all later cells stay empty, and the
            // caller turns the reader's fault into a message.
            if (!text) return;
            data.cells[row][column] = std::move(*text);
        }
        // The translation runs only when the grid has a column 6, that is at least seven columns.
        if (FolderColumn < data.columns) {
            data.cells[row][FolderColumn] = TranslateFolderColumn(data.cells[row][FolderColumn]);
        }
    }
    for (RowHistogram& record : data.records) {
        // The values of all records come before any probabilities, so a fault here leaves
        // completeRecords at 0.
        for (double* value : ValuesOf(record)) {
            auto real = reader.ReadReal();
            if (!real) return;
            *value = StoredDouble(*real);
        }
    }
    for (RowHistogram& record : data.records) {
        // Every record stores all 1024 probabilities, whatever its Bins.
        for (double& p : record.Prob) {
            auto real = reader.ReadReal();
            if (!real) return;
            p = StoredDouble(*real);
        }
        // A record counts as complete only after its last probability has been read.
        ++data.completeRecords;
    }
    // When the count cannot be read, filledRows keeps its default of 0.
    if (auto filled = reader.ReadInteger()) data.filledRows = *filled;
}

}  // namespace

std::string TableFileBytes(const TableFileData& data)
{
    TaggedWriter writer;
    writer.WriteInteger(data.columns);
    writer.WriteInteger(data.rows);
    // Cells missing from `cells` are written as empty strings, so the file always holds exactly
    // rows × columns strings.
    for (int row = 0; row < data.rows; ++row) {
        for (int column = 0; column < data.columns; ++column) {
            const bool present =
                row < static_cast<int>(data.cells.size()) && column < static_cast<int>(data.cells[row].size());
            writer.WriteString(present ? std::string_view(data.cells[row][column]) : std::string_view());
        }
    }
    // The record is copied because ValuesOf needs a non-const record.
    for (RowHistogram record : data.records) {
        for (double* value : ValuesOf(record)) writer.WriteReal(*value);
    }
    for (const RowHistogram& record : data.records) {
        for (double p : record.Prob) writer.WriteReal(p);
    }
    writer.WriteInteger(data.filledRows);
    return writer.Bytes();
}

std::optional<Message> WriteTableFile(const std::string& path, const TableFileData& data)
{
    const WriteOutcome written = WriteFileSafely(path, TableFileBytes(data));
    // An operating system failure gets the table message with the path and reason; other failures
    // get the general write message.
    if (written.failure == WriteOutcome::Failure::System) {
        return Message::Error(FormatTexts(msg::TableFileNotCreated, {path, SystemReasonText(written.error)}));
    }
    if (!written) return WriteFailureMessage(written, path);
    return std::nullopt;
}

TableFileRead ParseTableFile(std::string_view bytes, int recordRows, const std::string& fileName)
{
    TableFileRead read;
    TableFileData& data = read.data;
    // Records are sized before parsing, so a file that ends early leaves the rest as zero records;
    // a negative count gives none.
    data.records.assign(static_cast<size_t>(std::max(recordRows, 0)), RowHistogram{});

    TaggedReader reader(bytes);
    auto columns = reader.ReadInteger();
    auto rows = reader.ReadInteger();
    if (!columns || !rows) {
        read.message = ReadFault(fileName, reader.Fault());
        return read;
    }
    // Every cell takes at least its length byte, so a grid larger than the rest of the file is damaged.
    const bool possible = *columns >= 1 && *columns <= MaxTableColumns && *rows >= 1 && *rows <= MaxTableRows &&
                          static_cast<size_t>(*columns) * static_cast<size_t>(*rows) <= reader.Remaining();
    if (!possible) {
        read.message =
            ReadFault(fileName, FormatTexts(msg::TableFileGrid, {std::to_string(*columns), std::to_string(*rows)}));
        return read;
    }
    data.columns = *columns;
    data.rows = *rows;
    // The grid is allocated in full before reading, so cells a damaged file lacks stay empty.
    data.cells.assign(static_cast<size_t>(data.rows), std::vector<std::string>(static_cast<size_t>(data.columns)));
    ReadBody(reader, data);
    // The message is set even though `data` keeps everything read before the fault.
    if (reader.Failed()) read.message = ReadFault(fileName, reader.Fault());
    return read;
}

TableFileRead ReadTableFile(const std::string& path, int recordRows)
{
    std::string bytes;
    // The size cap is checked before the file is read.
    const CappedRead result = ReadFileUpTo(path, MaxTableFileBytes, bytes);
    if (result == CappedRead::TooLarge) {
        TableFileRead read;
        read.message =
            ReadFault(FileNameOf(path), FormatTexts(msg::TableFileTooLarge, {std::to_string(MaxTableFileBytes >> 20)}));
        return read;
    }
    if (result == CappedRead::NotAFile) {
        TableFileRead read;
        read.message = SpecialInputRefusal(path);
        return read;
    }
    if (result == CappedRead::Unreadable) {
        // The reason in words: a missing file, a folder, a dangling link.
        std::error_code error;
        (void)std::filesystem::file_size(path, error);
        TableFileRead read;
        // A file_size error supplies the system reason; without one, a fixed text is used.
        const std::string reason = error ? SystemReasonText(error.value()) : TextCis(msg::TableFileNoReason);
        read.message = Message::Error(FormatTexts(msg::TableFileNotOpened, {path, reason}));
        return read;
    }
    // Messages from parsing name the file without its folder.
    return ParseTableFile(bytes, recordRows, FileNameOf(path));
}

std::string TranslateFolderColumn(std::string_view text)
{
    std::string path(text);
    // Backslashes become slashes before the comparison, so both separators match the old names.
    std::replace(path.begin(), path.end(), '\\', '/');
    static const std::pair<const char*, const char*> oldNames[] = {
        {"Histogramy/Normální rozdělení", "Histograms/Normal distributions"},
        {"Histogramy/Počáteční imperfekce", "Histograms/Initial imperfections"},
        {"Histogramy/Variabilita průřezu", "Histograms/Cross-section variability"},
        {"Histogramy/Pevnostní charakteristiky", "Histograms/Solidity and material characterics"},
        {"Histogramy/Testovací", "Histograms/Tests"},
        {"Histogramy/Vypočtené", "Histograms/Calculated"},
        {"Histogramy/Zatížení", "Histograms/Loads"},
    };
    for (const auto& [czech, english] : oldNames) {
        // Only a whole-text match is renamed; a path below an old Czech folder is not.
        if (path == czech) return english;
    }
    // "Histograms\Loads\x" returns as "Histograms/Loads/x".
    if (path.starts_with("Histograms/")) return path;
    // Other texts return unchanged, backslashes included: "C:\data" stays "C:\data".
    return std::string(text);
}

}  // namespace morvik
