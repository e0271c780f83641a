// The texts of the version window and of the settings-file viewer in both languages. The version label itself
// (text 62 and the version) is written by the window, since the version is known only at run time.
#include "core/localization/AuxiliaryCaptionSets.h"

namespace morvik {
namespace {

using namespace captions;

// The contact addresses are the project's own (placeholders until the project names real ones); the window
// writes each onto its button or label, the same in both languages.
constexpr std::array<ContactAddress, 5> Contacts = {{
    {"BitBtn1", "morvik@example.org"},
    {"BitBtn2", "morvik-help@example.org"},
    {"BitBtn3", "morvik-bugs@example.org"},
    {"Label4", "morvik-dev@example.org"},
    {"Label5", "morvik-docs@example.org"},
}};

// Czech set of the version window: the title, the label captions, then hints for the five contact
// controls. The hint names BitBtn1 to Label5 are the same objects as the Contacts entries, so each
// hint lands on the control that carries its address. Each hint follows the "short | long" form,
// with the tooltip before the bar and the status-bar text after it.
constexpr CaptionText VersionCzech[] = {
    Title("  Morvik  -  O verzi"),
    Caption("Label1", "M o r v i k"),
    Caption("Label6", "Analýza omezených histogramů pro pravděpodobnostní navrhování"),
    Caption("Label9", "Autoři"),
    Caption("Label13", "Vývojáři projektu Morvik"),
    Caption("Label14", "Skupina spolehlivosti konstrukcí"),
    Caption("Label15", "Vyvinuto v jazyce C++20 s knihovnou Qt 6"),
    Caption("Label16", "Připraveno v systému Debian GNU/Linux 12"),
    Caption("Label17", "Program se dále vyvíjí, připomínky jsou vítány."),
    Hint("BitBtn1", "Napsat e-mail | Otevře poštovní program s novou zprávou na tuto adresu"),
    Hint("BitBtn2", "Napsat e-mail | Otevře poštovní program s novou zprávou na tuto adresu"),
    Hint("BitBtn3", "Napsat e-mail | Otevře poštovní program s novou zprávou na tuto adresu"),
    Hint("Label4", "Napsat e-mail | Otevře poštovní program s novou zprávou na tuto adresu"),
    Hint("Label5", "Napsat e-mail | Otevře poštovní program s novou zprávou na tuto adresu"),
};
// The English counterpart names the same objects with the same kinds in the same order, so both
// languages cover the same elements.
constexpr CaptionText VersionEnglish[] = {
    Title("  Morvik  -  About version"),
    Caption("Label1", "M o r v i k"),
    Caption("Label6", "Analysis of bounded histograms for probabilistic design"),
    Caption("Label9", "Authors"),
    Caption("Label13", "The Morvik developers"),
    Caption("Label14", "Structural reliability group"),
    Caption("Label15", "Developed in C++20 with Qt 6"),
    Caption("Label16", "Prepared on Debian GNU/Linux 12"),
    Caption("Label17", "The program is still developed; comments are welcome."),
    Hint("BitBtn1", "Write an e-mail | Opens the mail program with a new message to this address"),
    Hint("BitBtn2", "Write an e-mail | Opens the mail program with a new message to this address"),
    Hint("BitBtn3", "Write an e-mail | Opens the mail program with a new message to this address"),
    Hint("Label4", "Write an e-mail | Opens the mail program with a new message to this address"),
    Hint("Label5", "Write an e-mail | Opens the mail program with a new message to this address"),
};

// The splash names the same authors and institution as the version window.
constexpr CaptionText SplashCzech[] = {
    Caption("Label1", "M O R V I K"),
    Caption("Label2", "Program pro analýzu jednotlivých histogramů"),
    Caption("Label3", "Autoři :  Vývojáři projektu Morvik"),
    Caption("Label4", "Skupina spolehlivosti konstrukcí"),
    Caption("Label5", "Program se dále vyvíjí, připomínky jsou vítány."),
};
// Neither splash set has a Title entry; they hold only label captions.
constexpr CaptionText SplashEnglish[] = {
    Caption("Label1", "M O R V I K"),
    Caption("Label2", "Program for the analysis of single histograms"),
    Caption("Label3", "Authors :  The Morvik developers"),
    Caption("Label4", "Structural reliability group"),
    Caption("Label5", "The program is still developed; comments are welcome."),
};

// The column headings are Caption entries under the names "KeyColumn" and "ValueColumn", not Cell
// entries of the grid. The title names the settings file.
constexpr CaptionText ViewerCzech[] = {
    Title("  Morvik :   Inicializační soubor - Morvik.INI"),
    Caption("KeyColumn", "Klíč"),
    Caption("ValueColumn", "Hodnota"),
};
constexpr CaptionText ViewerEnglish[] = {
    Title("  Morvik :   Initial file - Morvik.INI"),
    Caption("KeyColumn", "Key"),
    Caption("ValueColumn", "Value"),
};

}  // namespace

// Any language other than Czech gets the English set. The span views a static constexpr array, so
// it stays valid for the whole run.
std::span<const CaptionText> VersionWindowCaptionSet(Language language)
{
    if (language == Language::Czech) return VersionCzech;
    return VersionEnglish;
}

// Uses the same rule as the version window: Czech for Czech, English for every other language.
std::span<const CaptionText> SettingsViewerCaptionSet(Language language)
{
    if (language == Language::Czech) return ViewerCzech;
    return ViewerEnglish;
}

// Returns a reference to one static array, which is the same whatever the language.
const std::array<ContactAddress, 5>& VersionWindowContacts() { return Contacts; }

// Falls back to English for any language but Czech, like the version and viewer sets.
std::span<const CaptionText> SplashCaptionSet(Language language)
{
    if (language == Language::Czech) return SplashCzech;
    return SplashEnglish;
}

// Both branches return views of string literals, so the result never dangles.
std::string_view ApplicationTitle(Language language)
{
    if (language == Language::Czech) return "Morvik : Program pro analýzu jednotlivých histogramů";
    return "Morvik : Program for the analysis of single histograms";
}

std::string_view HelpViewerTitle(Language language)
{
    // Keeps the two-space prefix and the "Morvik :" pattern of the other window titles.
    return language == Language::Czech ? "  Morvik :   Nápověda" : "  Morvik :   Help";
}

}  // namespace morvik
