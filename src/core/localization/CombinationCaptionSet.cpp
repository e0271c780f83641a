// The combination table's caption set (TForm8) in both languages. Its label, the hints of the row buttons and
// the headings it shares with the summation table are taken from the summation table's set.
#include <vector>

#include "core/localization/CaptionSets.h"

namespace morvik {
namespace {

using namespace captions;

// Only the texts that belong to this window alone are listed here. WithSummationTexts adds the
// shared ones, so a text edited in the summation set changes here too.
constexpr CaptionText Czech[] = {
    Title("  Morvik :  Tabulka histogramů pro kombinaci"),
    Caption("OtevriKomb", "&Otevřít tabulku"),
    Caption("SaveKomb", "&Uložit tabulku"),
    Caption("DelRow", "&Výmaz řádku"),
    Caption("VypocetKomb", "Vý&počet"),
    Caption("ExitForm", "&Konec"),
    Hint("OtevriKomb", "Otevřít tabulku | Načte tabulku histogramů ze souboru <.kom>"),
    Hint("VypocetKomb", "Výpočet | Vypočte histogram kombinace histogramů tabulky"),
    Hint("SaveKomb", "Uložit tabulku | Uloží tabulku histogramů do souboru <.kom>"),
    Hint("ExitForm", "Konec | Zavře okno; vypočtený histogram převezme hlavní okno"),
    Hint("StrGrKombProm",
         "Tabulka histogramů | Násobek a poznámku lze psát; histogram se vybere kliknutím do "
         "sloupce Histogram"),
    Caption("SpreadKomb", "&Rozprostřít intervaly"),
    Caption("LabelIntKomb", "&Intervalů výsledku :"),
    Hint("SpreadKomb",
         "Rozprostřít intervaly | Každý interval je rovnoměrné rozdělení přes svou šířku a každá dvojice dává "
         "výsledku přesný integrál svého lichoběžníku; bez zaškrtnutí jde součet středů do nejbližšího intervalu"),
    Hint("IntKomb",
         "Intervalů výsledku | Počet intervalů výsledku 1 až 1024; prázdné pole: největší počet intervalů "
         "tabulky"),
};

// Follows the Czech set with the same objectNames, so both languages cover the same controls
// before the shared texts are added.
constexpr CaptionText English[] = {
    Title("  Morvik :  Table of histograms for combinations"),
    Caption("OtevriKomb", "&Open table"),
    Caption("SaveKomb", "&Save table"),
    Caption("DelRow", "&Delete row"),
    Caption("VypocetKomb", "&Compute"),
    Caption("ExitForm", "E&xit"),
    Hint("OtevriKomb", "Open table | Reads a table of histograms from a file <.kom>"),
    Hint("VypocetKomb", "Compute | Computes the histogram of the combination of the table's histograms"),
    Hint("SaveKomb", "Save table | Saves the table of histograms to a file <.kom>"),
    Hint("ExitForm", "Exit | Closes the window; the main window takes over a computed histogram"),
    Hint("StrGrKombProm",
         "Table of histograms | Multiple and note can be typed; a click into the column "
         "Histogram chooses a histogram"),
    Caption("SpreadKomb", "Sp&read intervals"),
    Caption("LabelIntKomb", "Res&ult intervals :"),
    Hint("SpreadKomb",
         "Spread intervals | Every interval is a uniform density over its width and every pair gives the result "
         "the exact integral of its trapezoid; unticked, the sum of the midpoints goes to the nearest interval"),
    Hint("IntKomb",
         "Result intervals | The result's interval count, 1 to 1024; empty: the largest interval count of the "
         "table"),
};

// Copies the window's own entries, then appends texts found in the summation set under this
// window's objectNames. For example, the summation hint of GrafHistSuma becomes the hint of
// GrafHistKomb, and the heading in column 5, row 0 of StrGrSumaProm becomes the heading in column
// 5, row 0 of StrGrKombProm.
std::vector<CaptionText> WithSummationTexts(std::span<const CaptionText> own, Language language)
{
    std::vector<CaptionText> set(own.begin(), own.end());
    const auto summation = SummationCaptionSet(language);
    // Each entry comes with an empty text and is filled here. A text that the summation set lacks
    // is skipped, so its control keeps whatever the own set or the form gives it.
    auto take = [&](std::optional<std::string_view> text, CaptionText entry) {
        if (!text) return;
        entry.text = *text;
        set.push_back(entry);
    };
    take(FindCaption(summation, "Label16"), {"Label16", CaptionKind::Caption, 0, 0, {}});
    take(FindHint(summation, "DelRow"), {"DelRow", CaptionKind::Hint, 0, 0, {}});
    take(FindHint(summation, "GrafHistSuma"), {"GrafHistKomb", CaptionKind::Hint, 0, 0, {}});
    take(FindHint(summation, "OtevHistSuma"), {"OtevHistKomb", CaptionKind::Hint, 0, 0, {}});
    // Only these header columns are shared. The remaining columns of this table keep their own
    // headings or none.
    for (int column : {1, 2, 5, 6, 7}) {
        take(FindCell(summation, "StrGrSumaProm", column, 0), {"StrGrKombProm", CaptionKind::Cell, column, 0, {}});
    }
    return set;
}

}  // namespace

// Each language's merged vector is built once, on the first call, and never changed afterwards, so
// spans into it stay valid. Any language other than Czech gets the English vector.
std::span<const CaptionText> CombinationCaptionSet(Language language)
{
    static const std::vector<CaptionText> czech = WithSummationTexts(Czech, Language::Czech);
    static const std::vector<CaptionText> english = WithSummationTexts(English, Language::English);
    return language == Language::Czech ? czech : english;
}

}  // namespace morvik
