// What the main window shows of the current histogram: the chart, the interval table and its colouring, the
// grids of the panels, and the display options.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "core/common/NumberText.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/MainWindowTexts.h"
#include "gui/chart/ChartColour.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/WidgetTexts.h"
#include "gui/windows/CaptionApplier.h"

namespace morvik {
namespace {

// Object names that SetResultActions switches together; each is looked up first as an action and
// then as any widget, so actions, tool buttons, edits and grids can share one list.
constexpr const char* ResultActions[] = {
    names::UlozGraf,     names::UlozOkno,       names::UlozGraf1,   names::UlozOkno1,   names::KrivkaTrvani,
    names::KrivkaTrvZat, names::EditXY,         names::BChar,       names::BChar1,      names::EditP,
    names::Popis,        names::PopisVysledku1, names::UlozVysl,    names::Ulozit3,     names::Ulozit2,
    names::UlozHist,     names::Ulozit1,        names::StringGrid3, names::StringGrid5, names::StringGrid6,
};

}  // namespace

void MainWindow::SetResultActions(bool on)
{
    for (const char* name : ResultActions) {
        const QString objectName = QString::fromLatin1(name);
        // A name that matches an action never reaches the widget lookup, and a name that matches
        // neither is skipped without effect.
        if (QAction* action = findChild<QAction*>(objectName)) action->setEnabled(on);
        else if (auto* widget = findChild<QWidget*>(objectName)) widget->setEnabled(on);
    }
}

void MainWindow::RefreshChart()
{
    // The check box is copied into window_ before the model is built, so Chart() draws marks
    // exactly as the box shows them.
    window_.MarksShown = marksShown_->isChecked();
    chart_->setModel(window_.Chart());
}

void MainWindow::ClearSeries()
{
    window_.ClearOverlay();
    // An empty ChartModel replaces whatever the chart held, so no series stays drawn once the
    // overlay is dropped.
    chart_->setModel(ChartModel{});
}

void MainWindow::RedrawHistogram()
{
    // Title and hints are set before the chart is rebuilt; the interval table is refilled only
    // when a histogram exists, and the absolute-value actions are updated last.
    window_.StampTitle(DateNow(), TimeNow());
    ApplyNamedHints();
    RefreshChart();
    if (model_.HasHistogram()) FillIntervalTable();
    UpdateAbsoluteValueActions();
}

void MainWindow::FillIntervalTable()
{
    // The table shows the histogram of this redraw; its shades follow the queries as they are answered.
    IntervalTableContent content;
    content.rows = IntervalTableRowCount(model_.ResultHistogram, model_.Kind);
    // Histogram and kind are captured by value, while the shade callback reads window_ on every
    // call, so Reshade can recolour rows without refilling the table.
    content.text = [histogram = model_.ResultHistogram, kind = model_.Kind](int row) {
        return IntervalTableRowAt(histogram, kind, row);
    };
    content.shade = [this](int row) { return window_.ShadeOfRow(row); };
    intervalTable_->Show(std::move(content));
    // Columns as wide as their texts; the table grows beyond its usual width only when they need it.
    intervalTable_->FitColumnsToText();
    intervalTable_->setFixedWidth(std::max(IntervalTableWidth, intervalTable_->minimumWidth()));
}

// Only the shades change, through the callback set by FillIntervalTable, which must therefore have
// run for the current table.
void MainWindow::ColourIntervalTable() { intervalTable_->Reshade(); }

void MainWindow::ShowResultGrids()
{
    const auto texts = model_.ResultGridTexts();
    // resultGrid_ has five rows and ResultGridTexts must supply at least five texts; column 1
    // holds the values.
    for (int row = 0; row < 5; ++row) SetCell(resultGrid_, row, 1, texts[row]);
}

void MainWindow::ShowInputPanel()
{
    const auto texts = model_.InputPanelTexts();
    for (int row = 0; row < 3; ++row) SetCell(inputGrid_, row, 1, texts[row]);
    nameEdit_->setText(QString::fromStdString(model_.Name));
    ShowRangeEnds();
    ShowText(multipleEdit_, model_.MultipleText);
    // The multiple can be edited only while a histogram is loaded.
    multipleEdit_->setEnabled(model_.HasHistogram());
}

void MainWindow::ShowRangeEnds()
{
    ShowText(minEdit_, model_.RangeEndText(RangeEnd::Min));
    ShowText(maxEdit_, model_.RangeEndText(RangeEnd::Max));
}

void MainWindow::ClearQueryResults()
{
    // Both value cells and the quantile cell show zero as number text, and both query edits are
    // emptied, which is what RepeatActiveQuery tests, so no query reruns after this.
    const std::string zero = StrNaCarku(0);
    SetCell(valueGrid_, 0, 1, zero);
    SetCell(valueGrid_, 1, 1, zero);
    SetCell(quantileGrid_, 0, 1, zero);
    ShowText(valueEdit_, "");
    ShowText(quantileEdit_, "");
}

void MainWindow::ResetHistogramDisplay()
{
    ClearSeries();
    intervalTable_->hide();
    SetResultActions(false);
    Act(names::VypisVstHist)->setEnabled(false);
    findChild<QWidget*>(QString::fromLatin1(names::BChar))->setEnabled(false);
    ClearQueryResults();
    marksShown_->setChecked(false);
    for (int row = 0; row < 5; ++row) SetCell(resultGrid_, row, 1, "");
    UpdateAbsoluteValueActions();
}

void MainWindow::UpdateAbsoluteValueActions()
{
    // The actions stay off while the ReOpen table is visible, so the code here that shows or hides
    // that table calls this afterwards.
    const bool enabled = model_.AbsoluteValueEnabled() && reOpenTable_->isHidden();
    Act(names::AbsHodHist1)->setEnabled(enabled);
    findChild<QWidget*>(QString::fromLatin1(names::AbsHodHist))->setEnabled(enabled);
}

// After the current histogram changed: panels, grids, chart, table and the actions that need a histogram.
void MainWindow::AfterHistogramChange()
{
    ShowInputPanel();
    ShowResultGrids();
    ClearQueryResults();
    // window_ learns of the new histogram before the check box takes its MarksShown, and
    // RefreshChart later copies the box back, so both stay in step.
    window_.HistogramReplaced();
    marksShown_->setChecked(window_.MarksShown);
    const bool present = model_.HasHistogram();
    SetResultActions(present);
    // Characteristics need at least two bins: with Bins of 1 the button and its menu action stay
    // off even though a histogram is present.
    findChild<QWidget*>(QString::fromLatin1(names::BChar))->setEnabled(present && model_.ResultHistogram.Bins > 1);
    Act(names::BChar1)->setEnabled(present && model_.ResultHistogram.Bins > 1);
    if (present) {
        RedrawHistogram();
    } else {
        // Without a histogram the steps of RedrawHistogram run except the hints and the table
        // fill, and the interval table is hidden instead.
        window_.StampTitle(DateNow(), TimeNow());
        intervalTable_->hide();
        RefreshChart();
        UpdateAbsoluteValueActions();
    }
}

void MainWindow::MarkStyleChange()
{
    if (marksShown_->isChecked() && model_.HasHistogram()) RefreshChart();
}

void MainWindow::MarksClick()
{
    if (model_.HasHistogram()) RefreshChart();
}

void MainWindow::AngleExit()
{
    // The angle is kept in options_ even without a histogram, so the next chart built uses it.
    options_.SpinEdAngleValue = angle_->value();
    if (model_.HasHistogram()) RefreshChart();
}

void MainWindow::IndexLabelsClick()
{
    // Option, menu check and combo index are set together; index 0 of labelKinds_ means index
    // labels and 1 value labels, as LabelKindChange expects.
    options_.index1 = true;
    Act(names::index1)->setChecked(true);
    labelKinds_->setCurrentIndex(0);
    if (model_.HasHistogram()) RedrawHistogram();
}

void MainWindow::ValueLabelsClick()
{
    options_.index1 = false;
    Act(names::NonIndex)->setChecked(true);
    labelKinds_->setCurrentIndex(1);
    if (model_.HasHistogram()) RedrawHistogram();
}

void MainWindow::LabelKindChange(int item)
{
    // Any item other than 1 selects index labels; the active query is then repeated against the
    // redrawn histogram.
    if (item == 1) ValueLabelsClick();
    else IndexLabelsClick();
    RepeatActiveQuery();
}

void MainWindow::RepeatActiveQuery()
{
    if (!model_.HasHistogram()) return;
    // When both edits hold text only the value query runs; with both empty nothing happens.
    if (!valueEdit_->text().isEmpty()) ValueQueryExit();
    else if (!quantileEdit_->text().isEmpty()) QuantileQueryExit();
}

void MainWindow::ChartClick() { UpdateZoom(chart_->isZoomed()); }

void MainWindow::UpdateZoom(bool zoomed)
{
    // Zooming hides the input panel, picks the chart hint by zoom state and language, then
    // repositions the chart toolbar for the changed layout.
    zoomed_ = zoomed;
    inputPanel_->setVisible(!zoomed);
    chart_->setZoomed(zoomed);
    ApplyHint(chart_, QString::fromStdString(MainChartHint(zoomed, options_.language)));
    PlaceChartToolbar();
}

void MainWindow::ToolPanelClick() { HideReOpenTable(); }

}  // namespace morvik
