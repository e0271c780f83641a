/*
 * Shows one histogram as a bar chart beside two grids: a three-row summary and an interval table.
 * ShowGraph is the entry point: it rebuilds the chart from the graph and the main window's current
 * options, resets the zoom, fills both grids, then shows, raises and activates the window and
 * places the toolbar. Options come from the callback set through SetMainOptions, or else from the
 * settings file. They are read afresh on every fill, so a colour change in the main window shows
 * at the next ShowGraph. The window closes itself once it loses activation while visible.
 */
#include "gui/combination/RowGraphWindow.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/localization/MainWindowTexts.h"
#include "core/shell/MainWindowSettings.h"
#include "gui/chart/ChartColour.h"
#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/Grids.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/kit/QtText.h"
#include "gui/kit/Screen.h"
#include "gui/windows/WindowContext.h"

namespace morvik {
namespace {

// The floor for both the constructor and ReadSettings, since saved geometry may be smaller than
// this.
constexpr int MinimumWidth = 750;
constexpr int MinimumHeight = 300;
// A fresh grid cell has no item, so the first write creates one and later writes reuse it.
void SetText(QTableWidget* grid, int row, int column, const QString& text, const QColor& foreground)
{
    auto* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setText(text);
    item->setForeground(foreground);
}

}  // namespace

RowGraphWindow::RowGraphWindow(WindowContext& context, QWidget* parent) : ToolWindow(Form::RowGraph, context, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumSize(MinimumWidth, MinimumHeight);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    auto* tables = new QVBoxLayout;
    summary_ = MakeGrid(panel, "StringGrid1", 3, 2);
    summary_->horizontalHeader()->setStretchLastSection(false);
    summary_->setColumnWidth(0, 140);
    summary_->setColumnWidth(1, 94);
    // The two columns are 140 + 94 = 234 pixels plus 4 for the frame; the three rows of 20 pixels
    // give 60 plus 4.
    summary_->setFixedSize(238, 3 * 20 + 4);
    intervals_ = new IntervalTableView(panel, "StringGrid2");
    intervals_->horizontalHeader()->setStretchLastSection(false);
    intervals_->setColumnWidth(0, 50);
    intervals_->setColumnWidth(1, 90);
    intervals_->setColumnWidth(2, 90);
    // The scroll bar's width is added so that the three columns keep their width when the list is
    // long enough to scroll.
    intervals_->setFixedWidth(234 + intervals_->verticalScrollBar()->sizeHint().width());
    tables->addWidget(summary_);
    tables->addWidget(intervals_);

    chart_ = new ChartView(panel);
    chart_->setObjectName(QStringLiteral("Chart1"));

    toolbar_ = new ChartToolbar(chart_);

    auto* row = new QHBoxLayout(panel);
    row->addLayout(tables);
    row->addWidget(chart_, 1);

    // This call reads chart_'s model, so it has to come after the chart is created.
    ApplyLanguage(CurrentLanguage());
    ReadSettings();
}

void RowGraphWindow::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    leftAxisTitle_ = MainLeftAxisTitle(language);
    // Only the axis title changes; copying the model and writing it back keeps the bars already
    // shown.
    ChartModel model = chart_->model();
    model.leftAxisTitle = leftAxisTitle_;
    chart_->setModel(std::move(model));
}

void RowGraphWindow::ReadSettings()
{
    ToolWindow::ReadSettings();
    // The base class restores the saved geometry first; this then enforces the minimum on it.
    resize(std::max(width(), MinimumWidth), std::max(height(), MinimumHeight));
}

void RowGraphWindow::ShowGraph(const GraphContent& graph)
{
    const MainWindowSettings settings = MainOptions();
    chart_->setModel(GraphChart(graph, settings.colours.bars, settings.colours.chartTitle, leftAxisTitle_));
    // The previous graph's zoom and visible range are dropped, so each graph opens fully shown.
    chart_->setZoomed(false);
    chart_->showAllBars();

    FillSummary(graph);
    FillIntervalTable(graph);
    setProperty("helpContext", graph.helpContext);
    show();
    raise();
    activateWindow();
    // The toolbar's placement depends on the window's width, so it comes after the window is
    // shown.
    PlaceToolbar();
}

void RowGraphWindow::FillSummary(const GraphContent& graph)
{
    const QColor text = ToQColor(MainOptions().colours.panelText);
    // Only column 1 is written, with rows 0 to 2 of graph.summary.
    for (int row = 0; row < 3; ++row) SetText(summary_, row, 1, ToQString(graph.summary[row]), text);
}

void RowGraphWindow::FillIntervalTable(const GraphContent& graph)
{
    const MainWindowSettings settings = MainOptions();
    IntervalTableContent content;
    content.rows = static_cast<int>(graph.intervalTable.size());
    // The lambda keeps its own copy of the interval table, so the view can still read rows after
    // `graph` is gone.
    content.text = [table = graph.intervalTable](int row) { return table[static_cast<size_t>(row)]; };
    if (settings.colourHighlight)
        content.shade = [rows = content.rows](int row) { return AlternateRowShade(rows, row); };
    content.textColour = settings.colours.panelText;
    intervals_->Show(std::move(content));
}

MainWindowSettings RowGraphWindow::MainOptions() { return options_ ? options_() : ReadMainWindowSettings(Settings()); }

void RowGraphWindow::ClearSeries()
{
    // Both the main and the overlay bars are cleared; titles and the rest of the model stay.
    ChartModel model = chart_->model();
    model.main.bars.clear();
    model.overlay.bars.clear();
    chart_->setModel(std::move(model));
}

// The toolbar appears only when the TCharCom option is set and the window spans the screen width.
void RowGraphWindow::PlaceToolbar() { toolbar_->Place(350, 3, MainOptions().TCharCom && SpansScreenWidth(this)); }

void RowGraphWindow::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    PlaceToolbar();
}

void RowGraphWindow::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    // A quick look: it goes away as soon as the user turns to another window.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
}

}  // namespace morvik
