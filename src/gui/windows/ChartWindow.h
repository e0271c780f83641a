#pragma once
#include <string>

#include "core/common/Colour.h"
#include "core/shell/ChartWindowSettings.h"
#include "core/shell/MainWindowSettings.h"
#include "gui/kit/ChartOptions.h"
#include "gui/kit/GraphExportMenu.h"
#include "gui/windows/ToolWindow.h"

class QHBoxLayout;
class QMenu;
class QToolButton;

namespace morvik {

class ChartToolbar;
class ChartView;

// A tool window built around a chart (the window table marks it as a chart window): the chart Chart1L with its
// command bar, the chart options (marks, label angle, index or value labels), the screen capture SpeedButton1
// and the export button UlozGraf with its targets. It keeps the chart options and background under its own keys,
// takes its chart background from the run's colours, follows the main window's options, and redraws when any of
// them changes. A derived window lays the pieces out with its own controls and draws its chart in Redisplay.
class ChartWindow : public ToolWindow {
    Q_OBJECT
public:
    ChartWindow(Form form, WindowContext& context, QWidget* parent = nullptr);

    // The caption set, the index/value list and the clipboard item in `language`; a derived window adds its own
    // texts and redraws.
    void ApplyLanguage(Language language) override;
    // The window's place, its chart options, the fields it generates with and the main window's options as the
    // settings file holds them.
    void ReadSettings() override;
    void WriteSettings() override;
    // The run's colours; the chart is drawn again when its colours changed.
    void TakeColours(const MainWindowColours& colours) override;

    // The main window's options this window follows (axis labels, colours, plain tables, the chart's command bar,
    // date and time).
    void SetMainWindowSettings(const MainWindowSettings& settings);

signals:
    // The user chose index (true) or value (false) labels; the main window follows and tells the others.
    void indexLabelsChanged(bool indexLabels);

protected:
    // Makes the screen-capture and export buttons; the window places them in its tool row.
    void MakeChartTools();
    // Makes the chart, its command bar named `toolbarName` and the chart options (children of `optionsParent`),
    // and puts the options into `row` in their order.
    void MakeChart(QWidget* optionsParent, QHBoxLayout* row, const char* toolbarName);
    // Wires the export, the capture and the chart options.
    void ConnectChartTools();

    // Draws the chart (and whatever shows beside it) anew.
    virtual void Redisplay() = 0;
    // Whether there is a chart to draw; a change of options or colours redraws only then.
    virtual bool ChartShown() const { return true; }
    // Places or hides the chart's command bar for the window's present size.
    virtual void PlaceChartToolbar() = 0;
    // A window that generates histograms (FormFacts::generationFields) starts its model anew from the Eps and
    // interval-count fields it kept, and hands what to keep when it writes its settings.
    virtual void StartFromFields(const GenerationFields&) {}
    virtual GenerationFields FieldsToKeep() const { return {}; }

    // Clears the marks check box without redrawing.
    void UncheckMarks();
    // Line 1 of the chart title: the date and time in the formats of the main window's options.
    std::string DateTimeLine() const;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    MainWindowSettings main_;
    Colour chartBackground_ = 0xFFFFFF;
    ChartOptions chartOptions_;  // CBMarks, SpinEdAngle, CheckBox1, CBValInd
    ChartView* Chart1L = nullptr;
    ChartToolbar* chartToolbar_ = nullptr;  // the chart's command bar
    QToolButton* SpeedButton1 = nullptr;    // the screen to the clipboard
    QToolButton* UlozGraf = nullptr;        // the chart export, PopupMenu2 of its targets
    QMenu* PopupMenu2 = nullptr;
    GraphTargetItems graphTargets_{};  // Schranka, Bitmapa, Metafile, JPGFile
};

}  // namespace morvik
