/*
 * Runs the combine, sum and table commands through the CLI runner. The tests check the result
 * names, the kind and a weighted total, refusals with their exact message texts, and that eleven
 * inputs are a usage error. They also check that --spread with --bins gives the triangle masses
 * while --bins alone gives something else. A combination table saved through CombinationTable must
 * recompute to the same probabilities as the direct combine with the same coefficients, and a
 * cut-down copy of it is refused.
 */
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "core/combination/CombinationTable.h"
#include "core/combination/ComponentTable.h"
#include "core/localization/TextCis.h"
#include "support/TestFiles.h"

using namespace morvik;
using namespace morvik::test;

TEST(CliCombineAndSum, ResultsAndRefusals)
{
    // The "-a 2" before the second file is its coefficient; the first file takes the default.
    CliRun combine = RunCli({"combine", Fixture("uniform.dis"), "-a", "2", Fixture("dice.dis")});
    ASSERT_EQ(combine.exitCode, 0) << combine.err;
    auto json = combine.Json();
    EXPECT_EQ(json["name"], "Kombinace");
    EXPECT_EQ(json["kind"], "Discrete");

    // Weights scale each row's frequencies: the result Total is the weighted sum of the Totals.
    CliRun sum = RunCli({"sum", "-w", "1", Fixture("uniform.dis"), "-w", "3", Fixture("settlement.dis")});
    ASSERT_EQ(sum.exitCode, 0) << sum.err;
    EXPECT_EQ(sum.Json()["name"], "Sumarizace");
    EXPECT_EQ(sum.Json()["total"], 130);

    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    // Each refusal exits with 2 and stderr is compared in full: a single file for either command,
    // a coefficient of 0, a weight of -1, and the wrong-total fixture. The last message is
    // formatted with "6" and followed by "7".
    const Case cases[] = {
        {{"combine", Fixture("uniform.dis")}, 2, TextCis(74, Language::English) + "\n"},
        {{"sum", Fixture("uniform.dis")}, 2, TextCis(64, Language::English) + "\n"},
        {{"combine", "-a", "0", Fixture("uniform.dis"), Fixture("uniform.dis")},
         2,
         TextCis(70, Language::English) + "\n"},
        {{"sum", "-w", "-1", Fixture("uniform.dis"), Fixture("uniform.dis")}, 2, TextCis(71, Language::English) + "\n"},
        {{"combine", Fixture("uniform.dis"), Fixture("wrong-total.dis")},
         2,
         FormatText(17, "6", Language::English) + "7\n"},
    };
    for (const Case& c : cases) {
        CliRun run = RunCli(c.args);
        // The command name labels each failure.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0];
        EXPECT_EQ(run.err, c.err) << c.args[0];
    }
    std::vector<std::string> eleven{"combine"};
    // Eleven input files are a usage error with exit code 1, not a refusal.
    for (int i = 0; i < 11; ++i) eleven.push_back(Fixture("uniform.dis"));
    EXPECT_EQ(RunCli(eleven).exitCode, 1);
}

TEST(CliCombine, SpreadsIntoTheChosenIntervalCount)
{
    // Two variables uniform on 0..10 (10 intervals each): their sum has the triangle density over 0..20, and
    // 4 result intervals of 5 receive 1/8, 3/8, 3/8, 1/8.
    CliRun spread = RunCli({"combine", "--spread", "--bins", "4", Fixture("uniform.dis"), Fixture("uniform.dis")});
    ASSERT_EQ(spread.exitCode, 0) << spread.err;
    const auto json = spread.Json();
    ASSERT_EQ(json["bins"], 4);
    const double expected[] = {0.125, 0.375, 0.375, 0.125};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(json["prob"][i].get<double>(), expected[i], 1e-14) << i;

    // --bins alone keeps the nearest rule.
    CliRun nearest = RunCli({"combine", "--bins", "4", Fixture("uniform.dis"), Fixture("uniform.dis")});
    ASSERT_EQ(nearest.exitCode, 0) << nearest.err;
    EXPECT_EQ(nearest.Json()["bins"], 4);
    // The nearest rule has to give different probabilities from the spread, so only the difference
    // is checked.
    EXPECT_NE(nearest.Json()["prob"], json["prob"]);

    // 0 and 1025 are out of range, while "" and "2.5" are not whole numbers; all four are refused
    // with the same message and exit code 2.
    for (const char* bins : {"0", "1025", "", "2.5"}) {
        CliRun run = RunCli({"combine", "--bins", bins, Fixture("uniform.dis"), Fixture("uniform.dis")});
        EXPECT_EQ(run.exitCode, 2) << bins;
        EXPECT_EQ(run.err, TextCis(670, Language::English) + "\n") << bins;
    }
    // A --bins with no value after it is a usage error, exit code 1.
    EXPECT_EQ(RunCli({"combine", Fixture("uniform.dis"), Fixture("uniform.dis"), "--bins"}).exitCode, 1);
}

TEST(CliTable, RecomputesAndDumpsASavedTable)
{
    TempFolder folder;
    CombinationTable table;
    // An empty optional from LoadRowFile means the row loaded without error.
    ASSERT_FALSE(table.LoadRowFile(1, Fixture("uniform.dis")).has_value());
    ASSERT_FALSE(table.LoadRowFile(2, Fixture("settlement.dis")).has_value());
    // The cells set to 1 and -1 match the -a values of the direct run below, which the table run
    // has to reproduce.
    table.SetCell(1, 1, "1");
    table.SetCell(2, 1, "-1");
    const std::string path = folder.path() + "/pair.kom";
    ASSERT_FALSE(table.SaveTable(path).has_value());

    CliRun direct = RunCli({"combine", "-a", "1", Fixture("uniform.dis"), "-a", "-1", Fixture("settlement.dis")});
    CliRun recomputed = RunCli({"table", path});
    ASSERT_EQ(recomputed.exitCode, 0) << recomputed.err;
    EXPECT_EQ(recomputed.Json()["prob"], direct.Json()["prob"]);

    CliRun dump = RunCli({"table", "--dump", path});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.Json()["filled_rows"], 2);
    // The first record is the uniform fixture, which has 10 intervals.
    EXPECT_EQ(dump.Json()["records"][0]["bins"], 10);

    // Only the first 40 bytes of the saved table are kept, so the table command has to refuse the
    // file.
    const std::string damaged = folder.Write("damaged.kom", TempFolder::Read(path).substr(0, 40));
    EXPECT_EQ(RunCli({"table", damaged}).exitCode, 2);
}
