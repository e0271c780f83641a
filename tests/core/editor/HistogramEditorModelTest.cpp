/*
 * Tests HistogramEditorModel, the state behind the histogram editor. Min, Max, name, kind and memo
 * lines go in through setters, and CheckSave reports the first problem in a fixed order. Save then
 * writes a .dis file and returns either a message or a hand-over for the main window. The Typed
 * helper fills a model the way a user would. Several tests read the written file back through
 * ReadHistogramFile or ParseHistogramText to check that editor and reader agree. Tests that
 * compare localized text set the language first, because the language is global state.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/common/NumberText.h"
#include "core/editor/HistogramEditorModel.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/localization/TextCis.h"
#include "support/TestFiles.h"

using namespace morvik;
using morvik::test::DisText;
using morvik::test::TempFolder;

namespace {

// Fills the fields in the order a user would and fails the test if the lines themselves are
// refused, so every model built here reaches CheckSave with an accepted memo.
HistogramEditorModel Typed(HistogramKind kind, const std::string& min, const std::string& max,
                           const std::vector<std::string>& lines, const std::string& name = "test")
{
    HistogramEditorModel model;
    model.SetKind(kind);
    model.SetMin(min);
    model.SetMax(max);
    model.SetName(name);
    EXPECT_FALSE(model.SetFrequencies(lines).has_value());
    return model;
}

}  // namespace

TEST(HistogramEditorModel, MemoCountsLinesAndSumsFrequencies)
{
    SetLanguage(Language::English);
    HistogramEditorModel model;
    // Before any line is set, the count is blank while the total already reads "0".
    EXPECT_EQ(model.CountText(), "");
    EXPECT_EQ(model.TotalText(), "0");
    // MemoLines splits the memo text at its line breaks, here CRLF, so the three lines give count
    // "3" and total 1 + 2 + 3 = 6.
    EXPECT_FALSE(model.SetFrequencies(HistogramEditorModel::MemoLines("1\r\n2\r\n3")).has_value());
    EXPECT_EQ(model.CountText(), "3");
    EXPECT_EQ(model.TotalText(), "6");
    // An empty line counts as 0; a final line break opens no line.
    EXPECT_FALSE(model.SetFrequencies(HistogramEditorModel::MemoLines("1\n\n2\n")).has_value());
    EXPECT_EQ(model.CountText(), "3");
    EXPECT_EQ(model.TotalText(), "3");

    // A line that is no whole frequency is named, and the count and sum stay.
    for (const char* bad : {"x2", "1.5", "-4", "99999999999999999999"}) {
        // The refused list has three lines like the last accepted one, so the unchanged count and
        // total show that a refusal leaves both as they were.
        const auto refusal = model.SetFrequencies({"4", "", bad});
        ASSERT_TRUE(refusal.has_value()) << bad;
        EXPECT_EQ(refusal->kind, DialogKind::Error);
        // The refusal gives the line's position in the list, 3, and then repeats the bad text
        // after its label.
        EXPECT_EQ(refusal->text,
                  TextCis(147) + "  ( integer )\r\n\r\n\t" + TextCis(148) + "3\r\n\t" + TextCis(149) + bad);
        EXPECT_EQ(model.CountText(), "3");
        EXPECT_EQ(model.TotalText(), "3");
    }
    // Two lines that together pass 64 bits: the second one is refused.
    EXPECT_TRUE(model.SetFrequencies({"9223372036854775807", "1"}).has_value());
    // A memo that still holds a refused line is not saved, even with as many lines as the last good count.
    model.SetMin("0");
    model.SetMax("1");
    model.SetName("x");
    EXPECT_TRUE(model.SetFrequencies({"1", "2", "y"}).has_value());
    ASSERT_TRUE(model.CheckSave().has_value());
    EXPECT_EQ(model.CheckSave()->text,
              TextCis(147) + "  ( integer )\r\n\r\n\t" + TextCis(148) + "3\r\n\t" + TextCis(149) + "y");
    // Once every line is accepted again, the save check passes.
    EXPECT_FALSE(model.SetFrequencies({"1", "2", "3"}).has_value());
    EXPECT_FALSE(model.CheckSave().has_value());

    // The returned refusal is ignored because both lines are whole numbers.
    model.SetFrequencies({"1", "2"});
    // Clicking a line sets the clicked-line text, and the click below shows that clicking past the
    // last of two lines leaves that text unchanged.
    model.ClickLine(1);
    EXPECT_EQ(model.ClickedLineText(), "1");
    model.ClickLine(2);  // below the last line: Edit6 keeps its number
    EXPECT_EQ(model.ClickedLineText(), "1");
}

TEST(HistogramEditorModel, SaveChecksInTheirOrder)
{
    SetLanguage(Language::English);
    const std::vector<std::string> three = {"1", "2", "3"};
    struct Case {
        const char* what;
        HistogramEditorModel model;
        Message expected;
    };
    // This memo is one line over the 1024 limit, and the refusal formats the limit and appends the
    // actual count.
    std::vector<std::string> many(1025, "1");
    HistogramEditorModel empty;  // nothing typed at all: the memo is checked first
    // Several models break more than one rule, for example 1025 lines with no Min and no name. The
    // expected message therefore shows which check CheckSave runs first, and a reordering would
    // change it.
    const Case cases[] = {
        {"empty memo", empty, Message::Confirmation(TextCis(135))},
        {"1025 lines", Typed(HistogramKind::Discrete, "", "", many, ""),
         Message::Error(FormatText(150, "1024") + "1025")},
        {"all frequencies 0", Typed(HistogramKind::Discrete, "0", "1", {"0", ""}), Message::Confirmation(TextCis(135))},
        {"no Min", Typed(HistogramKind::Discrete, "", "", three, ""), Message::Confirmation("Min - " + TextCis(133))},
        {"Min no number", Typed(HistogramKind::PureDiscrete, "1-", "", three),
         Message::Confirmation("Min - " + TextCis(133))},
        {"no Max", Typed(HistogramKind::Discrete, "0", "", three, ""), Message::Confirmation("Max - " + TextCis(133))},
        {"Min = Max", Typed(HistogramKind::Discrete, "5", "5", three, ""), Message::Confirmation(TextCis(31))},
        {"Min > Max", Typed(HistogramKind::Discrete, "6", "5.5", three, ""), Message::Confirmation(TextCis(31))},
        {"no name", Typed(HistogramKind::Discrete, "0", "1", three, " "), Message::Confirmation(TextCis(134))},
        {"no name, Pure Discrete needs no Max", Typed(HistogramKind::PureDiscrete, "0", "", three, ""),
         Message::Confirmation(TextCis(134))},
    };
    for (const Case& c : cases) EXPECT_EQ(c.model.CheckSave(), c.expected) << c.what;
    // Exactly 1024 lines pass, so the limit is inclusive.
    EXPECT_FALSE(Typed(HistogramKind::Discrete, "0", "1", std::vector<std::string>(1024, "1")).CheckSave());
}

TEST(HistogramEditorModel, DiscreteFileAsWrittenAndHandedOver)
{
    TempFolder folder;
    // Blanks inside the range fields are dropped: " 0" becomes 0 and "1 0" becomes 10, written as
    // 0.0 and 10.0. The empty fourth line is written as 0.
    HistogramEditorModel model = Typed(HistogramKind::Discrete, " 0", "1 0", {"1", "2", "", "4", "3"}, "my loads");
    // LeaveName removes the blank from "my loads", and the proposed file name appends ".dis".
    model.LeaveName();
    EXPECT_EQ(model.Name(), "myloads");
    EXPECT_EQ(model.ProposedFileName(), "myloads.dis");
    const std::string path = folder / "myloads.dis";
    const EditorSave saved = model.Save(path);
    ASSERT_FALSE(saved.message.has_value());
    EXPECT_EQ(TempFolder::Read(path),
              "[Description]\r\nIdentification=myloads.dis\r\nType=Discrete\r\nForm=Frequency\r\n\r\n"
              "[Parameters]\r\nMin=0.0\r\nMax=10.0\r\nBins=5\r\nTotal=10\r\n\r\n[Bins]\r\n1\r\n2\r\n0\r\n4\r\n3\r\n");

    ASSERT_TRUE(saved.handOver.has_value());
    const EditorHandOver& out = *saved.handOver;
    // Five bins over 0..10 give Width 10 / 5 = 2, so the first midpoint is 0 + 1 = 1 and the last
    // is 10 - 1 = 9. Total is 1 + 2 + 0 + 4 + 3 = 10, and the fourth bin's share is 4 / 10 = 0.4.
    EXPECT_EQ(out.histogram.Min, 1);
    EXPECT_EQ(out.histogram.Max, 9);
    EXPECT_EQ(out.histogram.Width, 2);
    EXPECT_EQ(out.histogram.Range, 10);
    EXPECT_EQ(out.histogram.Total, 10);
    EXPECT_EQ(out.histogram.Prob[3], 0.4);
    EXPECT_EQ(out.name, "myloads");
    EXPECT_EQ(out.fileName, "myloads.dis");
    EXPECT_EQ(out.folder, folder.path());
    EXPECT_EQ(out.kindText, " Discrete");
    EXPECT_TRUE(out.charEnabled);
    EXPECT_FALSE(out.absEnabled);

    // The main window's reader takes the file back as the histogram handed over.
    const HistogramRead read = ReadHistogramFile(path, HistogramKind::PureDiscrete);
    ASSERT_TRUE(read.ok()) << read.message->text;
    EXPECT_EQ(read.kind, HistogramKind::Discrete);
    EXPECT_EQ(read.histogram.Bins, 5);
    EXPECT_DOUBLE_EQ(read.histogram.Min, out.histogram.Min);
    EXPECT_DOUBLE_EQ(read.histogram.Max, out.histogram.Max);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(read.histogram.Prob[i], out.histogram.Prob[i]) << i;
}

TEST(HistogramEditorModel, PureDiscreteValuesFollowMinOneApart)
{
    TempFolder folder;
    // Pure Discrete needs no Max because values run from Min in steps of 1. Four lines from -3
    // give -3, -2, -1 and 0, Max becomes 0, and Total is 4 × 5 = 20.
    const HistogramEditorModel model = Typed(HistogramKind::PureDiscrete, "-3", "", {"5", "5", "5", "5"}, "dice");
    const EditorSave saved = model.Save(folder / "dice.dis");
    ASSERT_TRUE(saved.handOver.has_value());
    const Histogram& h = saved.handOver->histogram;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h.ValueAt(i), -3 + i);
    EXPECT_EQ(h.Max, 0);
    EXPECT_EQ(saved.handOver->kindText, " Pure Discrete");
    EXPECT_TRUE(saved.handOver->absEnabled);
    const std::string text = TempFolder::Read(folder / "dice.dis");
    EXPECT_NE(text.find("Type=Pure Discrete\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nMin=-3.0\r\nMax=0.0\r\nBins=4\r\nTotal=20\r\n"), std::string::npos);
    const HistogramRead read = ReadHistogramFile(folder / "dice.dis", HistogramKind::Discrete);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.histogram.Min, -3);
    EXPECT_EQ(read.histogram.Max, 0);
}

TEST(HistogramEditorModel, WriteErrorHandsNothingOverAndKeepsTheOldFile)
{
    SetLanguage(Language::English);
    TempFolder folder;
    const HistogramEditorModel model = Typed(HistogramKind::Discrete, "0", "1", {"1"});
    // The parent folder does not exist, so the save fails. The message names only the file and
    // appends the system's reason text.
    const EditorSave missing = model.Save(folder / "no-such-folder/new.dis");
    ASSERT_TRUE(missing.message.has_value());
    EXPECT_EQ(missing.message->text, FormatText(22, "new.dis") + "\r\n\r\nReason : No such file or directory");
    EXPECT_FALSE(missing.handOver.has_value());

    // A read-only folder: the file there stays as it was.
    const std::string old = folder.Write("locked/old.dis", "old content");
    // Taking write permission from the folder makes replacing old.dis fail. The access check skips
    // this part when the process can still write, as root can.
    std::filesystem::permissions(folder / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (access((folder / "locked").c_str(), W_OK) != 0) {  // root writes anyway
        EXPECT_TRUE(model.Save(old).message.has_value());
        EXPECT_EQ(TempFolder::Read(old), "old content");
    }
    // Restoring full owner rights lets the temporary folder's contents be removed afterwards.
    std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all);
}

TEST(HistogramEditorModel, StartStateAndKeys)
{
    // A Pure Discrete model hides Max. Start resets everything to an empty Discrete model with Max
    // shown, whatever was typed before.
    HistogramEditorModel model = Typed(HistogramKind::PureDiscrete, "1", "2", {"1"}, "x");
    EXPECT_FALSE(model.MaxVisible());
    model.Start();
    EXPECT_EQ(model.Kind(), HistogramKind::Discrete);
    EXPECT_TRUE(model.MaxVisible());
    EXPECT_TRUE(model.Name().empty() && model.MinText().empty() && model.MaxText().empty());
    EXPECT_FALSE(model.HasLines());
    EXPECT_EQ(model.TotalText(), "0");
    // FilterRangeKey maps a key typed into a range field: a comma becomes a point, 'e' becomes 'E'
    // and a minus passes, while letters or Enter yield nothing.
    EXPECT_EQ(HistogramEditorModel::FilterRangeKey(','), '.');
    EXPECT_EQ(HistogramEditorModel::FilterRangeKey('e'), 'E');
    EXPECT_EQ(HistogramEditorModel::FilterRangeKey('-'), '-');
    EXPECT_FALSE(HistogramEditorModel::FilterRangeKey('a').has_value());
    EXPECT_FALSE(HistogramEditorModel::FilterRangeKey('\r').has_value());
}

// The correction of the shown histogram: its frequencies rounded halves to even, its name and kind, and Min and
// Max as its file keeps them.
TEST(HistogramEditorModel, CorrectionStartsFromTheShownHistogram)
{
    Histogram h;
    h.Bins = 3;
    h.Min = 1;  // midpoints 1, 3, 5 of the intervals 0..2, 2..4, 4..6
    h.Width = 2;
    h.Max = 5;
    h.Range = 4;
    h.Total = 4;
    h.Prob[0] = 0.125;  // 0.5 of a frequency: to 0
    h.Prob[1] = 0.375;  // 1.5: to 2
    h.Prob[2] = 0.5;
    HistogramEditorModel model;
    model.StartCorrection(h, HistogramKind::Discrete, "wind");
    EXPECT_EQ(model.Name(), "wind");
    EXPECT_EQ(model.Kind(), HistogramKind::Discrete);
    // For Discrete, the fields show the outer edges Min - Width / 2 = 0 and Max + Width / 2 = 6,
    // with one decimal.
    EXPECT_EQ(model.MinText(), "0.0");
    EXPECT_EQ(model.MaxText(), "6.0");
    // Frequencies are Prob × Total: 0.5 rounds to 0, 1.5 rounds to 2 and 2 stays 2, so the total
    // is again 4.
    EXPECT_EQ(model.Lines(), (std::vector<std::string>{"0", "2", "2"}));
    EXPECT_EQ(model.CountText(), "3");
    EXPECT_EQ(model.TotalText(), "4");

    h.Min = 3;
    h.Width = 1;
    h.Max = 5;
    // For Pure Discrete, Min and Max show the values themselves, 3 and 5, with no half-width
    // shift, and Max is hidden.
    model.StartCorrection(h, HistogramKind::PureDiscrete, "dice");
    EXPECT_FALSE(model.MaxVisible());
    EXPECT_EQ(model.MinText(), "3.0");
    EXPECT_EQ(model.MaxText(), "5.0");
}

// A correction saved unchanged keeps the histogram to the last bit (six digits once turned 235000000..235000900
// into 2.35000E+08..2.35001E+08); a decimal comma typed in a field is written as the point the reader wants.
TEST(HistogramEditorModel, CorrectionSavedUnchangedKeepsEveryDigit)
{
    TempFolder folder;
    const HistogramRead read =
        ParseHistogramText(DisText("Discrete", "235000000", "235000900", 9, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}),
                           ReaderMode::Main, HistogramKind::Discrete);
    ASSERT_TRUE(read.ok());
    HistogramEditorModel model;
    model.StartCorrection(read.histogram, read.kind, "strength");
    // The fields keep every digit of the nine-digit bounds, which is what lets an unchanged save
    // rebuild the same histogram.
    EXPECT_EQ(model.MinText(), "235000000.0");
    EXPECT_EQ(model.MaxText(), "235000900.0");
    const EditorSave saved = model.Save(folder / "strength.dis");
    ASSERT_TRUE(saved.handOver.has_value());
    EXPECT_TRUE(SameHistogram(saved.handOver->histogram, read.histogram));
    const HistogramRead back = ReadHistogramFile(folder / "strength.dis", HistogramKind::PureDiscrete);
    ASSERT_TRUE(back.ok()) << back.message->text;
    EXPECT_TRUE(SameHistogram(back.histogram, read.histogram));

    // Decimal commas in both fields are saved as points, and the reader accepts the result.
    const HistogramEditorModel comma = Typed(HistogramKind::Discrete, "0,5", "2,5", {"1", "1"}, "comma");
    ASSERT_FALSE(comma.Save(folder / "comma.dis").message.has_value());
    EXPECT_NE(TempFolder::Read(folder / "comma.dis").find("\r\nMin=0.5\r\nMax=2.5\r\n"), std::string::npos);
    EXPECT_TRUE(ReadHistogramFile(folder / "comma.dis", HistogramKind::Discrete).ok());
}
