/*
 * Lists the run's settings text as a read-only two-column key and value grid above the program's
 * windows. Open refuses with a message when the settings file is not on disk. Otherwise it runs
 * the caller's hook, fills the grid, colours the window and the grid text from the main window's
 * stored colours, and shows the window. ApplyLanguage sets the column headers.
 */
#include "gui/shell/SettingsViewer.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "core/localization/AuxiliaryCaptionSets.h"
#include "core/shell/MainWindowSettings.h"
#include "core/shell/SettingsListing.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartColour.h"
#include "gui/kit/QtText.h"
#include "gui/windows/WindowContext.h"

namespace morvik {
namespace {

// An empty path is false without touching the file system; with the error_code overload, a
// file-system error also counts as missing.
bool Exists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

}  // namespace

SettingsViewer::SettingsViewer(WindowContext& context, QWidget* parent)
    : ToolWindow(Form::SettingsViewer, context, parent)
{
    // The viewer stays above the program's windows.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName(QStringLiteral("ValueListEditor1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // Each row is the font height plus 6 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_);
    ReadSettings();
    ApplyLanguage(CurrentLanguage());
}

void SettingsViewer::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    const auto set = SettingsViewerCaptionSet(language);
    // A caption missing from the set leaves that header empty.
    grid_->setHorizontalHeaderLabels({ToQString(FindCaption(set, "KeyColumn").value_or("")),
                                      ToQString(FindCaption(set, "ValueColumn").value_or(""))});
}

void SettingsViewer::Open(const std::function<void()>& beforeShowing)
{
    if (const std::optional<Message> refusal = SettingsViewerRefusal(Exists(Settings().Path()))) {
        ShowMessage(*refusal);
        return;
    }
    // Runs before Fill, so whatever it puts into the run's settings appears in the grid.
    if (beforeShowing) beforeShowing();
    Fill();
    // The main window's background and the colour of its panel texts.
    const MainWindowColours colours = ReadMainWindowSettings(Settings()).colours;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(colours.windowBackground));
    setPalette(palette);
    QPalette gridPalette = grid_->palette();
    gridPalette.setColor(QPalette::Text, ToQColor(colours.panelText));
    grid_->setPalette(gridPalette);
    ApplyLanguage(CurrentLanguage());
    show();
    raise();
    activateWindow();
}

void SettingsViewer::Fill()
{
    const std::vector<SettingsRow> rows = SettingsRows(Settings().Text());
    // Resizing drops the rows of an earlier fill; setItem then replaces each remaining cell.
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        grid_->setItem(row, 0, new QTableWidgetItem(ToQString(rows[row].key)));
        grid_->setItem(row, 1, new QTableWidgetItem(ToQString(rows[row].value)));
    }
    grid_->resizeColumnToContents(0);
    // The grid shows no current cell when it opens.
    grid_->setCurrentItem(nullptr);
}

}  // namespace morvik
