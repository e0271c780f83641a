// The colours window (TForm5): its groups and the sixteen colour buttons in both languages.
#include "core/localization/CaptionSets.h"

namespace morvik {
namespace {

using namespace captions;

// The Czech set. Each entry ties a control's objectName to its text: the five group boxes, the
// sixteen colour buttons and the window title. Group 2 holds buttons 5 to 9, group 3 holds buttons
// 10 to 12, group 4 holds buttons 13 and 14, and group 5 holds buttons 15 and 16.
constexpr CaptionText Czech[] = {
    Title("  Morvik  -  Nastavení barev"),
    Caption("GroupBox1", "  Formuláře  "),
    Caption("Button1", "pozadí"),
    Caption("Button2", "texty tabulek"),
    Caption("Button3", "pozadí edit.oken"),
    Caption("Button4", "text edit.oken"),
    Caption("GroupBox2", "  Graf histogramu  "),
    Caption("Button5", "text záhlaví grafu "),
    Caption("Button6", "pozadí grafu"),
    Caption("Button7", "graf histogramu"),
    Caption("Button8", "graf \" Hodnota x) \""),
    Caption("Button9", "graf \" Kvantil Qp \""),
    Caption("GroupBox3", "  Výsledný histogram  "),
    Caption("Button10", "texty na panelu"),
    Caption("Button11", "pozadí ed.okna \"Hodnoty x \""),
    Caption("Button12", "pozadí ed.okna \" Kvantilu Qp \""),
    Caption("GroupBox4", "  Distribuční funkce  "),
    Caption("Button13", "pozadí grafu"),
    Caption("Button14", "graf histogramu"),
    Caption("GroupBox5", "  Parametrické rozdělení,  Prvotní data  "),
    Caption("Button15", "pozadí grafu"),
    Caption("Button16", "graf histogramu"),
};

// Mirrors the Czech set entry for entry with the same objectNames, so every control gets a text in
// either language.
constexpr CaptionText English[] = {
    Title("  Morvik  -  SetUp colours"),
    Caption("GroupBox1", "  Forms  "),
    Caption("Button1", "background"),
    Caption("Button2", "table text"),
    Caption("Button3", "background of edit windows"),
    Caption("Button4", "text of edit windows"),
    Caption("GroupBox2", "  Graph of histogram  "),
    Caption("Button5", "text of graph head"),
    Caption("Button6", "background of graph"),
    Caption("Button7", "graph of histogram"),
    Caption("Button8", "graph \" x value\""),
    Caption("Button9", "graph \" Fractile P(x) \""),
    Caption("GroupBox3", "  Final histogram  "),
    Caption("Button10", "text on panel"),
    Caption("Button11", "background of x edit box"),
    Caption("Button12", "background of fractile edit box"),
    Caption("GroupBox4", "  Distribution function  "),
    Caption("Button13", "background of graph"),
    Caption("Button14", "graph of histogram"),
    Caption("GroupBox5", "  Parametric distribution,  Raw Data  "),
    Caption("Button15", "background of graph"),
    Caption("Button16", "graph of histogram"),
};

}  // namespace

// Both arrays are constexpr at namespace scope and live for the whole program, so the returned
// span never dangles.
std::span<const CaptionText> ColoursCaptionSet(Language language)
{
    // Any language other than Czech falls through to the English set.
    if (language == Language::Czech) return Czech;
    return English;
}

}  // namespace morvik
