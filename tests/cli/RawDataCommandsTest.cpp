/*
 * Runs the rawhist and fit commands on raw data files with one number per line and checks their
 * JSON. rawhist gives the count, mean, standard deviation and a histogram of the values, while fit
 * ranks distribution types by closeness and lists the ones it rejected. RawFile writes a data text
 * into its own temporary folder and removes that folder when it goes out of scope. Refused input
 * exits with status 2 and an empty standard output, but an unknown --method exits with status 1.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "core/histogram/HistogramFile.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

using test::Fixture;
using test::RunCli;

// A raw data file in a fresh temporary folder.
class RawFile {
public:
    // The folder name joins the process id with a counter, so several RawFile objects in one test,
    // and test processes run side by side, each get a separate folder.
    explicit RawFile(const std::string& content)
        : folder_(std::filesystem::temp_directory_path() /
                  ("morvik-raw-" + std::to_string(getpid()) + "-" + std::to_string(counter_++)))
    {
        std::filesystem::create_directories(folder_);
        std::ofstream(Path(), std::ios::binary) << content;
    }
    // remove_all also deletes files a command wrote into the folder, such as raw.dis.
    ~RawFile() { std::filesystem::remove_all(folder_); }
    std::string Path() const { return (folder_ / "Raw_Data.txt").string(); }
    std::string Folder() const { return folder_.string(); }

private:
    // Shared by every RawFile, incremented once per construction and never reset.
    static inline int counter_ = 0;
    std::filesystem::path folder_;
};

TEST(RawHistCommand, PrintsTheStatisticsAndTheHistogram)
{
    const std::string path = Fixture("rawdata/normal-2000.txt");
    const auto run = RunCli({"rawhist", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = run.Json();
    EXPECT_EQ(json["count"], 2000);
    EXPECT_NEAR(json["mean"].get<double>(), 10, 0.2);
    EXPECT_NEAR(json["std_dev"].get<double>(), 2, 0.1);
    const auto& histogram = json["histogram"];
    EXPECT_EQ(histogram["name"], "RawData_(normal-2000)");
    EXPECT_EQ(histogram["bins"], 128);
    EXPECT_EQ(histogram["total"], 2000);
    EXPECT_EQ(histogram["kind"], "Discrete");
    // The histogram's characteristic min equals the smallest data value exactly, while its max
    // only lies near the largest.
    EXPECT_DOUBLE_EQ(histogram["characteristics"]["min"].get<double>(), json["data_min"].get<double>());
    EXPECT_NEAR(histogram["characteristics"]["max"].get<double>(), json["data_max"].get<double>(), 1e-12);
    double sum = 0;
    for (const auto& p : histogram["prob"]) sum += p.get<double>();
    EXPECT_NEAR(sum, 1, 1e-12);
}

TEST(RawHistCommand, OptionsAndTheWrittenFile)
{
    const RawFile raw("0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    const std::string out = raw.Folder() + "/raw.dis";
    // With 11 values on [0, 10] in 10 bins, each interval is 1 wide.
    const auto run = RunCli({"rawhist", raw.Path(), "--bins", "10", "--min", "0", "--max", "10", "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prob = run.Json()["histogram"]["prob"];
    // Boundary values go to the even interval: 0, 1 | 2, 3 | ... | 8, 9, 10.
    EXPECT_DOUBLE_EQ(prob[0].get<double>(), 2.0 / 11);
    EXPECT_DOUBLE_EQ(prob[1].get<double>(), 0);
    EXPECT_DOUBLE_EQ(prob[9].get<double>(), 1.0 / 11);
    const HistogramRead read = ReadHistogramFile(out, HistogramKind::Discrete);
    ASSERT_TRUE(read.ok());
    // The written file keeps the frequency sum 11, one per value, and the 10 bins asked for.
    EXPECT_EQ(read.frequencySum, 11);
    EXPECT_EQ(read.histogram.Bins, 10);

    // --pure makes a Pure Discrete histogram whose max is the largest value, 10.
    const auto pure = RunCli({"rawhist", raw.Path(), "--bins", "11", "--pure"});
    ASSERT_EQ(pure.exitCode, 0) << pure.err;
    EXPECT_EQ(pure.Json()["histogram"]["kind"], "Pure Discrete");
    EXPECT_DOUBLE_EQ(pure.Json()["histogram"]["max"].get<double>(), 10);
}

TEST(RawHistCommand, SturgesWarningGoesToStderr)
{
    const auto run = RunCli({"rawhist", Fixture("rawdata/normal-2000.txt"), "--bins", "5"});
    EXPECT_EQ(run.exitCode, 0);
    // The 12 in the warning agrees with Sturges' rule for 2000 values, 1 + log2(2000) ≈ 11.97. The
    // warning does not stop the run, and the 5 bins asked for are kept.
    EXPECT_EQ(run.err, FormatText(116, "2000") + "12   !\n");
    EXPECT_EQ(run.Json()["histogram"]["bins"], 5);
}

TEST(RawDataCommands, Refusals)
{
    const RawFile two("1\n2\n");
    const RawFile bad("1\n2\n3,5,1\n");
    const RawFile equal("4\n4\n4\n");
    const std::string good = Fixture("rawdata/normal-2000.txt");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Each case pairs a command with the text it must print, and the loop adds the final newline.
    // --min 100 and --max -100 push one bound past the other, and the file of equal values has no
    // spread even without options.
    const Case cases[] = {
        {{"rawhist", "/nonexistent/raw.txt"}, FormatText(112, "/nonexistent/raw.txt")},
        {{"rawhist", two.Path()}, TextCis(213) + " !"},
        {{"fit", bad.Path()}, TextCis(118) + "\r\n\r\n\tLine 3 : 3,5,1"},
        {{"rawhist", good, "--bins", "2"}, TextCis(88) + "1024 !"},
        {{"rawhist", good, "--bins", "x"}, TextCis(114) + "x"},
        {{"fit", good, "--bins", "0"}, TextCis(115)},
        {{"rawhist", good, "--min", "100"}, "MinX >= MaxX !"},
        {{"rawhist", good, "--max", "-100"}, "MaxX <= MinX !"},
        {{"rawhist", good, "--min", "a"}, TextCis(20) + " MinX a"},
        {{"rawhist", equal.Path()}, "MaxX <= MinX !"},
        {{"fit", good, "--eps", "0"}, TextCis(97)},
        {{"fit", good, "--eps", "5"}, TextCis(98)},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args[1];
        EXPECT_EQ(run.err, c.err + "\n") << c.args[1];
        EXPECT_EQ(run.out, "");
    }
}

TEST(FitCommand, RanksTheAcceptedFits)
{
    const auto run = RunCli({"fit", Fixture("rawdata/normal-2000.txt"), "--bins", "32"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = run.Json();
    EXPECT_EQ(json["raw"]["type"], nullptr);
    EXPECT_EQ(json["raw"]["closeness"], 1);
    EXPECT_EQ(json["raw"]["ks_d"], nullptr);
    const auto& ranking = json["ranking"];
    ASSERT_GT(ranking.size(), 3u);
    // previous starts at 1, the raw row's closeness, and each ranked row must be no closer than
    // the one before it, so the ranking runs from the closest fit down.
    double previous = 1;
    bool normal = false;
    for (const auto& row : ranking) {
        const double c = row["closeness"].get<double>();
        EXPECT_GT(c, 0.0001);
        EXPECT_LE(c, previous);
        previous = c;
        EXPECT_NE(row["type"], 18);
        EXPECT_NE(row["type"], 19);
        EXPECT_TRUE(row["ks_d"].is_number());
        // A^2 is infinite where a value lies outside the fitted distribution's support.
        EXPECT_TRUE(row["ad"].is_number() || row["ad"] == "inf");
        EXPECT_EQ(row["params"].get<std::string>().find(')'), std::string::npos);
        if (row["type"] == 0) {
            normal = true;
            EXPECT_EQ(row["name"], "Normal");
            // For this normal data the Normal fit must pass the KS test at the 5% level.
            EXPECT_GT(row["ks_p"].get<double>(), 0.05);
        }
    }
    EXPECT_TRUE(normal);
    EXPECT_TRUE(json["rejected"].empty());
}

TEST(FitCommand, LikelihoodFieldsAndTheMethod)
{
    // Gamma data whose maximum-likelihood fit scipy found (scripts/make_fit_quality_fixture.py): k, theta.
    const std::string gamma = Fixture("rawdata/fitquality/gamma.txt");
    // Reference values the mle fit must match within 1e-4 relative; count is the number of values,
    // used for BIC.
    const double k = 3.0110709467823389, theta = 2.0097439744931753;
    const double count = 1500;
    for (const std::string method : {"moments", "mle"}) {
        const auto run = RunCli({"fit", gamma, "--method", method});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto json = run.Json();
        EXPECT_EQ(json["method"], method);
        EXPECT_FALSE(json["raw"].contains("loglik"));
        bool found = false;
        for (const auto& row : json["ranking"]) {
            for (const char* field : {"cvm", "loglik", "aic", "bic"})
                EXPECT_TRUE(row[field].is_number() || row[field] == "inf" || row[field] == "-inf") << field;
            ASSERT_TRUE(row["suitable"].is_boolean());
            ASSERT_TRUE(row["parameters"].is_object());
            // Only the type 15 row, whose two parameters are k and theta, is checked in detail.
            if (row["type"] != 15) continue;
            found = true;
            const double loglik = row["loglik"].get<double>();
            // With two parameters, AIC = 2·2 - 2·loglik and BIC = 2·ln(1500) - 2·loglik; the
            // tolerance scales with |loglik|.
            EXPECT_NEAR(row["aic"].get<double>(), 4 - 2 * loglik, 1e-9 * std::fabs(loglik));
            EXPECT_NEAR(row["bic"].get<double>(), 2 * std::log(count) - 2 * loglik, 1e-9 * std::fabs(loglik));
            EXPECT_TRUE(row["suitable"].get<bool>());
            const auto& p = row["parameters"];
            ASSERT_EQ(p.size(), 2u);
            if (method == "mle") {
                EXPECT_NEAR(p["k"].get<double>(), k, 1e-4 * k);
                EXPECT_NEAR(p["theta"].get<double>(), theta, 1e-4 * theta);
            } else {
                // The moment estimates k = mean^2 / s^2 and theta = s^2 / mean lie near, not on, the maximum.
                EXPECT_NEAR(p["k"].get<double>(), k, 0.1 * k);
                // The moment estimate of k must also miss the maximum-likelihood k by more than
                // the mle tolerance, which shows the two methods give different results.
                EXPECT_GT(std::fabs(p["k"].get<double>() - k), 1e-4 * k);
            }
        }
        EXPECT_TRUE(found) << method;
    }
    const auto wrong = RunCli({"fit", gamma, "--method", "ml"});
    // An unknown method name is a command-line mistake with status 1, not a refusal.
    EXPECT_EQ(wrong.exitCode, 1);
}

TEST(FitCommand, RejectedTypesAndNoFit)
{
    // Mean 1 and s = 1: Students and Snedecorovo divide by zero, the others are ranked.
    std::string text;
    // 141 values: the mean is (-10 + 30 + 0 + 60 + 61) / 141 = 1 and the squared deviations sum to
    // 40 + 40 + 30 + 30 = 140, so s = sqrt(140 / 140) = 1.
    for (auto [value, count] : {std::pair{-1, 10}, {3, 10}, {0, 30}, {2, 30}, {1, 61}}) {
        for (int i = 0; i < count; ++i) text += std::to_string(value) + "\n";
    }
    const RawFile unit(text);
    const auto run = RunCli({"fit", unit.Path(), "--bins", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rejected = run.Json()["rejected"];
    // Exactly two types are rejected, type 12 first and Snedecorovo second, and Snedecorovo is
    // also named on standard error.
    ASSERT_EQ(rejected.size(), 2u);
    EXPECT_EQ(rejected[0]["type"], 12);
    EXPECT_EQ(rejected[0]["message"], TextCis(140));
    EXPECT_EQ(rejected[1]["name"], "Snedecorovo");
    EXPECT_FALSE(run.Json()["ranking"].empty());
    EXPECT_NE(run.err.find("Snedecorovo"), std::string::npos);

    std::string comb;
    // Every even value from 0 to 100, ten times each: 51 distinct values in 510 lines.
    for (int v = 0; v <= 100; v += 2) {
        for (int i = 0; i < 10; ++i) comb += std::to_string(v) + "\n";
    }
    const RawFile combFile(comb);
    // With 51 bins no distribution is accepted, and fit refuses with status 2.
    const auto none = RunCli({"fit", combFile.Path(), "--bins", "51"});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err, TextCis(110) + "\n");
}

}  // namespace
}  // namespace morvik
