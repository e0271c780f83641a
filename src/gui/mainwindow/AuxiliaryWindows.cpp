/*
 * Creates the version window, the settings viewer and the help viewer, and connects the main
 * window's menu actions to them. The version window disables the main window while it is open, and
 * its closed signal enables it again. The settings viewer is given a callback that writes the main
 * window's settings. Help goes through HelpCommand, which picks a page from the folders and the
 * language or returns a notice instead.
 */
#include "gui/mainwindow/AuxiliaryWindows.h"

#include <QAction>
#include <QApplication>
#include <QUrl>
#include <filesystem>

#include "core/localization/MainWindowNames.h"
#include "gui/dialogs/DialogSeam.h"
#include "gui/kit/BusyCursor.h"
#include "gui/kit/DesktopOpener.h"
#include "gui/kit/QtText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/shell/HelpViewer.h"
#include "gui/shell/SettingsViewer.h"
#include "gui/shell/VersionWindow.h"
#include "gui/windows/WindowContext.h"

namespace morvik {
namespace {

bool FileExists(const std::string& path)
{
    std::error_code error;
    // The error_code overload makes a missing or unreadable path give false instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

AuxiliaryWindows::AuxiliaryWindows(MainWindow& main, WindowContext& context, std::string version)
    : main_(main), context_(context), helpCommand_(FileExists)
{
    version_ = std::make_unique<VersionWindow>(context, std::move(version));
    viewer_ = std::make_unique<SettingsViewer>(context);
    help_ = std::make_unique<HelpViewer>(context);

    // Actions are looked up by their object names among the main window's children.
    auto action = [&main](const char* name) { return main.findChild<QAction*>(QString::fromLatin1(name)); };
    // The main window waits while the version window is open.
    VersionWindow* versionWindow = version_.get();
    // Each connection lives as long as the window it serves, so that none outlives these windows.
    QObject::connect(versionWindow, &ToolWindow::closed, &main, [&main] { main.setEnabled(true); });
    // Each of these connections has the served window as its receiver, so Qt drops the connection
    // when that window is destroyed.
    QObject::connect(action(names::OVerzi1), &QAction::triggered, versionWindow, [&main, versionWindow] {
        main.setEnabled(false);
        versionWindow->Open();
    });
    SettingsViewer* viewer = viewer_.get();
    // The viewer is handed a callback that writes the main window's current settings.
    QObject::connect(action(names::VypisIniSouboru), &QAction::triggered, viewer,
                     [&main, viewer] { viewer->Open([&main] { main.WriteSettings(); }); });
    // Applying a caption set to the main window is passed on to the help command.
    QObject::connect(action(names::OProgramu1), &QAction::triggered, help_.get(), [this] { ShowHelp(); });
    QObject::connect(&main, &MainWindow::captionSetApplied, help_.get(),
                     [this] { helpCommand_.MainCaptionSetApplied(); });
}

AuxiliaryWindows::~AuxiliaryWindows() = default;

void AuxiliaryWindows::ShowHelp()
{
    // The busy cursor stays for the whole request, including opening the page.
    const BusyCursor busy;
    const HelpCommand::Outcome outcome = helpCommand_.Request(context_.folders, main_.Options().language);
    if (outcome.notice) {
        // An untitled warning.
        Dialogs().ShowMessage(std::string(), outcome.notice->text, DialogKind::Warning, DialogButtons::Ok,
                              DialogResultOk);
        return;
    }
    if (!outcome.page) return;
    // The web page opens in the desktop's browser; when none can be started, the built-in viewer shows it.
    if (main_.Options().help == HelpForm::WebPage && OpenWithDesktop(QUrl::fromLocalFile(ToQString(*outcome.page)))) {
        return;
    }
    // This is reached with the HelpViewer option, or with the web-page option when the desktop
    // could not open the page.
    help_->Open(*outcome.page);
}

}  // namespace morvik
