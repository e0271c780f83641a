// The controls of the raw-data window and their places.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/GraphExportMenu.h"
#include "gui/kit/Grids.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/kit/Named.h"
#include "gui/kit/StableLayout.h"
#include "gui/rawdata/RawDataWindow.h"
#include "gui/rawdata/RawListingModel.h"

namespace morvik {
namespace {

// Returns a named line edit for a number, at most 120 pixels wide so that it does not stretch with
// its grid cell.
QLineEdit* NumberEdit(const char* name)
{
    auto* edit = Named(new QLineEdit, name);
    edit->setMaximumWidth(120);
    return edit;
}

// Returns a two-column grid from MakeGrid whose fixed height is 20 pixels per row plus 4; for
// example, four rows give 4 * 20 + 4 = 84 pixels.
QTableWidget* CaptionedGrid(QWidget* parent, const char* name, int rows)
{
    QTableWidget* grid = MakeGrid(parent, name, rows, 2);
    grid->setFixedHeight(rows * 20 + 4);
    return grid;
}

}  // namespace

// Builds the widgets in this order: the tool panel, the left column (file listing, raw data, fit)
// and the right column (chart, interval table, entry panel). It then stacks the panel above the
// two columns. The widget members stay null until this runs.
void RawDataWindow::BuildControls()
{
    auto* speedPanel = Named(new QWidget, "SpeedPanel");
    auto* tools = new QHBoxLayout(speedPanel);
    tools->setContentsMargins(4, 4, 4, 4);
    OpenData = Named(new QToolButton, "OpenData");
    OpenData->setText(QStringLiteral("Open"));
    BitBtn1 = Named(new QPushButton(QStringLiteral("OK")), "BitBtn1");
    ChB_TypHist = Named(new QCheckBox(QStringLiteral("Pure Discrete")), "ChB_TypHist");
    BNovy = Named(new QPushButton(QStringLiteral("New")), "BNovy");
    BChar = Named(new QPushButton(QStringLiteral("Char")), "BChar");
    // Must come before the loop, because the loop puts UlozGraf and SpeedButton1 into the panel
    // together with this window's own tools.
    MakeChartTools();
    for (QWidget* tool :
         std::initializer_list<QWidget*>{OpenData, BitBtn1, ChB_TypHist, BNovy, BChar, UlozGraf, SpeedButton1}) {
        tools->addWidget(tool);
    }
    // Placed last among the tools, just before the stretch that keeps every tool at the left edge.
    BCharValue = Named(new QPushButton(QStringLiteral("X_k")), "BCharValue");
    tools->addWidget(BCharValue);
    tools->addStretch();

    // The data file: its listing, range and interval count.
    GroupBox2 = Named(new QGroupBox, "GroupBox2");
    auto* file = new QGridLayout(GroupBox2);
    MemoDat = Named(new QListView, "MemoDat");
    MemoDat->setUniformItemSizes(true);  // the view then measures one line, not half a million
    // The listing model has MemoDat as its parent, so it is deleted together with the view.
    listing_ = new RawListingModel(MemoDat);
    MemoDat->setModel(listing_);
    EdMin = NumberEdit("EdMin");
    EdMax = NumberEdit("EdMax");
    EdPocetIntervalu = NumberEdit("EdPocetIntervalu");
    // The listing spans four rows of column 0, beside the three label and edit pairs in columns 1
    // and 2.
    file->addWidget(MemoDat, 0, 0, 4, 1);
    file->addWidget(Named(new QLabel(QStringLiteral("Min")), "Label7"), 0, 1);
    file->addWidget(EdMin, 0, 2);
    file->addWidget(Named(new QLabel(QStringLiteral("Max")), "Label8"), 1, 1);
    file->addWidget(EdMax, 1, 2);
    file->addWidget(Named(new QLabel(QStringLiteral("Intervalů")), "Label4"), 2, 1);
    file->addWidget(EdPocetIntervalu, 2, 2);

    // The raw data: name, statistics and their histogram.
    GroupBox5 = Named(new QGroupBox, "GroupBox5");
    auto* raw = new QGridLayout(GroupBox5);
    EdNazev = Named(new QLineEdit, "EdNazev");
    // Read-only: only the window fills this field.
    EdNazev->setReadOnly(true);
    Button2 = Named(new QPushButton(QStringLiteral("NeParam")), "Button2");
    StringGrid3 = CaptionedGrid(this, "StringGrid3", 4);
    Chart1Min = Named(new ChartView, "Chart1Min");
    Chart1Min->setMinimumHeight(90);
    raw->addWidget(Named(new QLabel(QStringLiteral("Název souboru")), "Label1"), 0, 0);
    raw->addWidget(EdNazev, 0, 1);
    raw->addWidget(Button2, 0, 2);
    // The statistics grid and the small chart each span all three columns below the name row.
    raw->addWidget(StringGrid3, 1, 0, 1, 3);
    raw->addWidget(Chart1Min, 2, 0, 1, 3);

    // The parametric fit.
    GroupBox6 = Named(new QGroupBox, "GroupBox6");
    auto* fit = new QGridLayout(GroupBox6);
    CBTypPara = Named(new QComboBox, "CBTypPara");
    ProgressBar1 = Named(new QProgressBar, "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    BuParam = Named(new QPushButton(QStringLiteral("Param")), "BuParam");
    EdEps = NumberEdit("EdEps");
    // A single row of two cells, held at 24 pixels high.
    StringGrid4 = MakeGrid(this, "StringGrid4", 1, 2);
    StringGrid4->setFixedHeight(24);
    BTabChar = Named(new QPushButton(QStringLiteral("TAB")), "BTabChar");
    fit->addWidget(Named(new QLabel(QStringLiteral("Typ")), "Label11"), 0, 0);
    fit->addWidget(CBTypPara, 0, 1, 1, 2);
    fit->addWidget(ProgressBar1, 1, 0, 1, 3);
    fit->addWidget(BuParam, 2, 0);
    fit->addWidget(Named(new QLabel(QStringLiteral("Eps")), "Label6"), 2, 1);
    fit->addWidget(EdEps, 2, 2);
    fit->addWidget(StringGrid4, 3, 0, 1, 2);
    fit->addWidget(BTabChar, 3, 2);
    CBMetodaOdhadu = Named(new QComboBox, "CBMetodaOdhadu");
    // The two empty items give the combo box its two entries before any caption text is set.
    CBMetodaOdhadu->addItems({QString(), QString()});  // moments, maximum likelihood: texts from the caption set
    fit->addWidget(Named(new QLabel(QStringLiteral("Odhad")), "Label12"), 4, 0);
    fit->addWidget(CBMetodaOdhadu, 4, 1, 1, 2);

    StringGrid2 = new IntervalTableView(this, "StringGrid2");
    // The interval table's columns share the view's width instead of keeping their own widths.
    StringGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The entry panel for typed data, shown in place of the frequency table.
    GroupBox3 = Named(new QGroupBox(QStringLiteral("Prvotní data")), "GroupBox3");
    auto* entry = new QGridLayout(GroupBox3);
    Memo1 = Named(new QPlainTextEdit, "Memo1");
    StringGrid5 = MakeGrid(this, "StringGrid5", 2, 2);
    StringGrid5->item(1, 0)->setText(QStringLiteral("index"));
    StringGrid5->setFixedHeight(44);
    BSave = Named(new QPushButton(QStringLiteral("&Save  ")), "BSave");
    Bcancel = Named(new QPushButton(QStringLiteral("&Cancel")), "Bcancel");
    entry->addWidget(Memo1, 0, 0, 1, 2);
    entry->addWidget(StringGrid5, 1, 0, 1, 2);
    entry->addWidget(BSave, 2, 0);
    entry->addWidget(Bcancel, 2, 1);
    // Starts hidden, so at first the right column shows only the chart group and the interval
    // table.
    GroupBox3->setVisible(false);

    auto* left = new QVBoxLayout;
    // Stretch factor 1: the listing takes the spare height of the left column, while the other two
    // groups keep their size hints.
    left->addWidget(GroupBox2, 1);
    left->addWidget(GroupBox5);
    left->addWidget(GroupBox6);

    // The chart of the shown histogram with its options and characteristics.
    GroupBox4 = Named(new QGroupBox, "GroupBox4");
    auto* shown = new QVBoxLayout(GroupBox4);
    auto* options = new QHBoxLayout;
    MakeChart(GroupBox4, options, "Panel1");
    // Runs after MakeChart, which creates chartOptions_.Label1.
    chartOptions_.Label1->setObjectName(QStringLiteral("Label3"));  // this window's name of the angle label
    options->addStretch();
    StringGrid6 = CaptionedGrid(this, "StringGrid6", 3);
    StringGrid1 = CaptionedGrid(this, "StringGrid1", 4);
    const char* rowCaptions[] = {"Xmin", "Xmax", "Median", "Mode"};
    // Fills the captions into column 0 of the four rows and leaves column 1 for the values.
    for (int row = 0; row < 4; ++row) StringGrid1->item(row, 0)->setText(QString::fromLatin1(rowCaptions[row]));
    auto* grids = new QHBoxLayout;
    grids->addWidget(StringGrid6);
    grids->addWidget(StringGrid1);
    shown->addLayout(options);
    shown->addWidget(Chart1L, 1);
    shown->addLayout(grids);

    // The chart takes most of the height: the interval table below it scrolls.
    Chart1L->setMinimumHeight(180);
    auto* right = new QVBoxLayout;
    // Stretch factors 3:1:1. While the entry panel is hidden, the chart group gets 3/4 of the
    // spare height and the table 1/4; when the panel shows, the split is 3/5, 1/5 and 1/5.
    right->addWidget(GroupBox4, 3);
    right->addWidget(StringGrid2, 1);
    right->addWidget(GroupBox3, 1);

    auto* body = new QHBoxLayout;
    // Stretch 0 against 1: widening the window widens only the right column.
    body->addLayout(left, 0);
    body->addLayout(right, 1);
    // Nothing moves while the results are hidden for an edit or before the first file.
    KeepPlaceWhenHidden({Chart1L, StringGrid1, Chart1Min});

    // The window's top-level layout puts the tool panel above the two columns, and the columns
    // take all the extra height.
    auto* window = new QVBoxLayout(this);
    window->addWidget(speedPanel);
    window->addLayout(body, 1);
}

}  // namespace morvik
