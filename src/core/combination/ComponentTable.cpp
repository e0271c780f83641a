/*
 * Keeps a grid of text cells, with headings in row 0, beside a record of the histogram each row
 * holds, indexed by row number. Loading a file fills a row's record and its shown cells, and a
 * table file replaces the whole grid only after every named row checks out. Deleting shifts the
 * later rows up. The delete, save and compute flags follow the filled rows, and a subclass's
 * computation ends in FinishComputation.
 */
#include "core/combination/ComponentTable.h"

#include <algorithm>

#include "core/common/NumberText.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

// Cell returns this by reference for cells outside the grid, so it must outlive every call.
const std::string NoText;

// The folder column of a loaded row: the folder from "Histograms" on.
std::string FolderColumnOf(const std::string& path, const std::string& histogramsRoot)
{
    const std::string folder = FolderOf(path);
    if (!histogramsRoot.empty() && folder.starts_with(histogramsRoot)) {
        return FileNameOf(histogramsRoot) + folder.substr(histogramsRoot.size());
    }
    // A folder that only starts with the name, such as "/a/HistogramsOld", is skipped because the
    // next character is not '/'. For "/a/Histograms/x", at is 2 and end is 13, which holds '/', so
    // the result is "Histograms/x".
    for (size_t at = folder.find("/Histograms"); at != std::string::npos; at = folder.find("/Histograms", at + 1)) {
        const size_t end = at + 11;
        if (end == folder.size() || folder[end] == '/') return folder.substr(at + 1);
    }
    // With no such folder the whole folder path is shown.
    return folder;
}

bool IsNumericKey(char key, bool minusAllowed)
{
    // Backspace and Enter pass so that editing and confirming still work, and the minus sign only
    // where the caller allows it.
    return key == '\b' || key == '\r' || key == '+' || key == ',' || key == '.' || (key >= '0' && key <= '9') ||
           key == 'E' || key == 'e' || (minusAllowed && key == '-');
}

}  // namespace

const TableLayout& CombinationLayout()
{
    // Static, because every table keeps its layout by reference and so needs it to outlive the
    // table.
    static const TableLayout layout{TableKind::Combination, 8, 10, "  ", 73};
    return layout;
}

const TableLayout& SummationLayout()
{
    static const TableLayout layout{TableKind::Summation, 9, 16, "   ", 63};
    return layout;
}

ComponentTable::ComponentTable(const TableLayout& layout)
    : layout_(layout),
      headings_(static_cast<size_t>(layout.columns)),
      records_(static_cast<size_t>(layout.tableRows) + 1)
{
    headings_[TableColumn::FileName] = "Histogram";
    headings_[TableColumn::Min] = "Min";
    headings_[TableColumn::Max] = "Max";
    // Builds the grid from the layout's shape, with headings and row labels.
    Clear();
}

const std::string& ComponentTable::Cell(int row, int column) const
{
    // A table file may give a grid smaller than the layout, so both bounds come from the current
    // grid.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return NoText;
    return cells_[row][column];
}

void ComponentTable::SetCellText(int row, int column, const std::string& text)
{
    if (row >= 0 && row < rows_ && column >= 0 && column < columns_) cells_[row][column] = text;
}

// A row counts only if the current grid also has it, since an opened file can hold fewer rows.
bool ComponentTable::IsTableRow(int row) const { return row >= 1 && row <= layout_.tableRows && row < rows_; }

bool ComponentTable::IsEditableCell(int row, int column) const
{
    const bool editableColumn = column == TableColumn::Multiple || column == TableColumn::Note ||
                                (layout_.kind == TableKind::Summation && column == TableColumn::Weight);
    // The weight column exists only in the summation table, and a grid read from a file may lack
    // the column.
    return editableColumn && column < columns_ && HoldsHistogram(row);
}

bool ComponentTable::SetCell(int row, int column, const std::string& text)
{
    if (!IsEditableCell(row, column)) return false;
    cells_[row][column] = text;
    return true;
}

void ComponentTable::SetHeading(int column, const std::string& text)
{
    if (column < 0 || column >= layout_.columns) return;
    headings_[column] = text;
    // The heading is kept even when the grid lacks the column, and Reshape writes it back later.
    if (column < columns_) cells_[0][column] = text;
}

bool ComponentTable::HoldsHistogram(int row) const
{
    return IsTableRow(row) && !Cell(row, TableColumn::FileName).empty();
}

const RowHistogram& ComponentTable::Record(int row) const { return records_.at(static_cast<size_t>(row)); }

std::vector<int> ComponentTable::FilledRowNumbers() const
{
    std::vector<int> rows;
    for (int row = 1; row <= layout_.tableRows; ++row) {
        if (HoldsHistogram(row)) rows.push_back(row);
    }
    return rows;
}

int ComponentTable::FilledRows() const { return static_cast<int>(FilledRowNumbers().size()); }

int ComponentTable::MaxIntervals() const
{
    int largest = 0;
    for (int row : FilledRowNumbers()) largest = std::max(largest, RoundedBins(records_[row]));
    return largest;
}

