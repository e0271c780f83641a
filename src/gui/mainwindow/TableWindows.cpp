/*
 * Owns the value table, interval table, control listing and file listing windows of the main
 * window. It wires them to the main window's actions, found by object name, and to its
 * histogramFileRead signal. Each handler reads the main window's model and options at the moment
 * it runs, so a window opens on what is shown then.
 */
#include "gui/mainwindow/TableWindows.h"

#include <QAction>
#include <QLineEdit>

#include "core/common/Paths.h"
#include "core/histogram/HistogramFile.h"
#include "core/localization/MainWindowNames.h"
#include "core/statlib/MessageDialog.h"
#include "gui/editor/ControlListingWindow.h"
#include "gui/editor/FileListingWindow.h"
#include "gui/editor/HistogramTableWindow.h"
#include "gui/kit/QtText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/windows/WindowContext.h"

namespace morvik {

TableWindows::TableWindows(MainWindow& main, WindowContext& context)
    : valueTable_(std::make_unique<HistogramTableWindow>(Form::ValueTable, context)),
      intervalTable_(std::make_unique<HistogramTableWindow>(Form::IntervalTable, context)),
      controlListing_(std::make_unique<ControlListingWindow>(context)),
      fileListing_(std::make_unique<FileListingWindow>(context))
{
    auto action = [&main](const char* name) { return main.findChild<QAction*>(QString::fromLatin1(name)); };
    // A missing line edit gives an empty string rather than a failure.
    auto fieldText = [&main](const char* name) {
        const auto* field = main.findChild<QLineEdit*>(QString::fromLatin1(name));
        return field ? ToStdString(field->text()) : std::string();
    };

    // The table of the shown histogram, marked as the main window's query marks its own.
    QObject::connect(action(names::PopisVysledku1), &QAction::triggered, &main, [this, &main, fieldText] {
        // The model decides from the shown histogram and the two typed fields; the last argument
        // is the negated colour-highlight option. A refusal shows its message and opens nothing.
        const HistogramTableOpening opening = HistogramTableWindowModel::Open(
            {main.Model(), fieldText(names::EditXY), fieldText(names::EditP), !main.Options().colourHighlight});
        if (opening.refusal) {
            ShowMessage(*opening.refusal);
            return;
        }
        // The form number the model reports picks which of the two table windows opens, so both
        // share this one handler.
        HistogramTableWindow* table =
            opening.model->FormNumber() == Form::ValueTable ? valueTable_.get() : intervalTable_.get();
        table->Open(*opening.model, main.Options().colours);
    });

    // The lines of the current file; nothing without one.
    QObject::connect(action(names::VypisVstHist), &QAction::triggered, &main, [this, &main] {
        const MainModel& shown = main.Model();
        if (shown.HistogramFile.empty()) return;
        fileListing_->Open(shown.HistogramFile, HistogramNameOf(shown.HistogramFile), main.Options().colours);
    });

    // What the reader took from every file it read while the control listing is ticked; a file outside the
    // category folders is refused before it is read.
    QObject::connect(&main, &MainWindow::histogramFileRead, &main,
                     [this, &main, &context, action](const std::string& path, bool opened) {
                         // The file listing action is enabled for every opened file, before and
                         // regardless of the control listing option.
                         if (opened) action(names::VypisVstHist)->setEnabled(true);
                         if (!main.Options().KontVypis) return;
                         if (IsOutsideCategoryFolders(path, context.folders.HistogramsRoot)) return;
                         // When the reader's result gives no rows, no listing window appears.
                         const std::optional<std::vector<ControlListingRow>> rows =
                             ControlListingRows(ReadHistogramFile(path, main.Model().Kind));
                         if (rows) controlListing_->Open(*rows, main.Options().colours);
                     });
}

TableWindows::~TableWindows() = default;

}  // namespace morvik
