/*
 * Checks how the main window's options, each window's placement, the chart windows' options and
 * the combination options are read from and written to a SettingsFile. Most tests write a struct,
 * take the Text, parse it again with SettingsFile::FromText and compare, so each Read and Write
 * pair must agree on section and key names. Other tests feed hand-written text to show which keys
 * a reader consults, which values it refuses and which defaults stand in. A default-constructed
 * SettingsFile acts as a file with no keys.
 */
#include <gtest/gtest.h>

#include "core/shell/ChartWindowSettings.h"
#include "core/shell/CombinationSettings.h"
#include "core/shell/MainWindowSettings.h"
#include "core/shell/WindowPlacement.h"

using namespace morvik;

TEST(MainWindowSettings, AnEmptyFileGivesTheDefaults)
{
    // A SettingsFile with no keys leaves every field at its fallback; the checks below pin those
    // fallbacks, so a change to the struct's initialisers shows up here.
    const MainWindowSettings main = ReadMainWindowSettings(SettingsFile());
    EXPECT_EQ(main, MainWindowSettings{});
    // The default main placement is 700 by 496 at the origin, unlike the 720 by 500 that
    // ApplyDefaultValues gives.
    EXPECT_EQ(main.placement, (WindowPlacement{0, 0, 700, 496}));
    EXPECT_EQ(main.language, Language::English);
    EXPECT_FALSE(main.index1);                // value labels
    EXPECT_EQ(main.colours.bars, 0x00FFFFu);  // yellow bars
    EXPECT_EQ(main.colours.windowBackground, ButtonFaceColour);
    // The formats are derived from the separator fields, so the default separators '.' and ':'
    // give these strings.
    EXPECT_EQ(ShortDateFormat(main.DateSeparator), "d.m.yyyy");
    EXPECT_EQ(LongTimeFormat(main.TimeSeparator), "hh:mm:ss");
}

TEST(MainWindowSettings, RoundTripThroughTheFileUnderItsKeys)
{
    // Every field is moved away from its default, so a reader that drops or swaps a key fails the
    // equality after the round trip.
    MainWindowSettings main;
    main.placement = {10, 20, 1024, 700};
    main.TCharCom = false;
    main.KontVypis = true;
    main.PrikazRadka1 = false;
    main.help = HelpForm::HelpViewer;
    main.index1 = true;
    main.language = Language::Czech;
    main.colourHighlight = false;
    main.CBMarksItemIndex = 4;
    main.SpinEdAngleValue = 45;
    main.DateSeparator = '/';
    main.TimeSeparator = '.';
    main.colours.chartTitle = 0x123456;
    // A colour with the top byte set is written as a signed 32-bit decimal: 0xFF000005 becomes
    // -16777211, as the expected line below shows.
    main.colours.windowBackground = 0xFF000005;
    main.colours.parametricChartBackground = 0x00ABCDEF;

    SettingsFile settings;
    WriteMainWindowSettings(settings, main);
    const std::string text = settings.Text();
    EXPECT_EQ(ReadMainWindowSettings(SettingsFile::FromText(text)), main);

    // Exact lines pin the key spellings. Each must be followed by a newline, so a longer value
    // cannot pass by matching a prefix. Paired boolean keys are both written, one the negation of
    // the other, and separators are stored as character codes: 47 for '/' and 46 for '.'.
    for (const char* line : {"[--  Position  --]",
                             "Prob_u-Form1.width=1024",
                             "[--  Nastaveni  --]",
                             "Form1 Kontrolni vypis=1",
                             "Form1 HELP WIN=1",
                             "Form1 Help-HTML=0",
                             "[--  Component  --]",
                             "FORM1 Index Ano=1",
                             "FORM1 Index Ne=0",
                             "jazyk cesky=1",
                             "jazyk anglicky=0",
                             "Barevné zvýraznění Ano=0",
                             "Barevné zvýraznění Ne=1",
                             "text nadpisu)=1193046",
                             "FORM1 pozadi=-16777211",
                             "GRAF pozadí PR=11259375",
                             "Prob_u-Form1.CBMarks.ItemIndex=4",
                             "Prob_u-Form1.SpinEdAngle.Value=45",
                             "DateSeparator=47",
                             "TimeSeparator=46"}) {
        EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
    }
}

