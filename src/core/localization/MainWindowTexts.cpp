/*
 * Builds the main window's texts that are computed rather than listed: combo-box item lists drawn
 * partly from the main window's caption set, axis titles and the chart hint taken from the
 * numbered text catalogue, and the window title. It also adds a histogram name to a hint and
 * strips a name's extension. Two tables tie toolbar and other buttons to the menu items whose
 * hints they reuse.
 */
#include "core/localization/MainWindowTexts.h"

#include "core/localization/CaptionSets.h"

namespace morvik {

std::array<std::string, 5> CBTypHistItems(Language language)
{
    std::array<std::string, 5> items;
    items[0] = "Histogram";
    const auto set = MainWindowCaptionSet(language);
    // Items 1 to 4 come from the caption set's CBTypHist entries by index; an index the set does
    // not list leaves that slot as an empty string rather than failing.
    for (int i = 1; i < 5; ++i) items[i] = std::string(FindItem(set, "CBTypHist", i).value_or(""));
    return items;
}

std::array<std::string, 2> CBValIndItems(Language language)
{
    // Item 0 is fixed in every language; only the value-label text is looked up, and it is empty
    // if the set has no such entry.
    return {"Index x", std::string(FindItem(MainWindowCaptionSet(language), "CBValInd", 1).value_or(""))};
}

const std::array<std::string, 5>& CBMarksItems()
{
    // A function-local static, built once and shared by reference; the list is the same in every
    // language.
    static const std::array<std::string, 5> items = {"P(x)", "x", "x & P(x)", "INT", "INT & P(x)"};
    return items;
}

std::string MainBottomAxisTitle(bool indexLabels, Language language)
{
    // Index labels use a fixed title; value labels use catalogue text 157 in the chosen language.
    return indexLabels ? std::string("Index   x") : TextCis(157, language);
}

std::string MainLeftAxisTitle(Language language) { return TextCis(156, language); }

std::string MainChartHint(bool zoomed, Language language) { return TextCis(zoomed ? 54 : 53, language); }

std::string MainWindowTitle(Language language, const std::string& version)
{
    // Czech gets "Verze ", every other language "Version "; the version string is appended
    // unchanged.
    return std::string("M o r v i k  -  ") + (language == Language::Czech ? "Verze " : "Version ") + version;
}

std::string HintWithName(std::string_view hint, std::string_view name)
{
    // Example: hint "Save | Saves" with name "h" gives "Save  : h| Saves : h"; the blank before
    // "|" stays in the short part.
    const std::string suffix = " : " + std::string(name);
    const auto bar = hint.find('|');
    if (bar == std::string_view::npos) return std::string(hint) + suffix;
    // Only the first "|" splits the hint; any later "|" stays in the long part.
    return std::string(hint.substr(0, bar)) + suffix + "|" + std::string(hint.substr(bar + 1)) + suffix;
}

std::string NameWithoutExtension(std::string_view name)
{
    std::string result(name);
    const auto dot = result.find('.');
    // erase stops at the string's end, so "bars.dis" becomes "bars" and "a.b" becomes "a"; a name
    // without a dot is returned unchanged.
    if (dot != std::string::npos) result.erase(dot, 4);
    return result;
}

std::span<const HintSource> ToolbarHintSources()
{
    static constexpr HintSource sources[] = {
        {"BNovy", "Novyhistogram1"},
        {"BitBtn1", "Otevthistogram1"},
        {"SpeedButton1", "ReOpen1"},
        {"OtevriWord", "OtevriWord1"},
        {"UlozOkno", "UlozOkno1"},
        {"BitBtn10", "Konec1"},
        {"BitBtn8", "Barvy1"},
        {"BitBtn9", "DefaultNast1"},
        {"BitBtn11", "Zasobnik1"},
        {"BitBtn37", "TextAdobe"},
        {"VolejPicture", "VolejPicture1"},
        {"BitBtn2", "ProhlSoubor1"},
        {"OAdresach", "OAdresach1"},
        {"OVerzi", "OVerzi1"},
        {"OProgramu", "OProgramu1"},
    };
    // The span views a static array, so it stays valid for the whole program.
    return sources;
}

std::span<const HintSource> NamedHintSources()
{
    // Only VypisHist sets fullName, so only its hint keeps the histogram name's extension.
    static constexpr HintSource sources[] = {
        {"UlozHist", "Ulozit3"},   {"UlozVysl", "Ulozit2"},          {"Popis", "PopisVysledku1"},
        {"UlozGraf", "UlozGraf1"}, {"KrivkaTrvani", "KrivkaTrvZat"}, {"VypisHist", "VypisVstHist", true},
    };
    return sources;
}

}  // namespace morvik
