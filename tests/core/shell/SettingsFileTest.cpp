/*
 * Checks SettingsFile, the in-memory sections and keys of the program's INI-style settings file,
 * and the ways it reaches disk. Typed readers give the default for any value they cannot parse,
 * sections and keys match without regard to case, and written text has one line per value and no
 * byte-order mark. Load, Save and UpdateSettingsFile are tried on missing, unreadable and binary
 * files; Save and SaveChanges give an empty result on success and a failure with a text otherwise.
 * Baseline and SaveChanges let two copies of the program share one file: only keys changed since
 * the baseline are written, over a fresh reading of the file.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/localization/TextCis.h"
#include "core/shell/MainWindowSettings.h"
#include "core/shell/SettingsFile.h"
#include "support/TempFolder.h"

using namespace morvik;
using morvik::test::ReadText;
using morvik::test::TempFolder;
using morvik::test::WriteText;

TEST(SettingsFile, TypedValuesFallBackOnDamage)
{
    // Lines end in CR LF, and the calls below name the section without its brackets.
    const SettingsFile settings = SettingsFile::FromText(
        "[--  Setting  --]\r\n"
        "whole=42\r\nnegative=-7\r\nfraction=4.5\r\nword=abc\r\nempty=\r\nhuge=99999999999\r\n"
        "on=1\r\noff=0\r\nthree=3\r\nyes=yes\r\n"
        "real=1E-7\r\ncomma=1,5\r\n"
        "face=-16777201\r\nunsigned=4278190095\r\nyellow=65535\r\ntoobig=4294967296\r\n");
    const char* s = "--  Setting  --";
    struct IntegerCase {
        const char* key;
        int expected;
    };
    // Only a whole number within int range is taken. The values 4.5, a word, an empty value and
    // 99999999999 (past int's maximum) all give the default 5, as does a missing key.
    for (const IntegerCase& c : {IntegerCase{"whole", 42},
                                 {"negative", -7},
                                 {"fraction", 5},
                                 {"word", 5},
                                 {"empty", 5},
                                 {"huge", 5},
                                 {"missing", 5}}) {
        EXPECT_EQ(settings.ReadInteger(s, c.key, 5), c.expected) << c.key;
    }
    EXPECT_TRUE(settings.ReadBool(s, "on", false));
    EXPECT_FALSE(settings.ReadBool(s, "off", true));
    EXPECT_TRUE(settings.ReadBool(s, "three", false));  // any non-zero whole number
    EXPECT_FALSE(settings.ReadBool(s, "yes", false));   // not a number: the default
    EXPECT_TRUE(settings.ReadBool(s, "yes", true));
    // Floats accept exponent notation but not a decimal comma, so 1,5 gives the default 2.
    EXPECT_DOUBLE_EQ(settings.ReadFloat(s, "real", 0), 1e-7);
    EXPECT_DOUBLE_EQ(settings.ReadFloat(s, "comma", 2), 2);
    // Colours accept a 32-bit value written signed or unsigned: -16777201 and 4278190095 are the
    // same bits, and both read as ButtonFaceColour.
    EXPECT_EQ(settings.ReadColour(s, "face", 0), ButtonFaceColour);
    EXPECT_EQ(settings.ReadColour(s, "unsigned", 0), ButtonFaceColour);
    EXPECT_EQ(settings.ReadColour(s, "yellow", 0), 0x00FFFFu);
    // 4294967296 is 2 to the 32nd, one past the largest 32-bit value, so the default 7 is kept.
    EXPECT_EQ(settings.ReadColour(s, "toobig", 7), 7u);
    EXPECT_EQ(settings.ReadString(s, "word", "x"), "abc");
    EXPECT_EQ(settings.ReadString(s, "missing", "x"), "x");
}

TEST(SettingsFile, MatchesSectionsAndKeysWithoutRegardToCase)
{
    SettingsFile settings = SettingsFile::FromText("[--  Position  --]\nKombinace-Form8.Width=640\n");
    // The section and the key are given in other letter cases and still match.
    EXPECT_EQ(settings.ReadInteger("--  position  --", "Kombinace-Form8.width", 0), 640);
    // Writing under an upper-case key replaces the existing entry instead of adding a second one.
    // As a result, 640 disappears from the text and =700 occurs exactly once.
    settings.WriteInteger("--  Position  --", "KOMBINACE-FORM8.WIDTH", 700);
    EXPECT_EQ(settings.ReadInteger("--  Position  --", "Kombinace-Form8.Width", 0), 700);
    const std::string text = settings.Text();
    EXPECT_EQ(text.find("640"), std::string::npos);
    EXPECT_EQ(text.find("=700"), text.rfind("=700")) << "one key, not two";
}

TEST(SettingsFile, KeepsUnusualNamesAndOneLinePerValue)
{
    SettingsFile settings;
    // A key with a closing parenthesis must survive, and the colour is written in its signed form.
    settings.WriteColour("--  Setting  --", "text nadpisu)", ButtonFaceColour);
    // Each CR and LF in a value becomes a space so the value stays on one line; this path reads
    // back with two spaces where the CR LF was.
    settings.WriteString("--  Uložit histogram  --", "Soubor", "/a/b\r\nc.dis");
    // Blanks inside a key and inside a value are kept.
    settings.WriteString("--  ReOpen histogram  --", "ReOpen-soubor  [0]", "/h/Loads/x y.dis");
    const std::string text = settings.Text();
    EXPECT_NE(text.find("text nadpisu)=-16777201"), std::string::npos);
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), std::string::npos) << "no byte-order mark";

    const SettingsFile back = SettingsFile::FromText(text);
    EXPECT_EQ(back.ReadColour("--  Setting  --", "text nadpisu)", 0), ButtonFaceColour);
    EXPECT_EQ(back.ReadString("--  Uložit histogram  --", "Soubor", ""), "/a/b  c.dis");
    EXPECT_EQ(back.ReadString("--  ReOpen histogram  --", "ReOpen-soubor  [0]", ""), "/h/Loads/x y.dis");
}

TEST(SettingsFile, ReadsAFileWithAByteOrderMark)
{
    // A leading UTF-8 byte-order mark is skipped, so the first section header is still recognised.
    const SettingsFile settings = SettingsFile::FromText("\xEF\xBB\xBF[--  Setting  --]\r\njazyk cesky=1\r\n");
    EXPECT_TRUE(settings.ReadBool("--  Setting  --", "jazyk cesky", false));
}

TEST(SettingsFile, SavesAndLoadsAFile)
{
    TempFolder temp;
    const std::string path = temp / "Morvik.INI";
    SettingsFile settings = SettingsFile::Load(path);  // not there yet: empty
    // A missing file is not unreadable, so saving to it is allowed.
    EXPECT_FALSE(settings.Unreadable());
    settings.WriteInteger("--  Position  --", "Prob_u-Form1.left", 12);
    // Save gives nothing on success and a failure otherwise, hence ASSERT_FALSE.
    ASSERT_FALSE(settings.Save());
    EXPECT_EQ(SettingsFile::Load(path).ReadInteger("--  Position  --", "Prob_u-Form1.left", 0), 12);

    // Another window's writer keeps what the first wrote.
    ASSERT_FALSE(UpdateSettingsFile(path, [](SettingsFile& s) { s.WriteInteger("--  Position  --", "x.top", 3); }));
    const SettingsFile back = SettingsFile::Load(path);
    EXPECT_EQ(back.ReadInteger("--  Position  --", "Prob_u-Form1.left", 0), 12);
    EXPECT_EQ(back.ReadInteger("--  Position  --", "x.top", 0), 3);
}

TEST(SettingsFile, AnUnreadableFileGivesDefaultsAndIsNotOverwritten)
{
    SetLanguage(Language::English);
    TempFolder temp;
    const std::string path = temp / "Morvik.INI";
    std::filesystem::create_directory(path);  // something that cannot be read as a file
    SettingsFile settings = SettingsFile::Load(path);
    // A path that cannot be read as a file is flagged, and reads give their defaults.
    EXPECT_TRUE(settings.Unreadable());
    EXPECT_EQ(settings.ReadInteger("--  Position  --", "Prob_u-Form1.width", 700), 700);
    settings.WriteInteger("--  Position  --", "Prob_u-Form1.width", 1);
    // Save refuses to replace the unreadable path and reports why in the session language, which
    // is why English is set at the start.
    const auto failure = settings.Save();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text, path + " is not a regular file but a folder: nothing was written to it.");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(SettingsFile, ABinaryFileReadsWithoutStopping)
{
    TempFolder temp;
    const std::string path = temp / "Morvik.INI";
    // The explicit length of 14 keeps the bytes after the embedded NUL. Stray bytes, a bare "[", a
    // line of only "=" and an unclosed section must not stop the reading, and the known key stays
    // unset.
    WriteText(path, std::string("\0\xff\xfe[\n=\n[x\n\x80=\x81\n", 14));
    SettingsFile settings = SettingsFile::Load(path);
    EXPECT_EQ(settings.ReadInteger("--  Position  --", "Prob_u-Form1.width", 700), 700);
    // The damaged file can still be written, and the saved value reads back.
    settings.WriteInteger("--  Position  --", "Prob_u-Form1.width", 640);
    ASSERT_FALSE(settings.Save());
    EXPECT_EQ(SettingsFile::Load(path).ReadInteger("--  Position  --", "Prob_u-Form1.width", 700), 640);
}

// Two copies of the program on one settings file: each reads the file at its start and writes all its keys at
// its end, yet only the keys it changed reach the file, over a fresh reading of it.
TEST(SettingsFile, TwoRunsOnOneFileKeepEachOthersChanges)
{
    // The test runs once on a missing file and once on a file that already holds both language
    // keys.
    for (const char* start : {"", "[--  Setting  --]\r\njazyk cesky=0\r\njazyk anglicky=1\r\n"}) {
        TempFolder temp;
        const std::string path = temp / "Morvik.INI";
        if (*start) WriteText(path, start);
        // The main window's way: read, take what was read as the baseline, change, write everything.
        const auto startRun = [&path] {
            SettingsFile settings = SettingsFile::Load(path);
            const MainWindowSettings read = ReadMainWindowSettings(settings);
            // Baseline records what the writer produces for the values just read; SaveChanges
            // later writes only the keys whose values differ from that record.
            settings.Baseline([&read](SettingsFile& file) { WriteMainWindowSettings(file, read); });
            return std::pair{std::move(settings), read};
        };
        auto [first, firstOptions] = startRun();
        // Both runs load the file before either saves.
        auto [second, secondOptions] = startRun();
        firstOptions.language = Language::Czech;
        secondOptions.KontVypis = true;
        // Each run writes all its keys, but only language differs from the first run's baseline
        // and only KontVypis from the second's.
        WriteMainWindowSettings(first, firstOptions);
        WriteMainWindowSettings(second, secondOptions);
        ASSERT_FALSE(first.SaveChanges());
        // The second save reads the file again, so the first run's language survives.
        ASSERT_FALSE(second.SaveChanges());

        const MainWindowSettings kept = ReadMainWindowSettings(SettingsFile::Load(path));
        EXPECT_EQ(kept.language, Language::Czech) << start;
        EXPECT_TRUE(kept.KontVypis) << start;
        // The first run ends again (its changes are saved already): it undoes nothing of the second.
        WriteMainWindowSettings(first, firstOptions);
        // Nothing in the first run differs from what it last saved, so KontVypis stays as the
        // second run set it.
        ASSERT_FALSE(first.SaveChanges());
        EXPECT_TRUE(ReadMainWindowSettings(SettingsFile::Load(path)).KontVypis) << start;
    }
}

TEST(SettingsFile, ARunThatChangesNothingLeavesTheFileAlone)
{
    TempFolder temp;
    const std::string path = temp / "Morvik.INI";
    // A key this version does not know, and a value written as another copy wrote it.
    const std::string text = "[--  Setting  --]\r\nUnknown key=kept\r\nFORM1 pozadi=-16777201\r\n";
    WriteText(path, text);
    SettingsFile settings = SettingsFile::Load(path);
    const MainWindowSettings read = ReadMainWindowSettings(settings);
    settings.Baseline([&read](SettingsFile& file) { WriteMainWindowSettings(file, read); });
    WriteMainWindowSettings(settings, read);
    // Writing back exactly what was read leaves no key counted as changed.
    EXPECT_FALSE(settings.HasChanges());
    ASSERT_FALSE(settings.SaveChanges());
    // With nothing to save, the file stays byte for byte as it was, including its unknown key and
    // CR LF line ends.
    EXPECT_EQ(ReadText(path), text);
    // A value set and set back is no change either.
    settings.WriteInteger("--  Setting  --", "DateSeparator", 45);
    // 46, the code of '.', is the default that was read and baselined, so this write cancels the
    // one before.
    settings.WriteInteger("--  Setting  --", "DateSeparator", 46);
    EXPECT_FALSE(settings.HasChanges());
}

TEST(SettingsFile, AClosingWindowsKeysReachTheFileAtOnce)
{
    TempFolder temp;
    const std::string path = temp / "Morvik.INI";
    WriteText(path, "[--  Position  --]\r\nKombinace-Form8.left=10\r\n");
    // No Baseline is taken, so every key written after Load counts as a change.
    SettingsFile run = SettingsFile::Load(path);
    // Meanwhile another copy of the program writes a key of its own.
    ASSERT_FALSE(UpdateSettingsFile(
        path, [](SettingsFile& other) { other.WriteString("--  ReOpen histogram  --", "Celkem ReOpen", "1"); }));
    run.WriteInteger("--  Position  --", "Kombinace-Form8.left", 300);  // the window closes
    // The change is written over a fresh reading of the file, so the other copy's ReOpen count
    // stays.
    ASSERT_FALSE(run.SaveChanges());
    const SettingsFile file = SettingsFile::Load(path);
    EXPECT_EQ(file.ReadInteger("--  Position  --", "Kombinace-Form8.left", 0), 300);
    EXPECT_EQ(file.ReadInteger("--  ReOpen histogram  --", "Celkem ReOpen", 0), 1);
    // A successful save clears the pending changes.
    EXPECT_FALSE(run.HasChanges());

    // A file that became unreadable meanwhile is not replaced.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    run.WriteInteger("--  Position  --", "Kombinace-Form8.left", 400);
    // SaveChanges reports a failure instead of replacing the folder with a file.
    EXPECT_TRUE(run.SaveChanges());
    EXPECT_TRUE(std::filesystem::is_directory(path));
}
