// The main window's captions that its caption set does not carry.
#include "core/localization/CaptionSets.h"
#include "core/localization/MainWindowTexts.h"

namespace morvik {
namespace {

using namespace captions;

// Czech captions, where "&" marks the following letter as the accelerator key, as in VCL menus.
// Entries such as "&Histogram ...", "Char" and "absH" repeat the English text, so each language's
// span is complete on its own.
constexpr CaptionText Czech[] = {
    Caption("Novyhistogram1", "&Nový histogram"),
    Caption("Ulozit3", "&Histogram ..."),
    Caption("index1", "&index f(z)"),
    Caption("NonIndex", "&value f(z)"),
    Caption("SouborWord", "&Word (*.doc)"),
    Caption("DateSeparator1", "Oddělovač &data"),
    Caption("TimeSeparator1", "Oddělovač č&asu"),
    Caption("TCharCom", "Panel nástrojů &grafu"),
    Caption("HTML1", "Nápověda v &prohlížeči"),
    Caption("WIN1", "Nápověda v &okně"),
    Caption("BChar", "Char"),
    Caption("AbsHodHist", "absH"),
    Caption("BCopy", "Do schránky"),
    Caption("BAllBars", "Celý graf"),
};

// The same controls in the same order as the Czech array.
constexpr CaptionText English[] = {
    Caption("Novyhistogram1", "&New histogram"),
    Caption("Ulozit3", "&Histogram ..."),
    Caption("index1", "&index f(z)"),
    Caption("NonIndex", "&value f(z)"),
    Caption("SouborWord", "&Word (*.doc)"),
    Caption("DateSeparator1", "&Date separator"),
    Caption("TimeSeparator1", "&Time separator"),
    Caption("TCharCom", "Chart &toolbar"),
    Caption("HTML1", "Help in the &browser"),
    Caption("WIN1", "Help in a &window"),
    Caption("BChar", "Char"),
    Caption("AbsHodHist", "absH"),
    Caption("BCopy", "To clipboard"),
    Caption("BAllBars", "Whole chart"),
};

}  // namespace

// The span views a static array and stays valid for the program's lifetime.
std::span<const CaptionText> MainWindowLayoutCaptions(Language language)
{
    // Czech selects the Czech array; every other language gets English.
    if (language == Language::Czech) return Czech;
    return English;
}

}  // namespace morvik