void ComponentTable::Reshape(int columns, int rows)
{
    columns_ = columns;
    rows_ = rows;
    // Discards every cell, and then row 0 gets the stored headings back.
    cells_.assign(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns)));
    for (int column = 0; column < std::min(columns, layout_.columns); ++column) cells_[0][column] = headings_[column];
}

void ComponentTable::Clear()
{
    Reshape(layout_.columns, layout_.tableRows + 1);
    // With the combination prefix of two blanks, row 3 is labelled "  3".
    for (int row = 1; row <= layout_.tableRows; ++row) cells_[row][0] = layout_.labelPrefix + std::to_string(row);
    selectedRow_ = 0;
    delRowEnabled_ = saveEnabled_ = computeEnabled_ = false;
    done_ = false;
}

CellSelection ComponentTable::SelectCell(int row, int column)
{
    // Only the stored selection is clamped; the offers below use the row as clicked.
    selectedRow_ = std::clamp(row, 0, rows_ - 1);
    CellSelection selection;
    const bool filled = HoldsHistogram(row);
    selection.editable = IsEditableCell(row, column);
    selection.offerGraphButton = filled && column == TableColumn::Folder && column < columns_;
    // An existing row can be replaced, or the first empty row filled.
    bool firstEmpty = false;
    if (IsTableRow(row) && !filled) {
        firstEmpty = true;
        // With rows 1 and 2 filled, row 3 is offered for loading. If row 2 is empty, row 3 is not,
        // so rows fill without gaps.
        for (int above = 1; above < row; ++above) firstEmpty = firstEmpty && HoldsHistogram(above);
    }
    selection.offerOpenButton = (filled || firstEmpty) && column == TableColumn::FileName && column < columns_;
    return selection;
}

FilteredKey ComponentTable::FilterKey(int column, char key) const
{
    FilteredKey result{true, false, key};
    const bool combination = layout_.kind == TableKind::Combination;
    // In the combination table every column but the multiple passes its key unchanged.
    if (combination && column != TableColumn::Multiple) return result;
    if (column == TableColumn::Multiple || (!combination && column == TableColumn::Weight)) {
        // A weight cannot be typed negative.
        if (!IsNumericKey(key, column == TableColumn::Multiple)) return {false, true, key};
    }
    // The substitutions below apply to every other column of the summation table too. Typing
    // "1,5e3" gives "1.5E3", and Enter is swallowed.
    if (key == 'e') result.key = 'E';
    if (key == '\r') result.accepted = false;
    if (key == ',') result.key = '.';
    return result;
}

void ComponentTable::EmptyRow(int row, int fromColumn)
{
    for (int column = fromColumn; column < columns_; ++column) cells_[row][column].clear();
}

std::optional<Message> ComponentTable::LoadRow(int row, const std::string& path, const std::string& histogramsRoot)
{
    if (!IsTableRow(row)) return std::nullopt;
    computeEnabled_ = saveEnabled_ = false;
    // The file name cell is cleared as well, so the row counts as empty until the read succeeds.
    EmptyRow(row, TableColumn::Multiple);
    done_ = false;
    if (IsOutsideCategoryFolders(path, histogramsRoot)) {
        records_[row] = RowHistogram{};
        // The commands follow the rows still filled.
        EnableForFilledRows();
        return CategoryFolderMessage(histogramsRoot);
    }
    return ReadRow(row, path, FolderColumnOf(path, histogramsRoot));
}

std::optional<Message> ComponentTable::LoadRowFile(int row, const std::string& path)
{
    if (!IsTableRow(row)) return std::nullopt;
    computeEnabled_ = saveEnabled_ = false;
    EmptyRow(row, TableColumn::Multiple);
    done_ = false;
    return ReadRow(row, path, FolderColumnOf(path, std::string()));
}

std::optional<Message> ComponentTable::ReadRow(int row, const std::string& path, const std::string& folderColumn)
{
    // Files without a type line are read as the kind set through SetKindOfUntypedFiles.
    const HistogramRead read = ReadComponentFile(path, untypedKind_);
    if (!read.ok()) {
        EmptyRow(row, TableColumn::FileName);
        records_[row] = RowHistogram{};
        // The commands follow the rows that are still filled.
        EnableForFilledRows();
        return read.message;
    }
    records_[row] = RowHistogramOf(read.histogram, records_[row], read.fileKind);
    auto set = [&](int column, std::string text) {
        // Columns missing from a grid read from a table file are skipped.
        if (column < columns_) cells_[row][column] = std::move(text);
    };
    set(TableColumn::Bins, read.binsText);
    const ShownNumbers shown = ShownNumbersOf(read.histogram, read.fileKind);
    set(TableColumn::Min, shown.Text(read.histogram.Min));
    set(TableColumn::Max, shown.Text(read.histogram.Max));
    set(TableColumn::FileName, FileNameOf(path));
    set(TableColumn::Folder, folderColumn);
    // Set whatever the number of filled rows, and Compute itself refuses fewer than two.
    delRowEnabled_ = saveEnabled_ = computeEnabled_ = true;
    return std::nullopt;
}

