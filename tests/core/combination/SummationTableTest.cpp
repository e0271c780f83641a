/*
 * Tests SummationTable through a fixture that loads the same four-interval discrete histogram into
 * rows 1 to 3. The fixture answers every yes/no question with a fixed answer while recording its
 * text. The tests follow Compute's order of checks, the weighted mixture it produces, which keys
 * each column accepts, and its refusal of fewer than two filled rows.
 */
#include <vector>

#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "core/combination/SummationTable.h"
#include "core/localization/TextCis.h"

using namespace morvik;
using morvik::testing::DisText;
using morvik::testing::HistogramTree;

namespace {

class SummationTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLanguage(Language::English);
        for (int row = 1; row <= 3; ++row) {
            const std::string path = tree.Write("Histograms/Tests/h" + std::to_string(row) + ".dis",
                                                DisText("Discrete", "0", "4", {1, 2, 3, 4}));
            ASSERT_FALSE(table.LoadRow(row, path, tree.Root()));
        }
    }
    AskYesNoFn Answer(bool yes)
    {
        // Recording each question lets a test check which questions came and in what order.
        return [this, yes](const Message& question) {
            asked.push_back(question.text);
            return yes;
        };
    }
    void Fill(int row, const std::string& multiple, const std::string& weight)
    {
        table.SetCell(row, TableColumn::Multiple, multiple);
        table.SetCell(row, TableColumn::Weight, weight);
    }

    HistogramTree tree;
    SummationTable table;
    std::vector<std::string> asked;
};

}  // namespace

TEST_F(SummationTableTest, ChecksFormatsThenOffersMissingValuesThenRefusesZeros)
{
    Fill(1, "1", "1");
    Fill(2, "1", "w");
    Fill(3, "0", "");
    // A malformed weight is reported with the row's text before any question about missing values
    // is asked.
    EXPECT_EQ(table.Compute(Answer(true))->text, TextCis(99) + table.RowText(2));
    EXPECT_NE(table.RowText(2).find("  |  w  |  "), std::string::npos);  // the weight column is in the row text

    Fill(2, "", "0.0");
    EXPECT_FALSE(table.Compute(Answer(false)));  // No to the missing multiple stops at once
    EXPECT_EQ(asked, std::vector<std::string>{TextCis(69)});
    EXPECT_EQ(table.Cell(2, 1), "");

    asked.clear();
    // Answering yes fills the missing multiple of row 2 and the missing weight of row 3 with 1.0;
    // then the zero multiple of row 3 is refused and emptied.
    EXPECT_EQ(table.Compute(Answer(true))->text, TextCis(70));
    EXPECT_EQ(asked, (std::vector<std::string>{TextCis(69), TextCis(65)}));
    EXPECT_EQ(table.Cell(2, 1), "1.0");
    EXPECT_EQ(table.Cell(3, 8), "1.0");
    EXPECT_EQ(table.Cell(3, 1), "");  // the zero multiple is emptied

    // With row 3 now valid, the next refusal is the zero weight of row 2.
    table.SetCell(3, 1, "-1");
    EXPECT_EQ(table.Compute(Answer(true))->text, TextCis(71));
    EXPECT_EQ(table.Cell(2, 8), "");  // the weight "0.0" is emptied
    EXPECT_FALSE(table.SummationDone());
}

TEST_F(SummationTableTest, ComputesTheWeightedMixture)
{
    Fill(1, "1", "1");
    Fill(2, "1", "3");
    Fill(3, "1", "0.5E1");
    table.SelectCell(9, 1);  // the selection does not matter
    // Weights 1, 3 and 5 on three rows of total 10 give 10 + 30 + 50 = 90; all rows share one
    // shape, so the tenths 1 to 4 are kept.
    ASSERT_FALSE(table.Compute(Answer(true)));
    ASSERT_TRUE(table.SummationDone());
    const Histogram& h = table.Result();
    EXPECT_EQ(h.Bins, 4);
    EXPECT_DOUBLE_EQ(h.Total, 90);
    EXPECT_DOUBLE_EQ(h.Prob[0], 0.1);
    EXPECT_DOUBLE_EQ(h.Prob[3], 0.4);

    table.SelectCell(1, 2);
    // Deleting row 1 moves the rows below up, so row 2's weight 3 is now in row 1, and drops the
    // finished result; the row numbers in column 0 stay where they were.
    table.DeleteSelectedRow();
    EXPECT_FALSE(table.SummationDone());
    EXPECT_EQ(table.Cell(1, 8), "3");
    EXPECT_EQ(table.Cell(0, 0), "");
    EXPECT_EQ(table.Cell(16, 0), "   16");
}

TEST_F(SummationTableTest, FiltersWeightKeysWithoutMinusAndTranslatesEveryColumn)
{
    // A minus sign is allowed in the multiple column 1 but not in the weight column 8; column 7
    // turns e into E and refuses a carriage return.
    EXPECT_TRUE(table.FilterKey(1, '-').accepted);
    EXPECT_FALSE(table.FilterKey(8, '-').accepted);
    EXPECT_TRUE(table.FilterKey(8, '5').accepted);
    EXPECT_EQ(table.FilterKey(7, 'e').key, 'E');
    EXPECT_FALSE(table.FilterKey(7, '\r').accepted);
    EXPECT_TRUE(table.FilterKey(7, 'x').accepted);
}

TEST_F(SummationTableTest, NeedsTwoHistograms)
{
    // Deleting twice at row 1 leaves one filled row, which is too few to sum.
    table.SelectCell(1, 1);
    table.DeleteSelectedRow();
    table.DeleteSelectedRow();
    EXPECT_EQ(table.FilledRows(), 1);
    EXPECT_EQ(table.Compute(Answer(true))->text, TextCis(64));
}
