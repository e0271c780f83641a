/*
 * Lists the programs to try as a word processor or a PDF viewer, builds the texts shown when none
 * starts, and judges launch results and the answer of a desktop-entry query. Each candidate list
 * is in the order of trial. A failure text gets one line per failed attempt, giving the program
 * and the reason.
 */
#include "core/shell/DesktopPrograms.h"

#include <string_view>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {

std::vector<ProgramLaunch> WordProcessorCandidates(const std::string& newDocument)
{
    // The last candidate is the only one given the new document's path.
    return {
        {"libreoffice", {"--writer"}},
        {"abiword", {}},
        {"xdg-open", {newDocument}},
    };
}

namespace {

std::string WithReasons(std::string text, const std::vector<FailedLaunch>& failures)
{
    for (const FailedLaunch& failure : failures) text += "\r\n" + failure.program + " : " + failure.reason;
    return text;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // Surrounding blanks and line breaks are cut; a text of only blanks gives an empty string.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string WordProcessorFailureText(const std::vector<FailedLaunch>& failures)
{
    return WithReasons(CurrentLanguage() == Language::Czech ? "Nepodařilo se spustit žádný textový procesor.\r\n"
                                                            : "No word processor could be started.\r\n",
                       failures);
}

std::vector<ProgramLaunch> PdfViewerCandidates()
{
    return {{"evince", {}}, {"okular", {}}, {"atril", {}}, {"xreader", {}}, {"qpdfview", {}}, {"zathura", {}}};
}

std::string PdfViewerFailureText(const std::vector<FailedLaunch>& failures)
{
    return WithReasons(TextCis(msg::NoPdfViewer), failures);
}

std::string SchemeHandlerType(const std::string& scheme) { return "x-scheme-handler/" + scheme; }

bool NamesDesktopEntry(const std::string& queryAnswer)
{
    const std::string entry = Trimmed(queryAnswer);
    constexpr std::string_view suffix = ".desktop";
    // The answer must be longer than ".desktop", hold no blank or slash, and end in ".desktop".
    // For example, "writer.desktop\n" passes after trimming, while "/usr/x.desktop" fails.
    return entry.size() > suffix.size() && entry.find_first_of(" \t\r\n/") == std::string::npos &&
           entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool LaunchSucceeded(LaunchState state, int exitCode)
{
    // A program still running counts as started; one that has exited counts only with exit code 0.
    return state == LaunchState::Running || (state == LaunchState::Exited && exitCode == 0);
}

std::string DesktopOpenFailureText(const std::string& path)
{
    return (CurrentLanguage() == Language::Czech ? "Pro otevření není k dispozici žádná aplikace :\r\n\r\n\t"
                                                 : "The desktop has no application to open\r\n\r\n\t") +
           path;
}

}  // namespace morvik
