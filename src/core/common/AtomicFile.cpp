#include "core/common/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvik {

namespace {

bool acceptDash = false;
bool standardOutputTaken = false;

FileKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISCHR(mode)) return FileKind::CharacterDevice;
    if (S_ISBLK(mode)) return FileKind::BlockDevice;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Other;
}

WriteOutcome Failed(int error) { return {WriteOutcome::Failure::System, FileKind::Regular, error}; }

// Writes all of `content` at the descriptor's position; 0 or the system's error number.
int WriteAll(int fd, std::string_view content)
{
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return 0;
}

std::string FolderPart(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links to the path a save writes; a dangling link names the file the save creates. False
// with the system's error number when a link cannot be read or the chain does not end.
bool FollowLinks(const std::string& path, std::string& target, int& error)
{
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                error = errno;
                return false;
            }
            target = current;
            return true;
        }
        if (!S_ISLNK(status.st_mode)) {
            target = current;
            return true;
        }
        std::vector<char> buffer(4096);
        const ssize_t length = readlink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0 || static_cast<size_t>(length) >= buffer.size()) {
            error = length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        std::string next(buffer.data(), static_cast<size_t>(length));
        if (next.empty()) {
            error = ENOENT;
            return false;
        }
        if (next[0] != '/') next = FolderPart(current) + "/" + next;
        current = next;
    }
    error = ELOOP;
    return false;
}

// Checks what stands at the (link-followed) target; `existing` tells whether a file is there.
WriteOutcome CheckTarget(const std::string& target, struct stat& status, bool& existing)
{
    existing = stat(target.c_str(), &status) == 0;
    if (!existing) return errno == ENOENT ? WriteOutcome{} : Failed(errno);
    if (!S_ISREG(status.st_mode)) return {WriteOutcome::Failure::NotRegular, KindOfMode(status.st_mode), 0};
    // No write permission for anyone is a read-only file even for the administrator, who may write anything.
    if ((status.st_mode & 0222) == 0) return {WriteOutcome::Failure::ReadOnly, FileKind::Regular, 0};
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM) return {WriteOutcome::Failure::ReadOnly, FileKind::Regular, 0};
        return Failed(errno);
    }
    return {};
}

std::string RandomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator(std::random_device{}() ^ static_cast<unsigned>(getpid()));
    std::string suffix;
    for (int i = 0; i < 6; ++i) suffix += letters[generator() % (sizeof letters - 1)];
    return suffix;
}

// Gives the complete unnamed temporary file `fd` a name next to the target; 0 or the system's error number.
int NameTemporary(int fd, const std::string& target, std::string& name)
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    int error = EEXIST;
    for (int attempt = 0; attempt < 20 && error == EEXIST; ++attempt) {
        name = target + ".tmp-" + RandomSuffix();
        if (linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
        error = errno;
        // Without /proc the descriptor itself is linked (needs the right to do so).
        if (error == ENOENT && linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
        if (error == ENOENT) error = errno;
    }
    return error;
}

// The content written into a file with several hard links, so that every link keeps seeing it. The target's
// space is reserved first, so that a full disk refuses before the old content is touched.
WriteOutcome WriteInPlace(const std::string& target, std::string_view content)
{
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return Failed(errno);
    int error = 0;
    if (!content.empty() && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        error = errno;
    }
    if (!error) error = WriteAll(fd, content);
    if (!error && ftruncate(fd, static_cast<off_t>(content.size())) != 0) error = errno;
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    return error ? Failed(error) : WriteOutcome{};
}

WriteOutcome WriteToStandardOutput(std::string_view content)
{
    std::fflush(stdout);
    standardOutputTaken = true;
    const int error = WriteAll(STDOUT_FILENO, content);
    return error ? Failed(error) : WriteOutcome{};
}

// Removes temporary files of earlier saves of `target` that a killed program left (the short moment between
// naming the complete temporary file and renaming it, a file system without unnamed files, or an older version
// of the program). A save in progress holds a lock on its temporary file, so only abandoned ones are removed.
void SweepStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderPart(target);
    const size_t slash = target.rfind('/');
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + ".tmp-";
    DIR* listing = opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
            continue;
        }
        const std::string path = folder + "/" + std::string(name);
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat status {};
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            unlink(path.c_str());
        }
        close(fd);
    }
    closedir(listing);
}

