#include "gui/windows/ToolWindow.h"

#include <QCloseEvent>
#include <QTimer>
#include <cstdio>

#include "core/localization/CaptionSets.h"
#include "core/shell/SettingsFile.h"
#include "core/shell/WindowPlacement.h"
#include "gui/kit/FormColours.h"
#include "gui/kit/Screen.h"
#include "gui/windows/CaptionApplier.h"
#include "gui/windows/WindowContext.h"

namespace morvik {

ToolWindow::ToolWindow(Form form, WindowContext& context, QWidget* parent)
    // A dialog window, so that the window manager learns its owner (the main window, see KeepAboveOwner) and keeps
    // it above; with the buttons of a normal window.
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      context_(context)
{
    setObjectName(QStringLiteral("TForm%1").arg(morvik::FormNumber(form)));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

SettingsFile& ToolWindow::Settings() { return context_.settings; }

const Folders& ToolWindow::AppFolders() const { return context_.folders; }

void ToolWindow::ApplyLanguage(Language language) { ApplyCaptionSet(this, CaptionSet(form_, language)); }

void ToolWindow::ReadSettings()
{
    if (!HasPositionKeys(form_)) return;
    // A stored place off every screen there is now (a monitor unplugged, a damaged file) is moved onto one.
    RestorePlacement(this, ReadWindowPlacement(context_.settings, form_, ScreenWidth()));
}

void ToolWindow::WriteSettings()
{
    if (!HasPositionKeys(form_)) return;
    WriteWindowPlacement(context_.settings, form_, StoredPlacement(this));
}

void ToolWindow::TakeColours(const MainWindowColours& colours) { PaintFormColours(this, form_, colours); }

void ToolWindow::showEvent(QShowEvent* event)
{
    if (context_.colours) TakeColours(*context_.colours);
    KeepAboveOwner(this);
    QWidget::showEvent(event);
    KeepOnScreen(this);  // also when the layout's minimum made the window larger than its stored size
    // The layout may still grow the window once it is shown, and a window manager adds its frame only then.
    QTimer::singleShot(0, this, [this] { KeepOnScreen(this); });
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    WriteSettings();
    // The window's keys reach the file now, so that a crash later loses at most what is still open.
    if (std::optional<Message> failure = context_.settings.SaveChanges()) {
        std::fprintf(stderr, "%s\n", failure->text.c_str());
    }
    if (std::optional<PublishedResult> result = TakeResult()) emit resultReady(*result);
    emit closed();
    event->accept();
}

}  // namespace morvik
