/*
 * Drives the fit ranking window over the raw-data window's model: FitRankingWindowModel is built
 * on that RawDataWindowModel by reference, and the combo boxes and table clicks change its sort
 * key, reference, chosen row or fit view. Refresh then rewrites the three grids and the two charts
 * from the model. Start opens the model and puts the combos in step before the first Refresh. Row
 * 0 of SGChar holds the headings, so model row i shows in table row i + 1. The selection is set
 * only by code: Refresh clears it and ShowMarking reselects the marked rows, and fitChanged tells
 * the raw-data window when a chosen row or a removal changes what it shows.
 */
#include "gui/rawdata/FitRankingWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/localization/CaptionSets.h"
#include "core/shell/Folders.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/Grids.h"
#include "gui/kit/Named.h"
#include "gui/kit/QtText.h"

namespace morvik {
namespace {

// Writes one row's cells, stopping at RankingGridColumns or at the grid's own column count,
// whichever is smaller.
void SetRow(QTableWidget* grid, int row, const RankingGridRow& cells)
{
    for (int c = 0; c < RankingGridColumns && c < grid->columnCount(); ++c) {
        grid->item(row, c)->setText(ToQString(cells[static_cast<size_t>(c)]));
    }
}

}  // namespace

// Nothing is filled here; the table gets its contents only once Start has opened the model.
FitRankingWindow::FitRankingWindow(WindowContext& context, RawDataWindowModel& raw, QWidget* parent)
    : ToolWindow(Form::FitRanking, context, parent), model_(raw)
{
    BuildControls();
    ApplyLanguage(CurrentLanguage());
    ReadSettings();

    // activated comes only from the user, so Start's setCurrentIndex does not re-sort; the item
    // index is passed on unchanged as the sort key.
    connect(CBTypVyberu, &QComboBox::activated, this, [this](int key) {
        model_.SortBy(key);
        Refresh();
    });
    connect(CBVyber, &QComboBox::activated, this, [this](int index) {
        // Item 0 compares the fits with the raw data, item 1 with the raw-data histogram.
        model_.SetReference(index == 0 ? SortReference::RawData : SortReference::RawHistogram);
        Refresh();
    });
    connect(SGChar, &QTableWidget::cellClicked, this, [this](int row, int) {
        // Row 0 is the heading row, so clicks on it choose nothing.
        if (row < 1) return;
        model_.SelectRow(row);
        Refresh();
        // The chosen row joins the marking instead of replacing it: the marking stays until the removal.
        SGChar->selectionModel()->select(SGChar->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Sent after the table is redrawn, so the raw-data window updates to the newly chosen fit.
        emit fitChanged();
    });
    connect(ChBVymazRadkuTab, &QCheckBox::clicked, this, [this](bool checked) {
        // The check box works as a one-shot button: only a check removes the marked fits, and
        // setChecked(false) below clears it again without emitting clicked.
        if (!checked) return;
        model_.RemoveMarked();
        ChBVymazRadkuTab->setChecked(false);
        Refresh();
        emit fitChanged();
    });
    connect(CBFitView, &QComboBox::activated, this, [this](int view) {
        // The item index is cast straight to FitView, so the items follow the enum's order; only
        // the fit chart is rebuilt, not the whole table.
        model_.SetFitView(static_cast<FitView>(view));
        Chart2->setModel(model_.FitChart());
    });
    connect(BKonec, &QPushButton::clicked, this, &QWidget::close);
}

void FitRankingWindow::BuildControls()
{
    Label1 = Named(new QLabel, "Label1");
    Label2 = Named(new QLabel, "Label2");
    Label3 = Named(new QLabel, "Label3");
    Label4 = Named(new QLabel, "Label4");
    // The raw-data histogram's row uses the same columns as the fits' table, so the two can be
    // lined up.
    SGCharPD = MakeGrid(this, "SGCharPD", 2, RankingGridColumns);
    FitGridHeight(SGCharPD);
    SGCharPDZ = MakeGrid(this, "SGCharPDZ", 2, 4);
    FitGridHeight(SGCharPDZ);
    // One extra row for the headings written in ApplyLanguage.
    SGChar = MakeGrid(this, "SGChar", RankingTableRows + 1, RankingGridColumns);
    SGChar->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The selection is the window's: the marking of the unsuitable fits and the chosen row. A click (or a key)
    // only moves the current row, so it cannot wipe the marking out.
    SGChar->setSelectionMode(QAbstractItemView::NoSelection);
    for (QTableWidget* grid : {SGCharPD, SGChar}) {
        // With the last section not stretched, the fixed widths hold and a wide table scrolls
        // sideways instead of squeezing its columns.
        grid->horizontalHeader()->setStretchLastSection(false);
        grid->setColumnWidth(0, 40);
        grid->setColumnWidth(1, 110);
        grid->setColumnWidth(11, 220);
    }
    CBTypVyberu = Named(new QComboBox, "CBTypVyberu");
    // Empty placeholders, one per sort key, so that an item index equals its key.
    for (int key = 0; key < SortKeyCount; ++key) CBTypVyberu->addItem(QString());
    CBVyber = Named(new QComboBox, "CBVyber");
    CBVyber->addItems({QString(), QString()});
    ChBVymazRadkuTab = Named(new QCheckBox, "ChBVymazRadkuTab");
    BKonec = Named(new QPushButton(QStringLiteral("OK")), "BKonec");
    CBFitView = Named(new QComboBox, "CBFitView");
    for (int view = 0; view < FitViewCount; ++view) CBFitView->addItem(QString());
    // The export targets are kept so ApplyLanguage can caption the first one and UlozGraf can read
    // which one is checked.
    const GraphExportMenu graph = MakeGraphExportMenu();
    UlozGraf = graph.UlozGraf;
    graphTargets_ = graph.targets;
    ConnectGraphTargets(graphTargets_);
    // The chart of the fit as it is shown: the histogram, or the P-P or Q-Q plot.
    connect(UlozGraf, &QToolButton::clicked, this, [this] {
        // Exports the fit chart while it is visible, otherwise the raw-data histogram chart.
        ExportChart(Chart2->isVisible() ? *Chart2 : *Chart1, CheckedGraphTarget(graphTargets_),
                    AppFolders().GraphsFolder);
    });
    Chart1 = Named(new ChartView, "Chart1");
    Chart2 = Named(new ChartView, "Chart2");
    Chart1->setMinimumHeight(180);
    Chart2->setMinimumHeight(180);

    auto* sorting = new QHBoxLayout;
    sorting->addWidget(Label3);
    sorting->addWidget(CBTypVyberu);
    sorting->addWidget(CBVyber);
    sorting->addStretch();
    sorting->addWidget(ChBVymazRadkuTab);
    sorting->addWidget(CBFitView);
    sorting->addWidget(UlozGraf);
    sorting->addWidget(BKonec);
    // The table and the charts stand side by side, so that the P-P and Q-Q plots keep the height they need to
    // be read; the table scrolls sideways to its last column.
    auto* lower = new QHBoxLayout;
    // The table takes twice the width of each chart.
    lower->addWidget(SGChar, 2);
    lower->addWidget(Chart1, 1);
    lower->addWidget(Chart2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label4);
    layout->addWidget(SGCharPDZ);
    layout->addWidget(Label1);
    layout->addWidget(SGCharPD);
    layout->addWidget(Label2);
    layout->addLayout(sorting);
    // The table-and-charts row takes all spare height, leaving the grids above at their fitted
    // heights.
    layout->addLayout(lower, 1);
    // Scrolled sideways, the raw-data histogram's row stays over the fits' columns.
    connect(SGChar->horizontalScrollBar(), &QScrollBar::valueChanged, SGCharPD->horizontalScrollBar(),
            &QScrollBar::setValue);
}

void FitRankingWindow::ApplyLanguage(Language language)
{
    ToolWindow::ApplyLanguage(language);
    // Only the window title is taken from this set here; the other captions are left to the base
    // class.
    const std::span<const CaptionText> set = CaptionSet(Form::FitRanking, language);
    for (const CaptionText& entry : set) {
        if (entry.kind == CaptionKind::WindowTitle) setWindowTitle(ToQString(entry.text));
    }
    // The headings must be in row 0 before the columns are fitted to that row's text.
    SetRow(SGChar, 0, FitRankingWindowModel::Headings());
    for (QTableWidget* grid : {SGChar, SGCharPD, SGCharPDZ}) FitColumnsToRow(grid, 0);
    // The raw-data histogram's row stands over the fits' columns.
    for (int column = 0; column < RankingGridColumns; ++column) {
        const int width = std::max(SGChar->columnWidth(column), SGCharPD->columnWidth(column));
        SGChar->setColumnWidth(column, width);
        SGCharPD->setColumnWidth(column, width);
    }
    const std::array<std::string, FitViewCount> views = FitRankingWindowModel::FitViewNames();
    for (int view = 0; view < FitViewCount; ++view)
        CBFitView->setItemText(view, ToQString(views[static_cast<size_t>(view)]));
    ApplyClipboardCaption(graphTargets_[0], language);
    // The fit chart is rebuilt from the model after the language change.
    Chart2->setModel(model_.FitChart());
}

void FitRankingWindow::Start()
{
    // Opening the model must come before Refresh, which reads its rows, charts and flags.
    model_.Open();
    // setCurrentIndex emits no activated signal, so these lines only put the combos in step with
    // the model and sort nothing.
    CBTypVyberu->setCurrentIndex(1);
    CBVyber->setCurrentIndex(0);
    CBFitView->setCurrentIndex(static_cast<int>(model_.View()));
    Refresh();
    show();
    raise();
}

void FitRankingWindow::Refresh()
{
    const std::vector<RankingGridRow> rows = model_.Rows();
    for (int r = 1; r <= RankingTableRows; ++r) {
        // Model row r - 1 goes to table row r; with 3 fits, rows 1 to 3 are filled and every later
        // row is written with a value-initialised row.
        SetRow(SGChar, r, r <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(r - 1)] : RankingGridRow{});
    }
    SetRow(SGCharPD, 1, model_.RawRow());
    const std::array<std::string, 3> data = model_.DataRow();
    // Cells 1 to 3 of row 1 take the three data values; column 0 is left alone.
    for (int c = 0; c < 3; ++c) SGCharPDZ->item(1, c + 1)->setText(ToQString(data[static_cast<size_t>(c)]));
    CBVyber->setVisible(model_.ReferenceShown());
    ChBVymazRadkuTab->setVisible(model_.RemovalOffered());
    Chart1->setModel(model_.ReferenceChart());
    Chart2->setModel(model_.FitChart());
    Chart2->setVisible(model_.FitChartShown());
    // The old selection is dropped before the marking is redrawn, so rows that are no longer
    // marked lose their highlight.
    SGChar->clearSelection();
    ShowMarking();
}

void FitRankingWindow::ShowMarking()
{
    // The marked fits stay selected wherever a sort puts them, so the user sees what the removal takes.
    if (!model_.RemovalOffered()) return;
    // IsMarked takes table row numbers, counted from 1 like the data rows.
    for (int r = 1; r <= RankingTableRows; ++r) {
        if (!model_.IsMarked(r)) continue;
        SGChar->selectionModel()->select(SGChar->model()->index(r, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

}  // namespace morvik
