#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/AtomicFile.h"
#include "core/common/Message.h"

namespace morvik {

// The system's reason of a failure (an errno value) in the current language: the common reasons of a failed
// write have Czech texts; any other reason gives the system's English text in both languages.
std::string SystemReasonText(int error);

// The text of `number` in the current language with its "%s" places filled by `arguments` in turn (a "%s" inside
// an argument stays as it is).
std::string FormatTexts(int number, std::initializer_list<std::string_view> arguments);

// What stands at a path, in words ("a named pipe (FIFO)").
std::string FileKindText(FileKind kind);

// The message of a failed save. `shownName` is the name the writer shows (its file name or its path); a failure
// of the system gives `writeErrorText` (the writer's own "write error" text) followed by the system's reason.
Message WriteFailureMessage(const WriteOutcome& outcome, const std::string& shownName,
                            const std::string& writeErrorText);
// The same with the catalogue's "Write error ! File %s" (message 22) as the write-error text.
Message WriteFailureMessage(const WriteOutcome& outcome, const std::string& shownName);

// The refusal a save to `path` would meet before anything is written (a read-only file, a folder, a FIFO, a
// device), so that a window does not ask whether to overwrite a file it cannot overwrite.
std::optional<Message> SaveTargetRefusal(const std::string& path);

// The refusal of an input file that is a FIFO, a socket or a device (never opened, so it cannot block); nullopt
// for anything else.
std::optional<Message> SpecialInputRefusal(const std::string& path);

}  // namespace morvik
