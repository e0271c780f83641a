// The caption set of the tables' graph window (TForm11) in both languages.
#include "core/localization/CaptionSets.h"

namespace morvik {
namespace {

using namespace captions;

// Czech set. The three StringGrid1 cells label Min, Max and the interval count down its first
// column, and StringGrid1 also gets a Hint, so one control can take both kinds of entry.
constexpr CaptionText Czech[] = {
    Title("Morvik : Graf "),
    Cell("StringGrid1", 0, 0, "Min"),
    Cell("StringGrid1", 0, 1, "Max"),
    Cell("StringGrid1", 0, 2, "Počet intervalů"),
    Caption("BCopy", "Do schránky"),
    Caption("BAllBars", "Celý graf"),
    Hint("Chart1", "Graf histogramu | Kliknutí mimo okno graf zavře"),
    Hint("StringGrid2", "Tabulka intervalů | Intervaly, hodnoty x a pravděpodobnosti P(x)"),
    Hint("StringGrid1", "Histogram | Min, Max a počet intervalů"),
};

// The English title differs from the Czech one in its spacing as well as its words; titles are
// used as written.
constexpr CaptionText English[] = {
    Title("  Morvik   :   Graph"),
    Cell("StringGrid1", 0, 0, "Min"),
    Cell("StringGrid1", 0, 1, "Max"),
    Cell("StringGrid1", 0, 2, "Number of intervals"),
    Caption("BCopy", "To clipboard"),
    Caption("BAllBars", "Whole chart"),
    Hint("Chart1", "Graph of histogram | A click outside the window closes the graph"),
    Hint("StringGrid2", "Table of intervals | Intervals, values x and probabilities P(x)"),
    Hint("StringGrid1", "Histogram | Min, Max and number of intervals"),
};

}  // namespace

// Returns a span over static storage; Czech selects the Czech array and every other language
// English.
std::span<const CaptionText> RowGraphCaptionSet(Language language)
{
    if (language == Language::Czech) return Czech;
    return English;
}

}  // namespace morvik
