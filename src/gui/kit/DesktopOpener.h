#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QUrl;

namespace morvik {

// Opens an address (a mail link, a web page, a folder, a file) with the desktop's own application; true only
// when an application took it: the desktop must have one registered for the file's type or the address's
// scheme, and the opener it starts must not fail in its first moments. Tests put a recorder in its place, so
// that no application ever starts.
bool OpenWithDesktop(const QUrl& url);
bool OpenWithDesktop(const std::string& path);

// Starts `program` with `arguments` in its own session, away from the program's terminal, and watches it for a
// short while: true while it runs on or when it ended with code 0; false with the reason when it is not
// installed, cannot be started or ended with a failure. The program is never ended by this program.
bool StartWatched(const QString& program, const QStringList& arguments, QString& reason);

// Replaces the desktop's services for the tests; an empty function restores them.
void SetDesktopOpener(std::function<bool(const QUrl&)> opener);

// Installs an opener of local files for the lifetime of a scope and puts the previous opener back afterwards.
using FileOpener = std::function<bool(const std::string& path)>;
class ScopedFileOpener {
public:
    explicit ScopedFileOpener(FileOpener opener);
    ~ScopedFileOpener();
    ScopedFileOpener(const ScopedFileOpener&) = delete;
    ScopedFileOpener& operator=(const ScopedFileOpener&) = delete;

private:
    std::function<bool(const QUrl&)> previous_;
};

}  // namespace morvik
