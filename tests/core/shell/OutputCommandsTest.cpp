/*
 * Checks the parts of the output commands that need no window: the stored graph target, the date
 * and time formats built from a separator, the programs tried for word processing and for PDF
 * viewing, and the failure texts shown when all of them fail. It also checks the rules that decide
 * whether the desktop took a hand-off. Tests that switch the session language with SetLanguage set
 * it back to English at the end, because later tests expect English.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/localization/TextCis.h"
#include "core/shell/DesktopPrograms.h"
#include "core/shell/GraphTargetSetting.h"
#include "core/shell/MainWindowSettings.h"

namespace morvik {
namespace {

TEST(GraphTargetSetting, TheChoiceSurvivesTheProgramAndDamageReadsAsTheClipboard)
{
    // Each target is written, parsed again and read back, so writer and reader must agree on the
    // key and on the number stored for every target.
    for (const GraphTarget target :
         {GraphTarget::Clipboard, GraphTarget::Bitmap, GraphTarget::Metafile, GraphTarget::Jpeg}) {
        SettingsFile settings;
        WriteGraphTarget(settings, target);
        EXPECT_EQ(ReadGraphTarget(SettingsFile::FromText(settings.Text())), target);
    }
    EXPECT_EQ(ReadGraphTarget(SettingsFile()), GraphTarget::Clipboard);
    // A number past the targets, a negative number and a word all read as Clipboard, the same as a
    // missing key.
    for (const char* damaged : {"7", "-1", "jpg"}) {
        const SettingsFile settings =
            SettingsFile::FromText(std::string("[--  Nastaveni  --]\nForm1 Graf do=") + damaged + "\n");
        EXPECT_EQ(ReadGraphTarget(settings), GraphTarget::Clipboard) << damaged;
    }
}

// Each separator item sets its separator and the format that goes with it.
TEST(Separators, EachItemGivesItsFormat)
{
    struct Case {
        char separator;
        std::string format;
    };
    for (const Case& c : {Case{'.', "d.m.yyyy"}, Case{'-', "d-m-yyyy"}, Case{'/', "d/m/yyyy"}}) {
        EXPECT_EQ(ShortDateFormat(c.separator), c.format);
    }
    for (const Case& c : {Case{':', "hh:mm:ss"}, Case{'.', "hh.mm.ss"}})
        EXPECT_EQ(LongTimeFormat(c.separator), c.format);
}

TEST(WordProcessor, WriterFirstThenAbiWordThenTheDesktopsChoiceForTheNewDocument)
{
    // The list order is the order of trial: libreoffice with --writer, then abiword with no
    // arguments, and last xdg-open given the path of the new document.
    const std::vector<ProgramLaunch> expected = {
        {"libreoffice", {"--writer"}},
        {"abiword", {}},
        {"xdg-open", {"/tmp/new.odt"}},
    };
    EXPECT_EQ(WordProcessorCandidates("/tmp/new.odt"), expected);
}

TEST(WordProcessor, TheFailureNamesEveryProgramWithItsReasonInTheLanguageOfTheSession)
{
    // One program is missing and one is refused; both must appear in the text as "program :
    // reason".
    const std::vector<FailedLaunch> failures = {{"libreoffice", "not installed"}, {"xdg-open", "Permission denied"}};
    std::string texts[2];
    for (const Language language : {Language::English, Language::Czech}) {
        SetLanguage(language);
        // The text is stored at the enum's value, so this two-element array relies on English and
        // Czech being 0 and 1.
        const std::string& text = texts[static_cast<int>(language)] = WordProcessorFailureText(failures);
        EXPECT_NE(text.find("libreoffice : not installed"), std::string::npos) << text;
        EXPECT_NE(text.find("xdg-open : Permission denied"), std::string::npos) << text;
    }
    SetLanguage(Language::English);
    // The surrounding words must change with the language, while program names and reasons stay as
    // given.
    EXPECT_NE(texts[0], texts[1]);
}

TEST(PdfViewer, EveryViewerTriedIsNamedUnderMessage710)
{
    EXPECT_FALSE(PdfViewerCandidates().empty());
    // Viewers are started without arguments; the failure output names the program of any viewer
    // that has arguments.
    for (const ProgramLaunch& viewer : PdfViewerCandidates()) EXPECT_TRUE(viewer.arguments.empty()) << viewer.program;
    const std::vector<FailedLaunch> failures = {{"evince", "not installed"}, {"okular", "ended with code 1"}};
    for (const Language language : {Language::English, Language::Czech}) {
        SetLanguage(language);
        const std::string text = PdfViewerFailureText(failures);
        // rfind from position 0 matches only at the start, so the text must begin with message 710
        // in the session's language.
        EXPECT_EQ(text.rfind(TextCis(710, language), 0), 0u) << text;
        EXPECT_NE(text.find("evince : not installed"), std::string::npos) << text;
        EXPECT_NE(text.find("okular : ended with code 1"), std::string::npos) << text;
    }
    SetLanguage(Language::English);
}

// The desktop's answer to "which application opens this type" counts only when it names a desktop entry.
TEST(DesktopHandOff, AnApplicationIsRegisteredOnlyWhenTheAnswerNamesADesktopEntry)
{
    struct Case {
        const char* answer;
        bool names;
    };
    // An answer counts only if, after surrounding blanks and the newline are trimmed, it is a
    // single word that ends in .desktop with a name before it. Two entries, a bare .desktop, a
    // path and a sentence all fail.
    for (const Case& c :
         {Case{"org.gnome.Evince.desktop\n", true}, Case{"  firefox-esr.desktop  ", true}, Case{"", false},
          Case{"\n", false}, Case{".desktop", false}, Case{"no default application", false},
          Case{"/usr/bin/firefox", false}, Case{"a.desktop b.desktop", false}}) {
        EXPECT_EQ(NamesDesktopEntry(c.answer), c.names) << '"' << c.answer << '"';
    }
    // The scheme name is appended to the x-scheme-handler/ prefix to form the type the desktop is
    // asked about.
    EXPECT_EQ(SchemeHandlerType("mailto"), "x-scheme-handler/mailto");
}

// A started program has done its work when it still runs at the end of the watch or ended with code 0.
TEST(DesktopHandOff, OnlyAProgramStillRunningOrEndedWellHasTakenTheWork)
{
    struct Case {
        LaunchState state;
        int code;
        bool succeeded;
    };
    // A program still running counts as success. An exit counts only with code 0, and a crash or a
    // failed start counts as failure even with code 0.
    for (const Case& c : {Case{LaunchState::Running, 0, true}, Case{LaunchState::Exited, 0, true},
                          Case{LaunchState::Exited, 3, false}, Case{LaunchState::Exited, 4, false},
                          Case{LaunchState::Crashed, 0, false}, Case{LaunchState::NotStarted, 0, false}}) {
        EXPECT_EQ(LaunchSucceeded(c.state, c.code), c.succeeded) << static_cast<int>(c.state) << " " << c.code;
    }
}

}  // namespace
}  // namespace morvik