TEST(MainWindowSettings, DamagedOrForeignValuesTakeTheirDefaults)
{
    // Each key holds a value the reader must refuse: a zero or non-numeric size, an item index or
    // angle out of range, separator codes that are not offered, colours that are not whole numbers
    // and a language flag that is not a number.
    const MainWindowSettings main = ReadMainWindowSettings(SettingsFile::FromText(
        "[--  Position  --]\nProb_u-Form1.width=0\nProb_u-Form1.height=wide\nProb_u-Form1.left=-30\n"
        "[--  Setting  --]\nProb_u-Form1.CBMarks.ItemIndex=5\nProb_u-Form1.SpinEdAngle.Value=361\n"
        "DateSeparator=65\nTimeSeparator=0\nhistogram=yellow\nstatus bar=1.5\njazyk cesky=ano\n"));
    // Width 0 and height 'wide' fall back to 700 and 496, while the negative left of -30 is kept
    // as stored.
    EXPECT_EQ(main.placement, (WindowPlacement{-30, 0, 700, 496}));
    // Item index 5 is refused and gives 2; angle 361 is refused and gives 90.
    EXPECT_EQ(main.CBMarksItemIndex, 2);
    EXPECT_EQ(main.SpinEdAngleValue, 90);
    // Code 65 is not an accepted date separator and 0 is not a time separator, so '.' and ':'
    // stand.
    EXPECT_EQ(main.DateSeparator, '.');
    EXPECT_EQ(main.TimeSeparator, ':');
    EXPECT_EQ(main.colours.bars, 0x00FFFFu);
    EXPECT_EQ(main.colours.statusBar, 0xFFFFFFu);
    EXPECT_EQ(main.language, Language::English);
}

TEST(MainWindowSettings, TheItemTheProgramAsksDecidesAnExclusivePair)
{
    // Each case gives both keys of a pair the same value, which shows the key the reader consults:
    // the language follows "jazyk cesky", the highlight follows "Barevné zvýraznění Ne" (1 turns
    // it off), and help follows "Form1 HELP WIN".
    struct Case {
        const char* text;
        Language language;
        bool colourHighlight;
        HelpForm help;
    };
    // clang-format off
    const Case cases[] = {
        {"jazyk cesky=1\njazyk anglicky=1\n", Language::Czech, true, HelpForm::WebPage},
        {"jazyk cesky=0\njazyk anglicky=0\n", Language::English, true, HelpForm::WebPage},
        {"Barevné zvýraznění Ano=1\nBarevné zvýraznění Ne=1\n", Language::English, false, HelpForm::WebPage},
        {"Barevné zvýraznění Ano=0\nBarevné zvýraznění Ne=0\n", Language::English, true, HelpForm::WebPage},
        {"[--  Nastaveni  --]\nForm1 Help-HTML=0\nForm1 HELP WIN=0\n", Language::English, true, HelpForm::WebPage},
        {"[--  Nastaveni  --]\nForm1 Help-HTML=0\nForm1 HELP WIN=1\n", Language::English, true,
         HelpForm::HelpViewer},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Every text starts with a Setting section header; the help cases open a Nastaveni section
        // of their own below it.
        const MainWindowSettings main =
            ReadMainWindowSettings(SettingsFile::FromText(std::string("[--  Setting  --]\n") + c.text));
        EXPECT_EQ(main.language, c.language) << c.text;
        EXPECT_EQ(main.colourHighlight, c.colourHighlight) << c.text;
        EXPECT_EQ(main.help, c.help) << c.text;
    }
}

