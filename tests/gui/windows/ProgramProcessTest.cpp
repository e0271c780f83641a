// The program itself started with a settings file that once made it grow without end and never show a window:
// it shows its window at a size the screen holds, in bounded memory, writes the place back on the screen, and a
// SIGTERM ends it at any moment of its run.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GuiTest.h"
#include "core/shell/SettingsFile.h"
#include "core/shell/WindowPlacement.h"

using namespace morvik;

namespace {

struct Ended {
    bool ended = false;
    int status = 0;
    long maxResidentKilobytes = 0;
};

// A run of the program with HOME and the configuration folder in `home`, on the offscreen platform.
class ProgramRun {
public:
    ProgramRun(const std::string& home, const std::vector<std::string>& arguments)
    {
        std::vector<std::string> environment = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                                "QT_QPA_PLATFORM=offscreen", "ASAN_OPTIONS=detect_leaks=0",
                                                "LANG=C.UTF-8"};
        if (const char* path = std::getenv("PATH")) environment.push_back(std::string("PATH=") + path);
        std::vector<std::string> argv = {MORVIK_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> args, envp;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execve(args[0], args.data(), envp.data());
            _exit(127);
        }
    }
    ~ProgramRun()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void Signal(int signal) const { kill(pid_, signal); }

    Ended WaitUpTo(std::chrono::seconds limit)
    {
        Ended result;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            rusage usage{};
            const pid_t done = wait4(pid_, &result.status, WNOHANG, &usage);
            if (done == pid_) {
                ended_ = result.ended = true;
                result.maxResidentKilobytes = usage.ru_maxrss;
                return result;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return result;
    }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

// The settings file that once locked the user out: every window at 50000, -3000 and 2147483647 pixels large.
void WriteDamagedSettings(const std::string& home)
{
    const std::string folder = home + "/config/Morvik";
    std::filesystem::create_directories(folder);
    SettingsFile settings;
    for (const FormFacts& facts : Forms()) {
        WriteWindowPlacement(settings, facts.form, {50000, -3000, 2147483647, 2147483647});
    }
    std::ofstream(folder + "/Morvik.INI", std::ios::binary) << settings.Text();
}

constexpr long MemoryBoundKilobytes = 1500 * 1024;  // the sanitizers' own share included

}  // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT
private slots:
    void aDamagedSettingsFileStillShowsTheWindowOnTheScreen()
    {
        QTemporaryDir home;
        WriteDamagedSettings(home.path().toStdString());
        const QString picture = home.filePath(QStringLiteral("start.png"));
        ProgramRun run(home.path().toStdString(), {"--screenshot", picture.toStdString()});
        const Ended ended = run.WaitUpTo(std::chrono::seconds(120));
        QVERIFY2(ended.ended, "the program did not end after its screenshot");
        QVERIFY(WIFEXITED(ended.status));
        QVERIFY2(ended.maxResidentKilobytes < MemoryBoundKilobytes,
                 qPrintable(QStringLiteral("%1 kB").arg(ended.maxResidentKilobytes)));

        // At most the screen, or the layout's least size where that is larger than the offscreen screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int widest = std::max(screen.width(), 1600);
        const int highest = std::max(screen.height(), 1200);
        const QImage shown(picture);
        QVERIFY(!shown.isNull());
        QVERIFY2(shown.width() <= widest && shown.height() <= highest,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        // The place written back at the end is on the screen.
        const SettingsFile written =
            SettingsFile::Load(home.filePath(QStringLiteral("config/Morvik/Morvik.INI")).toStdString());
        const WindowPlacement place = ReadWindowPlacement(written, Form::Main, screen.width());
        QVERIFY(place.left >= screen.left() && place.left < screen.right());
        QVERIFY(place.top >= screen.top() && place.top < screen.bottom());
        QVERIFY(place.width <= widest && place.height <= highest);
    }

    void sigtermEndsTheProgramAtAnyMoment_data()
    {
        QTest::addColumn<int>("afterMilliseconds");
        // clang-format off
        QTest::newRow("during the start") << 150;
        QTest::newRow("while it runs") << 4000;
        // clang-format on
    }
    void sigtermEndsTheProgramAtAnyMoment()
    {
        QFETCH(int, afterMilliseconds);
        QTemporaryDir home;
        WriteDamagedSettings(home.path().toStdString());
        ProgramRun run(home.path().toStdString(), {});
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMilliseconds));
        run.Signal(SIGTERM);
        const Ended ended = run.WaitUpTo(std::chrono::seconds(60));
        QVERIFY2(ended.ended, "SIGTERM did not end the program");
        // Before its handler is in place the signal ends the program at once; after, the program closes its
        // window (writing its settings) and ends normally.
        QVERIFY((WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0) ||
                (WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGTERM));
        QVERIFY2(ended.maxResidentKilobytes < MemoryBoundKilobytes,
                 qPrintable(QStringLiteral("%1 kB").arg(ended.maxResidentKilobytes)));
    }
};
MORVIK_GUI_TEST(ProgramProcessTest);

#include "ProgramProcessTest.moc"
