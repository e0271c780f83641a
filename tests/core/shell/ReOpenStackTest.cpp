/*
 * Checks ReOpenStack, the list of recently opened histogram files together with the multiple and
 * interval count each was opened with. New entries go on top at index 0. The stack refuses
 * duplicates, holds at most twenty entries and supplies both the ReOpen menu items and a table.
 * Further tests cover storing the stack in the settings file, reading damaged counts, the
 * questions asked for a file that is gone, and merging the stacks of two copies of the program
 * that share one settings file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/localization/TextCis.h"
#include "core/shell/ReOpenStack.h"

using namespace morvik;

namespace {

// Pushes f1 up to fcount in order, so fcount ends at index 0 and f1 at the bottom; every entry has
// multiple 1.00 and 64 intervals.
ReOpenStack StackOf(int count)
{
    ReOpenStack stack;
    for (int i = 1; i <= count; ++i) stack.Push("/h/Loads/f" + std::to_string(i) + ".dis", "1.00", "64");
    return stack;
}

}  // namespace

TEST(ReOpenStack, PushRules)
{
    ReOpenStack stack;
    // An empty file name is refused.
    EXPECT_FALSE(stack.Push("", "1.00", "10"));
    EXPECT_TRUE(stack.Push("/h/Loads/x.dis", "1.00", "10"));
    EXPECT_TRUE(stack.Push("/h/Tests/y.dis", "1.00", "20"));
    // The same name with the same multiple, from anywhere: nothing changes and nothing moves.
    EXPECT_FALSE(stack.Push("/h/Loads/x.dis", "1.00", "99"));
    EXPECT_FALSE(stack.Push("/h/Tests/x.dis", "1.00", "10"));
    EXPECT_EQ(stack.Entries(),
              (std::vector<ReOpenEntry>{{"/h/Tests/y.dis", "1.00", "20"}, {"/h/Loads/x.dis", "1.00", "10"}}));
    // Another multiple or another letter case is another entry.
    EXPECT_TRUE(stack.Push("/h/Loads/x.dis", "2.50", "10"));
    EXPECT_TRUE(stack.Push("/h/Loads/X.dis", "1.00", "10"));
    // x now appears twice with different multiples, and once more as X.
    EXPECT_EQ(stack.Count(), 4);
    // The last push is on top, with the 2.50 entry just below it.
    EXPECT_EQ(stack.Entry(0).file, "/h/Loads/X.dis");
    EXPECT_EQ(stack.Entry(1).multiple, "2.50");
}

TEST(ReOpenStack, HoldsTwentyAndDropsTheOldest)
{
    // Index 19 is the last slot, and f1, the first push, sits there once twenty entries are in.
    ReOpenStack stack = StackOf(20);
    EXPECT_EQ(stack.Entry(19).file, "/h/Loads/f1.dis");
    // A twenty-first push still succeeds: the count stays 20, f1 at the bottom is dropped and
    // every other entry moves down one, which leaves f2 last.
    EXPECT_TRUE(stack.Push("/h/Loads/f21.dis", "1.00", "64"));
    EXPECT_EQ(stack.Count(), 20);
    EXPECT_EQ(stack.Entry(0).file, "/h/Loads/f21.dis");
    EXPECT_EQ(stack.Entry(19).file, "/h/Loads/f2.dis");
}

TEST(ReOpenStack, RemoveClearAndIntervals)
{
    ReOpenStack stack = StackOf(3);  // f3, f2, f1
    // Removing index 1 drops f2, and f1 moves up to index 1.
    stack.Remove(1);
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Entry(1).file, "/h/Loads/f1.dis");
    // After the removal, index 2 no longer exists and -1 never does; both calls are ignored and
    // the count stays 2.
    stack.Remove(2);
    stack.Remove(-1);
    EXPECT_EQ(stack.Count(), 2);
    // The interval text of one entry is changed in place, without moving the entry.
    stack.SetIntervals(1, "128");
    EXPECT_EQ(stack.Entry(1).intervals, "128");
    stack.Clear();
    EXPECT_TRUE(stack.Empty());
    // An empty stack disables the menu.
    EXPECT_FALSE(stack.MenuEnabled());
}

TEST(ReOpenStack, ANewMultipleOfTheShownFileIsRemembered)
{
    ReOpenStack stack;
    stack.Push("/h/Loads/dead.load.dis", "1.00", "64");
    stack.Push("/h/Tests/cubes.dis", "1.00", "23");
    // The main window shows the name without extension after opening, with it after a ReOpen menu item.
    EXPECT_TRUE(stack.PushNewMultiple("dead", "1.35"));
    // The first file name contains two dots, and the shown name "dead" still finds it. The new
    // multiple is pushed as a new top entry that copies the matched file and its interval count,
    // 64.
    EXPECT_EQ(stack.Entry(0), (ReOpenEntry{"/h/Loads/dead.load.dis", "1.35", "64"}));
    EXPECT_TRUE(stack.PushNewMultiple("cubes.dis", "2.00"));
    EXPECT_EQ(stack.Entry(0), (ReOpenEntry{"/h/Tests/cubes.dis", "2.00", "23"}));
    EXPECT_FALSE(stack.PushNewMultiple("cubes", "2.00"));  // already there with that multiple
    // A name with no matching entry, or an empty name, pushes nothing.
    EXPECT_FALSE(stack.PushNewMultiple("other", "2.00"));
    EXPECT_FALSE(stack.PushNewMultiple("", "2.00"));
    // Two entries were added to the two pushed at first; entries with the old multiples stay in
    // the stack.
    EXPECT_EQ(stack.Count(), 4);
}

TEST(ReOpenStack, MenuItems)
{
    ReOpenStack stack;
    stack.Push("/a", "1.00", "1");  // 2 characters: no item shown
    stack.Push("/h/Loads/x.dis", "1.00", "10");
    // Items come for all twenty slots even when fewer entries exist. Each is named N, then the
    // slot index, then 1, so slot 19 is N191.
    const auto items = stack.MenuItems();
    EXPECT_EQ(items[0].objectName, "N01");
    EXPECT_EQ(items[1].objectName, "N11");
    EXPECT_EQ(items[19].objectName, "N191");
    // A caption is an ampersand accelerator with the slot index, a space and the full path.
    EXPECT_EQ(items[0].caption, "&0 /h/Loads/x.dis");
    EXPECT_TRUE(items[0].visible);
    EXPECT_EQ(items[1].caption, "&1 /a");
    EXPECT_FALSE(items[1].visible);
    // Slots past the last entry are hidden as well.
    EXPECT_FALSE(items[2].visible);
    EXPECT_TRUE(stack.MenuEnabled());
}

TEST(ReOpenStack, TableRows)
{
    // Header texts follow the session language, so the language is set first.
    SetLanguage(Language::English);
    ReOpenStack stack = StackOf(10);
    const auto rows = stack.TableRows();
    // One header row, plus one row per entry.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], (std::array<std::string, 5>{"", "Histogram (.dis)", "   Multiple A", " N intervals",
                                                   "           Address"}));
    // Row numbers count from 1 and are padded to five characters. The name column shows the file
    // without folder and extension, and the last column shows the folder.
    EXPECT_EQ(rows[1], (std::array<std::string, 5>{"    1", "f10", "1.00", "64", "/h/Loads"}));
    EXPECT_EQ(rows[10][0], "   10");
    // The oldest entry, f1, is the last row.
    EXPECT_EQ(rows[10][1], "f1");
}

TEST(ReOpenStack, SurvivesTheSettingsFile)
{
    ReOpenStack stack;
    stack.Push("/h/Loads/x.dis", "1.00", "10");
    stack.Push("/h/Tests/y z.dis", "-2.5", "7");
    SettingsFile settings;
    WriteReOpenStack(settings, stack);
    const std::string text = settings.Text();
    // The stack is stored from the top, so index 0 is y z.dis. The blank in its name and its
    // negative multiple are kept as text, and the padded key names must match exactly.
    for (const char* line : {"[--  ReOpen histogram  --]", "Celkem ReOpen=2", "ReOpen-soubor  [0]=/h/Tests/y z.dis",
                             "ReOpen-nasobek [0]=-2.5", "ReOpen-interval[0]=7", "ReOpen-soubor  [1]=/h/Loads/x.dis"}) {
        EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
    }
    // Reading back must give the same entries in the same order.
    EXPECT_EQ(ReadReOpenStack(SettingsFile::FromText(text)).Entries(), stack.Entries());
}

TEST(ReOpenStack, AStoredCountIsKeptWithinTheStack)
{
    std::string text = "[--  ReOpen histogram  --]\nCelkem ReOpen=25\n";
    for (int i = 0; i < 25; ++i) {
        text += "ReOpen-soubor  [" + std::to_string(i) + "]=/h/Loads/f" + std::to_string(i) + ".dis\n";
    }
    const ReOpenStack many = ReadReOpenStack(SettingsFile::FromText(text));
    // Reading stops at twenty and keeps the first twenty stored, so f19 is last and f20 to f24 are
    // dropped.
    EXPECT_EQ(many.Count(), 20);
    EXPECT_EQ(many.Entry(19).file, "/h/Loads/f19.dis");

    // A count above the stored entries, or below zero, reads only what is there.
    const ReOpenStack gaps = ReadReOpenStack(SettingsFile::FromText(
        "[--  ReOpen histogram  --]\nCelkem ReOpen=3\nReOpen-soubor  [1]=/h/Loads/b.dis\nReOpen-nasobek [1]=2\n"));
    // Indices 0 and 2 are missing and are skipped. The entry at index 1 has no interval key, so
    // its intervals read as an empty text.
    EXPECT_EQ(gaps.Entries(), (std::vector<ReOpenEntry>{{"/h/Loads/b.dis", "2", ""}}));
    EXPECT_TRUE(ReadReOpenStack(SettingsFile::FromText("[--  ReOpen histogram  --]\nCelkem ReOpen=-4\n")).Empty());
}

TEST(ReOpenStack, QuestionsForAFileThatIsGone)
{
    SetLanguage(Language::English);
    const Message missing = ReOpenMissingFileQuestion("/h/Loads/x.dis");
    // The question is a confirmation whose text begins with the message, a CR LF and the path in
    // parentheses; the text goes on past the 45 characters compared.
    EXPECT_EQ(missing.kind, DialogKind::Confirmation);
    EXPECT_EQ(missing.text.substr(0, 45), "Data file does not exist!\r\n( /h/Loads/x.dis )");
    // For a file that cannot be read, the text is message 28 formatted with the path.
    EXPECT_EQ(ReOpenUnreadableFileQuestion("/q").text, FormatText(28, "/q"));
}

// Two copies of the program on one settings file each remember the files they opened: the copy that ends last
// keeps the other's entries and puts its own on top.
TEST(ReOpenStack, TwoRunsOnOneFileKeepEachOthersEntries)
{
    const auto stackOf = [](const std::vector<std::string>& files) {
        ReOpenStack stack;
        // Files are pushed from last to first, so each vector lists a stack from top to bottom.
        for (auto file = files.rbegin(); file != files.rend(); ++file) stack.Push("/h/" + *file, "1.00", "8");
        return stack;
    };
    const auto filesOf = [](const ReOpenStack& stack) {
        std::vector<std::string> files;
        // substr(3) strips the "/h/" prefix that every file was given.
        for (const ReOpenEntry& entry : stack.Entries()) files.push_back(entry.file.substr(3));
        return files;
    };
    struct Case {
        const char* what;
        std::vector<std::string> atStart, now, onDisk, merged;
    };
    // Each case lists this run's stack at start, its stack now and the stack on disk. The merge
    // puts this run's new entries on top, then the disk's entries minus those this run removed or
    // cleared since its start, and no file appears twice.
    const Case cases[] = {
        {"both opened a file", {"a", "b"}, {"x", "a", "b"}, {"y", "a", "b"}, {"x", "y", "a", "b"}},
        {"this run removed one", {"a", "b", "c"}, {"a", "c"}, {"y", "a", "b", "c"}, {"y", "a", "c"}},
        {"this run cleared the stack", {"a", "b"}, {}, {"y", "a", "b"}, {"y"}},
        {"this run changed nothing", {"a", "b"}, {"a", "b"}, {"y", "a", "b"}, {"y", "a", "b"}},
        {"nobody else wrote", {"a", "b"}, {"x", "b"}, {"a", "b"}, {"x", "b"}},
        {"both opened the same file", {"a"}, {"x", "a"}, {"x", "a"}, {"x", "a"}},
    };
    for (const Case& c : cases) {
        // Arguments go in the order start, now, disk.
        const ReOpenStack merged = MergeReOpenStacks(stackOf(c.atStart), stackOf(c.now), stackOf(c.onDisk));
        EXPECT_EQ(filesOf(merged), c.merged) << c.what;
    }
}
