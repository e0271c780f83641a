// The rules behind the auxiliary windows and commands: the settings viewer's rows, the "Default values" command
// for the other windows, the main window's first place on a large screen and the help pages.
#include <set>

#include <gtest/gtest.h>

#include "core/localization/TextCis.h"
#include "core/shell/ChartWindowSettings.h"
#include "core/shell/DefaultValues.h"
#include "core/shell/HelpPages.h"
#include "core/shell/SettingsListing.h"
#include "core/shell/StartPlacement.h"
#include "core/shell/WindowPlacement.h"

using namespace morvik;

TEST(SettingsListing, OneRowPerLineWithSectionsAsRows)
{
    const std::string text =
        "[--  Position  --]\r\n"
        "Prob_u-Form1.left=12\r\n"
        "\r\n"
        "[--  Setting  --]\n"
        "text nadpisu)=255\n"
        "ReOpen-soubor  [0]=/home/a=b.dis\n"
        "empty=\n";
    const std::vector<SettingsRow> expected = {
        {"[--  Position  --]", ""},
        {"Prob_u-Form1.left", "12"},
        {"[--  Setting  --]", ""},
        {"text nadpisu)", "255"},
        {"ReOpen-soubor  [0]", "/home/a=b.dis"},  // split at the first "=" only
        {"empty", ""},
    };
    EXPECT_EQ(SettingsRows(text), expected);
    EXPECT_TRUE(SettingsRows("").empty());
}

TEST(SettingsListing, ASettingsFileNotYetWrittenIsReported)
{
    SetLanguage(Language::English);
    const std::optional<Message> refusal = SettingsViewerRefusal(false);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, Message::Information("INI file was not created yet !"));
    EXPECT_FALSE(SettingsViewerRefusal(true));
}

// Every other window's reset place, and the chart options and fields of the chart windows, replace whatever
// the file held; the main window's own keys are left to its settings.
TEST(DefaultValues, EveryWindowTakesItsResetValues)
{
    constexpr int screen = 1600;
    const Form chartWindows[] = {Form::DistributionFunction, Form::Parametric, Form::RawData};
    const Form generating[] = {Form::Parametric, Form::RawData};
    SettingsFile settings;
    const WindowPlacement odd{300, 200, 123, 77};
    for (const FormFacts& facts : Forms()) WriteWindowPlacement(settings, facts.form, odd);
    for (Form form : chartWindows) WriteChartWindowSettings(settings, form, {0x123456, 4, 30});
    for (Form form : generating) WriteGenerationFields(settings, form, {"1E-3", "16"});

    WriteDefaultWindowValues(settings, screen);

    for (const FormFacts& facts : Forms()) {
        if (facts.form == Form::Main || !HasPositionKeys(facts.form)) continue;
        EXPECT_EQ(ReadWindowPlacement(settings, facts.form, screen), ResetWindowPlacement(facts.form, screen))
            << FormNumber(facts.form);
    }
    EXPECT_EQ(ReadWindowPlacement(settings, Form::Summation, screen), (WindowPlacement{0, 0, 770, 440}));
    EXPECT_EQ(ReadWindowPlacement(settings, Form::FitRanking, screen), (WindowPlacement{0, 0, screen, 600}));
    EXPECT_EQ(ReadWindowPlacement(settings, Form::Main, screen), odd);
    for (Form form : chartWindows) {
        EXPECT_EQ(ReadChartWindowSettings(settings, form), (ChartWindowSettings{0xFFFFFF, 2, 90})) << FormNumber(form);
    }
    for (Form form : generating) {
        EXPECT_EQ(ReadGenerationFields(settings, form), (GenerationFields{"0.0000001", "128"})) << FormNumber(form);
    }
}

TEST(StartPlacement, ALargeScreenIsUsedUntilASizeIsStored)
{
    struct Case {
        const char* settings;
        ScreenArea screen;
        WindowPlacement expected;
    };
    const Case cases[] = {
        // No file: 90 % of the available area, centred in it.
        {"", {0, 0, 2000, 1000}, {100, 50, 1800, 900}},
        {"", {50, 30, 1000, 800}, {100, 70, 900, 720}},
        // A screen smaller than the default size: the window takes the whole screen, no more.
        {"", {0, 0, 640, 480}, {0, 0, 640, 480}},
        // A stored size is kept as stored, with its place.
        {"[--  Position  --]\nProb_u-Form1.left=5\nProb_u-Form1.top=6\nProb_u-Form1.width=640\n"
         "Prob_u-Form1.height=400\n",
         {0, 0, 2000, 1000},
         {5, 6, 640, 400}},
        // Keys are matched without regard to case.
        {"[--  position  --]\nprob_u-form1.WIDTH=800\nPROB_U-FORM1.Height=500\n", {0, 0, 2000, 1000}, {0, 0, 800, 500}},
        // Without a screen the stored defaults stand.
        {"", {0, 0, 0, 0}, {0, 0, 700, 496}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainWindowStartPlacement(SettingsFile::FromText(c.settings), c.screen), c.expected) << c.settings;
    }
}

