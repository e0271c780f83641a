// The one writer of every file, against what a careless user or an unlucky disk puts at the target: read-only
// files, links, FIFOs, folders, sockets and devices, hard links, a program killed in the middle of a save and a
// file system that is full.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/histogram/HistogramFile.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/shell/SettingsFile.h"
#include "support/TestFiles.h"

namespace morvik {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempFolder;
using test::WriteText;

const std::string OldContent = "old content\r\n";

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<Message> SaveHistogram(const std::string& path)
{
    const Histogram h = test::MakeHistogram(0, 0.5, std::vector<double>(40, 1.0 / 40), 4000);
    return WriteHistogramFile(path, h, HistogramKind::Discrete);
}

mode_t ModeOf(const std::string& path)
{
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_mode;
}

// A listening UNIX socket at `path` (closed at once; the socket file stays).
bool MakeSocket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const bool made = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return made;
}

TEST(SafeWriter, TargetsThatAreNoWritableFileAreRefusedAndStayAsTheyWere)
{
    SetLanguage(Language::English);
    TempFolder temp;
    const std::string readOnly = temp.Write("readonly.dis", OldContent);
    chmod(readOnly.c_str(), 0444);
    const std::string folder = temp / "folder.dis";
    fs::create_directory(folder);
    const std::string fifo = temp / "fifo.dis";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string socketPath = temp / "socket.dis";
    ASSERT_TRUE(MakeSocket(socketPath));
    const std::vector<std::string> before = Names(temp.path());

    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        // Even the administrator, who may write anything, leaves a file alone that nobody may write.
        {readOnly, "The file readonly.dis is read-only: it was not overwritten."},
        {folder, "folder.dis is not a regular file but a folder: nothing was written to it."},
        {fifo, "fifo.dis is not a regular file but a named pipe (FIFO): nothing was written to it."},
        {socketPath, "socket.dis is not a regular file but a socket: nothing was written to it."},
    };
    for (const Case& c : cases) {
        const std::optional<Message> refusal = SaveHistogram(c.path);
        ASSERT_TRUE(refusal) << c.path;
        EXPECT_EQ(refusal->text, c.message);
        // The windows refuse before asking whether to overwrite.
        const std::optional<Message> asked = SaveTargetRefusal(c.path);
        ASSERT_TRUE(asked) << c.path;
    }
    EXPECT_EQ(ReadText(readOnly), OldContent);
    EXPECT_EQ(ModeOf(readOnly) & 07777, 0444u);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_TRUE(S_ISSOCK(ModeOf(socketPath)));
    EXPECT_EQ(Names(temp.path()), before);

    // Devices are only looked at here: a writer that failed to refuse them would replace them.
    for (const char* device : {"/dev/null", "/dev/full"}) {
        const WriteOutcome check = CheckWriteTarget(device);
        EXPECT_EQ(check.failure, WriteOutcome::Failure::NotRegular) << device;
        EXPECT_EQ(check.kind, FileKind::CharacterDevice) << device;
    }
    SetLanguage(Language::Czech);
    EXPECT_EQ(SaveHistogram(fifo)->text,
              "fifo.dis není obyčejný soubor, ale pojmenovaná roura (FIFO): nic do něj nebylo zapsáno.");
    EXPECT_EQ(SaveHistogram(readOnly)->text, "Soubor readonly.dis je jen pro čtení: nebyl přepsán.");
    SetLanguage(Language::English);
}

TEST(SafeWriter, AFileOfAnotherUserThatThisUserMayNotWriteIsRefused)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    TempFolder temp;
    chmod(temp.path().c_str(), 0777);  // the folder lets anyone create and rename files
    const std::string path = temp.Write("theirs.dis", OldContent);
    chmod(path.c_str(), 0644);  // root's file, readable by all, writable by root only
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        const WriteOutcome outcome = WriteFileSafely(path, "new");
        _exit(outcome.failure == WriteOutcome::Failure::ReadOnly ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadText(path), OldContent);
    EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"theirs.dis"});
}

