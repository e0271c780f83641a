/*
 * Forms the base of windows that edit a table of component histograms. The window owns a
 * ComponentTable and a RowGraphWindow. ShowTable mirrors the table into a grid, while the
 * showingTable_ flag keeps programmatic grid changes out of the selection and edit handlers. A
 * user's selections and edits pass to the table, which decides the accepted text and which in-cell
 * button to offer. Each command (open or save the table, load a row's histogram, delete a row,
 * compute) acts on the table, then shows it again. Results appear in the graph window, and
 * TakeResult publishes them once the table is done.
 */
#include "gui/combination/ComponentTableWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/combination/RowGraph.h"
#include "core/localization/CaptionSets.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/shell/MainWindowSettings.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartColour.h"
#include "gui/combination/RowGraphWindow.h"
#include "gui/combination/TableCellDelegate.h"
#include "gui/dialogs/DialogSeam.h"
#include "gui/kit/FormColours.h"
#include "gui/windows/WindowContext.h"

namespace morvik {
namespace {

// In-cell buttons are squares whose side is the cell height, so they follow this row height.
constexpr int RowHeight = 20;
// The filter is given as description|pattern pairs.
constexpr const char* HistogramFileFilter = "Distributions Files (*.dis)|*.dis|All files (*.*)|*.*";

// Widths of the label, multiple, file name, Min, Max, interval count, folder, note and weight columns.
constexpr int ColumnWidths[] = {36, 70, 125, 75, 75, 72, 140, 90, 60};

// Returns true only for a Yes answer, with Yes as the default button; it is the ask function
// handed to ComputeTable.
bool AskYes(const Message& question)
{
    return DefMessageDlg(question.text, question.kind, DialogButtons::YesNo, DialogResultYes) == DialogResultYes;
}

QPushButton* MakeButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The button is parented to the viewport, so its geometry uses the same coordinates as
// visualItemRect. StrongFocus lets it take the focus, whose loss hides it.
QToolButton* MakeInCellButton(const char* name, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setFocusPolicy(Qt::StrongFocus);
    button->hide();
    return button;
}

}  // namespace

// ApplyColours reads the graph window's options, so the graph window is created in the initializer
// list, before the body runs.
ComponentTableWindow::ComponentTableWindow(const TableWindowSetup& setup, std::unique_ptr<ComponentTable> table,
                                           WindowContext& context, QWidget* parent)
    : ToolWindow(setup.form, context, parent),
      setup_(setup),
      table_(std::move(table)),
      graph_(new RowGraphWindow(context, this))
{
    // The widgets must exist first, because ApplyLanguage calls ShowTable, which fills the grid
    // and enables the buttons.
    BuildWidgets();
    ApplyLanguage(CurrentLanguage());
    ApplyColours();
    // Within this constructor, the base class's own ReadSettings runs, as the derived part is not
    // yet built.
    ReadSettings();
}

ComponentTableWindow::~ComponentTableWindow() = default;

void ComponentTableWindow::BuildWidgets()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    openTable_ = MakeButton(setup_.openTable, panel);
    saveTable_ = MakeButton(setup_.saveTable, panel);
    deleteRow_ = MakeButton("DelRow", panel);
    compute_ = MakeButton(setup_.compute, panel);
    QPushButton* exit = MakeButton(setup_.exit, panel);
    maxIntervalsCaption_ = new QLabel(panel);
    maxIntervalsCaption_->setObjectName(QStringLiteral("Label16"));
    maxIntervals_ = new QLabel(QStringLiteral("0"), panel);
    maxIntervals_->setObjectName(QString::fromLatin1(setup_.maxIntervals));
    // This layout holds the command row first; AddCommandRow appends further rows below it.
    panelRows_ = new QVBoxLayout(panel);
    panelRows_->setContentsMargins(6, 4, 6, 4);
    auto* commands = new QHBoxLayout;
    panelRows_->addLayout(commands);
    for (QPushButton* button : {openTable_, saveTable_, deleteRow_, compute_}) commands->addWidget(button);
    commands->addStretch(1);
    commands->addWidget(maxIntervalsCaption_);
    commands->addWidget(maxIntervals_);
    commands->addSpacing(20);
    commands->addWidget(exit);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QString::fromLatin1(setup_.grid));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The delegate asks the table which keys each column accepts.
    grid_->setItemDelegate(
        new TableCellDelegate([this](int column, char key) { return table_->FilterKey(column, key); }, grid_));

    openRow_ = MakeInCellButton(setup_.openRow, QStyle::SP_DialogOpenButton, grid_->viewport());
    graphRow_ = MakeInCellButton(setup_.graphRow, QStyle::SP_FileDialogContentsView, grid_->viewport());
    // The window filters the buttons' events so that a button hides when it loses focus.
    openRow_->installEventFilter(this);
    graphRow_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
    layout->addWidget(grid_, 1);

    connect(openTable_, &QPushButton::clicked, this, &ComponentTableWindow::OpenTableFile);
    connect(saveTable_, &QPushButton::clicked, this, &ComponentTableWindow::SaveTableFile);
    connect(deleteRow_, &QPushButton::clicked, this, &ComponentTableWindow::DeleteRow);
    connect(compute_, &QPushButton::clicked, this, &ComponentTableWindow::Compute);
    connect(exit, &QPushButton::clicked, this, &ComponentTableWindow::close);
    connect(openRow_, &QToolButton::clicked, this, &ComponentTableWindow::LoadRowHistogram);
    connect(graphRow_, &QToolButton::clicked, this, &ComponentTableWindow::ShowRowGraph);
    // currentCellChanged covers keyboard moves. cellClicked covers a click on the cell that is
    // already current, where currentCellChanged does not fire.
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { CellSelected(row, column); });
    connect(grid_, &QTableWidget::cellClicked, this, &ComponentTableWindow::CellSelected);
    // itemChanged also fires for programmatic text changes, which is why CellEdited checks
    // showingTable_.
    connect(grid_, &QTableWidget::itemChanged, this, &ComponentTableWindow::CellEdited);
    // The in-cell buttons belong to a cell; they must not stay behind when it scrolls away.
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, &ComponentTableWindow::HideInCellButtons);
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ComponentTableWindow::HideInCellButtons);
}

