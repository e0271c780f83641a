#include "gui/windows/ToolWindow.h"

#include <QCloseEvent>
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
    : QWidget(parent, Qt::Window), form_(form), context_(context)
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
    const WindowPlacement place =
        PlaceOnScreen(ReadWindowPlacement(context_.settings, form_, ScreenWidth()), AvailableScreenAreas());
    move(place.left, place.top);
    resize(place.width, place.height);
}

void ToolWindow::WriteSettings()
{
    if (!HasPositionKeys(form_)) return;
    const QRect frame = geometry();
    WriteWindowPlacement(context_.settings, form_, {frame.left(), frame.top(), frame.width(), frame.height()});
}

void ToolWindow::TakeColours(const MainWindowColours& colours) { PaintFormColours(this, form_, colours); }

void ToolWindow::showEvent(QShowEvent* event)
{
    if (context_.colours) TakeColours(*context_.colours);
    QWidget::showEvent(event);
    KeepOnScreen(this);  // also when the layout's minimum made the window larger than its stored size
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
