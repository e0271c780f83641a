/*
 * Splits a settings file's text into rows for the settings viewer, and gives the viewer's refusal
 * when no file exists yet.
 */
#include "core/shell/SettingsListing.h"

#include <sstream>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {

std::vector<SettingsRow> SettingsRows(const std::string& text)
{
    std::vector<SettingsRow> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline leaves the '\r' of a CRLF line in place; without dropping it, a blank CRLF line
        // would become a row and every value would end in '\r'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) rows.push_back({line, std::string()});
        else rows.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    return rows;
}

std::optional<Message> SettingsViewerRefusal(bool fileExists)
{
    if (fileExists) return std::nullopt;
    return Message::Information(TextCis(msg::NoSettingsFile));
}

}  // namespace morvik