QHBoxLayout* ComponentTableWindow::AddCommandRow()
{
    // The caller fills the row; it sits below the rows added before it.
    auto* row = new QHBoxLayout;
    panelRows_->addLayout(row);
    return row;
}

void ComponentTableWindow::SetMainOptions(const std::function<MainWindowSettings()>& options)
{
    graph_->SetMainOptions(options);
    // The colours come from the main options, so they are applied again whenever those options
    // change.
    ApplyColours();
}

void ComponentTableWindow::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    const auto set = CaptionSet(FormNumber(), language);
    for (int column = 0; column < table_->Layout().columns; ++column) {
        // Each heading comes from row 0 of the form's caption set; a column with no caption keeps
        // its current heading.
        if (const auto heading = FindCell(set, setup_.grid, column, 0))
            table_->SetHeading(column, std::string(*heading));
    }
    ShowTable();
    graph_->ApplyLanguage(language);
}

void ComponentTableWindow::ReadSettings()
{
    ToolWindow::ReadSettings();
    // The fixed size is set after the base settings, so it is the last size applied.
    setFixedSize(setup_.fixedSize);
}

void ComponentTableWindow::ApplyColours()
{
    const MainWindowColours colours = graph_->MainOptions().colours;
    setAutoFillBackground(true);
    SetPaletteRole(this, QPalette::Window, colours.windowBackground);
    // Panel1 is found by the object name BuildWidgets gives it.
    SetPaletteRole(findChild<QFrame*>(QStringLiteral("Panel1")), QPalette::Window, colours.toolPanel);
    SetPaletteRole(grid_, QPalette::Text, colours.panelText);
    SetPaletteRole(maxIntervalsCaption_, QPalette::WindowText, colours.panelText);
    SetPaletteRole(maxIntervals_, QPalette::WindowText, colours.panelText);
    // The texts of the rows a derived window adds.
    auto* panel = findChild<QFrame*>(QStringLiteral("Panel1"));
    // This reaches controls such as the combination window's caption and spread box.
    for (QLabel* label : panel->findChildren<QLabel*>()) SetPaletteRole(label, QPalette::WindowText, colours.panelText);
    for (QCheckBox* box : panel->findChildren<QCheckBox*>())
        SetPaletteRole(box, QPalette::WindowText, colours.panelText);
}

void ComponentTableWindow::Start()
{
    // Start always opens with an empty table, no in-cell buttons and an empty graph, then brings
    // the window to the front.
    table_->Clear();
    HideInCellButtons();
    graph_->ClearSeries();
    ShowTable();
    ShowSelectedRow();
    ApplyColours();
    show();
    raise();
    activateWindow();
}

