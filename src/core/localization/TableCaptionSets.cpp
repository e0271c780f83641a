// The caption sets of the result tables (TForm3, TForm9), the control listing (TForm4) and the file listing
// (TForm15) in both languages.
#include "core/localization/TableCaptionSets.h"

namespace morvik {
namespace {

using namespace captions;

// Result table set in Czech: a title plus hints for the grid, the spreadsheet button KontTisk and
// the close button. The KontTisk and ExitBtn hints have the same text as in the row table sets.
constexpr CaptionText ResultCzech[] = {
    Title(" Popis histogramu"),
    Hint("StringGrid1", "Tabulka histogramu | Hodnoty, pravděpodobnosti, četnosti a distribuční funkce"),
    Hint("KontTisk", "Tabulkový procesor | Zapíše tabulku a charakteristiky do sešitu a otevře jej"),
    Hint("ExitBtn", "Zavřít | Zavře tabulku"),
};
// English counterpart; its title has no "Morvik" prefix, unlike the row and listing titles.
constexpr CaptionText ResultEnglish[] = {
    Title("Histogram description"),
    Hint("StringGrid1", "Table of histogram | Values, probabilities, frequencies and distribution function"),
    Hint("KontTisk", "Spreadsheet | Writes the table and the characteristics to a workbook and opens it"),
    Hint("ExitBtn", "Close | Closes the table"),
};

// Row table set; it differs from the result set only in its title and in the grid hint, which
// mentions interval edges.
constexpr CaptionText RowCzech[] = {
    Title("  Morvik : Popis "),
    Hint("StringGrid1",
         "Tabulka histogramu | Intervaly s jejich okraji, pravděpodobnosti, četnosti a distribuční "
         "funkce"),
    Hint("KontTisk", "Tabulkový procesor | Zapíše tabulku a charakteristiky do sešitu a otevře jej"),
    Hint("ExitBtn", "Zavřít | Zavře tabulku"),
};
constexpr CaptionText RowEnglish[] = {
    Title("  Morvik : Description "),
    Hint("StringGrid1",
         "Table of histogram | Intervals with their edges, probabilities, frequencies and "
         "distribution function"),
    Hint("KontTisk", "Spreadsheet | Writes the table and the characteristics to a workbook and opens it"),
    Hint("ExitBtn", "Close | Closes the table"),
};

// The control listing set has no Title entry; as the header states, that window's caption is a
// catalogue text set when it opens.
constexpr CaptionText ControlCzech[] = {
    Hint("StringGrid1", "Kontrolní výpis | Četnosti intervalů, jak byly načteny ze souboru, a jejich součet"),
};
constexpr CaptionText ControlEnglish[] = {
    Hint("StringGrid1", "Monitoring statement | The frequencies of the intervals as read from the file, and their sum"),
};

// File listing set: a title and the ListBox1 hint.
constexpr CaptionText ListingCzech[] = {
    Title("  Morvik :   Výpis histogramu "),
    Hint("ListBox1", "Výpis souboru | Řádky souboru histogramu; kliknutí výpis zavře"),
};
constexpr CaptionText ListingEnglish[] = {
    Title("  Morvik :   Histogram description"),
    Hint("ListBox1", "File listing | The lines of the histogram file; a click closes the listing"),
};

// Headings in column order: interval, x, P(x), frequency, F(x). The leading blanks are part of
// each heading and differ between the two languages.
constexpr std::array<std::string_view, 5> RowHeadingsCzech = {" Interval", "     x", " Pravděpodobnost P(x)",
                                                              "     Četnost", " Distr.funkce F(x)"};
constexpr std::array<std::string_view, 5> RowHeadingsEnglish = {" Intervals", "        x", " Probability P(x)",
                                                                "       Frequency", " Distr.function F(x)"};

}  // namespace

// Each selector below picks the Czech array for Language::Czech and the English one for any other
// value, returning a span over static storage.
std::span<const CaptionText> ResultTableCaptionSet(Language language)
{
    if (language == Language::Czech) return ResultCzech;
    return ResultEnglish;
}

std::span<const CaptionText> RowTableCaptionSet(Language language)
{
    if (language == Language::Czech) return RowCzech;
    return RowEnglish;
}

std::span<const CaptionText> ControlListingCaptionSet(Language language)
{
    if (language == Language::Czech) return ControlCzech;
    return ControlEnglish;
}

std::span<const CaptionText> FileListingCaptionSet(Language language)
{
    if (language == Language::Czech) return ListingCzech;
    return ListingEnglish;
}

std::string WorkbookNotOpenedText(Language language, std::string_view path)
{
    // The message uses "\r\n" line breaks and ends with a break, so the path sits alone on the
    // last line.
    const std::string_view text =
        language == Language::Czech
            ? "Sešit nelze otevřít: pro soubory .xlsx není k dispozici žádná aplikace.\r\n\r\nSoubor zůstává uložen "
              ":\r\n"
            : "The workbook cannot be opened: no application for .xlsx files is available.\r\n\r\nThe file stays "
              "saved :\r\n";
    // Example: path "out.xlsx" yields the chosen message followed directly by "out.xlsx", with
    // nothing after it.
    return std::string(text) + std::string(path);
}

const std::array<std::string_view, 5>& RowTableHeadings(Language language)
{
    // Returns a reference to a namespace-scope constexpr array, valid for the whole program.
    return language == Language::Czech ? RowHeadingsCzech : RowHeadingsEnglish;
}

}  // namespace morvik
