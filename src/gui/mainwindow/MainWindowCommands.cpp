// The main window's commands: open, save, results report, characteristics, the multiple, the queries, Min and
// Max, the absolute value, and the hand-over from the tool windows.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <filesystem>

#include "core/common/NumberText.h"
#include "core/common/Paths.h"
#include "core/histogram/Characteristics.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/MessageNumbers.h"
#include "core/shell/MainWindowSettings.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartView.h"
#include "gui/dialogs/DialogSeam.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/WidgetTexts.h"
#include "gui/windows/WindowContext.h"

namespace morvik {
namespace {

// Description and pattern pairs separated by bars, shared by the open and the save dialog for
// histograms; both requests also set "dis" as the default suffix.
constexpr const char* HistogramFilter = "Distributions Files (*.dis)|*.dis|All files (*.*)|*.*";

bool FileExists(const std::string& path)
{
    // With an error_code, exists does not throw: a path that cannot be checked counts as absent,
    // so the overwrite question is skipped for it.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

// Called after each successful change, so the user can type a value query next; without a
// histogram, or with the field disabled, the focus stays where it is.
void MainWindow::FocusQueryField()
{
    if (model_.HasHistogram() && valueEdit_->isEnabled()) valueEdit_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::OpenHistogramCommand()
{
    // The dialog starts in the histograms root; whether the chosen file lies in a category folder
    // is checked afterwards, in OpenHistogram.
    FileDialogRequest request;
    request.folder = context_.folders.HistogramsRoot;
    request.filter = HistogramFilter;
    request.defaultSuffix = "dis";
    if (const std::optional<std::string> path = Dialogs().OpenFile(request)) OpenHistogram(*path);
}

bool MainWindow::OpenHistogram(const std::string& path)
{
    // The signal goes out before the refusal message is shown, so its listeners hear of the
    // refused file first.
    if (std::optional<Message> refusal = window_.OpenChosenHistogram(path, context_.folders.HistogramsRoot)) {
        emit histogramFileRead(path, false);
        ShowMessage(*refusal);
        return false;
    }
    AfterHistogramChange();
    emit histogramFileRead(path, true);
    FocusQueryField();
    HideReOpenTable();
    // Puts the tool choice back on its first item, "Histogram".
    toolChoice_->setCurrentIndex(0);
    RefreshReOpenMenu();
    return true;
}

// Reads the file through the model alone, with an optional multiple for the reopened entry; unlike
// OpenHistogram it leaves the ReOpen table, the tool choice and the ReOpen menu as they are.
bool MainWindow::OpenFromPath(const std::string& path, const std::optional<std::string>& reopenMultiple)
{
    if (std::optional<Message> refusal = model_.OpenHistogramFile(path, reopenMultiple)) {
        emit histogramFileRead(path, false);
        ShowMessage(*refusal);
        return false;
    }
    AfterHistogramChange();
    emit histogramFileRead(path, true);
    FocusQueryField();
    return true;
}

void MainWindow::SaveHistogramClick()
{
    HideReOpenTable();
    // The ReOpen table is hidden even when there is nothing to save.
    if (!model_.HasHistogram()) return;
    FileDialogRequest request;
    request.folder = context_.folders.ResultsFolder;
    request.filter = HistogramFilter;
    request.defaultSuffix = "dis";
    request.fileName = model_.Name.empty() ? TextCis(msg::DefaultHistogramName) : model_.Name;
    const std::optional<std::string> path = Dialogs().SaveFile(request);
    if (!path) return;
    // The target is checked before the overwrite question, so the user is never asked whether to
    // overwrite a file that cannot be written anyway.
    if (const std::optional<Message> refusal = SaveTargetRefusal(*path)) {
        ShowMessage(*refusal);  // read-only or no regular file: nothing to ask
        return;
    }
    if (FileExists(*path) && !AskYesNo(FormatText(msg::OverwriteQuestion, *path))) return;
    if (std::optional<Message> failure = window_.SaveHistogramAs(*path, context_.settings)) {
        ShowMessage(*failure);
        return;
    }
    ClearQueryResults();
    RefreshChart();
    RefreshReOpenMenu();
    Act(names::VypisVstHist)->setEnabled(true);  // the shown histogram is the file now
}

void MainWindow::SaveResultsClick()
{
    HideReOpenTable();
    if (!model_.HasHistogram()) return;
    // The SouborText action picks the report format: checked gives a .txt report, unchecked a .doc
    // one, with the matching filter.
    const bool text = Act(names::SouborText)->isChecked();
    FileDialogRequest request;
    request.folder = context_.folders.GraphsFolder;
    request.defaultSuffix = text ? "txt" : "doc";
    request.filter = text ? "Distributions Files (*.txt)|*.txt|All files (*.*)|*.*"
                          : "Distributions Files (*.doc)|*.doc|All files (*.*)|*.*";
    request.fileName = model_.Name.empty() ? TextCis(msg::DefaultResultsName) : model_.Name;
    const std::optional<std::string> path = Dialogs().SaveFile(request);
    if (!path) return;
    if (const std::optional<Message> refusal = SaveTargetRefusal(*path)) {
        ShowMessage(*refusal);  // read-only or no regular file: nothing to ask
        return;
    }
    if (FileExists(*path) && !AskYesNo(FormatText(msg::OverwriteQuestion, *path))) return;
    const std::optional<Message> failure =
        window_.SaveResultsAs(*path, context_.settings, DateNow(), TimeNow(), version_);
    // The query results are cleared and the chart refreshed even when saving failed; the failure
    // is only shown afterwards.
    ClearQueryResults();
    RefreshChart();
    if (failure) ShowMessage(*failure);
}

void MainWindow::CharacteristicsClick()
{
    // Characteristics are offered only for a result histogram of at least two bins; with one bin
    // or none the click does nothing.
    if (!model_.HasHistogram() || model_.ResultHistogram.Bins <= 1) return;
    Dialogs().ShowMessage(TextCis(msg::CharacteristicsTitle), model_.CharacteristicsDialogText(),
                          DialogKind::Information, DialogButtons::Ok, DialogResultOk);
}

void MainWindow::MultipleExit()
{
    // Only an edit the user changed counts as an exit; a focus change alone leaves the multiple
    // untouched.
    if (!ChangedByUser(multipleEdit_)) return;
    ClearQueryResults();
    const MainWindowModel::MultipleStep step = window_.ChangeMultiple(TextOf(multipleEdit_), TextOf(nameEdit_));
    if (step.message) ShowMessage(*step.message);
    // The model's text is written back even when there is no histogram, so a refused entry shows
    // the multiple that is kept.
    ShowText(multipleEdit_, model_.MultipleText);
    if (!model_.HasHistogram()) return;
    ShowRangeEnds();
    RedrawHistogram();
    ShowResultGrids();
    SetResultActions(true);
    // The ReOpen menu is rebuilt only when the change reached the stack.
    if (step.stackChanged) RefreshReOpenMenu();
    FocusQueryField();
}

void MainWindow::ValueQueryExit()
{
    // Both answer cells are reset to zero first, so an empty window, a refused entry or a cleared
    // field leaves zeros, not a stale answer.
    ShowStatusHint(QString::fromStdString(TextCis(msg::ValueQueryHint)));
    SetCell(valueGrid_, 0, 1, StrNaCarku(0));
    SetCell(valueGrid_, 1, 1, StrNaCarku(0));
    if (!model_.HasHistogram()) return;
    const MainWindowModel::QueryStep step = window_.AskValue(TextOf(valueEdit_));
    if (ShowQueryStep(step, valueEdit_)) return;
    SetCell(valueGrid_, 0, 1, StrNaCarku(step.density));
    SetCell(valueGrid_, 1, 1, StrNaCarku(step.probability));
}

void MainWindow::QuantileQueryExit()
{
    ShowStatusHint(QString::fromStdString(TextCis(msg::QuantileQueryHint)));
    SetCell(quantileGrid_, 0, 1, StrNaCarku(0));
    if (!model_.HasHistogram()) return;
    const MainWindowModel::QueryStep step = window_.AskQuantile(TextOf(quantileEdit_));
    if (ShowQueryStep(step, quantileEdit_)) return;
    // A quantile query the model reports as one has its field rewritten as "1".
    if (step.isOne) ShowText(quantileEdit_, "1");
    SetCell(quantileGrid_, 0, 1, model_.ValueText(step.quantile));
}

// An ended query only redraws; a refused one colours the table, takes the focus back to the field
// and shows the message; otherwise the chart is refreshed and the table coloured, and a cleared
// field also returns true, so the caller writes no answer and its zeros stay.
bool MainWindow::ShowQueryStep(const MainWindowModel::QueryStep& step, QLineEdit* field)
{
    if (step.ended) {
        RedrawHistogram();
        return true;
    }
    if (step.message) {
        ColourIntervalTable();
        field->setFocus(Qt::OtherFocusReason);
        ShowMessage(*step.message);
        return true;
    }
    if (step.cleared) ShowText(field, "");
    RefreshChart();
    ColourIntervalTable();
    return step.cleared;
}

void MainWindow::MinExit() { ChangeRangeEnd(RangeEnd::Min); }
void MainWindow::MaxExit() { ChangeRangeEnd(RangeEnd::Max); }

void MainWindow::ChangeRangeEnd(RangeEnd end)
{
    QLineEdit* edit = end == RangeEnd::Min ? minEdit_ : maxEdit_;
    // An untouched field, or no histogram, leaves everything as it was.
    if (!ChangedByUser(edit) || !model_.HasHistogram()) return;
    // The query answer is taken off the chart before the new end is tried, so it is gone even when
    // the entry is refused.
    window_.ClearOverlay();
    ClearQueryResults();
    RefreshChart();
    const MainModel::RangeAnswer answer = model_.SetRangeEnd(end, TextOf(edit));
    if (answer.message) {
        // The focus goes back to the refused field before the message appears.
        edit->setFocus(Qt::OtherFocusReason);
        ShowMessage(*answer.message);
    }
    if (!answer.changed) {
        // A refused entry shows the current value again; an empty entry or "-" is left as typed.
        if (answer.message) ShowText(edit, model_.RangeEndText(end));
        return;
    }
    ShowRangeEnds();
    RedrawHistogram();
    ShowResultGrids();
    SetResultActions(true);
    Act(names::VypisVstHist)->setEnabled(false);  // the shown histogram no longer matches its file
    FocusQueryField();
}

void MainWindow::AbsoluteValueClick()
{
    // The click is ignored while the model does not offer the absolute value.
    if (!model_.AbsoluteValueEnabled()) return;
    if (auto refusal = model_.TakeAbsoluteValue()) {
        ShowMessage(*refusal);  // the histogram stays as it was
        return;
    }
    // The histogram no longer matches its file: its listing is not offered.
    Act(names::VypisVstHist)->setEnabled(false);
    window_.ClearOverlay();
    ClearQueryResults();
    ShowInputPanel();
    ShowResultGrids();
    RedrawHistogram();
    SetResultActions(true);
    FocusQueryField();
}

void MainWindow::PublishResult(const PublishedResult& result)
{
    // Whether the hand-over is refused or taken, the window is enabled again and the tool choice
    // reset, because ToolChoiceChange disabled it before starting the tool.
    if (auto refusal = model_.PublishResult(result.histogram, result.kind, result.name, result.titleNote)) {
        ShowMessage(*refusal);  // the histogram shown before stays
    } else {
        AfterHistogramChange();
    }
    Act(names::VypisVstHist)->setEnabled(false);  // no file holds the new histogram yet
    setEnabled(true);
    toolChoice_->setCurrentIndex(0);
    FocusQueryField();
}

void MainWindow::TakeHistogramFile(const std::string& path)
{
    // The folder is derived from the path, so the next file dialog can start there.
    model_.HistogramFile = path;
    model_.HistogramFolder = FolderOf(path);
    // The listing is offered only while a histogram is shown.
    Act(names::VypisVstHist)->setEnabled(model_.HasHistogram());
}

void MainWindow::ResetToEmpty()
{
    HideReOpenTable();
    model_.Reset();
    AfterHistogramChange();
    Act(names::VypisVstHist)->setEnabled(false);
}

void MainWindow::ClearQueryOverlay()
{
    model_.ClearQuery();
    window_.ClearOverlay();
    ClearQueryResults();
    RefreshChart();
}

void MainWindow::ToolChoiceChange(int item)
{
    // The first item does not open a tool window: it asks for the editor through correctionAsked.
    if (item == 0) {
        HideReOpenTable();
        emit correctionAsked();
        return;
    }
    // tools_ has five entries; item 0 was handled above, so only 1 to 4 can reach a window.
    if (item < 0 || item >= static_cast<int>(tools_.size())) return;
    const ToolEntry& tool = tools_[item];
    // An item with no window or no start function puts the choice back on the first item.
    if (!tool.window || !tool.start) {
        toolChoice_->setCurrentIndex(0);
        return;
    }
    HideReOpenTable();
    if (item == 3) {
        // The parametric window starts from an empty main window.
        model_.Reset();
        AfterHistogramChange();
    }
    // The main window stays disabled while the tool runs; PublishResult enables it again.
    setEnabled(false);
    tool.start();
}

}  // namespace morvik