void ComponentTableWindow::ShowTable()
{
    // Growing the grid and setting item texts fire cell and item signals; the flag makes the
    // handlers ignore them.
    showingTable_ = true;
    grid_->setRowCount(table_->Rows());
    grid_->setColumnCount(table_->Columns());
    // Only as many widths are set as both the grid and the width list have.
    for (int column = 0; column < grid_->columnCount() && column < std::ssize(ColumnWidths); ++column) {
        grid_->setColumnWidth(column, ColumnWidths[column]);
    }
    // Row 0 and column 0 are headings: they get the button background and cannot be selected;
    // other cells get the default brush.
    const QBrush headingBackground = palette().button();
    for (int row = 0; row < table_->Rows(); ++row) {
        for (int column = 0; column < table_->Columns(); ++column) {
            QTableWidgetItem* item = grid_->item(row, column);
            // Items are reused between calls, and only cells new to the grid get a fresh item.
            if (!item) {
                item = new QTableWidgetItem;
                grid_->setItem(row, column, item);
            }
            item->setText(QString::fromStdString(table_->Cell(row, column)));
            const bool heading = row == 0 || column == 0;
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (!heading) flags |= Qt::ItemIsSelectable;
            if (table_->IsEditableCell(row, column)) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            item->setBackground(heading ? headingBackground : QBrush());
        }
    }
    showingTable_ = false;
    // Button states follow the table after each refresh.
    deleteRow_->setEnabled(table_->DelRowEnabled());
    saveTable_->setEnabled(table_->SaveEnabled());
    compute_->setEnabled(table_->ComputeEnabled());
    maxIntervals_->setText(QString::number(table_->MaxIntervals()));
}

void ComponentTableWindow::ShowSelectedRow()
{
    // The row the grid marks is the row the table's commands act on (Delete row above all).
    showingTable_ = true;
    const int row = table_->SelectedRow();
    // Row 0 is the heading row, so only rows 1 to rowCount−1 count. For example, selected row 3
    // with current column 0 moves to row 3 in the Multiple column, limited to the last column.
    if (row >= 1 && row < grid_->rowCount()) {
        const int column = grid_->currentColumn() >= 1 ? grid_->currentColumn() : TableColumn::Multiple;
        grid_->setCurrentCell(row, std::min(column, grid_->columnCount() - 1));
    } else {
        // With no valid selected row, the grid keeps no current cell.
        grid_->setCurrentIndex(QModelIndex());
        grid_->clearSelection();
    }
    showingTable_ = false;
}

void ComponentTableWindow::CellSelected(int row, int column)
{
    // Qt reports −1 for the row and column when the current cell is cleared; such calls are
    // ignored.
    if (showingTable_ || row < 0 || column < 0) return;
    // The table records the selection and decides which in-cell button the cell offers.
    const CellSelection selection = table_->SelectCell(row, column);
    maxIntervals_->setText(QString::number(table_->MaxIntervals()));
    HideInCellButtons();
    if (selection.offerOpenButton) ShowInCellButton(openRow_, row, column);
    if (selection.offerGraphButton) ShowInCellButton(graphRow_, row, column);
}

void ComponentTableWindow::ShowInCellButton(QToolButton* button, int row, int column)
{
    const QTableWidgetItem* item = grid_->item(row, column);
    if (!item) return;
    const QRect cell = grid_->visualItemRect(item);
    const int side = cell.height();
    // The button is a square at the cell's right end: a cell with right edge 200 and height 20
    // gives x 181 and width 20.
    button->setGeometry(cell.right() - side + 1, cell.top(), side, side);
    button->show();
    button->raise();
    // The button takes the focus, so a later focus loss hides it through eventFilter.
    button->setFocus();
}

