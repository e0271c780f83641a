/*
 * Shows a histogram's five-column table from a HistogramTableWindowModel, with per-cell
 * backgrounds the model picks, in the main window's colours. The window stays on top, closes on
 * deactivation, and keeps the model so that its caption and the workbook export can use it later.
 * ExportClick writes the workbook into the results folder and asks the desktop to open it.
 */
#include "gui/editor/HistogramTableWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/editor/HistogramWorkbook.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/shell/Folders.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartColour.h"
#include "gui/kit/CloseOnDeactivation.h"
#include "gui/kit/DesktopOpener.h"
#include "gui/kit/FormColours.h"
#include "gui/kit/Grids.h"
#include "gui/kit/Named.h"
#include "gui/kit/QtText.h"

namespace morvik {

HistogramTableWindow::HistogramTableWindow(Form form, WindowContext& context, QWidget* parent)
    : ToolWindow(form, context, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    KontTisk = Named(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("xlsx")),
                     "KontTisk");
    ExitBtn = Named(new QPushButton(QStringLiteral("OK")), "ExitBtn");
    // The grid starts with no rows and five columns; Open sets the rows.
    StringGrid1 = MakeGrid(this, "StringGrid1", 0, 5);

    auto* tools = new QHBoxLayout;
    tools->addWidget(KontTisk);
    tools->addStretch();
    tools->addWidget(ExitBtn);
    auto* window = new QVBoxLayout(this);
    window->addLayout(tools);
    window->addWidget(StringGrid1, 1);

    connect(KontTisk, &QPushButton::clicked, this, &HistogramTableWindow::ExportClick);
    connect(ExitBtn, &QPushButton::clicked, this, &QWidget::close);
    CloseOnDeactivation(this);
    ReadSettings();
    ApplyLanguage(CurrentLanguage());
}

void HistogramTableWindow::Open(HistogramTableWindowModel model, const MainWindowColours& colours)
{
    model_ = std::move(model);
    const std::vector<HistogramTableRow>& rows = model_->Rows();
    StringGrid1->clearContents();
    StringGrid1->setRowCount(static_cast<int>(rows.size()));
    // The row count was just set from rows.size(), so each index here is within rows.
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(ToQString(rows[static_cast<size_t>(row)][static_cast<size_t>(column)]));
            // A cell for which the model gives no colour keeps the grid's default background.
            if (const std::optional<Colour> background = model_->CellBackground(row, column)) {
                item->setBackground(ToQColor(*background));
            }
            StringGrid1->setItem(row, column, item);
        }
    }
    StringGrid1->resizeColumnsToContents();
    ApplyLanguage(CurrentLanguage());
    ShowInMainWindowColours(this, StringGrid1, colours);
}

void HistogramTableWindow::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    // The caption and its hint name the histogram once there is one.
    if (!model_) return;
    setWindowTitle(ToQString(model_->Caption()));
    setToolTip(windowTitle());
}

void HistogramTableWindow::ExportClick()
{
    if (!model_) return;
    const std::string path = model_->WorkbookPath(AppFolders().ResultsFolder);
    // An existing workbook is overwritten only after a yes; a no writes nothing.
    if (QFileInfo::exists(ToQString(path)) && !AskYesNo(FormatText(msg::OverwriteQuestion, path))) return;
    const HistogramTableWindowModel::WorkbookWrite written = model_->WriteWorkbook(AppFolders().ResultsFolder);
    if (written.message) {
        ShowMessage(*written.message);
        return;
    }
    // When the desktop cannot open the written workbook, the file stays and the warning names it.
    if (!OpenWithDesktop(written.path)) ShowMessage(WorkbookNotOpened(written.path));
}

}  // namespace morvik
