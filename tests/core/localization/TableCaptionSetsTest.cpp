/*
 * Checks that the combination table's caption set repeats the summation table's label, row-button
 * hints and column headings in both languages, each under the table's own element names. It also
 * spot-checks a few single headings, including one of the row graph.
 */
#include <gtest/gtest.h>

#include "core/localization/CaptionSets.h"
#include "core/localization/Forms.h"

using namespace morvik;

// The combination table shows the same label, row-button hints and headings as the summation table, in
// either language.
TEST(TableCaptionSets, CombinationTakesTheSharedTextsOfTheSummationTable)
{
    for (Language language : {Language::Czech, Language::English}) {
        const auto summation = CaptionSet(Form::Summation, language);
        const auto combination = CaptionSet(Form::Combination, language);
        EXPECT_EQ(FindCaption(combination, "Label16"), FindCaption(summation, "Label16"));
        EXPECT_EQ(FindHint(combination, "DelRow"), FindHint(summation, "DelRow"));
        EXPECT_EQ(FindHint(combination, "GrafHistKomb"), FindHint(summation, "GrafHistSuma"));
        EXPECT_EQ(FindHint(combination, "OtevHistKomb"), FindHint(summation, "OtevHistSuma"));
        for (int column : {1, 5, 6, 7}) {
            // Asserting that the summation cell exists stops two missing cells from passing as
            // equal.
            ASSERT_TRUE(FindCell(summation, "StrGrSumaProm", column, 0));
            EXPECT_EQ(FindCell(combination, "StrGrKombProm", column, 0),
                      FindCell(summation, "StrGrSumaProm", column, 0));
        }
    }
    // Column 8 is a summation heading that the comparison above does not cover.
    EXPECT_EQ(FindCell(CaptionSet(Form::Summation, Language::Czech), "StrGrSumaProm", 8, 0), " Váha");
    EXPECT_EQ(FindCell(CaptionSet(Form::Combination, Language::English), "StrGrKombProm", 1, 0), "Multiple");
    EXPECT_EQ(FindCell(CaptionSet(Form::RowGraph, Language::English), "StringGrid1", 0, 2), "Number of intervals");
}
