/*
 * Keeps a snapshot of the main window's histogram table: Open() checks that a histogram is shown,
 * copies its histogram, kind, name, parsed query and plain-table option, and builds the rows once;
 * shading, caption and workbook export then read only these copies. TableQueryOf() turns the main
 * window's query mode and field texts into the highlight the table marks.
 */
#include "core/windowmodels/HistogramTableWindowModel.h"

#include "core/editor/HistogramWorkbook.h"
#include "core/histogram/Queries.h"

namespace morvik {

// The constructor is private, so Open is the only way to get a model; a refusal comes back without
// one.
HistogramTableOpening HistogramTableWindowModel::Open(const Source& source)
{
    HistogramTableOpening opening;
    opening.refusal = CheckHistogramTable(source.shown.HasHistogram());
    if (opening.refusal) return opening;
    HistogramTableWindowModel model;
    model.histogram_ = source.shown.ResultHistogram;
    model.kind_ = source.shown.Kind;
    model.name_ = source.shown.Name;
    model.query_ = TableQueryOf(source.shown.Query, source.valueText, source.quantileText);
    model.plainTable_ = source.plainTable;
    model.rows_ = HistogramTableRows(model.histogram_, model.kind_);
    opening.model = std::move(model);
    return opening;
}

Form HistogramTableWindowModel::FormNumber() const
{
    return kind_ == HistogramKind::PureDiscrete ? Form::ValueTable : Form::IntervalTable;
}

std::string HistogramTableWindowModel::Caption() const { return HistogramTableCaption(name_); }

std::optional<Colour> HistogramTableWindowModel::CellBackground(int row, int column) const
{
    const RowShade shade = HistogramTableShade(histogram_, kind_, row, query_, plainTable_);
    if (shade == RowShade::None) return std::nullopt;
    // The totals row is shaded only in columns 1 to 3; its other columns keep the grid's own
    // background.
    if (shade == RowShade::Total && (column < 1 || column > 3)) return std::nullopt;
    return HistogramTableColour(shade);
}

HistogramTableWindowModel::WorkbookWrite HistogramTableWindowModel::WriteWorkbook(
    const std::string& resultsFolder) const
{
    WorkbookWrite write;
    // The path is set before writing, so it is returned even when the write fails.
    write.path = WorkbookPath(resultsFolder);
    write.message = WriteHistogramWorkbook(write.path, histogram_, kind_, name_);
    return write;
}

std::string HistogramTableWindowModel::WorkbookPath(const std::string& resultsFolder) const
{
    return resultsFolder + "/" + WorkbookFileName(name_);
}

TableQuery TableQueryOf(QueryMode mode, const std::string& valueText, const std::string& quantileText)
{
    // No active query, or a field without a number, gives an empty query that marks nothing; value
    // mode reads valueText, any other mode quantileText.
    if (mode == QueryMode::None) return {};
    const QueryEntry entry = ReadQueryEntry(mode == QueryMode::Value ? valueText : quantileText);
    if (!entry.value) return {};
    return {mode == QueryMode::Value ? TableHighlight::Value : TableHighlight::Quantile, *entry.value};
}

}  // namespace morvik