void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

FileKind KindOfFile(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return FileKind::Missing;
    return KindOfMode(status.st_mode);
}

void AcceptDashAsStandardOutput(bool accept) { acceptDash = accept; }
bool StandardOutputTaken() { return standardOutputTaken; }

WriteOutcome CheckWriteTarget(const std::string& path)
{
    if (acceptDash && path == "-") return {};
    std::string target;
    int error = 0;
    if (!FollowLinks(path, target, error)) return Failed(error);
    struct stat status {};
    bool existing = false;
    return CheckTarget(target, status, existing);
}

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content)
{
    if (acceptDash && path == "-") return WriteToStandardOutput(content);
    std::string target;
    int error = 0;
    if (!FollowLinks(path, target, error)) return Failed(error);
    struct stat old {};
    bool existing = false;
    if (WriteOutcome refusal = CheckTarget(target, old, existing); !refusal) return refusal;

    // The new content first goes into a file without a name in the target's folder: a program killed now leaves
    // nothing behind. A file system without such files gets a named temporary file instead.
    const std::string folder = FolderPart(target);
    std::string temporary;
    int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        std::string pattern = target + ".tmp-XXXXXX";
        fd = mkstemp(pattern.data());
        if (fd >= 0) {
            temporary = pattern;
            // mkstemp makes the file private; a new file gets the usual permissions.
            const mode_t mask = umask(0);
            umask(mask);
            if (!existing) fchmod(fd, 0666 & ~mask);
        }
    }
    if (fd < 0) return Failed(errno);
    // The lock tells a later save's sweep that this temporary file is still being written.
    flock(fd, LOCK_EX | LOCK_NB);

    error = WriteAll(fd, content);
    if (!error && existing) {
        // The new file takes the old one's owner (where the system allows it) and permissions.
        if (old.st_uid != geteuid() || old.st_gid != getegid()) {
            [[maybe_unused]] const int ignored = fchown(fd, old.st_uid, old.st_gid);
        }
        if (fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    }
    if (!error && fsync(fd) != 0) error = errno;
    if (!error && existing && old.st_nlink > 1) {
        // The complete new content is on the disk: now the file every hard link shares takes it.
        close(fd);
        if (!temporary.empty()) unlink(temporary.c_str());
        return WriteInPlace(target, content);
    }
    if (!error && temporary.empty()) error = NameTemporary(fd, target, temporary);
    if (close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        if (!temporary.empty()) unlink(temporary.c_str());
        return Failed(error);
    }
    SyncFolder(folder);
    SweepStaleTemporaries(target);
    return {};
}

bool WriteFileAtomically(const std::string& path, std::string_view content)
{
    return static_cast<bool>(WriteFileSafely(path, content));
}

std::string_view SkipByteOrderMark(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

bool ReadWholeFile(const std::string& path, std::string& content)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    content = buffer.str();
    return true;
}

CappedRead ReadFileUpTo(const std::string& path, std::uintmax_t maxBytes, std::string& content)
{
    const FileKind kind = KindOfFile(path);
    if (kind != FileKind::Regular && kind != FileKind::Folder && kind != FileKind::Missing) return CappedRead::NotAFile;
    // O_NONBLOCK: opening a FIFO that stands where a file was expected must not wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return CappedRead::Unreadable;
    struct stat status {};
    CappedRead result = CappedRead::Ok;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) result = CappedRead::Unreadable;
    else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) result = CappedRead::TooLarge;

    std::string bytes;
    if (result == CappedRead::Ok) {
        bytes.resize(static_cast<size_t>(status.st_size));
        size_t filled = 0;
        for (;;) {
            // One byte more than the cap allows shows a file that grew meanwhile.
            if (filled == bytes.size()) bytes.resize(std::min<std::uintmax_t>(bytes.size() + 4096, maxBytes + 1));
            const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                result = CappedRead::Unreadable;
                break;
            }
            if (got == 0) break;
            filled += static_cast<size_t>(got);
            if (filled > maxBytes) {
                result = CappedRead::TooLarge;
                break;
            }
        }
        bytes.resize(filled);
    }
    close(fd);
    if (result == CappedRead::Ok) content = std::move(bytes);
    return result;
}

}  // namespace morvik
