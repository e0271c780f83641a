/*
 * Checks AlignTabbedListing, which turns tab-separated lines into columns padded with spaces. The
 * first test aligns a real characteristics listing and measures where each row's value begins. The
 * second feeds small texts directly.
 */
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/TabbedListing.h"
#include "core/histogram/Characteristics.h"
#include "core/localization/TextCis.h"

using namespace morvik;

TEST(TabbedListing, ValuesOfTheCharacteristicsListingShareOneColumn)
{
    SetLanguage(Language::English);
    const std::vector<double> prob{0.25, 0.5, 0.25};
    const std::string listing = CharacteristicsText("Histogram : x", prob, 3, 1, 3, HistogramKind::Discrete, 4);
    const std::string aligned = AlignTabbedListing(listing);
    EXPECT_EQ(aligned.find('\t'), std::string::npos);

    std::istringstream lines(aligned);
    std::vector<std::pair<std::string, size_t>> rows;  // caption start, value column
    for (std::string line; std::getline(lines, line);) {
        // After getline takes off the '\n', each line still ends in '\r', so CRLF endings survive
        // alignment.
        ASSERT_TRUE(!line.empty() && line.back() == '\r') << "line ends are kept";
        line.pop_back();
        // The search for a double space starts after the leading indent, so a spaced caption such
        // as "M e d i a n" stays whole. Lines with no such gap are skipped.
        const size_t gap = line.find("  ", line.find_first_not_of(' '));
        if (gap == std::string::npos) continue;
        const size_t value = line.find_first_not_of(' ', gap);
        if (value != std::string::npos) rows.emplace_back(line, value);
    }
    ASSERT_GE(rows.size(), 10u);
    for (const auto& [line, column] : rows) EXPECT_EQ(column, rows.front().second) << line;
    EXPECT_NE(aligned.find("Min"), std::string::npos);
}

TEST(TabbedListing, LinesWithoutTabsStayAsTheyAre)
{
    EXPECT_EQ(AlignTabbedListing("plain\r\n  indented\n"), "plain\r\n  indented\n");
    // The value column sits at the widest first cell plus two: "longer" (6) plus 2 gives 8, so "a"
    // gets 7 spaces. A doubled tab counts as one, and a leading tab becomes four spaces.
    EXPECT_EQ(AlignTabbedListing("a\t1\nlonger\t\t2"), "a       1\nlonger  2");
    EXPECT_EQ(AlignTabbedListing("\tM e d i a n\t2\nMin\t0.5"), "    M e d i a n  2\nMin              0.5");
}
