/*
 * Builds and runs the chart part that chart tool windows share: the chart view and its command
 * bar, the row of chart options, the capture button, and the export button with its target menu. A
 * derived window calls MakeChartTools and MakeChart, then ConnectChartTools, which connects
 * signals of the buttons and options those two create. Changes to options, colours and main-window
 * settings all end in Redisplay, and ChartShown can veto it. Changes to size and window state end
 * in PlaceChartToolbar. Settings, language and colours pass through the ToolWindow base first and
 * then add the chart's own keys and texts.
 */
#include "gui/windows/ChartWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "core/shell/ChartWindowSettings.h"
#include "core/shell/ColourSlots.h"
#include "core/shell/DateTimeText.h"
#include "core/shell/Folders.h"
#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/DesktopCommands.h"
#include "gui/kit/Named.h"

namespace morvik {

ChartWindow::ChartWindow(Form form, WindowContext& context, QWidget* parent) : ToolWindow(form, context, parent) {}

void ChartWindow::MakeChartTools()
{
    SpeedButton1 = Named(new QToolButton, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("[ ]"));
    const GraphExportMenu graph = MakeGraphExportMenu();
    UlozGraf = graph.UlozGraf;
    PopupMenu2 = graph.PopupMenu2;
    // The targets are kept because the export click and ApplyLanguage both read them later.
    graphTargets_ = graph.targets;
}

void ChartWindow::MakeChart(QWidget* optionsParent, QHBoxLayout* row, const char* toolbarName)
{
    chartOptions_ = MakeChartOptions(optionsParent);
    // The options go into the row in the order of this list.
    for (QWidget* option :
         std::initializer_list<QWidget*>{chartOptions_.CBMarks, chartOptions_.Label1, chartOptions_.Label2,
                                         chartOptions_.SpinEdAngle, chartOptions_.CheckBox1, chartOptions_.CBValInd}) {
        row->addWidget(option);
    }
    Chart1L = Named(new ChartView, "Chart1L");
    // The command bar is only created here; PlaceChartToolbar decides where it goes and whether it
    // shows.
    chartToolbar_ = new ChartToolbar(Chart1L, toolbarName);
}

void ChartWindow::ConnectChartTools()
{
    // The checked target is read at click time, so the export follows the current menu choice.
    connect(UlozGraf, &QToolButton::clicked, this,
            [this] { ExportChart(*Chart1L, CheckedGraphTarget(graphTargets_), AppFolders().GraphsFolder); });
    ConnectGraphTargets(graphTargets_);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { CaptureScreenToClipboard(this); });
    // A change of option redraws only while a chart is shown. The index or value choice is sent on
    // through indexLabelsChanged, so the main window can pass it to the other windows.
    chartOptions_.Connect(
        this,
        [this] {
            if (ChartShown()) Redisplay();
        },
        main_.index1, [this](bool index1) { emit indexLabelsChanged(index1); });
}

void ChartWindow::ApplyLanguage(Language language)
{
    // The shared list texts first: a window's own caption set may word an item its way.
    chartOptions_.ApplyLanguage(language);
    ToolWindow::ApplyLanguage(language);
    // The clipboard item carries the main window's word for it.
    ApplyClipboardCaption(graphTargets_[0], language);
}

void ChartWindow::ReadSettings()
{
    // Only windows that the window table marks as generating restore their fields, and they do so
    // before the base restores the placement.
    if (FactsOf(FormNumber()).generationFields) StartFromFields(ReadGenerationFields(Settings(), FormNumber()));
    ToolWindow::ReadSettings();
    // ReadKeys returns the stored background, and WriteSettings later hands the same member back
    // to WriteKeys.
    chartBackground_ = chartOptions_.ReadKeys(Settings(), FormNumber());
    // The main-window options come last, so the toolbar placement and the redraw they trigger see
    // everything else already read.
    SetMainWindowSettings(ReadMainWindowSettings(Settings()));
}

void ChartWindow::WriteSettings()
{
    ToolWindow::WriteSettings();
    if (FactsOf(FormNumber()).generationFields) WriteGenerationFields(Settings(), FormNumber(), FieldsToKeep());
    chartOptions_.WriteKeys(Settings(), FormNumber(), chartBackground_);
}

void ChartWindow::TakeColours(const MainWindowColours& colours)
{
    ToolWindow::TakeColours(colours);
    // The chart is drawn again only when TakeChartWindowColours reports a change and a chart is
    // shown.
    if (TakeChartWindowColours(colours, FormNumber(), main_.colours, chartBackground_) && ChartShown()) Redisplay();
}

void ChartWindow::SetMainWindowSettings(const MainWindowSettings& settings)
{
    main_ = settings;
    PlaceChartToolbar();
    // Entry 0 of the list is index labels and entry 1 is value labels, matching the index1 flag.
    chartOptions_.CBValInd->setCurrentIndex(main_.index1 ? 0 : 1);
    if (ChartShown()) Redisplay();
}

void ChartWindow::UncheckMarks()
{
    // The blocker silences the check box's signals while it is unchecked, so no redraw follows;
    // they come back when it goes out of scope.
    const QSignalBlocker quiet(chartOptions_.CheckBox1);
    chartOptions_.CheckBox1->setChecked(false);
}

std::string ChartWindow::DateTimeLine() const
{
    const std::tm now = LocalTimeNow();
    // The date and the time use the main window's separators and are joined by " , ".
    return DateText(now, main_.DateSeparator) + " , " + TimeText(now, main_.TimeSeparator);
}

void ChartWindow::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    // A new size can change where the command bar fits.
    PlaceChartToolbar();
}

void ChartWindow::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    // Maximising or restoring decides whether the command bar shows.
    if (event->type() == QEvent::WindowStateChange) PlaceChartToolbar();
}

}  // namespace morvik
