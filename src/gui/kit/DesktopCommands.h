#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QWidget;

namespace morvik {

// The commands that hand work to the desktop: a picture of the screen on the clipboard, a new document in the
// word processor, and a folder or file opened with the desktop's default application.

// Puts a picture of the screen on the clipboard; where the session does not let a program grab the screen, a
// picture of the program's visible windows in their places.
void CaptureScreenToClipboard(QWidget* from);

// Starts the desktop's word processor with a new document; when none starts, a message box with the reasons
// (and the new document's empty file is removed again).
void StartWordProcessor(QWidget* from);
// Starts a viewer of pdf files; when none starts, message 710 with the reasons.
void StartPdfViewer(QWidget* from);

// Opens the graphs folder in the desktop's file viewer, with the busy cursor meanwhile; a folder the desktop
// cannot open gives a message that says so.
void OpenGraphsFolder(QWidget* from, const std::string& folder);

// Starts `program` with `arguments` and watches its first moments (StartWatched); false with the reason when it
// does not start or fails at once.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments, QString& reason)>;
// Opens a URL with the desktop's application; false when nothing could open it.
using UrlOpener = std::function<bool(const QString& url)>;
// Tests install their own; an empty function puts the desktop's back.
void SetProcessStarter(ProcessStarter starter);
void SetUrlOpener(UrlOpener opener);

}  // namespace morvik
