/*
 * Runs the combination command: Compute checks the multiples of every filled row, then the result
 * interval text. It then pairs each row's record with its multiple and combines them under the
 * chosen rule. A refusal comes back as a message, and a success is stored through
 * FinishComputation.
 */
#include "core/combination/CombinationTable.h"

#include <algorithm>

#include "core/combination/Computation.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"

namespace morvik {

std::optional<int> CombinationTable::ResultIntervals() const
{
    // Blanks around the number are no part of it.
    const size_t first = resultIntervals_.find_first_not_of(' ');
    if (first == std::string::npos) return MaxIntervals();
    // Trims the blanks at both ends: "  12 " gives first 2 and last non-blank 3, so the substring
    // of length 2 is "12".
    const std::string text = resultIntervals_.substr(first, resultIntervals_.find_last_not_of(' ') + 1 - first);
    const std::optional<int32_t> count = ParseInt32(text);
    // Zero, negative, non-numeric or above MaxBins all give nothing, which Compute turns into a
    // refusal.
    if (!count || *count < 1 || *count > MaxBins) return std::nullopt;
    return *count;
}

std::optional<Message> CombinationTable::Compute(const AskYesNoFn& ask)
{
    // Every check runs over the rows that hold a histogram, whatever row is selected: a multiple that is
    // empty or no number must never be read as 0.
    const std::vector<int> rows = FilledRowNumbers();
    if (rows.size() < 2) return Message::Error(TextCis(msg::TooFewToCombine));

    for (int row : rows) {
        const std::string& multiple = Cell(row, TableColumn::Multiple);
        // The parse check comes before the zero and empty checks, so a text such as "x" is refused
        // together with the row's cells.
        if (!multiple.empty() && !ParseDouble(multiple))
            return Message::Error(TextCis(msg::NotAValidNumber) + RowText(row));
    }
    // Only a cell whose text is exactly "0" matches here.
    auto isZero = [&](int row) { return Cell(row, TableColumn::Multiple) == "0"; };
    if (std::any_of(rows.begin(), rows.end(), isZero)) {
        for (int row : rows) {
            // The zero cells are blanked before refusing, so running the command again reaches the
            // missing-multiples question instead.
            if (isZero(row)) SetCellText(row, TableColumn::Multiple, "");
        }
        return Message::Error(TextCis(msg::ZeroMultipleInTable));
    }
    auto isEmpty = [&](int row) { return Cell(row, TableColumn::Multiple).empty(); };
    if (std::any_of(rows.begin(), rows.end(), isEmpty)) {
        // Either answer ends the command without a result, so the user has to start it again.
        if (ask(Message::Error(TextCis(msg::MissingMultiplesQuestion)))) {
            for (int row : rows) {
                if (isEmpty(row)) SetCellText(row, TableColumn::Multiple, "1.0");
            }
        }
        return std::nullopt;
    }

    const std::optional<int> intervals = ResultIntervals();
    if (!intervals) return Message::Error(TextCis(msg::InvalidResultIntervals));

    std::vector<ScaledRow> scaled;
    // Every multiple here is non-empty and passed the parse check above, so the optional holds a
    // value.
    for (int row : rows) scaled.push_back({&Record(row), *ParseDouble(Cell(row, TableColumn::Multiple))});
    ComputationResult result = CombineRows(scaled, *intervals, rule_);
    if (!result.ok()) return result.message;
    FinishComputation(std::move(result.histogram));
    return std::nullopt;
}

}  // namespace morvik
