/*
 * Realigns text whose lines pair a caption with a value after a tab, so that every value starts in
 * the same column. The text is first split into lines, each keeping its own line end, and each
 * tabbed line is parsed into caption and value. The widest caption then sets the padding for all
 * tabbed lines. Untabbed lines and every line end pass through unchanged.
 */
#include "core/common/TabbedListing.h"

#include <algorithm>
#include <vector>

#include "core/common/NumberText.h"

namespace morvik {
namespace {

struct Line {
    std::string text;  // without its line end
    std::string end;
    bool tabbed = false;
    std::string caption, value;
};

std::string TrimRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

std::string TrimLeft(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first);
}

int CodePoints(const std::string& text)
{
    // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so a caption with
    // accented letters is padded by the characters it shows, not by its bytes.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string AlignTabbedListing(const std::string& text)
{
    std::vector<Line> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        Line line;
        line.text = text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        line.end = newline == std::string::npos ? "" : "\n";
        // A CR before the LF moves into the line end, so it is neither part of the caption or
        // value nor lost from the output.
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.end = "\r" + line.end;
        }
        // The caption is what stands before the last tab (its leading tabs read as an indent of four blanks),
        // the value what follows it.
        const size_t tab = line.text.rfind('\t');
        const size_t lead = line.text.find_first_not_of('\t');
        // Only a tab after some non-tab text makes a caption; a line of leading tabs alone stays
        // as it is. For "\tName\t\t5", lead is 1 and tab is 6, giving the caption "    Name" and
        // the value "5".
        if (tab != std::string::npos && lead != std::string::npos && tab > lead) {
            line.tabbed = true;
            std::string caption = line.text.substr(lead, tab - lead);
            caption.erase(std::remove(caption.begin(), caption.end(), '\t'), caption.end());
            line.caption = std::string(4 * lead, ' ') + TrimRight(caption);
            line.value = TrimLeft(line.text.substr(tab + 1));
        }
        lines.push_back(line);
        start = newline == std::string::npos ? text.size() : newline + 1;
    }
    int width = 0;
    for (const Line& line : lines) {
        if (line.tabbed) width = std::max(width, CodePoints(line.caption));
    }
    std::string aligned;
    for (const Line& line : lines) {
        // Tabbed lines are padded to the widest caption's width plus two, so every value starts
        // two columns after the longest caption.
        aligned += line.tabbed ? PadRight(line.caption, width + 2) + line.value : line.text;
        aligned += line.end;
    }
    return aligned;
}

}  // namespace morvik
