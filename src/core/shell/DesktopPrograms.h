#pragma once
#include <string>
#include <vector>

namespace morvik {

// A program of the desktop the main window starts, with its arguments.
struct ProgramLaunch {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const ProgramLaunch&) const = default;
};

// The word processors tried in turn for a new document: LibreOffice Writer, AbiWord, and last whatever the
// desktop opens `newDocument` (an empty ".odt" file) with.
std::vector<ProgramLaunch> WordProcessorCandidates(const std::string& newDocument);

// One program that could not be started and the system's reason.
struct FailedLaunch {
    std::string program;
    std::string reason;
};
// The text of the message box when no word processor started: each program tried with its reason.
std::string WordProcessorFailureText(const std::vector<FailedLaunch>& failures);

// The text of the message box when the desktop has no application that opens `path`.
std::string DesktopOpenFailureText(const std::string& path);

// The viewers of pdf files tried in turn, each started without a file (the user opens one in it).
std::vector<ProgramLaunch> PdfViewerCandidates();
// Message 710 with each viewer tried and its reason.
std::string PdfViewerFailureText(const std::vector<FailedLaunch>& failures);

// Handing an address to the desktop. Before anything starts, the desktop is asked whether an application is
// registered for the address: a local file by its content type ("xdg-mime query filetype FILE"), any other
// address by its scheme ("x-scheme-handler/mailto"); then "xdg-mime query default TYPE" names the application's
// desktop entry, or nothing. Only then is the opener started, and it is watched for a short while: a program
// that ends in that time with a failure code (no handler after all, a file it cannot read) did not open it.
inline constexpr int LaunchWatchMilliseconds = 1200;

// The type under which the desktop registers the application for addresses of `scheme` ("mailto", "https").
std::string SchemeHandlerType(const std::string& scheme);
// The type of new word-processor documents the last of WordProcessorCandidates opens.
inline constexpr const char* NewDocumentType = "application/vnd.oasis.opendocument.text";
// True when the answer of "xdg-mime query default TYPE" names an application (a "*.desktop" entry).
bool NamesDesktopEntry(const std::string& queryAnswer);

// What a started program had done when the watch ended.
enum class LaunchState {
    NotStarted,  // it could not be started at all
    Running,     // still running: it has taken the work over
    Exited,      // it ended by itself, with `exitCode`
    Crashed,     // it was ended by a signal
};
// Whether the hand-off worked: a program still running or one that ended with code 0.
bool LaunchSucceeded(LaunchState state, int exitCode);

}  // namespace morvik
