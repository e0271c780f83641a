/*
 * Shows a histogram file's control listing as a two-column grid: a headings row, then one row per
 * ControlListingRow, in the main window's colours; the window closes when it loses the activation,
 * and its caption and hint are a catalogue text.
 */
#include "gui/editor/ControlListingWindow.h"

#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/kit/CloseOnDeactivation.h"
#include "gui/kit/FormColours.h"
#include "gui/kit/Grids.h"
#include "gui/kit/QtText.h"

namespace morvik {
namespace {

}  // namespace

ControlListingWindow::ControlListingWindow(WindowContext& context, QWidget* parent)
    : ToolWindow(Form::ControlListing, context, parent)
{
    // The grid starts with no rows and two columns; Open sets the row count.
    StringGrid1 = MakeGrid(this, "StringGrid1", 0, 2);
    auto* window = new QVBoxLayout(this);
    window->addWidget(StringGrid1);
    CloseOnDeactivation(this);
    ReadSettings();
    ApplyLanguage(CurrentLanguage());
}

void ControlListingWindow::Open(const std::vector<ControlListingRow>& rows, const MainWindowColours& colours)
{
    StringGrid1->clearContents();
    // One extra row is for the headings: three listing rows give a grid of four, with the headings
    // in row 0.
    StringGrid1->setRowCount(static_cast<int>(rows.size()) + 1);
    auto fill = [this](int row, const ControlListingRow& texts) {
        for (int column = 0; column < 2; ++column) {
            // Each row supplies exactly two texts, read at indices 0 and 1, one per column.
            StringGrid1->setItem(row, column, new QTableWidgetItem(ToQString(texts[static_cast<size_t>(column)])));
        }
    };
    fill(0, ControlListingHeadings());
    for (size_t row = 0; row < rows.size(); ++row) fill(static_cast<int>(row) + 1, rows[row]);
    // Only the first column is fitted to its texts.
    StringGrid1->resizeColumnToContents(0);
    ApplyLanguage(CurrentLanguage());
    ShowInMainWindowColours(this, StringGrid1, colours);
}

void ControlListingWindow::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    // The caption is a catalogue text, and the window's hint too.
    setWindowTitle(ToQString(ControlListingCaption()));
    setToolTip(windowTitle());
}

}  // namespace morvik