TEST(MainWindowSettings, DefaultValuesResetWhatTheCommandResets)
{
    // Fields are set away from their defaults to find which ones ApplyDefaultValues resets.
    MainWindowSettings main;
    main.placement = {100, 100, 900, 900};
    main.TCharCom = false;
    main.KontVypis = true;
    main.PrikazRadka1 = false;
    main.index1 = true;
    main.help = HelpForm::HelpViewer;
    main.language = Language::Czech;
    main.colourHighlight = false;
    main.CBMarksItemIndex = 0;
    main.SpinEdAngleValue = 10;
    main.DateSeparator = '-';
    main.TimeSeparator = '.';
    main.colours.bars = 0x123456;
    ApplyDefaultValues(main);

    // The command sets the placement to ResetWindowPlacement's 720 by 500 at the origin and keeps
    // TCharCom, index1 and help. Every other field must equal a default-constructed struct.
    MainWindowSettings expected;
    expected.placement = {0, 0, 720, 500};
    expected.TCharCom = false;  // untouched by the command
    expected.index1 = true;
    expected.help = HelpForm::HelpViewer;
    EXPECT_EQ(main, expected);
}

TEST(WindowPlacement, EveryWindowReadsAndWritesItsOwnKeys)
{
    const int screen = 1280;
    // Only None and Splash may lack position keys. For each other form, a write must read back,
    // and it must not change what any other form reads.
    for (const FormFacts& facts : Forms()) {
        const Form form = facts.form;
        const int number = FormNumber(form);
        SCOPED_TRACE(number);
        if (!HasPositionKeys(form)) {
            EXPECT_TRUE(form == Form::None || form == Form::Splash);
            continue;
        }
        // With no keys, the reader must match DefaultWindowPlacement for the same screen width,
        // and the default width must be positive.
        const WindowPlacement defaults = ReadWindowPlacement(SettingsFile(), form, screen);
        EXPECT_EQ(defaults, DefaultWindowPlacement(form, screen));
        EXPECT_GT(defaults.width, 0);
        SettingsFile settings;
        // The values come from the form number so each form writes different ones; form 8, for
        // example, writes {8, 16, 308, 208}.
        const WindowPlacement moved{number, 2 * number, 300 + number, 200 + number};
        WriteWindowPlacement(settings, form, moved);
        // The text is parsed again, so the check covers the key names as written and not only the
        // entries in memory.
        EXPECT_EQ(ReadWindowPlacement(SettingsFile::FromText(settings.Text()), form, screen), moved);
        // No two windows share a key.
        for (const FormFacts& other : Forms()) {
            if (other.form != form && HasPositionKeys(other.form)) {
                EXPECT_EQ(ReadWindowPlacement(settings, other.form, screen),
                          DefaultWindowPlacement(other.form, screen));
            }
        }
    }
}

TEST(WindowPlacement, KeySpellingsAndSizes)
{
    // Key spellings differ by form: the RowGraph keys have no dot before "left", and the readers
    // match Width, width and WIDTH alike.
    const SettingsFile settings = SettingsFile::FromText(
        "[--  Position  --]\nGrafKoSu-Form11left=5\nGrafKoSu-Form11Width=640\nKombinace-Form8.width=610\n"
        "PopisHistogramu-Form18.WIDTH=300\n");
    // Only left and width are stored, so top keeps 0 and height takes the RowGraph default of 400.
    EXPECT_EQ(ReadWindowPlacement(settings, Form::RowGraph, 0), (WindowPlacement{5, 0, 640, 400}));
    EXPECT_EQ(ReadWindowPlacement(settings, Form::Combination, 0).width, 610);
    EXPECT_EQ(ReadWindowPlacement(settings, Form::Editor, 0).width, 300);

    SettingsFile written;
    // Although a lower-case width key was read, the writer spells it Width.
    WriteWindowPlacement(written, Form::Combination, {0, 0, 750, 322});
    EXPECT_NE(written.Text().find("Kombinace-Form8.Width=750"), std::string::npos);

    // The FitRanking default width follows the screen width passed in (1600 here), with a fixed
    // height of 600.
    EXPECT_EQ(DefaultWindowPlacement(Form::FitRanking, 1600), (WindowPlacement{0, 0, 1600, 600}));
    EXPECT_EQ(DefaultWindowPlacement(Form::Summation, 0), (WindowPlacement{0, 0, 800, 460}));
    // For Summation and Main, the default for missing keys and the reset command's placement
    // differ, so each function has its own values.
    EXPECT_EQ(ResetWindowPlacement(Form::Summation, 0), (WindowPlacement{0, 0, 770, 440}));
    EXPECT_EQ(ResetWindowPlacement(Form::Main, 0), (WindowPlacement{0, 0, 720, 500}));
    EXPECT_EQ(DefaultWindowPlacement(Form::Main, 0), (WindowPlacement{0, 0, 700, 496}));
}

