/*
 * Exports a histogram's characteristics and its frequency and probability table to an .xlsx
 * workbook through libxlsxwriter. WriteHistogramWorkbook checks the interval count and has
 * WriteWorkbook build the workbook in a scratch file in the target's folder. It then reads the
 * bytes back and hands them to WriteFileSafely for the target. WriteWorkbook makes one Sheet,
 * which holds three number formats and records whether any cell write failed; WriteCharacteristics
 * fills rows 3 to 14 and WriteRows fills row 16 onward. A failed write gives a message carrying
 * the system's errno when the library left one.
 */
#include "core/editor/HistogramWorkbook.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include "core/common/AtomicFile.h"
#include "core/common/NumberDigits.h"
#include "core/common/Paths.h"
#include "core/histogram/Characteristics.h"
#include "core/localization/CharacteristicLabels.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TableCaptionSets.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

std::string WithoutTrailingBlanks(std::string text)
{
    // For text that is all blanks or empty, find_last_not_of gives npos, npos + 1 wraps to 0, and
    // the whole text is erased; "Mean   " keeps "Mean".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// One sheet being written; remembers the first failure of any cell.
class Sheet {
public:
    // The formats belong to the workbook, which frees them when it closes, so a Sheet must not be
    // used after workbook_close.
    Sheet(lxw_workbook* book, lxw_worksheet* sheet) : sheet_(sheet)
    {
        whole_ = workbook_add_format(book);
        // "0" shows whole numbers, "0.000000" six decimals, and "General" leaves the display to
        // the spreadsheet.
        format_set_num_format(whole_, "0");
        probability_ = workbook_add_format(book);
        format_set_num_format(probability_, "0.000000");
        general_ = workbook_add_format(book);
        format_set_num_format(general_, "General");
    }
    // Rows and columns count from 1, as the table is described.
    void Text(int row, int column, const std::string& text)
    {
        Check(worksheet_write_string(sheet_, Row(row), Col(column), text.c_str(), nullptr));
    }
    void Number(int row, int column, double value, lxw_format* format)
    {
        // An undefined characteristic (NaN) cannot be a number cell.
        if (!std::isfinite(value)) return Text(row, column, " undefined");
        Check(worksheet_write_number(sheet_, Row(row), Col(column), value, format));
    }
    void Whole(int row, int column, double value) { Number(row, column, value, whole_); }
    void Probability(int row, int column, double value) { Number(row, column, value, probability_); }
    void General(int row, int column, double value) { Number(row, column, value, general_); }
    bool ok() const { return ok_; }

private:
    // Converts to libxlsxwriter's 0-based indices: row 1, column 1 is cell A1.
    static lxw_row_t Row(int row) { return static_cast<lxw_row_t>(row - 1); }
    static lxw_col_t Col(int column) { return static_cast<lxw_col_t>(column - 1); }
    // Once any write returns an error, ok_ stays false; later writes still run but cannot set it
    // back.
    void Check(lxw_error error) { ok_ = ok_ && error == LXW_NO_ERROR; }

    lxw_worksheet* sheet_;
    lxw_format* whole_;
    lxw_format* probability_;
    lxw_format* general_;
    bool ok_ = true;
};

void WriteCharacteristics(Sheet& sheet, const Histogram& h, HistogramKind kind)
{
    // The histogram's midpoints go in; for Discrete, s.min and s.max come back as outer edges.
    const Statistics s = ComputeStatistics(h.Prob, h.Bins, h.Min, h.Max, kind, h.Total);
    // The order follows the label indices 0 to 11; index 2 (bins) and 3 (frequency total) are
    // written as whole numbers.
    const double values[12] = {s.min,
                               s.max,
                               static_cast<double>(s.bins),
                               s.frequencyTotal,
                               s.mean,
                               s.variance,
                               s.stdDev,
                               s.meanDeviation,
                               s.cvPercent,
                               s.skewness,
                               s.concentration,
                               s.excess};
    const auto& labels = CharacteristicLabels();
    for (int i = 0; i < 12; ++i) {
        // Label i goes to row 3 + i, column A, so i = 0 lands in row 3 and i = 11 in row 14;
        // trailing blanks are dropped from the label.
        sheet.Text(3 + i, 1, WithoutTrailingBlanks(labels[static_cast<size_t>(i)]));
        if (i == 2 || i == 3) sheet.Whole(3 + i, 2, values[i]);
        else sheet.General(3 + i, 2, values[i]);
    }
}

void WriteRows(Sheet& sheet, const Histogram& h, HistogramKind kind)
{
    const auto& headings = RowTableHeadings(CurrentLanguage());
    for (int column = 1; column <= 5; ++column) sheet.Text(16, column, std::string(headings[column - 1]));
    int row = 17;
    // Discrete adds a row for the lower edge of the first interval with F = 0, so with n intervals
    // the totals land in row 18 + 2n, and for Pure Discrete in row 17 + n.
    if (kind == HistogramKind::Discrete) {
        sheet.General(row, 2, ShownValue(h.Min - h.Width / 2, h.Width));  // an edge at zero is 0
        sheet.Probability(row, 5, 0);
        ++row;
    }
    double F = 0;
    // Example with probabilities 0.2 and 0.3: Discrete writes F as 0.1 on the first interval row
    // (F before plus half of p) and 0.2 on its edge row, then 0.35 and 0.5; Pure Discrete writes
    // 0.2 and 0.5.
    for (int i = 0; i < h.Bins; ++i, ++row) {
        const double p = h.Prob[i];
        const double before = F;
        F += p;
        sheet.Whole(row, 1, i + 1);
        sheet.General(row, 2, h.ValueAt(i));
        sheet.Probability(row, 3, p);
        sheet.General(row, 4, p * h.Total);
        sheet.Probability(row, 5, kind == HistogramKind::Discrete ? before + p / 2 : F);
        if (kind == HistogramKind::Discrete) {
            ++row;
            sheet.General(row, 2, ShownValue(h.Min + (i + 0.5) * h.Width, h.Width));
            sheet.Probability(row, 5, F);
        }
    }
    // In the totals row, column C holds the accumulated F, which is the sum of the probabilities,
    // and column D holds Total.
    sheet.Text(row, 2, TextCis(msg::TotalCaption));
    sheet.Probability(row, 3, F);
    sheet.Whole(row, 4, h.Total);
}

bool WriteWorkbook(const std::string& path, const Histogram& h, HistogramKind kind, const std::string& name)
{
    lxw_workbook* book = workbook_new(path.c_str());
    if (book == nullptr) return false;
    lxw_worksheet* worksheet = workbook_add_worksheet(book, "Histogram");
    bool ok = worksheet != nullptr;
    if (ok) {
        Sheet sheet(book, worksheet);
        if (kind == HistogramKind::Discrete) sheet.Text(1, 1, "Histogram : " + name);
        WriteCharacteristics(sheet, h, kind);
        WriteRows(sheet, h, kind);
        ok = sheet.ok();
        // Column A is 34 characters wide and columns B to E are 20.
        worksheet_set_column(worksheet, 0, 0, 34, nullptr);
        worksheet_set_column(worksheet, 1, 4, 20, nullptr);
    }
    // The workbook is closed even when a cell failed, so the library frees it; the result is true
    // only when both the close and every write succeeded.
    return workbook_close(book) == LXW_NO_ERROR && ok;
}

}  // namespace