// Stored places that would put a window off every screen: a damaged file, a monitor unplugged since.
TEST(StartPlacement, EveryStoredPlaceShowsTheWholeWindowOnAScreenThatExists)
{
    const ScreenArea primary{0, 0, 1600, 870};
    const ScreenArea right{1600, 0, 1920, 1080};
    struct Case {
        const char* what;
        WindowPlacement stored;
        std::vector<ScreenArea> screens;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {"a place on the screen stays", {100, 50, 700, 496}, {primary}, {100, 50, 700, 496}},
        {"the largest sizes an int holds", {0, 0, 2147483647, 2147483647}, {primary}, {0, 0, 1600, 870}},
        {"40000 x 40000", {10, 10, 40000, 40000}, {primary}, {0, 0, 1600, 870}},
        {"far right and below", {50000, 50000, 700, 496}, {primary}, {900, 374, 700, 496}},
        {"far left and above", {-3000, -3000, 700, 496}, {primary}, {0, 0, 700, 496}},
        {"the most negative place",
         {-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647},
         {primary},
         {0, 0, 1600, 870}},
        {"half past the right edge", {1300, 100, 600, 400}, {primary}, {1000, 100, 600, 400}},
        {"on a second monitor that was unplugged", {2500, 100, 1000, 590}, {primary}, {600, 100, 1000, 590}},
        {"on a second monitor that is there", {2500, 100, 1000, 590}, {primary, right}, {2500, 100, 1000, 590}},
        {"across both, more on the second", {1500, 0, 1000, 590}, {primary, right}, {1600, 0, 1000, 590}},
        {"a size of nothing", {10, 10, 0, -5}, {primary}, {10, 10, 1, 1}},
        {"no screen: only extremes are cut", {50000, -3000, 2147483647, 300}, {}, {16384, -3000, 16384, 300}},
        {"a screen with no area counts as none", {5, 5, 700, 496}, {ScreenArea{}}, {5, 5, 700, 496}},
        {"a screen away from the origin", {0, 0, 700, 496}, {{-1920, 200, 1920, 1080}}, {-700, 200, 700, 496}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceOnScreen(c.stored, c.screens), c.expected) << c.what;

    // The main window's stored place goes through the same rule.
    const SettingsFile damaged = SettingsFile::FromText(
        "[--  Position  --]\nProb_u-Form1.left=50000\nProb_u-Form1.top=-3000\nProb_u-Form1.width=2147483647\n"
        "Prob_u-Form1.height=2147483647\n");
    EXPECT_EQ(MainWindowStartPlacement(damaged, std::vector<ScreenArea>{primary, right}),
              (WindowPlacement{0, 0, 1600, 870}));
}

TEST(HelpPages, OnePagePerLanguageInTheStartFolder)
{
    Folders folders;
    folders.StartFolder = "/usr/share/morvik";
    EXPECT_EQ(HelpPagePath(folders, Language::English), "/usr/share/morvik/Morvik.htm");
    EXPECT_EQ(HelpPagePath(folders, Language::Czech), "/usr/share/morvik/cs/Morvik.htm");
}

TEST(HelpPages, AMissingPageIsReportedOnceAfterEachMainCaptionSet)
{
    Folders folders;
    folders.StartFolder = "/opt/morvik";
    std::set<std::string> present = {"/opt/morvik/Morvik.htm"};
    HelpCommand help([&present](const std::string& path) { return present.count(path) > 0; });

    const HelpCommand::Outcome english = help.Request(folders, Language::English);
    EXPECT_EQ(english.page, "/opt/morvik/Morvik.htm");
    EXPECT_FALSE(english.notice);

    const HelpCommand::Outcome first = help.Request(folders, Language::Czech);
    EXPECT_FALSE(first.page);
    ASSERT_TRUE(first.notice);
    EXPECT_EQ(first.notice->kind, DialogKind::Warning);
    EXPECT_EQ(first.notice->text, "Adresář souboru Help nenalezen !\r\n\r\n/opt/morvik/cs/Morvik.htm");

    const HelpCommand::Outcome second = help.Request(folders, Language::Czech);
    EXPECT_FALSE(second.page);
    EXPECT_FALSE(second.notice);

    help.MainCaptionSetApplied();
    const HelpCommand::Outcome again = help.Request(folders, Language::English);
    EXPECT_TRUE(again.page);  // the English page is there: no notice is used up
    const HelpCommand::Outcome third = help.Request(folders, Language::Czech);
    ASSERT_TRUE(third.notice);
    EXPECT_EQ(third.notice->text, first.notice->text);

    // A program that found no data folder at all has no page in any language.
    HelpCommand withoutData([](const std::string&) { return true; });
    const HelpCommand::Outcome none = withoutData.Request(Folders{}, Language::English);
    EXPECT_FALSE(none.page);
    ASSERT_TRUE(none.notice);
    EXPECT_EQ(none.notice->text, "Directory for file Help no exist !\r\n\r\n/Morvik.htm");
}
