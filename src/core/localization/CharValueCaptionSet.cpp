// The caption set of the characteristic-value window (TForm20) in both languages.
#include "core/localization/CaptionSets.h"

namespace morvik {
namespace {

using namespace captions;

// Czech set of the characteristic-value window: the title, the clause label, the distribution
// group with its two radio buttons, and the V_X check box. Next come hints for the three factor
// edits, then the first-column labels of SGResults rows 0 to 9, the note and the copy button. A
// "&" before a letter marks that letter as the button's keyboard accelerator. The hints tell the
// user that a factor of 1 leaves X_d = η_d X_k / γ_M unchanged by it.
constexpr CaptionText Czech[] = {
    Title("  Morvik :   Charakteristická hodnota z výsledků zkoušek"),
    Caption("LabClause", "EN 1990, příloha D, D7.2 : 5% kvantil"),
    Caption("GroupBox1", " Rozdělení "),
    Caption("RBNormal", "Normální"),
    Caption("RBLogNormal", "Logaritmicko-normální"),
    Caption("ChBVxKnown", "V_X známý"),
    Hint("EdVx", "Známý variační koeficient V_X | Variační koeficient V_X z předchozích znalostí ( > 0 )"),
    Caption("LabEta", "η_d  ( převodní součinitel )"),
    Hint("EdEta", "Převodní součinitel η_d | Převodní součinitel η_d ( > 0 ), 1 bez převodu"),
    Caption("LabGammaM", "γ_M  ( dílčí součinitel )"),
    Hint("EdGammaM", "Dílčí součinitel γ_M | Dílčí součinitel materiálu γ_M ( > 0 ), 1 bez součinitele"),
    Cell("SGResults", 0, 0, "Počet výsledků  n"),
    Cell("SGResults", 0, 1, "Střední hodnota  m_X"),
    Cell("SGResults", 0, 2, "Směrodatná odchylka  s_X"),
    Cell("SGResults", 0, 3, "Variační koeficient  V_X"),
    Cell("SGResults", 0, 4, "Střední hodnota ln x  m_y"),
    Cell("SGResults", 0, 5, "Směrodatná odchylka ln x  s_y"),
    Cell("SGResults", 0, 6, "Součinitel  k_n"),
    Cell("SGResults", 0, 7, "Charakteristická hodnota  X_k"),
    Cell("SGResults", 0, 8, "Návrhová hodnota  X_d = η_d X_k / γ_M"),
    Cell("SGResults", 0, 9, "5% kvantil proloženého histogramu"),
    Caption("LabFitNote",
            "Kvantil proloženého histogramu zobrazeného v okně Prvotní data je prostý, bez opravy na malý počet "
            "zkoušek."),
    Caption("BCopy", "&Kopírovat"),
    Hint("BCopy", "Kopírovat výsledky | Zkopíruje volby a výsledky do schránky"),
};

// Each English entry has a Czech one with the same objectName, kind, column and row. So
// FindCell("SGResults", 0, r) finds the row label for r from 0 to 9 in either language.
constexpr CaptionText English[] = {
    Title("  Morvik :   Characteristic value from test results"),
    Caption("LabClause", "EN 1990, Annex D, D7.2 : 5 % fractile"),
    Caption("GroupBox1", " Distribution "),
    Caption("RBNormal", "Normal"),
    Caption("RBLogNormal", "Lognormal"),
    Caption("ChBVxKnown", "V_X known"),
    Hint("EdVx", "Known coefficient of variation V_X | The coefficient of variation V_X from prior knowledge ( > 0 )"),
    Caption("LabEta", "η_d  ( conversion factor )"),
    Hint("EdEta", "Conversion factor η_d | The conversion factor η_d ( > 0 ), 1 for none"),
    Caption("LabGammaM", "γ_M  ( partial factor )"),
    Hint("EdGammaM", "Partial factor γ_M | The partial factor of the material γ_M ( > 0 ), 1 for none"),
    Cell("SGResults", 0, 0, "Number of results  n"),
    Cell("SGResults", 0, 1, "Mean  m_X"),
    Cell("SGResults", 0, 2, "Standard deviation  s_X"),
    Cell("SGResults", 0, 3, "Coefficient of variation  V_X"),
    Cell("SGResults", 0, 4, "Mean of ln x  m_y"),
    Cell("SGResults", 0, 5, "Standard deviation of ln x  s_y"),
    Cell("SGResults", 0, 6, "Fractile factor  k_n"),
    Cell("SGResults", 0, 7, "Characteristic value  X_k"),
    Cell("SGResults", 0, 8, "Design value  X_d = η_d X_k / γ_M"),
    Cell("SGResults", 0, 9, "5 % quantile of the fitted histogram"),
    Caption("LabFitNote",
            "The quantile of the fitted histogram the raw-data window shows is the plain one, without the "
            "correction for few tests."),
    Caption("BCopy", "&Copy"),
    Hint("BCopy", "Copy results | Copies the choices and the results to the clipboard"),
};

}  // namespace

std::span<const CaptionText> CharValueCaptionSet(Language language)
{
    // The check here is the reverse of the version, viewer and splash sets: only English gets the
    // English set, and any other language gets Czech.
    if (language == Language::English) return English;
    // The span views a static constexpr array, so it stays valid for as long as callers keep it.
    return Czech;
}

}  // namespace morvik
