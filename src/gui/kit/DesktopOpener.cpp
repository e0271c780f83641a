#include "gui/kit/DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <optional>
#include <vector>

#include <unistd.h>

#include "core/shell/DesktopPrograms.h"

namespace morvik {
namespace {

constexpr int QueryMilliseconds = 3000;

std::function<bool(const QUrl&)>& Opener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

// Programs still running when the watch ended; each record is freed when its program ends. Held from a pointer
// that is never freed, so that records still running at the program's end are not counted as lost.
std::vector<QProcess*>& Running()
{
    static auto* running = new std::vector<QProcess*>;
    return *running;
}

// The trimmed answer of a short query program; nothing when it is missing, fails or does not answer in time.
std::optional<QString> Answer(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(QueryMilliseconds)) return std::nullopt;
    if (!process.waitForFinished(QueryMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Whether the desktop has an application registered for a local file's type or for the address's scheme.
bool HandlerRegistered(const QUrl& url)
{
    const QString mime = QStringLiteral("xdg-mime");
    QString type;
    if (url.isLocalFile()) {
        type =
            Answer(mime, {QStringLiteral("query"), QStringLiteral("filetype"), url.toLocalFile()}).value_or(QString());
    } else {
        type = QString::fromStdString(SchemeHandlerType(url.scheme().toLower().toStdString()));
    }
    if (type.isEmpty()) return false;
    const std::optional<QString> entry = Answer(mime, {QStringLiteral("query"), QStringLiteral("default"), type});
    return entry && NamesDesktopEntry(entry->toStdString());
}

bool OpenWithXdg(const QUrl& url)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        return QDesktopServices::openUrl(url);  // a desktop without the freedesktop tools answers itself
    }
    if (!HandlerRegistered(url)) return false;
    QString reason;
    return StartWatched(QStringLiteral("xdg-open"), {url.isLocalFile() ? url.toLocalFile() : url.toString()}, reason);
}

}  // namespace

bool StartWatched(const QString& program, const QStringList& arguments, QString& reason)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        reason = QStringLiteral("not installed");
        return false;
    }
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier([] { (void)::setsid(); });
    process->start(QIODevice::ReadOnly);
    if (!process->waitForStarted(QueryMilliseconds)) {
        reason = process->errorString();
        delete process;
        return false;
    }
    if (!process->waitForFinished(LaunchWatchMilliseconds)) {
        // It has taken the work over; it runs on, also after this program ends.
        Running().push_back(process);
        QObject::connect(process, &QProcess::finished, process, [process] {
            std::erase(Running(), process);
            process->deleteLater();
        });
        return true;
    }
    const LaunchState state = process->exitStatus() == QProcess::CrashExit ? LaunchState::Crashed : LaunchState::Exited;
    const int code = process->exitCode();
    delete process;
    if (LaunchSucceeded(state, code)) return true;
    reason = state == LaunchState::Crashed ? QStringLiteral("ended at once")
                                           : QStringLiteral("ended with code %1").arg(code);
    return false;
}

bool OpenWithDesktop(const QUrl& url)
{
    if (Opener()) return Opener()(url);
    return OpenWithXdg(url);
}

bool OpenWithDesktop(const std::string& path)
{
    return OpenWithDesktop(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void SetDesktopOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }

ScopedFileOpener::ScopedFileOpener(FileOpener opener) : previous_(Opener())
{
    Opener() = [opener = std::move(opener)](const QUrl& url) { return opener(url.toLocalFile().toStdString()); };
}

ScopedFileOpener::~ScopedFileOpener() { Opener() = std::move(previous_); }

}  // namespace morvik
