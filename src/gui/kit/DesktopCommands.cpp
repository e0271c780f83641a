/*
 * Carries out the desktop commands: a screen picture on the clipboard, a word processor or pdf
 * viewer started from a list of candidates, and a file or folder opened with the desktop's
 * application. Program starts go through Starter and URL opening goes through Opener. Both are
 * function-local statics that SetProcessStarter and SetUrlOpener replace, and passing an empty
 * function restores StartWatched or OpenUrl. The failures of all tried candidates are gathered
 * into a single error message.
 */
#include "gui/kit/DesktopCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryFile>
#include <QUrl>
#include <QWidget>
#include <vector>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/shell/DesktopPrograms.h"
#include "core/statlib/MessageDialog.h"
#include "gui/kit/BusyCursor.h"
#include "gui/kit/DesktopOpener.h"

namespace morvik {
namespace {

bool OpenUrl(const QString& url) { return OpenWithDesktop(QUrl(url)); }

ProcessStarter& Starter()
{
    // It is initialised on the first call, so the default and any replacement share one slot for
    // the rest of the process.
    static ProcessStarter starter = StartWatched;
    return starter;
}

UrlOpener& Opener()
{
    static UrlOpener opener = OpenUrl;
    return opener;
}

// The program's visible windows drawn in their places on the screen, for sessions that keep the screen private.
QPixmap ProgramWindowsPicture()
{
    // area becomes the union of the frames of the visible, unminimised windows in screen
    // coordinates; an empty union gives a null picture.
    QRect area;
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->isMinimized()) continue;
        windows.push_back(window);
        area = area.united(window->frameGeometry());
    }
    if (area.isEmpty()) return {};
    QPixmap picture(area.size());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // Each grab is drawn at its geometry's offset from the union's corner. For example, with the
    // union at (100,50), a window at (300,80) is drawn at (200,30). Parts not covered by a grab
    // keep the black fill.
    for (QWidget* window : windows) painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    return picture;
}

// An empty ".odt" file that the desktop's word processor opens as a new document; kept only when the desktop
// took it, as the user then works in it.
QString NewDocumentFile()
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/Morvik-XXXXXX.odt"));
    // The file must outlive this QTemporaryFile so that the launched program can open it; callers
    // remove it themselves when it goes unused.
    file.setAutoRemove(false);
    // If the file cannot be created, a fixed name in the temp folder is returned instead; no file
    // is made for it here.
    if (!file.open()) return QDir::tempPath() + QStringLiteral("/Morvik.odt");
    return file.fileName();
}

void OpenWithDesktop(QWidget* from, const std::string& path, const Message& whenMissing)
{
    const QString name = QString::fromStdString(path);
    // A missing path shows the caller's message and never reaches the opener.
    if (!QFileInfo::exists(name)) {
        ShowMessage(whenMissing);
        return;
    }
    bool opened = false;
    {
        // The opener can block while it waits on helper programs, so both the application-wide
        // busy cursor and the widget's own cursor are shown until it returns.
        const BusyCursor busy;
        if (from) from->setCursor(Qt::BusyCursor);
        opened = Opener()(QUrl::fromLocalFile(name).toString());
        if (from) from->unsetCursor();
    }
    if (!opened) ShowMessage(Message::Error(DesktopOpenFailureText(path)));
}

}  // namespace

void SetProcessStarter(ProcessStarter starter) { Starter() = starter ? std::move(starter) : StartWatched; }
void SetUrlOpener(UrlOpener opener) { Opener() = opener ? std::move(opener) : OpenUrl; }

void CaptureScreenToClipboard(QWidget* from)
{
    QPixmap picture;
    QScreen* screen = from && from->screen() ? from->screen() : QGuiApplication::primaryScreen();
    // Wayland and the offscreen platform give no picture of the whole screen (or an empty one).
    if (screen && QGuiApplication::platformName() == QLatin1String("xcb")) picture = screen->grabWindow(0);
    // A null grab falls back to the picture of the program's windows; this includes every platform
    // other than xcb. When that picture is null too, the clipboard is left unchanged.
    if (picture.isNull()) picture = ProgramWindowsPicture();
    if (!picture.isNull()) QGuiApplication::clipboard()->setPixmap(picture);
}

void StartWordProcessor(QWidget* from)
{
    const BusyCursor busy;
    (void)from;
    const QString document = NewDocumentFile();
    std::vector<FailedLaunch> failures;
    // Candidates are tried in order and the first that starts ends the loop. Each failure keeps
    // its program and reason for the final message.
    for (const ProgramLaunch& launch : WordProcessorCandidates(document.toStdString())) {
        QStringList arguments;
        for (const std::string& argument : launch.arguments) arguments << QString::fromStdString(argument);
        QString reason;
        if (Starter()(QString::fromStdString(launch.program), arguments, reason)) {
            // A candidate that started without the document as an argument will never open it, so
            // the file is deleted.
            if (!arguments.contains(document)) QFile::remove(document);
            return;
        }
        failures.push_back({launch.program, reason.toStdString()});
    }
    // Once every candidate has failed, the document file is removed as well; with an empty
    // candidate list the message still appears.
    QFile::remove(document);
    ShowMessage(Message::Error(WordProcessorFailureText(failures)));
}

void StartPdfViewer(QWidget* from)
{
    const BusyCursor busy;
    (void)from;
    std::vector<FailedLaunch> failures;
    for (const ProgramLaunch& launch : PdfViewerCandidates()) {
        QStringList arguments;
        for (const std::string& argument : launch.arguments) arguments << QString::fromStdString(argument);
        QString reason;
        // No document is prepared for a viewer, so a successful start just returns.
        if (Starter()(QString::fromStdString(launch.program), arguments, reason)) return;
        failures.push_back({launch.program, reason.toStdString()});
    }
    ShowMessage(Message::Error(PdfViewerFailureText(failures)));
}

void OpenGraphsFolder(QWidget* from, const std::string& folder)
{
    // The message for a missing folder is the same text that OpenWithDesktop shows when opening
    // fails, so both cases read alike.
    OpenWithDesktop(from, folder, Message::Error(DesktopOpenFailureText(folder)));
}

}  // namespace morvik
