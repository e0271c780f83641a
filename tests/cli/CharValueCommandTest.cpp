/*
 * Runs the charvalue command through the CLI runner and checks its JSON output against values the
 * test works out itself. The first test uses the shipped yield-strength data with vx unknown and a
 * normal distribution. The second uses a five-value fixture with a lognormal distribution, a known
 * vx and a design value. The last test checks exit codes and the exact stderr text for refused
 * values and for usage errors.
 */
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

using test::Fixture;
using test::RunCli;

// The path goes from the fixtures folder up to the example data that ships with the program.
const std::string YieldStrengths =
    std::string(MORVIK_FIXTURES) + "/../../data/examples/Raw data/YieldStrengthTests.txt";

std::vector<double> ReadValues(const std::string& path)
{
    std::vector<double> values;
    std::ifstream in(path);
    // Reads whitespace-separated numbers until the first thing that is not a number or the end of
    // the file. A missing file gives an empty vector, which the size assertion catches.
    for (double x; in >> x;) values.push_back(x);
    return values;
}

TEST(CharValueCommand, TheShippedYieldStrengthTestsWithVxUnknown)
{
    const auto run = RunCli({"charvalue", YieldStrengths});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = run.Json();
    const std::vector<double> values = ReadValues(YieldStrengths);
    ASSERT_EQ(values.size(), 60u);
    double mean = 0;
    for (double x : values) mean += x;
    mean /= 60;
    double sum2 = 0;
    for (double x : values) sum2 += (x - mean) * (x - mean);
    // The sample standard deviation divides by n - 1 = 59.
    const double sd = std::sqrt(sum2 / 59);
    EXPECT_EQ(json["n"], 60);
    EXPECT_NEAR(json["mean"].get<double>(), mean, 1e-9);
    EXPECT_NEAR(json["sd"].get<double>(), sd, 1e-9);
    EXPECT_NEAR(json["vx"].get<double>(), sd / mean, 1e-12);
    // For n = 60 the expected factor is 1.64 + 0.09 * 30 / 60 = 1.685, the same factor the xk
    // check below uses.
    EXPECT_NEAR(json["kn"].get<double>(), 1.64 + 0.09 * 30 / 60, 1e-14);
    EXPECT_NEAR(json["xk"].get<double>(), mean - 1.685 * sd, 1e-9);
    // With no --eta and no --gamma-m the design value must equal the characteristic value exactly.
    EXPECT_EQ(json["xd"].get<double>(), json["xk"].get<double>());
    EXPECT_EQ(json["distribution"], "normal");
    EXPECT_EQ(json["vx_known"], false);
    // The fields on the log scale appear only in lognormal output.
    EXPECT_FALSE(json.contains("mean_ln"));
}

TEST(CharValueCommand, LognormalWithVxKnownAndTheDesignValue)
{
    // The gamma-m value "1,15" is written with a comma, and the xd check below expects it to act
    // as 1.15.
    const auto run = RunCli({"charvalue", Fixture("rawdata/five-strengths.txt"), "--lognormal", "--vx", "0.08", "--eta",
                             "0.9", "--gamma-m", "1,15"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = run.Json();
    double my = 0;
    // The fixture's five values are written out here to build the mean of their logarithms.
    for (double x : {240.0, 250.0, 260.0, 270.0, 280.0}) my += std::log(x) / 5;
    // With vx known, the log-scale deviation is sqrt(ln(1 + 0.08 * 0.08)) = sqrt(ln 1.0064), about
    // 0.0799.
    const double sy = std::sqrt(std::log(1 + 0.08 * 0.08));
    EXPECT_EQ(json["n"], 5);
    // For n = 5 with vx known the factor is expected to be exactly 1.80.
    EXPECT_EQ(json["kn"].get<double>(), 1.80);
    EXPECT_EQ(json["vx"].get<double>(), 0.08);
    EXPECT_NEAR(json["mean_ln"].get<double>(), my, 1e-14);
    EXPECT_NEAR(json["sd_ln"].get<double>(), sy, 1e-15);
    EXPECT_NEAR(json["xk"].get<double>(), std::exp(my - 1.80 * sy), 1e-10);
    // The design value is eta times xk divided by gamma-m: 0.9 * xk / 1.15.
    EXPECT_NEAR(json["xd"].get<double>(), 0.9 * std::exp(my - 1.80 * sy) / 1.15, 1e-10);
    EXPECT_EQ(json["distribution"], "lognormal");
    EXPECT_EQ(json["vx_known"], true);
}

TEST(CharValueCommand, RefusalsAndUsage)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;  // the whole of stderr; empty: only checked to be non-empty
    };
    const std::string five = Fixture("rawdata/five-strengths.txt");
    const std::string zero = Fixture("rawdata/with-zero.txt");
    // Refused values exit with 2 and an exact message. Usage errors exit with 1 and are only
    // checked for some stderr text. A missing input file also exits with 2.
    const Case cases[] = {
        {{"charvalue", five, "--vx", "0"}, 2, FormatText(msg::CharValueInvalidVx, "0", Language::English) + "\n"},
        {{"charvalue", five, "--vx", "-0.1", "--lognormal"},
         2,
         FormatText(msg::CharValueInvalidVx, "-0.1", Language::English) + "\n"},
        {{"charvalue", zero, "--lognormal"},
         2,
         FormatText(msg::CharValueNonPositiveValue, "0", Language::English) + "\n"},
        {{"--lang", "cs", "charvalue", zero, "--lognormal"},
         2,
         FormatText(msg::CharValueNonPositiveValue, "0", Language::Czech) + "\n"},
        {{"charvalue", five, "--gamma-m", "0"},
         2,
         FormatText(msg::CharValueInvalidGammaM, "0", Language::English) + "\n"},
        {{"charvalue", five, "--eta", "abc"}, 2, TextCis(msg::InvalidNumber, Language::English) + "abc\n"},
        {{"charvalue", five, "--vx"}, 1, ""},
        {{"charvalue"}, 1, ""},
        {{"charvalue", five, five}, 1, ""},
        {{"charvalue", five + ".missing"}, 2, ""},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.args);
        std::string line;
        // The arguments are joined so that a failing expectation names its case.
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(run.exitCode, c.exitCode) << line;
        // No case writes anything to stdout.
        EXPECT_EQ(run.out, "") << line;
        if (c.err.empty()) EXPECT_NE(run.err, "") << line;
        else EXPECT_EQ(run.err, c.err) << line;
    }
}

}  // namespace
}  // namespace morvik
