/*
 * Turns file errors into text in the current language. An errno value is looked up in ReasonTexts
 * for a catalogue text and otherwise falls back to the system's English description. The save
 * messages combine that reason, or the kind of object found at the path, with catalogue texts
 * whose "%s" places are filled without rescanning what was inserted. The two refusal checks look
 * at a path before it is used and return nullopt when nothing stands in the way.
 */
#include "core/localization/FileMessages.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {
namespace {

// Pairs each errno value with the catalogue number of its text. The lookup is linear and takes the
// first match.
constexpr std::pair<int, int> ReasonTexts[] = {
    {ENOSPC, msg::ReasonENOSPC},
    {EACCES, msg::ReasonEACCES},
    {EROFS, msg::ReasonEROFS},
    {EDQUOT, msg::ReasonEDQUOT},
    {EIO, msg::ReasonEIO},
    {EISDIR, msg::ReasonEISDIR},
    {ENOENT, msg::ReasonENOENT},
    {EPERM, msg::ReasonEPERM},
    {ENOTDIR, msg::ReasonENOTDIR},
    {EFBIG, msg::ReasonEFBIG},
    {ENAMETOOLONG, msg::ReasonENAMETOOLONG},
    {ELOOP, msg::ReasonELOOP},
    {EBUSY, msg::ReasonEBUSY},
    {ETXTBSY, msg::ReasonETXTBSY},
    {EMLINK, msg::ReasonEMLINK},
    {EXDEV, msg::ReasonEXDEV},
};

// A text with two "%s": the first takes `first`, the second `second` (a "%s" inside `first` stays as it is).
std::string FormatTwo(const std::string& text, const std::string& first, const std::string& second)
{
    // The second "%s" is replaced before the first so that the first one's position is still
    // correct. For "File %s is %s" with "a" and "b", one = 5 and two = 10: replacing at 10 gives
    // "File %s is b", then replacing at 5 gives "File a is b".
    const size_t one = text.find("%s");
    if (one == std::string::npos) return text;
    const size_t two = text.find("%s", one + 2);
    std::string result = text;
    if (two != std::string::npos) result.replace(two, 2, second);
    result.replace(one, 2, first);
    return result;
}

}  // namespace

std::string SystemReasonText(int error)
{
    for (const auto& [number, message] : ReasonTexts) {
        // Only errno values in ReasonTexts get a text from the catalogue, so only these change
        // with the language.
        if (number == error) return TextCis(message);
    }
    const char* text = strerrordesc_np(error);  // English whatever the locale
    // If the system gives no description either, the number itself is shown, for example "error
    // 999".
    return text ? std::string(text) : "error " + std::to_string(error);
}

std::string FormatTexts(int number, std::initializer_list<std::string_view> arguments)
{
    const std::string text = TextCis(number);
    std::string result;
    size_t from = 0;
    // Each argument fills the next "%s" after the previous one. Surplus arguments are dropped when
    // the "%s" places run out, and surplus places stay literal. For "A %s B %s" with {"x"}, the
    // loop appends "A x" and stops with from = 4, then the tail " B %s" is appended.
    for (const std::string_view argument : arguments) {
        const size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        result.append(text, from, at - from).append(argument);
        from = at + 2;
    }
    // Appends everything after the last filled place, or the whole text when there were no
    // arguments.
    return result.append(text, from);
}

std::string FileKindText(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder: return TextCis(msg::KindFolder);
    case FileKind::Fifo: return TextCis(msg::KindFifo);
    case FileKind::CharacterDevice: return TextCis(msg::KindCharacterDevice);
    case FileKind::BlockDevice: return TextCis(msg::KindBlockDevice);
    case FileKind::Socket: return TextCis(msg::KindSocket);
    // Every kind not listed above, such as a regular or missing file, gets the generic text.
    default: return TextCis(msg::KindOther);
    }
}

Message WriteFailureMessage(const WriteOutcome& outcome, const std::string& shownName,
                            const std::string& writeErrorText)
{
    // A read-only or non-regular target is described on its own. Every other failure shows the
    // writer's text, a blank line and the system's reason for outcome.error.
    switch (outcome.failure) {
    case WriteOutcome::Failure::ReadOnly: return Message::Error(FormatText(msg::ReadOnlyTarget, shownName));
    case WriteOutcome::Failure::NotRegular:
        return Message::Error(FormatTwo(TextCis(msg::NotRegularTarget), shownName, FileKindText(outcome.kind)));
    default:
        return Message::Error(writeErrorText + "\r\n\r\n" +
                              FormatText(msg::FailureReason, SystemReasonText(outcome.error)));
    }
}

Message WriteFailureMessage(const WriteOutcome& outcome, const std::string& shownName)
{
    // Uses the catalogue's write-error text with the shown name filled in.
    return WriteFailureMessage(outcome, shownName, FormatText(msg::WriteError, shownName));
}

std::optional<Message> SaveTargetRefusal(const std::string& path)
{
    const WriteOutcome check = CheckWriteTarget(path);
    // Only the two failures that can be known before writing count as refusals. Any other outcome
    // lets the save go ahead, and a later failure is reported by WriteFailureMessage.
    if (check.failure != WriteOutcome::Failure::ReadOnly && check.failure != WriteOutcome::Failure::NotRegular) {
        return std::nullopt;
    }
    return WriteFailureMessage(check, path);
}

std::optional<Message> SpecialInputRefusal(const std::string& path)
{
    const FileKind kind = KindOfFile(path);
    // A regular file, a folder or a missing path passes, so the normal open and its own error
    // messages handle them.
    if (kind == FileKind::Regular || kind == FileKind::Folder || kind == FileKind::Missing) return std::nullopt;
    return Message::Error(FormatTwo(TextCis(msg::NotAFileInput), path, FileKindText(kind)));
}

}  // namespace morvik
