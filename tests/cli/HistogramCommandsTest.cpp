/*
 * Drives the command-line tool through RunCli, which hands back the exit code, standard output and
 * standard error, and checks the JSON it prints for the show, query, save, abs, report and help
 * commands. Refused input ends with exit status 2 and the exact dialog text, in the chosen
 * language, on standard error. A malformed command line ends with status 1. One test puts the same
 * questions to MainModel and to the tool on every interval edge of an example file and requires
 * identical answers.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/histogram/MainModel.h"
#include "core/localization/TextCis.h"
#include "core/shell/DataFolder.h"
#include "support/TestFiles.h"

using namespace morvik;
using namespace morvik::test;

TEST(CliShow, PrintsTheResultHistogramAndItsCharacteristics)
{
    CliRun run = RunCli({"show", Fixture("settlement.dis")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto json = run.Json();
    EXPECT_EQ(json["name"], "settlement");
    EXPECT_EQ(json["kind"], "Discrete");
    EXPECT_EQ(json["bins"], 6);  // empty end intervals trimmed
    // The top-level min and the characteristics' min are separate fields, and for this fixture
    // they differ: one is -1.5, the other -2.
    EXPECT_DOUBLE_EQ(json["min"].get<double>(), -1.5);
    EXPECT_DOUBLE_EQ(json["characteristics"]["min"].get<double>(), -2);
    EXPECT_DOUBLE_EQ(json["characteristics"]["max"].get<double>(), 4);
    EXPECT_EQ(json["frequency_sum"], 40);
    EXPECT_EQ(json["prob"].size(), 6u);

    // A negative multiple is accepted and scales the dice histogram, so its scaled min is -12.
    auto dice = RunCli({"show", Fixture("dice.dis"), "--multiple", "-2"}).Json();
    EXPECT_EQ(dice["kind"], "Pure Discrete");  // no Type= line: a fresh run takes Pure Discrete
    EXPECT_DOUBLE_EQ(dice["min"].get<double>(), -12);
    EXPECT_TRUE(dice["characteristics"]["skewness"].is_number());
}

TEST(CliShow, RefusalsExitWithTheDialogText)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    // Status 2 cases carry their full expected error text; status 1 cases are command-line
    // mistakes (no file, an option without its value, an unknown command) whose text is not
    // compared.
    const Case cases[] = {
        {{"show", Fixture("wrong-total.dis")}, 2, FormatText(17, "6", Language::English) + "7\n"},
        {{"--lang", "cs", "show", Fixture("wrong-total.dis")}, 2, FormatText(17, "6", Language::Czech) + "7\n"},
        {{"show", Fixture("dice.dis"), "--multiple", "1.5"}, 2, TextCis(130, Language::English) + "\n"},
        {{"show", Fixture("uniform.dis"), "--multiple", "0"}, 2, TextCis(23, Language::English) + "\n"},
        {{"show", Fixture("uniform.dis"), "--multiple", "0.00001"}, 2, TextCis(24, Language::English) + "\n"},
        {{"show", "/no/such.dis"}, 2, FormatText(9, "/no/such.dis", Language::English) + "\n"},
        {{"query", Fixture("uniform.dis"), "--x", "abc"}, 2, TextCis(20, Language::English) + "abc\n"},
        {{"show"}, 1, ""},
        {{"show", Fixture("uniform.dis"), "--multiple"}, 1, ""},
        {{"frobnicate"}, 1, ""},
        // A multiple under which the values overflow is refused, not printed as "inf".
        {{"show", Fixture("uniform.dis"), "--multiple", "1e308"}, 2, TextCis(141, Language::English) + "\n"},
        {{"query", Fixture("uniform.dis"), "--multiple", "1e308", "--x", "0"},
         2,
         TextCis(141, Language::English) + "\n"},
    };
    for (const Case& c : cases) {
        CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        // An empty expected text means the message is not checked, not that standard error must be
        // empty.
        if (!c.err.empty()) { EXPECT_EQ(run.err, c.err) << c.args.back(); }
        // Every failing case must leave standard output empty.
        if (c.exitCode != 0) { EXPECT_EQ(run.out, ""); }
    }
}

TEST(CliQuery, ValueAndQuantile)
{
    // --x asks for F and f at a value and --p for the quantile Qp; a value outside the histogram
    // or a probability above 1 is answered with out_of_range, not refused.
    auto value = RunCli({"query", Fixture("uniform.dis"), "--x", "3.25"}).Json();
    EXPECT_NEAR(value["F"].get<double>(), 0.325, 1e-12);
    EXPECT_NEAR(value["f"].get<double>(), 0.1, 1e-12);
    EXPECT_EQ(RunCli({"query", Fixture("dice.dis"), "--p", "0.5"}).Json()["Qp"], 3);
    EXPECT_EQ(RunCli({"query", Fixture("uniform.dis"), "--x", "0"}).Json()["out_of_range"], true);
    EXPECT_EQ(RunCli({"query", Fixture("uniform.dis"), "--p", "1.2"}).Json()["out_of_range"], true);
}

TEST(CliQuery, AgreesWithTheMainWindowOnEveryIntervalEdge)
{
    // WindLoad: edges -0.6, -0.5875, ..., 1 (width 0.0125), typed as their decimal texts. An edge belongs to
    // the interval below it; the lower end is outside, the upper end gives F = 1.
    const std::string path = ExamplesFolder(SourceDataFolder()) + "/Loads/WindLoad.dis";
    MainModel window;
    // The test goes on only when OpenHistogramFile returns false for the example file.
    ASSERT_FALSE(window.OpenHistogramFile(path));
    const Histogram& h = window.ResultHistogram;
    ASSERT_EQ(h.Bins, 128);
    double below = 0;  // p(1) + ... + p(i)
    for (int i = 0; i <= h.Bins; ++i) {
        char text[32];
        // Each edge is built from integers rather than by adding 0.0125 again and again: i = 1
        // gives -5875 / 10000 = -0.5875 and i = 128 gives 1.0000, so the text is the decimal a
        // user would type.
        std::snprintf(text, sizeof text, "%.4f", (-6000 + 125 * i) / 10000.0);
        SCOPED_TRACE(text);
        // The window and the tool get the same text, so each parses it on its own.
        const MainModel::ValueAnswer answer = window.AskValue(text);
        const nlohmann::json cli = RunCli({"query", path, "--x", text}).Json();
        if (i == 0) {
            EXPECT_FALSE(answer.result.inRange);
            EXPECT_EQ(cli["out_of_range"], true);
            continue;
        }
        // Edge i closes interval i, whose probability is Prob[i - 1], and below adds these up for
        // the expected F.
        below += h.Prob[i - 1];
        ASSERT_TRUE(answer.result.inRange);
        EXPECT_EQ(answer.result.f, h.Prob[i - 1]);
        // Only near, because below is this loop's own running sum rather than the model's result.
        EXPECT_NEAR(answer.result.F, below, 1e-12);
        // Exact equality: the number the tool prints must read back as the very double the window
        // computed.
        EXPECT_EQ(cli["f"].get<double>(), answer.result.f);
        EXPECT_EQ(cli["F"].get<double>(), answer.result.F);
    }
}

TEST(CliFiles, SaveAbsAndReportWriteFiles)
{
    TempFolder folder;
    const std::string saved = folder.path() + "/scaled.dis";
    // save with --multiple 2 writes the scaled histogram, and reading it back shows Max 19.
    ASSERT_EQ(RunCli({"save", Fixture("uniform.dis"), "--multiple", "2", "-o", saved}).exitCode, 0);
    HistogramRead read = ReadHistogramFile(saved, HistogramKind::PureDiscrete);
    ASSERT_TRUE(read.ok());
    EXPECT_DOUBLE_EQ(read.histogram.Max, 19);

    const std::string absolute = folder.path() + "/abs.dis";
    CliRun abs = RunCli({"abs", Fixture("settlement.dis"), "-o", absolute});
    ASSERT_EQ(abs.exitCode, 0) << abs.err;
    // After abs the characteristic min is 0 (show gives -2 for the same fixture), and the written
    // file still reads back.
    EXPECT_DOUBLE_EQ(abs.Json()["characteristics"]["min"].get<double>(), 0);
    EXPECT_TRUE(ReadHistogramFile(absolute, HistogramKind::PureDiscrete).ok());

    const std::string report = folder.path() + "/report.txt";
    ASSERT_EQ(RunCli({"report", Fixture("uniform.dis"), "-o", report}).exitCode, 0);
    const std::string text = TempFolder::Read(report);
    // The report opens with a 53-character title line, and its lines end with CR LF.
    EXPECT_EQ(text.substr(0, 53), "   R E S U L T I N G   P R O B A B I L I T I E S   \r\n");
    EXPECT_NE(text.find("Histogram A : uniform\r\n"), std::string::npos);

    CliRun failed = RunCli({"save", Fixture("uniform.dis"), "-o", folder.path() + "/missing/x.dis"});
    EXPECT_EQ(failed.exitCode, 2);
    // The refusal names only the file name, then a blank line and the system's reason the file
    // could not be created.
    EXPECT_EQ(failed.err, FormatText(22, "x.dis", Language::English) + "\r\n\r\nReason : No such file or directory\n");
}

// "save -o" keeps every digit: the file read back is the histogram read, bit for bit; a range too wide for
// doubles is refused when read (it once answered f = 0.25 where the middle value had 0.5).
TEST(CliFiles, SaveKeepsEveryDigitAndTooWideRangesAreRefused)
{
    TempFolder folder;
    const std::string in =
        folder.Write("strength.dis", DisText("Discrete", "235000000", "235000900", 9, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}));
    const std::string out = folder.path() + "/copy.dis";
    ASSERT_EQ(RunCli({"save", in, "-o", out}).exitCode, 0);
    // The bounds are written in full digits with a trailing .0 and CR LF.
    EXPECT_NE(TempFolder::Read(out).find("Min=235000000.0\r\nMax=235000900.0\r\n"), std::string::npos);
    const HistogramRead original = ReadHistogramFile(in, HistogramKind::PureDiscrete);
    const HistogramRead copy = ReadHistogramFile(out, HistogramKind::PureDiscrete);
    ASSERT_TRUE(original.ok() && copy.ok());
    EXPECT_TRUE(SameHistogram(copy.histogram, original.histogram));
    // The width follows from the bounds: (235000900 - 235000000) / 9 = 100.
    EXPECT_EQ(copy.histogram.Width, 100);

    // The span 1e308 - (-1e308) = 2e308 exceeds the largest double (about 1.8e308), so even a
    // plain query is refused with status 2.
    const std::string wide = folder.Write("wide.dis", DisText("Pure Discrete", "-1e308", "1e308", 3, 4, {1, 2, 1}));
    CliRun query = RunCli({"query", wide, "--x", "0"});
    EXPECT_EQ(query.exitCode, 2);
    EXPECT_EQ(query.err, TextCis(141, Language::English) + "\n");

    // A multiple under which the width underflows is refused as well: the values would merge.
    const std::string tiny = folder.Write("tiny.dis", DisText("Discrete", "0", "3e-305", 3, 4, {1, 2, 1}));
    // The width is 3e-305 / 3 = 1e-305; times 0.0001 it would be 1e-309, below the smallest normal
    // double, so show refuses.
    CliRun shown = RunCli({"show", tiny, "--multiple", "0.0001"});
    EXPECT_EQ(shown.exitCode, 2);
    EXPECT_EQ(shown.err, TextCis(650, Language::English) + "\n");
    // Without the multiple the same file is shown, so the refusal comes from the scaling alone.
    EXPECT_EQ(RunCli({"show", tiny}).exitCode, 0);
}

TEST(CliHelp, HelpListsTheCommands)
{
    CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // The help text must list the show command with its file argument.
    EXPECT_NE(run.out.find("show FILE.dis"), std::string::npos);
}
