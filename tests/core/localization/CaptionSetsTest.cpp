/*
 * Checks the caption sets that localise the windows: the main window's texts, hints, grid cells
 * and list items in Czech and English, the helpers that build its lists, axis titles and hint
 * strings, and the sets of the smaller tool windows. Each set is a list of entries naming an
 * object, a kind and a text. The two languages must list the same objects in the same order, so
 * one index addresses both. The find helpers search a single set by object name, and cell lookups
 * also take two indices.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/localization/CaptionSets.h"
#include "core/localization/Forms.h"
#include "core/localization/MainWindowTexts.h"
#include "core/localization/TableCaptionSets.h"

using namespace morvik;

TEST(MainWindowCaptionSet, SpotChecksInBothLanguages)
{
    const auto czech = MainWindowCaptionSet(Language::Czech);
    const auto english = MainWindowCaptionSet(Language::English);
    // The same object gets a text in each language, with its & kept in the text.
    EXPECT_EQ(FindCaption(czech, "Otevthistogram1"), "&Otevřít histogram ...");
    EXPECT_EQ(FindCaption(english, "Otevthistogram1"), "&Open histogram...");
    EXPECT_EQ(FindCaption(czech, "GroupBox2"), "  V ý s l e d n ý   h i s t o g r a m  ");
    EXPECT_EQ(FindCaption(english, "Label14"), "Propability P(X<=Qp)");
    EXPECT_EQ(FindCaption(english, "Ano1"), "Yes");
    EXPECT_EQ(FindCell(czech, "StringGrid3", 0, 3), "   Suma pravděpodobností");
    EXPECT_EQ(FindCell(english, "StringGrid4", 0, 1), "Frequency summation");
    // A cell with no entry gives nullopt rather than an empty text.
    EXPECT_EQ(FindCell(english, "StringGrid4", 1, 1), std::nullopt);
    EXPECT_EQ(FindItem(czech, "CBValInd", 1), "Hodnota  x");
    EXPECT_EQ(FindItem(english, "CBValInd", 1), "Value x");
    // A hint keeps both of its parts, around the '|', in one string.
    EXPECT_EQ(FindHint(english, "Konec1"), "Exit program ?| Exit program  M o r v i k");
    EXPECT_EQ(FindHint(czech, "Otevthistogram1"),
              "Otevřít histogram ( Ctrl+O ) | Otevře datový soubor, obsahující popis histogramem");
    // A hint can be a single string that runs several numbered items together.
    EXPECT_EQ(FindHint(english, "CBTypHist"),
              "1.Histogram (correction)2.Histogram of combination 3.Summing histogram 4.Parametric distribution "
              "5.Raw data");
    // The main form's set is the same storage that MainWindowCaptionSet returns, not a copy.
    EXPECT_EQ(CaptionSet(Form::Main, Language::Czech).data(), czech.data());
    // The distribution table has no caption set.
    EXPECT_TRUE(CaptionSet(Form::DistributionTable, Language::English).empty());
}

TEST(MainWindowCaptionSet, BothLanguagesNameTheSameElementsAndEveryHint)
{
    const auto czech = MainWindowCaptionSet(Language::Czech);
    const auto english = MainWindowCaptionSet(Language::English);
    // The sizes must match so that index i names the same element in both languages.
    ASSERT_EQ(czech.size(), english.size());
    // Names of the elements that have a hint, taken from the Czech set; since the object names are
    // checked equal, one set is enough.
    std::set<std::string> hinted;
    for (size_t i = 0; i < czech.size(); ++i) {
        EXPECT_EQ(czech[i].objectName, english[i].objectName) << i;
        EXPECT_EQ(czech[i].kind, english[i].kind) << czech[i].objectName;
        EXPECT_EQ(czech[i].column, english[i].column) << czech[i].objectName;
        EXPECT_EQ(czech[i].row, english[i].row) << czech[i].objectName;
        EXPECT_FALSE(czech[i].text.empty());
        EXPECT_FALSE(english[i].text.empty());
        if (czech[i].kind == CaptionKind::Hint) hinted.insert(std::string(czech[i].objectName));
    }
    // Chart1 takes its hint from the message catalogue (MainChartHint).
    for (const char* name :
         {"Panel1",        "Novyhistogram1",  "Otevthistogram1", "ReOpen1",     "N01",          "PopisVysledku1",
          "VypisVstHist",  "OtevriWord1",     "Ulozit3",         "Ulozit2",     "UlozGraf1",    "UlozOkno1",
          "KrivkaTrvZat",  "Konec1",          "BarZvy",          "Barvy1",      "DefaultNast1", "Zasobnik1",
          "VolejPicture1", "ProhlSoubor1",    "Jazyk1",          "Cestina",     "Anglictina",   "KontVypis",
          "PrikazRadka1",  "VypisIniSouboru", "TextAdobe",       "OAdresach1",  "OVerzi1",      "OProgramu1",
          "GroupBox1",     "Edit1",           "AbsHodHist",      "Edit3",       "EditMin",      "EditMax",
          "CBTypHist",     "StringGrid1",     "StringGrid4",     "GroupBox2",   "EditXY",       "EditP",
          "StatusBar1",    "BChar",           "StringGrid2",     "StringGrid3", "TeeCommander1"}) {
        // Each listed element must appear among the hinted names.
        EXPECT_TRUE(hinted.count(name)) << name;
    }
    // Every button that copies a menu item's hint finds one.
    for (const auto sources : {ToolbarHintSources(), NamedHintSources()}) {
        for (const HintSource& source : sources) {
            EXPECT_TRUE(hinted.count(std::string(source.menuItem))) << source.control;
        }
    }
}

TEST(MainWindowTexts, ListsAndTitles)
{
    for (Language language : {Language::Czech, Language::English}) {
        const auto items = CBTypHistItems(language);
        EXPECT_EQ(items[0], "Histogram");
        // CBTypHist's first item is fixed, and for i = 1 to 4 the items are catalogue texts 54 +
        // i, that is 55 to 58, in the same language.
        for (int i = 1; i < 5; ++i) EXPECT_EQ(items[i], TextCis(54 + i, language)) << i;
    }
    EXPECT_EQ(CBValIndItems(Language::English), (std::array<std::string, 2>{"Index x", "Value x"}));
    EXPECT_EQ(CBMarksItems()[2], "x & P(x)");
    // true selects the index title and false the value title.
    EXPECT_EQ(MainBottomAxisTitle(true, Language::Czech), "Index   x");
    EXPECT_EQ(MainBottomAxisTitle(false, Language::English), "Value  x");
    EXPECT_EQ(MainLeftAxisTitle(Language::English), "Probability   P(x)");
    // With false, the chart hint is catalogue text 53.
    EXPECT_EQ(MainChartHint(false, Language::English), TextCis(53, Language::English));
    EXPECT_EQ(MainWindowTitle(Language::English, "1.0.0"), "M o r v i k  -  Version 1.0.0");
    EXPECT_EQ(MainWindowTitle(Language::Czech, "1.0.0"), "M o r v i k  -  Verze 1.0.0");
}

TEST(MainWindowTexts, HintsThatNameTheHistogram)
{
    // Each part of a hint split at '|' gets " : " and the name, so "Save graph " becomes "Save
    // graph  : Dead"; a hint with no '|' gets the name once, at the end.
    EXPECT_EQ(HintWithName("Save graph | Saves the chart", "Dead"), "Save graph  : Dead| Saves the chart : Dead");
    EXPECT_EQ(HintWithName("No bar", "x"), "No bar : x");
    EXPECT_EQ(NameWithoutExtension("a.b"), "a");
    EXPECT_EQ(NameWithoutExtension("DeadLoad.dis"), "DeadLoad");
    // Here ".dis" is removed where it appears, so "x.disabc" becomes "xabc"; "a.b" loses ".b", and
    // "plain" has nothing to remove.
    EXPECT_EQ(NameWithoutExtension("x.disabc"), "xabc");
    EXPECT_EQ(NameWithoutExtension("plain"), "plain");
    const auto named = NamedHintSources();
    // Exactly one named hint source takes the histogram's full name.
    EXPECT_EQ(std::count_if(named.begin(), named.end(), [](const HintSource& s) { return s.fullName; }), 1);
}

// The sets of the version window, the settings viewer, the distribution-function window, the editor, the
// tables and the listing: the window titles, both
// languages naming the same elements, and a hint for every element the windows describe.
TEST(ToolWindowCaptionSets, TitlesAndHintsInBothLanguages)
{
    // Each form with its two window titles and the elements that must carry a hint.
    struct Case {
        Form form;
        const char* czechTitle;
        const char* englishTitle;
        std::vector<const char*> hinted;
    };
    // clang-format off
    const Case cases[] = {
        {Form::Version, "  Morvik  -  O verzi", "  Morvik  -  About version", {"BitBtn1", "BitBtn2", "BitBtn3", "Label4", "Label5"}},
        {Form::ValueTable, " Popis histogramu", "Histogram description", {"StringGrid1", "KontTisk", "ExitBtn"}},
        {Form::Colours, "  Morvik  -  Nastavení barev", "  Morvik  -  SetUp colours", {}},
        {Form::SettingsViewer, "  Morvik :   Inicializační soubor - Morvik.INI", "  Morvik :   Initial file - Morvik.INI", {}},
        {Form::IntervalTable, "  Morvik : Popis ", "  Morvik : Description ", {"StringGrid1", "KontTisk", "ExitBtn"}},
        {Form::DistributionFunction, "  Morvik   :   Graf distribuční funkce", "  Morvik :  Graph Distribution function",
         {"Chart1L", "StringGrid2", "ExitBtn", "OtevriWord", "UlozGraf", "SpeedButton1"}},
        {Form::FileListing, "  Morvik :   Výpis histogramu ", "  Morvik :   Histogram description", {"ListBox1"}},
        {Form::Editor, "  Morvik :  Popis nového histogramu", "  Morvik :  Description of new histogram",
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "BitBtn1", "BitBtn2", "Memo1", "ComboBox1"}},
        {Form::CharValue, "  Morvik :   Charakteristická hodnota z výsledků zkoušek", "  Morvik :   Characteristic value from test results",
         {"EdVx", "EdEta", "EdGammaM", "BCopy"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto czech = CaptionSet(c.form, Language::Czech);
        const auto english = CaptionSet(c.form, Language::English);
        // FormNumber labels any failure with the form it came from.
        ASSERT_EQ(czech.size(), english.size()) << FormNumber(c.form);
        ASSERT_FALSE(czech.empty()) << FormNumber(c.form);
        // The window title is the first entry of every set here.
        EXPECT_EQ(czech[0].kind, CaptionKind::WindowTitle) << FormNumber(c.form);
        EXPECT_EQ(czech[0].text, c.czechTitle) << FormNumber(c.form);
        EXPECT_EQ(english[0].text, c.englishTitle) << FormNumber(c.form);
        for (size_t i = 0; i < czech.size(); ++i) {
            EXPECT_EQ(czech[i].objectName, english[i].objectName) << FormNumber(c.form) << " " << i;
            EXPECT_EQ(czech[i].kind, english[i].kind) << FormNumber(c.form) << " " << czech[i].objectName;
            EXPECT_FALSE(czech[i].text.empty());
            EXPECT_FALSE(english[i].text.empty());
        }
        // Each listed element needs a hint in both languages, each with a '|' between its two
        // parts.
        for (const char* name : c.hinted) {
            const auto czechHint = FindHint(czech, name);
            const auto englishHint = FindHint(english, name);
            ASSERT_TRUE(czechHint && englishHint) << FormNumber(c.form) << " " << name;
            EXPECT_NE(czechHint->find('|'), std::string_view::npos) << name;
            EXPECT_NE(englishHint->find('|'), std::string_view::npos) << name;
        }
    }
    // In this window the English "Value  x" has two spaces, unlike the main window's "Value x".
    EXPECT_EQ(FindItem(CaptionSet(Form::DistributionFunction, Language::Czech), "CBValInd", 1), "Hodnota  x");
    EXPECT_EQ(FindItem(CaptionSet(Form::DistributionFunction, Language::English), "CBValInd", 1), "Value  x");
    EXPECT_EQ(FindCaption(CaptionSet(Form::Editor, Language::Czech), "Label7"), "Počet dat");
    EXPECT_EQ(FindCaption(CaptionSet(Form::Editor, Language::English), "Label4"), "Frequency summation");
    // The row-table headings are indexed from 0, so these are the third and fifth headings.
    EXPECT_EQ(RowTableHeadings(Language::Czech)[2], " Pravděpodobnost P(x)");
    EXPECT_EQ(RowTableHeadings(Language::English)[4], " Distr.function F(x)");
}

// The control listing takes its title from the catalogue as it opens; its set gives the grid's hint only.
TEST(ToolWindowCaptionSets, ControlListingHintsItsGrid)
{
    for (const Language language : {Language::Czech, Language::English}) {
        // The listing's set holds one entry, the grid's hint; its title is not in the set.
        const auto set = CaptionSet(Form::ControlListing, language);
        ASSERT_EQ(set.size(), 1u);
        const auto hint = FindHint(set, "StringGrid1");
        ASSERT_TRUE(hint.has_value());
        EXPECT_NE(hint->find('|'), std::string_view::npos);
    }
}