std::string ComponentTable::RowText(int row) const
{
    std::string text = "|  " + Cell(row, 0) + "  |  ";
    for (int column = 1; column < layout_.columns; ++column) text += Cell(row, column) + "  |  ";
    return text;
}

// The selected row itself may be empty, as long as some row holds a histogram.
bool ComponentTable::CanDeleteRow() const { return IsTableRow(selectedRow_) && FilledRows() != 0; }

Message ComponentTable::DeleteQuestion() const
{
    return Message::Confirmation(TextCis(layout_.deleteQuestion) + "\r\n\r\n" + RowText(selectedRow_));
}

void ComponentTable::DeleteSelectedRow()
{
    if (!CanDeleteRow()) return;
    done_ = false;
    // With 10 table rows and row 3 selected, rows 4 to 10 move up to 3 to 9, and row 10 is
    // emptied.
    const int last = std::min(layout_.tableRows, rows_ - 1);
    for (int row = selectedRow_; row < last; ++row) {
        // Column 0 is skipped so the labels stay with their positions. A cell moved out of is
        // overwritten on the next step, or cleared by EmptyRow below.
        for (int column = 1; column < columns_; ++column) cells_[row][column] = std::move(cells_[row + 1][column]);
        records_[row] = records_[row + 1];
    }
    EmptyRow(last, 1);
    records_[last] = RowHistogram{};
    delRowEnabled_ = saveEnabled_ = computeEnabled_ = FilledRows() > 0;
}

void ComponentTable::EnableForFilledRows()
{
    const int filled = FilledRows();
    delRowEnabled_ = saveEnabled_ = filled > 0;
    // Computing needs at least two filled rows.
    computeEnabled_ = filled > 1;
}

namespace {

// A file that the other table's reader takes whole is a table of the other kind.
std::optional<Message> OtherKindMessage(const std::string& path, const TableLayout& layout)
{
    const bool combination = layout.kind == TableKind::Combination;
    const TableLayout& other = combination ? SummationLayout() : CombinationLayout();
    // The file is read with the other layout's row count, and only a successful read marks it as
    // the other kind.
    if (!ReadTableFile(path, other.tableRows).ok()) return std::nullopt;
    return Message::Error(FormatText(combination ? msg::SummationTableInCombination : msg::CombinationTableInSummation,
                                     FileNameOf(path)));
}

}  // namespace

std::optional<Message> ComponentTable::OpenTable(const std::string& path)
{
    // A file that is refused leaves the table as it was: rows half read from a damaged file, or read from a
    // table of the other kind, would hold histograms the file does not describe.
    const TableFileRead read = ReadTableFile(path, layout_.tableRows);
    if (!read.ok()) {
        // The other-kind check runs only after this table's own read has failed.
        if (auto otherKind = OtherKindMessage(path, layout_)) return otherKind;
        return read.message;
    }
    const TableFileData& data = read.data;
    // Every named row is checked before Clear, so a refused file changes nothing. The file's
    // record for row r is at index r - 1.
    for (int row = 1; row <= layout_.tableRows && row < data.rows; ++row) {
        const bool named = TableColumn::FileName < data.columns && !data.cells[row][TableColumn::FileName].empty();
        if (named && !(row <= data.completeRecords && IsUsableRowHistogram(data.records[row - 1]))) {
            // The file names a histogram it does not hold (whole).
            return Message::Error(
                FormatTexts(msg::TableFileUnreadable,
                            {FileNameOf(path), FormatTexts(msg::TableFileRowInvalid, {std::to_string(row)})}));
        }
    }
    Clear();
    // Reshape replaces the labels Clear wrote, and the copy below brings back the file's own.
    Reshape(data.columns, data.rows);
    // Row 0 of the file holds the headings it was saved with; the window keeps its own.
    for (int row = 1; row < rows_; ++row) cells_[row] = data.cells[row];
    for (int row = 1; row <= data.completeRecords; ++row) records_[row] = data.records[row - 1];
    // A file with only the heading row leaves row 0 selected.
    selectedRow_ = std::min(1, rows_ - 1);
    EnableForFilledRows();
    return std::nullopt;
}

TableFileData ComponentTable::FileData() const
{
    TableFileData data;
    data.columns = columns_;
    data.rows = rows_;
    data.cells = cells_;
    // Record index i in the file belongs to row i + 1, matching what OpenTable reads back.
    data.records.assign(records_.begin() + 1, records_.end());
    data.completeRecords = layout_.tableRows;
    data.filledRows = FilledRows();
    return data;
}

std::optional<Message> ComponentTable::SaveTable(const std::string& path) const
{
    return WriteTableFile(path, FileData());
}

void ComponentTable::FinishComputation(Histogram result)
{
    result_ = std::move(result);
    done_ = true;
    // Lets a window tell a new result from an earlier one that Done() still reports.
    ++resultNumber_;
}

}  // namespace morvik
