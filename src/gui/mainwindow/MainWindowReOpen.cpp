// The ReOpen stack in the main window: the numbered items of the ReOpen1 submenu and the overlay table
// StringGrid1, and emptying the stack.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include "core/common/NumberText.h"
#include "core/histogram/HistogramFile.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/MessageNumbers.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartView.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/WidgetTexts.h"

namespace morvik {

void MainWindow::RefreshReOpenMenu()
{
    // Each item's objectName must be one created in BuildMenus, since the action from Act is used
    // directly; the submenu as a whole follows MenuEnabled.
    const auto items = stack_.MenuItems();
    for (const ReOpenStack::MenuItem& item : items) {
        QAction* action = Act(item.objectName.c_str());
        action->setText(QString::fromStdString(item.caption));
        action->setVisible(item.visible);
    }
    findChild<QMenu*>(QString::fromLatin1(names::ReOpen1))->setEnabled(stack_.MenuEnabled());
}

void MainWindow::ReOpenItemClick(int index)
{
    // Indexes outside the stack are ignored; a failed open leaves the display as it was.
    if (index < 0 || index >= stack_.Count()) return;
    const ReOpenEntry entry = stack_.Entry(index);
    if (!OpenFromPath(entry.file, entry.multiple)) return;
    nameEdit_->setText(QString::fromStdString(FileNameOf(entry.file)));
    RedrawHistogram();
}

void MainWindow::ReOpenTableButtonClick()
{
    // With an empty stack nothing is shown; otherwise the type choice returns to its first item.
    if (stack_.Empty()) return;
    toolChoice_->setCurrentIndex(0);
    const auto rows = stack_.TableRows();
    reOpenTable_->clearContents();
    reOpenTable_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < 5; ++column) {
            reOpenTable_->setItem(row, column, new QTableWidgetItem(QString::fromStdString(rows[row][column])));
        }
    }
    reOpenTable_->resizeColumnsToContents();
    // The table covers the chart's area, is raised above it and takes focus; the absolute-value
    // actions turn off while it shows.
    reOpenTable_->setGeometry(findChild<QWidget*>(QString::fromLatin1(names::Chart1))->geometry());
    reOpenTable_->show();
    reOpenTable_->raise();
    reOpenTable_->setFocus(Qt::OtherFocusReason);
    UpdateAbsoluteValueActions();
}

void MainWindow::ReOpenTableClick(int row)
{
    HideReOpenTable();
    // For example, clicking row 3 opens stack entry 2.
    const int index = row - 1;  // row 0 holds the headings
    const MainWindowModel::ReOpenStep step = window_.OpenReOpenEntry(index);
    // The signal fires whenever a file was involved, whether or not it opened.
    if (!step.file.empty()) emit histogramFileRead(step.file, step.opened);
    if (step.refusal) ShowMessage(*step.refusal);
    if (step.opened) {
        AfterHistogramChange();
        FocusQueryField();
        nameEdit_->setText(QString::fromStdString(HistogramNameOf(step.file)));
    } else if (step.removeQuestion && AskYesNo(step.removeQuestion->text)) {
        stack_.Remove(index);
        RefreshReOpenMenu();
    }
}

void MainWindow::HideReOpenTable()
{
    if (reOpenTable_->isHidden()) return;
    reOpenTable_->hide();
    UpdateAbsoluteValueActions();
}

void MainWindow::EmptyReOpenStackClick()
{
    HideReOpenTable();
    if (!AskYesNo(TextCis(msg::EmptyReOpenQuestion))) return;
    // After confirmation the model is reset and the display follows; min and max are then set to
    // zero before the stack and the table are emptied.
    model_.Reset();
    AfterHistogramChange();
    ShowText(minEdit_, StrNaCarku(0));
    ShowText(maxEdit_, StrNaCarku(0));
    stack_.Clear();
    reOpenTable_->clearContents();
    RefreshReOpenMenu();
}

}  // namespace morvik