TEST(ChartWindowSettings, EachChartWindowKeepsItsOwnOptions)
{
    SettingsFile settings;
    // The first value is the background colour, written in decimal (0x112233 is 1122867); the
    // second is the CBMarks item index.
    WriteChartWindowSettings(settings, Form::DistributionFunction, {0x112233, 1, 45});
    WriteChartWindowSettings(settings, Form::RawData, {ButtonFaceColour, 4, 0});
    WriteChartWindowSettings(settings, Form::ValueTable, {0x445566, 0, 0});  // keeps none
    WriteGenerationFields(settings, Form::Parametric, {"1E-5", "256"});
    const std::string text = settings.Text();
    // Each key carries its form's own prefix, so writing one form leaves the other forms' keys
    // alone.
    EXPECT_NE(text.find("KrivkaTrvani-Form10.Color- GRAF pozadí KTZ=1122867\n"), std::string::npos);
    EXPECT_NE(text.find("PrvotniData-Form14.CBMarks.ItemIndex=4\n"), std::string::npos);
    EXPECT_NE(text.find("ParamRozdel-Form12.PocetIntervalu=256\n"), std::string::npos);
    EXPECT_EQ(text.find("445566"), std::string::npos);

    const SettingsFile back = SettingsFile::FromText(text);
    EXPECT_EQ(ReadChartWindowSettings(back, Form::DistributionFunction), (ChartWindowSettings{0x112233, 1, 45}));
    EXPECT_EQ(ReadChartWindowSettings(back, Form::RawData), (ChartWindowSettings{ButtonFaceColour, 4, 0}));
    // Parametric received only generation fields, so its chart options read as defaults; RawData
    // likewise has no generation fields.
    EXPECT_EQ(ReadChartWindowSettings(back, Form::Parametric), ChartWindowSettings{});
    EXPECT_EQ(ReadGenerationFields(back, Form::Parametric), (GenerationFields{"1E-5", "256"}));
    EXPECT_EQ(ReadGenerationFields(back, Form::RawData), GenerationFields{});
    // An angle key of 999 is refused, which leaves every field at its default.
    EXPECT_EQ(
        ReadChartWindowSettings(SettingsFile::FromText("[--  Setting  --]\nParamRozdel-Form12.SpinEdAngle.Value=999\n"),
                                Form::Parametric),
        ChartWindowSettings{});
}

TEST(CombinationSettings, KeepTheRuleAndTheIntervalCountAsTyped)
{
    EXPECT_EQ(ReadCombinationSettings(SettingsFile()), CombinationSettings{});
    SettingsFile settings;
    // The rule is stored as the boolean key Spread=1, and the interval count as the text given.
    WriteCombinationSettings(settings, {CombinationRule::Spread, "512"});
    const std::string text = settings.Text();
    EXPECT_NE(text.find("Kombinace-Form8.Spread=1\n"), std::string::npos);
    EXPECT_NE(text.find("Kombinace-Form8.ResultIntervals=512\n"), std::string::npos);
    EXPECT_EQ(ReadCombinationSettings(SettingsFile::FromText(text)),
              (CombinationSettings{CombinationRule::Spread, "512"}));
    // A text no field would hold is not taken; a count out of range is taken as typed and refused by the table.
    const SettingsFile odd = SettingsFile::FromText(
        "[--  Position  --]\nKombinace-Form8.Spread=yes\nKombinace-Form8.ResultIntervals=" + std::string(40, '9') +
        "\n");
    EXPECT_EQ(ReadCombinationSettings(odd), CombinationSettings{});
}
