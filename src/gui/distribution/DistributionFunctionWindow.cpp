/*
 * Binds a distribution-function chart window to a DistributionFunctionModel. The constructor
 * builds the toolbar, the chart and the interval table, connects them and reads the settings, and
 * Open then makes the model from a histogram before showing the window. Redisplay pushes the model
 * into both views: the chart with options drawn from the main window's colours and the chart
 * option marks, and the table with rows and optional shading. ApplyLanguage always ends in
 * Redisplay, so a language change also redraws; until Open succeeds the model is empty and
 * Redisplay does nothing.
 */
#include "gui/distribution/DistributionFunctionWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/localization/CaptionSets.h"
#include "core/localization/MainWindowTexts.h"
#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/DesktopCommands.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/kit/Named.h"
#include "gui/kit/QtText.h"
#include "gui/kit/Screen.h"

namespace morvik {

DistributionFunctionWindow::DistributionFunctionWindow(WindowContext& context, QWidget* parent)
    : ChartWindow(Form::DistributionFunction, context, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    BuildControls();
    ConnectControls();
    ReadSettings();
    ApplyLanguage(CurrentLanguage());
}

void DistributionFunctionWindow::BuildControls()
{
    auto* tools = new QHBoxLayout;
    ExitBtn = Named(new QPushButton(QStringLiteral("OK")), "ExitBtn");
    tools->addWidget(ExitBtn);
    MakeChartTools();
    OtevriWord = Named(new QToolButton, "OtevriWord");
    OtevriWord->setText(QStringLiteral("W"));
    // SpeedButton1 and UlozGraf are made by MakeChartTools, so this loop has to run after it or it
    // would add null widgets.
    for (QWidget* tool : std::initializer_list<QWidget*>{SpeedButton1, UlozGraf, OtevriWord}) tools->addWidget(tool);
    MakeChart(this, tools, "Panel2");
    tools->addStretch();

    StringGrid2 = new IntervalTableView(this, "StringGrid2");
    StringGrid2->setMinimumWidth(220);

    auto* body = new QHBoxLayout;
    // The table gets stretch 0 and the chart stretch 1, so all extra width goes to the chart and
    // the table keeps its own width, at least 220.
    body->addWidget(StringGrid2, 0);
    body->addWidget(Chart1L, 1);
    auto* window = new QVBoxLayout(this);
    window->addLayout(tools);
    window->addLayout(body, 1);
}

void DistributionFunctionWindow::ConnectControls()
{
    connect(ExitBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(OtevriWord, &QToolButton::clicked, this, [this] { StartWordProcessor(this); });
    ConnectChartTools();
}

bool DistributionFunctionWindow::Open(const Histogram& result, HistogramKind kind, const std::string& histogramName,
                                      const std::vector<std::string>& titleLines, Colour titleColour)
{
    // On failure model_ is left empty and the window is not shown; the title lines of an earlier
    // opening stay as they were.
    model_ = DistributionFunctionModel::Open(result, kind, histogramName);
    if (!model_) return false;
    titleLines_ = titleLines;
    titleColour_ = titleColour;
    // The marks are cleared before ApplyLanguage redisplays, so a new histogram is first drawn
    // with none of the chart option marks from before.
    UncheckMarks();
    ApplyLanguage(CurrentLanguage());
    show();
    raise();
    activateWindow();
    // This runs after show(), when the chart has its laid-out width, which the toolbar's place is
    // derived from.
    PlaceChartToolbar();
    return true;
}

void DistributionFunctionWindow::Redisplay()
{
    if (!model_) return;
    DistributionChartOptions options;
    options.titleLines = titleLines_;
    options.titleColour = titleColour_;
    options.barColour = main_.colours.distributionBars;
    options.background = chartBackground_;
    options.indexLabels = main_.index1;
    options.marks = chartOptions_.Marks();
    Chart1L->setModel(model_->Chart(options));

    IntervalTableContent content;
    const std::vector<DistributionTableRow> rows = model_->TableRows();
    content.rows = static_cast<int>(rows.size());
    // The rows are captured by value, so the table can still read them after this function's
    // vector is gone.
    content.text = [rows](int row) { return rows[static_cast<size_t>(row)]; };
    if (main_.colourHighlight) {
        // The model is copied into the lambda, so shading stays valid if model_ is replaced later;
        // without colourHighlight no shade function is set.
        content.shade = [model = *model_](int row) { return model.RowShaded(row) ? RowShade::Plain : RowShade::None; };
    }
    content.plainColour = DistributionFunctionModel::ShadedRowColour;
    StringGrid2->Show(std::move(content));
    // Fitting follows Show so the column widths come from the new texts.
    StringGrid2->FitColumnsToText();
}

void DistributionFunctionWindow::ApplyLanguage(Language language)
{
    ChartWindow::ApplyLanguage(language);
    // The marks check box and the angle's captions are the main window's.
    const auto mainSet = MainWindowCaptionSet(language);
    auto mainCaption = [&mainSet](const QWidget* control) {
        // A control whose name has no caption in the set gets an empty text.
        return ToQString(FindCaption(mainSet, ToStdString(control->objectName())).value_or(""));
    };
    chartOptions_.CheckBox1->setText(mainCaption(chartOptions_.CheckBox1));
    chartOptions_.Label1->setText(mainCaption(chartOptions_.Label1));
    chartOptions_.Label2->setText(mainCaption(chartOptions_.Label2));
    // The caption names the histogram once there is one; the axis titles follow the language.
    if (model_) setWindowTitle(ToQString(model_->Caption()));
    Redisplay();
}

void DistributionFunctionWindow::PlaceChartToolbar()
{
    const int chartRight = Chart1L->width();
    // A maximized window uses the screen width as its own width. The toolbar's x is the chart's
    // right edge minus place.left: a chart 600 wide and a place.left of 150 put it at 450.
    const CommandBarPlace place =
        DistributionCommandBar(isMaximized() ? ScreenWidth() : width(), ScreenWidth(), chartRight, main_.TCharCom);
    chartToolbar_->Place(chartRight - place.left, 0, place.visible);
}

}  // namespace morvik