void ComponentTableWindow::HideInCellButtons()
{
    // Hiding the focused button would pass the focus on as the Tab key does, which moves the current cell.
    if (openRow_->hasFocus() || graphRow_->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
    openRow_->hide();
    graphRow_->hide();
}

bool ComponentTableWindow::eventFilter(QObject* object, QEvent* event)
{
    // An in-cell button goes away when it loses the focus.
    if ((object == openRow_ || object == graphRow_) && event->type() == QEvent::FocusOut) {
        // The event is not consumed; the base class still gets to handle it.
        static_cast<QWidget*>(object)->hide();
    }
    return ToolWindow::eventFilter(object, event);
}

void ComponentTableWindow::CellEdited(QTableWidgetItem* item)
{
    if (showingTable_) return;
    const int row = item->row(), column = item->column();
    // When the table refuses the text, the table's own value is written back into the cell, with
    // the flag set so CellEdited does not react to its own change.
    if (table_->SetCell(row, column, item->text().toStdString())) return;
    showingTable_ = true;
    item->setText(QString::fromStdString(table_->Cell(row, column)));
    showingTable_ = false;
}

void ComponentTableWindow::LoadRowHistogram()
{
    HideInCellButtons();
    FileDialogRequest request;
    request.folder = AppFolders().HistogramsRoot;
    request.filter = HistogramFileFilter;
    request.filterIndex = 1;
    request.defaultSuffix = "dis";
    const std::optional<std::string> path = Dialogs().OpenFile(request);
    if (!path) return;
    // The histogram loads into the table's selected row, with the histograms root passed along.
    const std::optional<Message> refusal = table_->LoadRow(table_->SelectedRow(), *path, AppFolders().HistogramsRoot);
    // The grid is shown again before any refusal appears, so it matches the table whatever LoadRow
    // changed.
    ShowTable();
    if (refusal) ShowMessage(*refusal);
}

void ComponentTableWindow::ShowRowGraph()
{
    HideInCellButtons();
    const bool indexLabels = graph_->MainOptions().index1;
    // When RowGraph yields nothing for the row, no graph appears.
    if (const std::optional<GraphContent> graph = RowGraph(*table_, indexLabels)) graph_->ShowGraph(*graph);
}

void ComponentTableWindow::DeleteRow()
{
    // A row is deleted only when the table allows it and the user confirms.
    if (!table_->CanDeleteRow()) return;
    if (!AskYes(table_->DeleteQuestion())) return;
    table_->DeleteSelectedRow();
    HideInCellButtons();
    ShowTable();
}

void ComponentTableWindow::Compute()
{
    // The graph appears only when the computation produced a new result. Answering No to a
    // question, for example, leaves the result number unchanged.
    const int resultsBefore = table_->ResultNumber();
    const std::optional<Message> refusal = ComputeTable(AskYes);
    ShowTable();  // the checks may have filled in or emptied multiples and weights
    if (refusal) {
        ShowMessage(*refusal);
        return;
    }
    if (table_->ResultNumber() == resultsBefore) return;
    const bool indexLabels = graph_->MainOptions().index1;
    graph_->ShowGraph(ResultGraph(table_->Result(), table_->Layout().kind, indexLabels));
}

std::string ComponentTableWindow::TableFileFilter() const
{
    const std::string suffix = setup_.tableSuffix;
    // For the suffix "kom", the filter is "Distributions Files (*.kom)|*.kom|All files (*.*)|*.*".
    return "Distributions Files (*." + suffix + ")|*." + suffix + "|All files (*.*)|*.*";
}

void ComponentTableWindow::SaveTableFile()
{
    FileDialogRequest request;
    request.folder = AppFolders().ResultsFolder;
    // The suggested file name is the text of the setup's file name message.
    request.fileName = TextCis(setup_.tableFileNameMessage);
    request.filter = TableFileFilter();
    request.filterIndex = 1;
    request.defaultSuffix = setup_.tableSuffix;
    const std::optional<std::string> path = Dialogs().SaveFile(request);
    if (!path) return;
    if (const std::optional<Message> refusal = SaveTargetRefusal(*path)) {
        ShowMessage(*refusal);  // read-only or no regular file: nothing to ask
        return;
    }
    std::error_code error;
    // The error_code form does not throw; when the check fails, exists returns false and no
    // question is asked.
    if (std::filesystem::exists(*path, error)) {
        const std::string question = FormatText(msg::OverwriteQuestion, *path) + "\r\n";
        // No is the default answer, and anything but Yes keeps the existing file.
        if (DefMessageDlg(question, DialogKind::Confirmation, DialogButtons::YesNo, DialogResultNo) !=
            DialogResultYes) {
            return;
        }
    }
    if (const std::optional<Message> failure = table_->SaveTable(*path)) ShowMessage(*failure);
}

void ComponentTableWindow::OpenTableFile()
{
    // The table is replaced only once a file has been chosen: cancelling the dialog keeps the rows.
    FileDialogRequest request;
    request.folder = AppFolders().ResultsFolder;
    request.filter = TableFileFilter();
    request.filterIndex = 1;
    request.defaultSuffix = setup_.tableSuffix;
    const std::optional<std::string> path = Dialogs().OpenFile(request);
    if (!path) return;
    // In-cell buttons belong to the old rows, so they are hidden before the rows change.
    HideInCellButtons();
    const std::optional<Message> failure = table_->OpenTable(*path);
    ShowTable();
    // The grid's current cell moves to the row the loaded table selects.
    ShowSelectedRow();
    if (failure) ShowMessage(*failure);
}

std::optional<PublishedResult> ComponentTableWindow::TakeResult()
{
    // Nothing is published until the table reports it is done; the result is always published as
    // discrete, under the setup's name.
    if (!table_->Done()) return std::nullopt;
    PublishedResult result;
    result.histogram = table_->Result();
    result.kind = HistogramKind::Discrete;
    result.name = setup_.resultName;
    return result;
}

void ComponentTableWindow::closeEvent(QCloseEvent* event)
{
    HideInCellButtons();
    graph_->ClearSeries();
    // The graph's data is cleared and its window closed, so neither outlasts this window.
    if (graph_->isVisible()) graph_->close();
    ToolWindow::closeEvent(event);
}

}  // namespace morvik
