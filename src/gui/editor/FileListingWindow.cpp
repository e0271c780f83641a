/*
 * Reads a histogram file with ListHistogramFile and fills a fixed-pitch list with one coloured
 * item per line. A read that gives a message shows only that message and leaves the list as it
 * was. The window stays on top and closes when it loses the activation or when a mouse button is
 * released over the list's viewport.
 */
#include "gui/editor/FileListingWindow.h"

#include <QEvent>
#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/editor/HistogramTables.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartColour.h"
#include "gui/kit/CloseOnDeactivation.h"
#include "gui/kit/FormColours.h"
#include "gui/kit/Named.h"
#include "gui/kit/QtText.h"

namespace morvik {
namespace {

}  // namespace

FileListingWindow::FileListingWindow(WindowContext& context, QWidget* parent)
    : ToolWindow(Form::FileListing, context, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ListBox1 = Named(new QListWidget, "ListBox1");
    // The line numbers and the file's own columns line up only in a fixed-pitch font.
    ListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // With no selection and no focus, a click into the list does nothing but close the window.
    ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    // The filter goes on the viewport because a list's mouse events reach its viewport, not the
    // list widget itself.
    ListBox1->viewport()->installEventFilter(this);
    auto* window = new QVBoxLayout(this);
    window->addWidget(ListBox1);
    CloseOnDeactivation(this);
    ReadSettings();
    ApplyLanguage(CurrentLanguage());
}

void FileListingWindow::Open(const std::string& path, const std::string& histogramName,
                             const MainWindowColours& colours)
{
    const FileListingRead listing = ListHistogramFile(path);
    if (listing.message) {
        ShowMessage(*listing.message);
        // Returning before clear() keeps the earlier listing and histogramName_ unchanged.
        return;
    }
    ListBox1->clear();
    for (const ListingLine& line : listing.lines) {
        auto* item = new QListWidgetItem(ToQString(line.text), ListBox1);
        item->setForeground(ToQColor(line.colour));
    }
    histogramName_ = histogramName;
    ApplyLanguage(CurrentLanguage());
    // There is no grid here, so only the window itself takes the main window's colours.
    ShowInMainWindowColours(this, nullptr, colours);
}

void FileListingWindow::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    // The caption names the file's histogram once there is one.
    if (!histogramName_.empty()) setWindowTitle(ToQString(FileListingCaption(histogramName_)));
}

bool FileListingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Closing on release, not press, lets the whole click end first; the event still goes on to
    // the base filter.
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonRelease) close();
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace morvik