TEST(SafeWriter, ALinkIsWrittenThroughAndStaysALink)
{
    TempFolder temp;
    const std::string real = temp.Write("dotfiles/real.dis", OldContent);
    const std::string link = temp / "link.dis";
    const std::string chain = temp / "chain.dis";
    fs::create_symlink("dotfiles/real.dis", link);  // relative to the link's folder
    fs::create_symlink(link, chain);                // a link to a link

    ASSERT_FALSE(SaveHistogram(chain));
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "dotfiles/real.dis");
    EXPECT_NE(ReadText(real), OldContent);
    EXPECT_NE(ReadText(real).find("[Bins]"), std::string::npos);
    EXPECT_EQ(Names(temp / "dotfiles"), std::vector<std::string>{"real.dis"});

    // A dangling link names the file to create.
    const std::string dangling = temp / "dangling.dis";
    fs::create_symlink("dotfiles/new.dis", dangling);
    ASSERT_FALSE(SaveHistogram(dangling));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_TRUE(fs::is_regular_file(temp / "dotfiles/new.dis"));

    // A link that leads in a circle is refused with the system's reason.
    fs::create_symlink("circle-b", temp / "circle-a");
    fs::create_symlink("circle-a", temp / "circle-b");
    const WriteOutcome circle = WriteFileSafely(temp / "circle-a", "x");
    EXPECT_EQ(circle.failure, WriteOutcome::Failure::System);
    EXPECT_EQ(circle.error, ELOOP);

    // The settings file kept as a link into a dotfiles folder stays a link, and its file takes the changes.
    const std::string ini = temp.Write("dotfiles/Morvik.INI", "[--  Setting  --]\r\njazyk cesky=0\r\n");
    const std::string iniLink = temp / "Morvik.INI";
    fs::create_symlink(ini, iniLink);
    SettingsFile settings = SettingsFile::Load(iniLink);
    settings.WriteBool("--  Setting  --", "jazyk cesky", true);
    ASSERT_FALSE(settings.SaveChanges());
    EXPECT_TRUE(fs::is_symlink(iniLink));
    EXPECT_TRUE(SettingsFile::Load(ini).ReadBool("--  Setting  --", "jazyk cesky", false));
}

TEST(SafeWriter, HardLinksKeepSharingTheNewContentAndPermissionsStay)
{
    TempFolder temp;
    const std::string first = temp.Write("first.dis", OldContent);
    const std::string second = temp / "second.dis";
    ASSERT_EQ(link(first.c_str(), second.c_str()), 0);
    chmod(first.c_str(), 0640);
    struct stat before {};
    stat(first.c_str(), &before);

    ASSERT_TRUE(WriteFileSafely(first, "new content, longer than the old one\n"));
    struct stat after {};
    stat(second.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(ReadText(second), "new content, longer than the old one\n");
    ASSERT_TRUE(WriteFileSafely(second, "short\n"));  // a shorter content leaves no tail of the old one
    EXPECT_EQ(ReadText(first), "short\n");
    EXPECT_EQ(ModeOf(first) & 07777, 0640u);

    // A replaced file keeps its permissions; a new file gets the usual ones.
    const std::string single = temp.Write("single.dis", OldContent);
    for (mode_t mode : {0600u, 0640u, 0664u, 0755u}) {
        chmod(single.c_str(), mode);
        ASSERT_TRUE(WriteFileSafely(single, "x"));
        EXPECT_EQ(ModeOf(single) & 07777, mode);
    }
    const mode_t mask = umask(022);
    ASSERT_TRUE(WriteFileSafely(temp / "fresh.dis", "x"));
    umask(mask);
    EXPECT_EQ(ModeOf(temp / "fresh.dis") & 07777, 0644u);
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"first.dis", "fresh.dis", "second.dis", "single.dis"}));
}

