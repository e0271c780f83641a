// The main window's output commands: the chart export and its target, the screen capture, the word processor,
// the viewers, and the colours window that recolours every window of the program.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

#include "core/localization/MainWindowNames.h"
#include "core/shell/ColourSlots.h"
#include "core/shell/Folders.h"
#include "core/shell/GraphTargetSetting.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/DesktopCommands.h"
#include "gui/kit/FormColours.h"
#include "gui/kit/GraphExportMenu.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/shell/ColoursWindow.h"
#include "gui/windows/ToolWindow.h"
#include "gui/windows/WindowContext.h"

namespace morvik {

GraphTargetItems MainWindow::GraphTargets() const
{
    // The four target actions in one fixed order, used alike for reading, writing, connecting and
    // exporting, so a target index means the same everywhere; three are looked up by literal
    // names.
    return {Act(names::Schranka), Act("Bitmapa"), Act("Metafile"), Act("JPGFile")};
}

void MainWindow::ReadOutputSettings()
{
    // Colours are read into options_ before context_ is pointed at them, and context_ keeps only a
    // pointer, so options_.colours must outlive its users.
    ReadChartWindowBackgrounds(context_.settings, options_.colours);
    context_.colours = &options_.colours;
    CheckGraphTarget(GraphTargets(), ReadGraphTarget(context_.settings));
}

void MainWindow::WriteOutputSettings()
{
    // Mirrors ReadOutputSettings, writing the checked target and the backgrounds.
    WriteGraphTarget(context_.settings, CheckedGraphTarget(GraphTargets()));
    WriteChartWindowBackgrounds(context_.settings, options_.colours);
}

void MainWindow::ConnectOutputCommands()
{
    ConnectGraphTargets(GraphTargets());
    connect(Act(names::UlozGraf1), &QAction::triggered, this, &MainWindow::ExportGraphClick);
    connect(Act(names::UlozOkno1), &QAction::triggered, this, [this] { CaptureScreenToClipboard(this); });
    connect(Act(names::OtevriWord1), &QAction::triggered, this, [this] { StartWordProcessor(this); });
    // Both viewer actions open the same graphs folder.
    const auto viewer = [this] { OpenGraphsFolder(this, context_.folders.GraphsFolder); };
    connect(Act(names::VolejPicture1), &QAction::triggered, this, viewer);
    connect(Act(names::ProhlSoubor1), &QAction::triggered, this, viewer);
    connect(Act(names::TextAdobe), &QAction::triggered, this, [this] { StartPdfViewer(this); });

    coloursWindow_ = std::make_unique<ColoursWindow>(context_);
    // A chosen colour flows to SetColourSlot, which stores it and calls BroadcastColours.
    connect(coloursWindow_.get(), &ColoursWindow::colourChosen, this, &MainWindow::SetColourSlot);
    connect(Act(names::Barvy1), &QAction::triggered, this, &MainWindow::ColoursClick);
}

void MainWindow::ExportGraphClick()
{
    HideReOpenTable();
    // Without a histogram nothing is exported, though the ReOpen table is still hidden.
    if (!model_.HasHistogram()) return;
    ExportChart(*chart_, CheckedGraphTarget(GraphTargets()), context_.folders.GraphsFolder);
}

void MainWindow::ColoursClick()
{
    HideReOpenTable();
    coloursWindow_->Open(options_.colours);
}

void MainWindow::SetColourSlot(int slot, Colour colour)
{
    SetSlotColour(options_.colours, slot, colour);
    BroadcastColours();
}

void MainWindow::BroadcastColours()
{
    // The main window repaints first and redraws its chart only when a histogram is loaded.
    ApplyColours();
    if (model_.HasHistogram()) RefreshChart();
    // Every other window of the program, open or hidden, takes the colours now; one made later takes them
    // from the context when it shows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this) continue;
        // Tool windows take the colours themselves; others are matched by an objectName of TForm
        // and a number, so TForm12 gives 12 for FormOfNumber, while TFormX or an unknown number is
        // skipped.
        if (auto* tool = qobject_cast<ToolWindow*>(window)) {
            tool->TakeColours(options_.colours);
            continue;
        }
        const QString name = window->objectName();
        bool numbered = false;
        const int number = name.startsWith(QLatin1String("TForm")) ? name.mid(5).toInt(&numbered) : 0;
        if (const std::optional<Form> form = numbered ? FormOfNumber(number) : std::nullopt)
            PaintFormColours(window, *form, options_.colours);
    }
}

}  // namespace morvik
