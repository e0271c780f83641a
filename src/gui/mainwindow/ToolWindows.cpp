/*
 * Creates the main window's tool windows and wires them to it. The combination, summation,
 * parametric and raw-data windows are owned in windows_ and registered as items 1 to 4 in that
 * order. Each is registered with a start callback that first pushes the main window's current kind
 * or settings. The distribution-function window and the histogram editor disable the main window
 * while open and enable it again on closed. The table windows are built last, and Window maps a
 * 1-based item back to its window.
 */
#include "gui/mainwindow/ToolWindows.h"

#include <QAction>

#include "core/localization/MainWindowNames.h"
#include "gui/combination/CombinationWindow.h"
#include "gui/combination/SummationWindow.h"
#include "gui/distribution/DistributionFunctionWindow.h"
#include "gui/editor/HistogramEditor.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/TableWindows.h"
#include "gui/parametric/ParametricWindow.h"
#include "gui/rawdata/RawDataWindow.h"
#include "gui/windows/ToolWindow.h"
#include "gui/windows/WindowContext.h"

namespace morvik {

ToolWindows::ToolWindows(MainWindow& main, WindowContext& context)
{
    // The lambda returns the options by value and holds the main window by reference, so each call
    // reads the options as they are at that moment.
    auto live = [&main] { return main.Options(); };
    // A chart window's choice of index or value labels: the main window follows and tells the others.
    auto followLabels = [&main](bool indexLabels) {
        if (indexLabels) main.IndexLabelsClick();
        else main.ValueLabelsClick();
    };

    auto* combination = new CombinationWindow(context);
    combination->SetMainOptions(live);
    // The order of these insertions is what Window's item-minus-one indexing relies on.
    windows_.emplace_back(combination);
    main.SetToolWindow(1, combination, [&main, combination] {
        combination->SetKindOfUntypedFiles(main.Model().Kind);
        combination->Start();
    });

    auto* summation = new SummationWindow(context);
    summation->SetMainOptions(live);
    windows_.emplace_back(summation);
    main.SetToolWindow(2, summation, [&main, summation] {
        summation->SetKindOfUntypedFiles(main.Model().Kind);
        summation->Start();
    });

    auto* parametric = new ParametricWindow(context);
    windows_.emplace_back(parametric);
    QObject::connect(parametric, &ParametricWindow::indexLabelsChanged, &main, followLabels);
    main.SetToolWindow(3, parametric, [&main, parametric] {
        parametric->SetMainWindowSettings(main.Options());
        parametric->Start();
    });

    auto* raw = new RawDataWindow(context);
    windows_.emplace_back(raw);
    QObject::connect(raw, &RawDataWindow::indexLabelsChanged, &main, followLabels);
    main.SetToolWindow(4, raw, [&main, raw] {
        raw->SetMainWindowSettings(main.Options());
        raw->Start();
    });

    // The distribution function of the histogram shown; the main window waits while it is open.
    distribution_ = std::make_unique<DistributionFunctionWindow>(context);
    DistributionFunctionWindow* distribution = distribution_.get();
    QObject::connect(distribution, &DistributionFunctionWindow::indexLabelsChanged, &main, followLabels);
    // Closing undoes what opening did: the query overlay is cleared and the main window takes
    // input again.
    QObject::connect(distribution, &ToolWindow::closed, &main, [&main] {
        main.ClearQueryOverlay();
        main.setEnabled(true);
    });
    auto* open = main.findChild<QAction*>(QString::fromLatin1(names::KrivkaTrvZat));
    QObject::connect(open, &QAction::triggered, &main, [&main, distribution] {
        const MainModel& shown = main.Model();
        if (!shown.HasHistogram()) return;
        distribution->SetMainWindowSettings(main.Options());
        const ChartModel& chart = main.ChartContent();
        // The main window is disabled before Open; if Open returns false, it is enabled again
        // right away.
        main.setEnabled(false);
        if (!distribution->Open(shown.ResultHistogram, shown.Kind, shown.Name, chart.titleLines, chart.titleColour)) {
            main.setEnabled(true);
        }
    });

    // The new-histogram editor; a saved histogram goes to the main window, which waits while it is open.
    editor_ = std::make_unique<HistogramEditor>(context);
    HistogramEditor* editor = editor_.get();
    QObject::connect(editor, &ToolWindow::resultReady, &main, &MainWindow::PublishResult);
    QObject::connect(editor, &ToolWindow::closed, &main, [&main, editor] {
        // Only a non-empty saved path is loaded into the main window.
        if (!editor->SavedFile().empty()) main.TakeHistogramFile(editor->SavedFile());
        main.setEnabled(true);
    });
    QObject::connect(main.findChild<QAction*>(QString::fromLatin1(names::Novyhistogram1)), &QAction::triggered, &main,
                     [&main, editor] {
                         main.ResetToEmpty();
                         main.setEnabled(false);
                         editor->Start();
                     });

    // "Histogram" in CBTypHist: the shown histogram into the editor, or a new one when none is shown.
    QObject::connect(&main, &MainWindow::correctionAsked, &main, [&main, editor] {
        const MainModel& shown = main.Model();
        if (!shown.HasHistogram()) {
            // With nothing shown, this goes through the new-histogram action, so the main window
            // is reset and disabled the same way.
            main.findChild<QAction*>(QString::fromLatin1(names::Novyhistogram1))->trigger();
            return;
        }
        main.setEnabled(false);
        editor->StartCorrection(shown.ResultHistogram, shown.Kind, shown.Name);
    });

    tables_ = std::make_unique<TableWindows>(main, context);
}

ToolWindows::~ToolWindows() = default;

ToolWindow* ToolWindows::Window(int item) const
{
    // Items outside 1 to the number of windows give nullptr.
    return item >= 1 && item <= static_cast<int>(windows_.size()) ? windows_[item - 1].get() : nullptr;
}

}  // namespace morvik