TEST(SafeWriter, AWriterKilledInTheMiddleLeavesTheFileWholeAndNoTemporary)
{
    TempFolder temp;
    const std::string path = temp / "killed.dis";
    // Contents of several MB, so that most kills land while the content is written.
    const std::string contentA(4 << 20, 'a');
    const std::string contentB(3 << 20, 'b');
    ASSERT_TRUE(WriteFileSafely(path, contentA));
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i) WriteFileSafely(path, i % 2 ? contentA : contentB);
        }
        usleep(1000 + random() % 20000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string now = ReadText(path);
        EXPECT_TRUE(now == contentA || now == contentB) << "round " << round << ": " << now.size() << " bytes";
    }
    // The temporary file has no name until it is complete; the rare one killed between naming and renaming is
    // swept by the next save of the same file.
    ASSERT_TRUE(WriteFileSafely(path, "done"));
    EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"killed.dis"});

    // The sweep spares the temporary file of a save still in progress (it holds a lock) and what is not ours.
    const std::string abandoned = temp.Write("killed.dis.tmp-AbC123", "left by an older version");
    const std::string busy = temp.Write("killed.dis.tmp-Busy12", "being written");
    const std::string foreign = temp.Write("killed.dis.tmp-notours", "a user's own file");
    const int lock = open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const pid_t child = fork();  // the lock must be another process's, as a concurrent save's would be
    if (child == 0) _exit(WriteFileSafely(path, "again") ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    close(lock);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(busy));
    EXPECT_TRUE(fs::exists(foreign));
}

// A small file system of its own (tmpfs), filled up: the save fails with the system's reason and the old file
// stays byte for byte. Where mounting is not allowed (no administrator rights) the test is skipped.
TEST(SafeWriter, AFullFileSystemGivesTheSystemsReasonInBothLanguages)
{
    TempFolder temp;
    const std::string mountPoint = temp / "small";
    fs::create_directory(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
    }
    struct Unmount {
        std::string path;
        ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
    } unmount{mountPoint};

    const std::string path = mountPoint + "/full.dis";
    WriteText(path, OldContent);
    {
        // Fill every block that is left.
        const int filler = open((mountPoint + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        while (write(filler, block.data(), block.size()) > 0) {}
        while (write(filler, "f", 1) > 0) {}
        close(filler);
    }
    for (const auto& [language, reason] : {std::pair{Language::English, "No space left on device"},
                                           std::pair{Language::Czech, "Na zařízení není volné místo"}}) {
        SetLanguage(language);
        const std::optional<Message> failure = SaveHistogram(path);
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->text.starts_with(FormatText(msg::WriteError, "full.dis"))) << failure->text;
        EXPECT_TRUE(failure->text.ends_with(reason)) << failure->text;
        EXPECT_EQ(ReadText(path), OldContent);
        EXPECT_EQ(Names(mountPoint), (std::vector<std::string>{"filler", "full.dis"}));
    }
    SetLanguage(Language::English);
}

TEST(SafeWriter, TheSystemsReasonHasACzechTextForTheCommonFailures)
{
    SetLanguage(Language::Czech);
    for (int error : {ENOSPC, EACCES, EROFS, EDQUOT, EIO, EISDIR, ENOENT, EPERM, ENOTDIR, EFBIG}) {
        const std::string czech = SystemReasonText(error);
        SetLanguage(Language::English);
        EXPECT_EQ(SystemReasonText(error), strerrordesc_np(error));
        EXPECT_NE(czech, SystemReasonText(error)) << error;
        SetLanguage(Language::Czech);
    }
    // Any other reason gives the system's English text in both languages.
    EXPECT_EQ(SystemReasonText(ECONNRESET), strerrordesc_np(ECONNRESET));
    SetLanguage(Language::English);
}

TEST(SafeWriter, ADashIsStandardOutputOnlyWhereTheBatchProgramSaysSo)
{
    TempFolder temp;
    const std::string cwd = fs::current_path();
    fs::current_path(temp.path());
    // Without the batch program's word, "-" is a file of that name.
    ASSERT_TRUE(WriteFileSafely("-", "a file named dash"));
    EXPECT_EQ(ReadText(temp / "-"), "a file named dash");
    EXPECT_FALSE(StandardOutputTaken());
    fs::current_path(cwd);
}

}  // namespace
}  // namespace morvik
