// What "-o" does to what stands at the target: "-" is standard output, a link is written through, a read-only
// file, a folder and a FIFO are refused with exit status 2 and stay as they were.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CliRunner.h"
#include "support/TempFolder.h"

using namespace morvik;
using namespace morvik::test;

namespace {

std::string WithoutIdentification(const std::string& text)
{
    const size_t start = text.find("Identification=");
    if (start == std::string::npos) return text;
    return text.substr(0, start) + text.substr(text.find('\n', start));
}

}  // namespace

TEST(CliOutputTargets, ADashWritesTheFileToStandardOutputAndNoJson)
{
    TempFolder temp;
    ASSERT_EQ(RunCli({"save", Fixture("settlement.dis"), "-o", temp / "file.dis"}).exitCode, 0);
    const CliRun save = RunCli({"save", Fixture("settlement.dis"), "-o", "-"});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(WithoutIdentification(save.out), WithoutIdentification(ReadText(temp / "file.dis")));

    const CliRun report = RunCli({"report", Fixture("dice.dis"), "-o", "-"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    EXPECT_NE(report.out.find("dice"), std::string::npos);
    EXPECT_EQ(report.out.find("\"written\""), std::string::npos);  // the report alone

    // The workbook is binary: it goes out whole (a ZIP archive begins with "PK").
    const CliRun workbook = RunCli({"table-export", Fixture("dice.dis"), "-o", "-"});
    ASSERT_EQ(workbook.exitCode, 0) << workbook.err;
    EXPECT_TRUE(workbook.out.starts_with("PK")) << workbook.out.substr(0, 40);
}

TEST(CliOutputTargets, TargetsThatCannotBeOverwrittenAreRefusedWithExitStatus2)
{
    TempFolder temp;
    const std::string readOnly = temp.Write("readonly.dis", "old\n");
    chmod(readOnly.c_str(), 0444);
    const std::string folder = temp / "folder.dis";
    std::filesystem::create_directory(folder);
    const std::string fifo = temp / "fifo.dis";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);

    struct Case {
        std::string target;
        std::string err;
    };
    const Case cases[] = {
        {readOnly, "The file readonly.dis is read-only: it was not overwritten.\n"},
        {folder, "folder.dis is not a regular file but a folder: nothing was written to it.\n"},
        {fifo, "fifo.dis is not a regular file but a named pipe (FIFO): nothing was written to it.\n"},
    };
    for (const Case& c : cases) {
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"save", Fixture("dice.dis"), "-o", c.target},
              std::vector<std::string>{"abs", Fixture("settlement.dis"), "-o", c.target}}) {
            const CliRun run = RunCli(command);
            EXPECT_EQ(run.exitCode, 2) << command[0] << " " << c.target;
            EXPECT_EQ(run.err, c.err) << command[0];
            EXPECT_TRUE(run.out.empty()) << run.out;
        }
        const CliRun report = RunCli({"report", Fixture("dice.dis"), "-o", c.target});
        EXPECT_EQ(report.exitCode, 2);
        EXPECT_EQ(report.err, c.err);
    }
    EXPECT_EQ(ReadText(readOnly), "old\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 3);

    // A link is written through: it stays a link, and the file it names takes the histogram.
    const std::string real = temp.Write("real.dis", "old\n");
    std::filesystem::create_symlink("real.dis", temp / "link.dis");
    ASSERT_EQ(RunCli({"save", Fixture("dice.dis"), "-o", temp / "link.dis"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(temp / "link.dis"));
    EXPECT_NE(ReadText(real).find("[Bins]"), std::string::npos);
}