std::optional<Message> WriteHistogramWorkbook(const std::string& path, const Histogram& h, HistogramKind kind,
                                              const std::string& name)
{
    // Built once and returned for a bad interval count, a failed mkstemp, or a failed write that
    // left no errno.
    const Message failure = Message::Error(FormatText(msg::WriteError, FileNameOf(path)));
    // Bins outside 0..MaxBins is refused before any file is created.
    if (h.Bins < 0 || h.Bins > MaxBins) return failure;
    // libxlsxwriter writes only to a named file: the workbook goes to a private scratch file beside the target,
    // and its bytes then replace the target the safe way.
    // The scratch file has no name (O_TMPFILE, reached through /proc), so a program killed meanwhile leaves
    // nothing behind; a file system without such files gets a named one.
    const std::string folder = FolderOf(path).empty() ? std::string(".") : FolderOf(path);
    std::string bytes;
    bool written = false;
    if (const int unnamed = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600); unnamed >= 0) {
        const std::string scratch = "/proc/self/fd/" + std::to_string(unnamed);
        // errno is cleared so that a value left by an earlier call is not reported as the reason
        // for a failed write.
        errno = 0;
        written = WriteWorkbook(scratch, h, kind, name) && ReadWholeFile(scratch, bytes);
        // Closing the only descriptor of the unnamed file discards it, whether or not the write
        // succeeded.
        close(unnamed);
    } else {
        // mkstemp replaces the six X's and creates the file; its descriptor is closed at once
        // because the library reopens the file by name.
        std::string scratch = folder + "/.morvik-xlsx-XXXXXX";
        const int descriptor = mkstemp(scratch.data());
        if (descriptor < 0) return failure;
        close(descriptor);
        errno = 0;
        written = WriteWorkbook(scratch, h, kind, name) && ReadWholeFile(scratch, bytes);
        // The named scratch file is removed whether or not the write succeeded.
        std::remove(scratch.c_str());
    }
    if (!written) {
        // The library leaves the system's reason of a failed write in errno.
        if (errno == 0) return failure;
        // The errno left by the library is reported as a system failure on a regular file.
        return WriteFailureMessage({WriteOutcome::Failure::System, FileKind::Regular, errno}, FileNameOf(path));
    }
    const WriteOutcome saved = WriteFileSafely(path, bytes);
    if (!saved) return WriteFailureMessage(saved, FileNameOf(path));
    return std::nullopt;
}

std::string WorkbookFileName(const std::string& histogramName)
{
    // Without a "." find gives npos and the whole name is kept: "sample.hst" gives "sample.xlsx",
    // "a.b.c" gives "a.xlsx", and "data" gives "data.xlsx".
    return histogramName.substr(0, histogramName.find('.')) + ".xlsx";
}

Message WorkbookNotOpened(const std::string& path)
{
    return Message::Warning(WorkbookNotOpenedText(CurrentLanguage(), path));
}

}  // namespace morvik
