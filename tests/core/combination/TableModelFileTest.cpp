/*
 * Tests saving a component table to a table file and opening it again. A fixture writes Discrete
 * histogram files into a temporary histogram tree and loads them as rows with multiple 1, so each
 * test starts from filled rows. A saved table must reopen cell for cell and compute the same
 * result. A refused file, whether of the other table kind, cut short or holding a bad record, must
 * leave the open table exactly as it was.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "core/combination/CombinationTable.h"
#include "core/combination/SummationTable.h"
#include "core/combination/TaggedStream.h"
#include "core/localization/TextCis.h"

using namespace morvik;
using morvik::testing::DisText;
using morvik::testing::HistogramTree;

namespace {

class TableModelFileTest : public ::testing::Test {
protected:
    // Row r gets a histogram over 0..r+1 with r+1 intervals of frequency 3, so the rows differ in
    // bin count and range; row 2, for example, has 3 bins over 0..3. An ASSERT here returns only
    // from this helper, so the test goes on after a failed load.
    void LoadRows(ComponentTable& table, int rows)
    {
        for (int row = 1; row <= rows; ++row) {
            const std::string path = tree.Write("Histograms/Loads/r" + std::to_string(row) + ".dis",
                                                DisText("Discrete", "0", std::to_string(row + 1),
                                                        std::vector<long long>(static_cast<size_t>(row + 1), 3)));
            ASSERT_FALSE(table.LoadRow(row, path, tree.Root()));
            table.SetCell(row, TableColumn::Multiple, "1");
        }
    }
    // Confirmation callback for Compute that accepts every question it is asked.
    static bool Yes(const Message&) { return true; }

    HistogramTree tree;
};

}  // namespace

TEST_F(TableModelFileTest, SavesAndOpensACombinationTable)
{
    CombinationTable saved;
    LoadRows(saved, 3);
    saved.SetCell(2, TableColumn::Note, "průřez");
    // Computing before saving gives the saved table a result to compare with the one the opened
    // table computes.
    ASSERT_FALSE(saved.Compute(Yes));
    const std::string path = tree.Path("t.kom");
    ASSERT_FALSE(saved.SaveTable(path));

    CombinationTable opened;
    ASSERT_FALSE(opened.OpenTable(path));
    EXPECT_EQ(opened.Columns(), 8);
    // The opened table has the default shape of 8 columns and a heading row over 10 table rows,
    // though only 3 of them are filled.
    EXPECT_EQ(opened.Rows(), 11);
    for (int row = 1; row <= 10; ++row) {
        for (int column = 0; column < 8; ++column) EXPECT_EQ(opened.Cell(row, column), saved.Cell(row, column));
        EXPECT_EQ(opened.Record(row), saved.Record(row));
    }
    EXPECT_EQ(opened.FilledRows(), 3);
    EXPECT_EQ(opened.SelectedRow(), 1);
    EXPECT_TRUE(opened.ComputeEnabled());
    ASSERT_FALSE(opened.Compute(Yes));
    EXPECT_EQ(opened.Result(), saved.Result());
}

// A refused file leaves the table as it was: its rows, records, selection and commands.
TEST_F(TableModelFileTest, ARefusedFileLeavesTheTableAsItWas)
{
    SummationTable summation;
    LoadRows(summation, 3);
    const std::string sumBytes = TableFileBytes(summation.FileData());
    CombinationTable combination;
    LoadRows(combination, 2);
    TableFileData badRecord = combination.FileData();
    // A bin count of 5000 makes row 2's record no usable histogram, so the whole file must be
    // refused.
    badRecord.records[1].Bins = 5000;
    // Cut inside the probabilities of row 2 of the summation table.
    const size_t probabilities = sumBytes.size() - 2 - 11 * 1024 * 16;
    const std::string cut = tree.Write("cut.sum", sumBytes.substr(0, probabilities + 11 * 1024 + 500));
    const std::string sum = tree.Write("three.sum", sumBytes);
    const std::string kom = tree.Write("two.kom", TableFileBytes(combination.FileData()));
    const std::string bad = tree.Write("bad.kom", TableFileBytes(badRecord));

    struct Case {
        const char* what;
        bool summationTable;  // the table that opens the file
        std::string path;
        std::string expected;  // a part of the message
    };
    const Case cases[] = {
        {"a summation table in the combination window", false, sum, FormatText(720, "three.sum")},
        {"a combination table in the summation window", true, kom, FormatText(721, "two.kom")},
        {"a cut summation table", true, cut, "cut.sum"},
        {"a row whose record is not a histogram", false, bad, "row 2"},
    };
    for (const Case& c : cases) {
        SummationTable summationShown;
        CombinationTable combinationShown;
        // The cast gives both branches of the conditional a common type, so one reference can
        // reach either kind of table.
        ComponentTable& shown = c.summationTable ? static_cast<ComponentTable&>(summationShown) : combinationShown;
        LoadRows(shown, 2);
        shown.SetCell(2, TableColumn::Note, "kept");
        shown.SelectCell(2, TableColumn::Note);
        // The snapshot is taken after the note and the selection are set, so a refused open is
        // checked against the exact state it must keep.
        const TableFileData before = shown.FileData();

        const auto message = shown.OpenTable(c.path);
        ASSERT_TRUE(message) << c.what;
        EXPECT_NE(message->text.find(c.expected), std::string::npos) << c.what << ": " << message->text;
        EXPECT_EQ(shown.Columns(), before.columns) << c.what;
        EXPECT_EQ(shown.Rows(), before.rows) << c.what;
        for (int row = 0; row < before.rows; ++row) {
            for (int column = 0; column < before.columns; ++column) {
                EXPECT_EQ(shown.Cell(row, column), before.cells[row][column]) << c.what << " " << row << "," << column;
            }
        }
        // Records are checked for every table row of the layout, empty ones included; FileData
        // keeps row r's record at index r - 1.
        for (int row = 1; row <= shown.Layout().tableRows; ++row) {
            EXPECT_EQ(shown.Record(row), before.records[row - 1]) << c.what << " row " << row;
        }
        EXPECT_EQ(shown.SelectedRow(), 2) << c.what;
        // The commands that two filled rows enable must stay enabled after the refusal.
        EXPECT_TRUE(shown.ComputeEnabled() && shown.SaveEnabled() && shown.DelRowEnabled()) << c.what;
    }
    // Each file is still read by the table of its own kind.
    SummationTable own;
    // The intact summation file that the combination window refused above opens here with its
    // three filled rows.
    EXPECT_FALSE(own.OpenTable(sum));
    EXPECT_EQ(own.FilledRows(), 3);
}

TEST_F(TableModelFileTest, ReshapesToTheStoredCountsAndTranslatesOldFolders)
{
    TableFileData data;
    data.columns = 7;
    data.rows = 4;
    data.cells.assign(4, std::vector<std::string>(7));
    data.cells[0][2] = "Soubor";
    // Row 1 carries an old folder written with backslashes and Czech names, which opening must
    // turn into the Histograms/Loads path.
    data.cells[1] = {"  1", "2", "old.dis", "0.5", "1.5", "2", "Histogramy\\Zatížení"};
    data.records.assign(10, RowHistogram{});
    data.records[0] = morvik::testing::MakeRow(0.5, 1, {0.5, 0.5}, 2);
    const std::string path = tree.Write("old.kom", TableFileBytes(data));

    CombinationTable table;
    // The heading set before opening must survive, because the window keeps its own headings
    // rather than taking the file's.
    table.SetHeading(1, "Multiple");
    ASSERT_FALSE(table.OpenTable(path));
    EXPECT_EQ(table.Columns(), 7);
    EXPECT_EQ(table.Rows(), 4);
    EXPECT_EQ(table.Cell(0, 2), "Histogram");  // the window keeps its headings
    EXPECT_EQ(table.Cell(0, 1), "Multiple");
    EXPECT_EQ(table.Cell(1, 6), "Histograms/Loads");
    EXPECT_EQ(table.Cell(4, 0), "");
    EXPECT_EQ(table.FilledRows(), 1);
    table.SelectCell(1, 7);
    EXPECT_FALSE(table.SetCell(1, 7, "note"));  // no note column in this shape

    // Clear takes the table from the file's 7 by 4 shape back to the default 8 columns and 11
    // rows.
    table.Clear();
    EXPECT_EQ(table.Columns(), 8);
    EXPECT_EQ(table.Rows(), 11);
}

TEST_F(TableModelFileTest, SurvivesEveryTruncationOfASavedTable)
{
    CombinationTable saved;
    LoadRows(saved, 2);
    const std::string bytes = TableFileBytes(saved.FileData());
    // The lengths run from an empty file through a few short prefixes to one byte short of the
    // whole, and every one must be refused.
    for (size_t length : {size_t{0}, size_t{3}, size_t{40}, size_t{200}, bytes.size() / 2, bytes.size() - 1}) {
        CombinationTable opened;
        ASSERT_TRUE(opened.OpenTable(tree.Write("t.kom", bytes.substr(0, length)))) << length;
        // Whatever rows a refused open still reports as filled must hold usable histograms.
        for (int row : opened.FilledRowNumbers()) EXPECT_TRUE(IsUsableRowHistogram(opened.Record(row))) << length;
    }
}
