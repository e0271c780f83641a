/*
 * Checks the lines typed into the entry memo and turns them into the text of a raw data file, then
 * writes that text with WriteFileSafely only when every line passed. CheckTypedData is the single
 * gate: SaveTypedData hands its message back unchanged, so a refused line leaves any existing file
 * untouched.
 */
#include "core/rawdata/TypedRawData.h"

#include "core/common/AtomicFile.h"
#include "core/histogram/HistogramFile.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/rawdata/RawDataFile.h"

namespace morvik {

TypedDataCheck CheckTypedData(const std::vector<std::string>& lines)
{
    TypedDataCheck check;
    if (lines.empty()) {
        check.message = Message::Error(TextCis(msg::EmptyFrequencyTable));
        return check;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) {
            check.text += "0\r\n";
            continue;
        }
        if (!ParseRawValue(line)) {
            check.message = Message::Error(TextCis(msg::InvalidTypedValue) + "\r\n\r\n\t" + TextCis(msg::LineCaption) +
                                           std::to_string(i + 1) + "\r\n\t" + TextCis(msg::ElementCaption) + line);
            // The text built from the lines before the refused one is dropped, so a check carries
            // either a message or text, never both.
            check.text.clear();
            return check;
        }
        check.text += line + "\r\n";
    }
    return check;
}

Message OverwriteQuestion(const std::string& path)
{
    return Message::Confirmation(FormatText(msg::OverwriteQuestion, path));
}

std::string TypedLineCountText(int lines) { return " " + std::to_string(lines); }
std::string TypedCaretLineText(int line) { return " " + std::to_string(line); }

std::optional<Message> SaveTypedData(const std::vector<std::string>& lines, const std::string& path)
{
    TypedDataCheck check = CheckTypedData(lines);
    if (check.message) return check.message;
    const WriteOutcome written = WriteFileSafely(path, check.text);
    if (!written) return WriteFailureMessage(written, FileNameOf(path));
    return std::nullopt;
}

}  // namespace morvik
