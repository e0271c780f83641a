#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace morvik {

// What stands at a path (links followed), as the writers and readers name it in their refusals.
enum class FileKind { Missing, Regular, Folder, Fifo, CharacterDevice, BlockDevice, Socket, Other };
FileKind KindOfFile(const std::string& path);

// The outcome of a save: done, refused before anything was written (a read-only file, something that is not a
// regular file), or failed with the system's reason (errno).
struct WriteOutcome {
    enum class Failure { None, ReadOnly, NotRegular, System };
    Failure failure = Failure::None;
    FileKind kind = FileKind::Regular;  // what stands at the target when it is not a regular file
    int error = 0;                      // the system's error number of a failure of the system
    explicit operator bool() const { return failure == Failure::None; }
};

// The one writer of every file the program writes. What a save does to what stands at the target:
// - a symbolic link is followed (through any chain of links) and the file it names is written; the link stays;
// - a target that is not a regular file (folder, FIFO, device, socket) is refused, nothing is written;
// - a read-only file (no write permission for anyone, or none for this user) is refused, nothing is written;
// - otherwise the content goes into a temporary file without a name (O_TMPFILE) in the target's folder, is
//   flushed to disk, gets a name only when complete and is renamed over the target, so the target is either
//   the old file or the complete new one, and a program killed meanwhile leaves nothing behind; the new file
//   takes the old one's permissions (and owner, where the system lets it);
// - a file with several hard links keeps them: once the complete temporary file is on the disk (the space is
//   there), and the target's space is reserved, the content is written into the target itself.
// The path "-" is standard output when AcceptDashAsStandardOutput(true) was called (the batch program's "-o -").
WriteOutcome WriteFileSafely(const std::string& path, std::string_view content);
// The refusal a save to `path` would give before writing anything (a read-only file, not a regular file), or
// success; the questions before a save ask nothing about a target that will be refused.
WriteOutcome CheckWriteTarget(const std::string& path);
void AcceptDashAsStandardOutput(bool accept);
// True once a file went to standard output.
bool StandardOutputTaken();

// WriteFileSafely without the reason of a failure.
bool WriteFileAtomically(const std::string& path, std::string_view content);

// A text without the UTF-8 byte-order mark that spreadsheet programs and editors put in front of a file.
std::string_view SkipByteOrderMark(std::string_view text);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& content);

// Reads a regular file of at most `maxBytes` bytes. A larger file is refused from its size, before anything is
// read, so that a huge or endless file never fills the memory; a file that grows past the cap while it is read
// is refused too. A FIFO, socket or device is NotAFile (never opened for reading, so it cannot block).
enum class CappedRead { Ok, Unreadable, TooLarge, NotAFile };
CappedRead ReadFileUpTo(const std::string& path, std::uintmax_t maxBytes, std::string& content);

}  // namespace morvik
