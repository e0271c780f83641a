// The controls of the parametric distribution window and their places.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/localization/MainWindowTexts.h"
#include "core/parametric/DistributionCatalogue.h"
#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/GraphExportMenu.h"
#include "gui/kit/Grids.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/kit/Named.h"
#include "gui/kit/StableLayout.h"
#include "gui/parametric/ParametricWindow.h"

namespace morvik {
namespace {

QLineEdit* NumberEdit(const char* name)
{
    // Every numeric field gets the same width limit of 140 pixels.
    auto* edit = Named(new QLineEdit, name);
    edit->setMaximumWidth(140);
    return edit;
}

}  // namespace

void ParametricWindow::BuildControls()
{
    // The tool row: OK closes, = computes, then come the check box, Char and the chart tools.
    auto* speedPanel = Named(new QWidget, "SpeedPanel");
    auto* tools = new QHBoxLayout(speedPanel);
    tools->setContentsMargins(4, 4, 4, 4);
    BitBtn1 = Named(new QPushButton(QStringLiteral("OK")), "BitBtn1");
    VypocetParaRoz = Named(new QPushButton(QStringLiteral("=")), "VypocetParaRoz");
    ChB_TypHist = Named(new QCheckBox(QStringLiteral("Pure Discrete")), "ChB_TypHist");
    BChar = Named(new QPushButton(QStringLiteral("Char")), "BChar");
    // Creates SpeedButton1 and UlozGraf, so it must run before they are put into the tool row
    // below.
    MakeChartTools();
    for (QWidget* tool :
         std::initializer_list<QWidget*>{BitBtn1, VypocetParaRoz, ChB_TypHist, BChar, SpeedButton1, UlozGraf}) {
        tools->addWidget(tool);
    }
    tools->addStretch();

    // The type list and its parameters.
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(Named(new QLabel(QStringLiteral("Typ")), "Label11"));
    CBTypRozdeleni = Named(new QComboBox, "CBTypRozdeleni");
    // The items are added in AllDistributionTypes order; ApplyLanguage and Refresh address them by
    // TypeNumber, which has to agree with this order.
    for (const DistributionType type : AllDistributionTypes) {
        CBTypRozdeleni->addItem(QString::fromStdString(TypeListText(type)));
    }
    typeRow->addWidget(CBTypRozdeleni, 1);

    GBParametry = Named(new QGroupBox, "GBParametry");
    auto* parameters = new QGridLayout(GBParametry);
    const char* labelNames[] = {"LabPara1", "LabPara2", "LabPara3", "LabPara4"};
    const char* editNames[] = {"EdPara1", "EdPara2", "EdPara3", "EdPara4"};
    // Slot i puts LabPara[i] and EdPara[i] on grid row i; Refresh later sets their labels,
    // visibility and texts from the model.
    for (int slot = 0; slot < 4; ++slot) {
        LabPara[slot] = Named(new QLabel, labelNames[slot]);
        EdPara[slot] = NumberEdit(editNames[slot]);
        parameters->addWidget(LabPara[slot], slot, 0);
        parameters->addWidget(EdPara[slot], slot, 1);
    }

    GBTypRozd = Named(new QGroupBox(QStringLiteral("  Rozdělení  ")), "GBTypRozd");
    auto* distribution = new QGridLayout(GBTypRozd);
    EdPocetIntervalu = NumberEdit("EdPocetIntervalu");
    EdEps = NumberEdit("EdEps");
    Label6 = Named(new QLabel(QStringLiteral("Eps pro Min (x) ")), "Label6");
    EdMin = NumberEdit("EdMin");
    EdMax = NumberEdit("EdMax");
    // Rows 0 to 3 hold the intervals, Eps with Label6, Min and Max. Label6 and EdEps are the pair
    // Refresh hides when the model shows no Eps.
    distribution->addWidget(Named(new QLabel(QStringLiteral("Intervalů")), "Label4"), 0, 0);
    distribution->addWidget(EdPocetIntervalu, 0, 1);
    distribution->addWidget(Label6, 1, 0);
    distribution->addWidget(EdEps, 1, 1);
    distribution->addWidget(Named(new QLabel(QStringLiteral("Min")), "Label7"), 2, 0);
    distribution->addWidget(EdMin, 2, 1);
    distribution->addWidget(Named(new QLabel(QStringLiteral("Max")), "Label8"), 3, 0);
    distribution->addWidget(EdMax, 3, 1);

    // Four rows by two columns: the captions go in column 0, and Redisplay writes the
    // characteristics into column 1.
    StringGrid1 = MakeGrid(this, "StringGrid1", 4, 2);
    const char* rowCaptions[] = {"Xmin", "Xmax", "Median", "Mode"};
    for (int row = 0; row < 4; ++row) StringGrid1->item(row, 0)->setText(QString::fromLatin1(rowCaptions[row]));
    // 4 * 20 + 4 = 84 pixels, room for the four rows at 20 pixels each.
    StringGrid1->setFixedHeight(4 * 20 + 4);
    StringGrid2 = new IntervalTableView(this, "StringGrid2");
    StringGrid2->setMinimumHeight(8 * 20 + 4);  // a few intervals readable even in the smallest window

    auto* left = new QVBoxLayout;
    left->addLayout(typeRow);
    left->addWidget(GBParametry);
    left->addWidget(GBTypRozd);
    left->addWidget(StringGrid1);
    // Only the interval table stretches in the left column.
    left->addWidget(StringGrid2, 1);

    // The chart and its options.
    auto* panel2 = Named(new QWidget, "Panel2");
    auto* chartColumn = new QVBoxLayout(panel2);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    auto* options = new QHBoxLayout;
    // Chart1L is used only after MakeChart, which receives the panel and the options row.
    MakeChart(panel2, options, "Panel1");
    options->addStretch();
    chartColumn->addLayout(options);
    chartColumn->addWidget(Chart1L, 1);

    // Hiding the chart until a valid input, or a row a distribution has no use for, moves nothing else.
    KeepPlaceWhenHidden({Chart1L, StringGrid2, Label6, EdEps});
    // The four parameter pairs keep their places too, since a distribution with fewer parameters
    // hides the unused slots.
    for (int slot = 0; slot < 4; ++slot) KeepPlaceWhenHidden({LabPara[slot], EdPara[slot]});

    auto* body = new QHBoxLayout;
    // Stretch 0 on the left and 1 on the chart, so all extra width goes to the chart.
    body->addLayout(left, 0);
    body->addWidget(panel2, 1);
    auto* window = new QVBoxLayout(this);
    // The tool row sits on top, and the body below takes the remaining height.
    window->addWidget(speedPanel);
    window->addLayout(body, 1);
}

}  // namespace morvik
