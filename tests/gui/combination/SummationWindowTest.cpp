// The summation window: the row graph of a loaded histogram, the caption sets of the table and its graph, the
// weight column's key filter, the fill-in questions of the computation, the .sum table file, and the result
// handed over on close.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "GuiTest.h"
#include "TableWindowTestSupport.h"
#include "core/combination/SummationTable.h"
#include "core/localization/TextCis.h"
#include "core/shell/MainWindowSettings.h"
#include "dialogs/ScriptedDialogSeam.h"
#include "gui/chart/ChartColour.h"
#include "gui/chart/ChartView.h"
#include "gui/combination/RowGraphWindow.h"
#include "gui/combination/SummationWindow.h"
#include "gui/kit/IntervalTableView.h"

using namespace morvik;
using namespace morvik::test;

namespace {

// The members are built in declaration order, so the folders and the scripted seam exist, and the
// seam is installed, before the window is constructed. They are destroyed in reverse, so the
// window goes first, while every dialog it raises still meets the scripted seam.
struct SummationFixture {
    // The window's constructor reads folders.context, which is ready because folders is declared
    // first. English is set globally and on the window before Start, so every caption the tests
    // compare is English.
    SummationFixture() : window(folders.context)
    {
        SetLanguage(Language::English);
        window.ApplyLanguage(Language::English);
        window.Start();
        window.activateWindow();  // as the user sees it: the table has the focus
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The table is looked up by its object name and stays null if no QTableWidget carries it;
        // every cell click below goes through this pointer.
        grid = window.findChild<QTableWidget*>(QStringLiteral("StrGrSumaProm"));
    }
    // Gives null when no push button of that name exists, so a wrong name fails at the click.
    QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Clicking column 2 of the row makes the window offer the "OtevHistSuma" button. The path is
    // queued before the click, so the open dialog that the click raises takes it. Each call
    // records one open dialog, which is why the count of recorded dialogs later starts at two.
    void LoadRow(int row, const std::string& path)
    {
        ClickCell(grid, row, 2);
        QToolButton* open = OfferedButton(&window, "OtevHistSuma");
        QVERIFY(open);
        dialogs.AnswerPath(path);
        open->click();
    }

    TableWindowFolders folders;
    ScriptedDialogSeam dialogs;
    ScopedDialogSeam installed{dialogs};
    SummationWindow window;
    QTableWidget* grid = nullptr;
};

}  // namespace

class SummationWindowTest : public QObject {
    Q_OBJECT
private slots:
    // One histogram is loaded into row 1. The row graph is then checked, first as stored settings
    // draw it and again after main-window options are passed in. The captions are checked in both
    // languages, and the graph must hide when the table is activated.
    void showsTheRowGraphInEitherLanguage()
    {
        SummationFixture f;
        QCOMPARE(f.window.objectName(), QStringLiteral("TForm7"));
        QCOMPARE(f.window.size(), QSize(770, 440));
        QCOMPARE(Text(f.grid, 16, 0), QStringLiteral("   16"));
        // Six intervals of width one between 0.5 and 6.5 with counts 1 to 6, so the graph has six
        // bars.
        f.LoadRow(
            1, f.folders.WriteHistogram("Verosal/Histograms/Tests", "dice.v1.dis", "0.5", "6.5", {1, 2, 3, 4, 5, 6}));

        ClickCell(f.grid, 2, 6);  // an empty row has no graph
        QVERIFY(!OfferedButton(&f.window, "GrafHistSuma"));
        ClickCell(f.grid, 1, 6);
        QToolButton* graphButton = OfferedButton(&f.window, "GrafHistSuma");
        QVERIFY(graphButton);
        graphButton->click();

        // GraphWindow returns a reference, so chart and the tables found below keep pointing at
        // the same window when it is redrawn at the second click.
        RowGraphWindow& graph = f.window.GraphWindow();
        QCOMPARE(graph.objectName(), QStringLiteral("TForm11"));
        QVERIFY(graph.isVisible());
        const ChartModel& chart = graph.Chart()->model();
        QCOMPARE(chart.titleLines.at(1), std::string("Histogram : dice"));
        QCOMPARE(static_cast<int>(chart.main.bars.size()), 6);
        QCOMPARE(chart.main.bars.back().label, std::string("6.00000"));  // the last label is Max itself
        // Before any options are handed in, the bar colour comes from the settings stored in the
        // folder context.
        QCOMPARE(chart.main.bars.front().colour, ReadMainWindowSettings(f.folders.context.settings).colours.bars);
        // The main window's options as they stand: index labels and its bar colour.
        MainWindowSettings options;
        // With index labels the sixth bar is labelled "5", so the numbering starts at zero. The
        // lambda captures options by reference, so the window reads them as they stand when it
        // next draws.
        options.index1 = true;
        options.colours.bars = RgbColour(1, 2, 3);
        f.window.SetMainOptions([&options] { return options; });
        ClickCell(f.grid, 1, 6);
        OfferedButton(&f.window, "GrafHistSuma")->click();
        QCOMPARE(chart.main.bars.back().label, std::string("5"));
        QCOMPARE(chart.main.bars.back().colour, RgbColour(1, 2, 3));
        auto* summary = graph.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        auto* intervals = graph.findChild<IntervalTableView*>(QStringLiteral("StringGrid2"));
        QCOMPARE(Text(summary, 2, 1), QStringLiteral(" 6"));
        QCOMPARE(Text(summary, 2, 0), QStringLiteral("Number of intervals"));
        // Six intervals give 2 * 6 + 3 = 15 rows, so row 14 is the last one.
        QCOMPARE(intervals->rowCount(), 2 * 6 + 3);
        QCOMPARE(intervals->Text(14, 1), QString::fromStdString(TextCis(127)));
        QCOMPARE(intervals->Background(4, 1), ToQColor(RgbColour(0xFF, 0xFF, 0xC1)));

        // The language switch retitles the grid's header and the graph's summary label but leaves
        // the loaded rows in place.
        f.window.ApplyLanguage(Language::Czech);
        QCOMPARE(Text(f.grid, 0, 8), QStringLiteral(" Váha"));
        QCOMPARE(Text(summary, 2, 0), QStringLiteral("Počet intervalů"));
        QCOMPARE(Text(f.grid, 1, 2), QStringLiteral("dice.v1.dis"));  // the rows stay
        f.window.ApplyLanguage(Language::English);
        QCOMPARE(Text(f.grid, 0, 8), QStringLiteral(" Weight"));

        // A quick look: turning back to the table closes the graph.
        QApplication::setActiveWindow(&graph);
        // Activating the graph itself leaves it shown. Only a switch back to the summation window
        // hides it.
        QVERIFY(graph.isVisible());
        QApplication::setActiveWindow(&f.window);
        QVERIFY(!graph.isVisible());
    }

    void fillsMissingValuesComputesAndHandsOverTheResult()
    {
        SummationFixture f;
        const std::string loads = "Verosal/Histograms/Loads";
        // Both histograms span -0.5 to 1.5 in two intervals. The counts {1, 1} and {1, 3} give
        // Totals of 2 and 4.
        f.LoadRow(1, f.folders.WriteHistogram(loads, "small.dis", "-0.5", "1.5", {1, 1}));
        f.LoadRow(2, f.folders.WriteHistogram(loads, "large.dis", "-0.5", "1.5", {1, 3}));
        // A weight cannot be typed negative.
        TypeIntoCell(f.grid, 1, 8, QStringLiteral("-2"));
        // The key filter drops the minus sign and keeps the digit.
        QCOMPARE(Text(f.grid, 1, 8), QStringLiteral("2"));

        // One Yes for each question the computation asks about row 2's missing values.
        f.dialogs.AnswerYes();
        f.dialogs.AnswerYes();
        f.Button("VypocetSuma")->click();
        QCOMPARE(f.dialogs.Recorded().size(), size_t(4));  // two open dialogs, then the two questions
        QCOMPARE(f.dialogs.Recorded().at(2).text, TextCis(69));
        QCOMPARE(f.dialogs.Recorded().at(3).text, TextCis(65));
        // After the two Yes answers, row 2's empty cells in columns 1 and 8 hold "1.0". Row 1
        // keeps the weight 2 that was typed.
        QCOMPARE(Text(f.grid, 2, 1), QStringLiteral("1.0"));
        QCOMPARE(Text(f.grid, 2, 8), QStringLiteral("1.0"));
        QVERIFY(f.window.Table().Done());
        QCOMPARE(f.window.GraphWindow().Chart()->model().titleLines.at(1), TextCis(56));

        // The table file keeps what was typed.
        const std::string file = f.folders.context.folders.ResultsFolder + "/mix.sum";
        f.dialogs.AnswerPath(file);
        f.Button("SaveSuma")->click();
        // The save dialog is asked for the file name TextCis(72) with the default suffix "sum".
        QCOMPARE(f.dialogs.Last().file.fileName, TextCis(72));
        QCOMPARE(f.dialogs.Last().file.defaultSuffix, std::string("sum"));
        SummationTable reread;
        // OpenTable is expected to return false for the file just saved.
        QVERIFY(!reread.OpenTable(file));
        QCOMPARE(reread.Cell(1, 8), std::string("2"));
        QCOMPARE(reread.Cell(2, 2), std::string("large.dis"));

        // The spy catches resultReady, which pressing ExitForm7 must emit exactly once.
        QSignalSpy results(&f.window, &ToolWindow::resultReady);
        f.window.findChild<QPushButton*>(QStringLiteral("ExitForm7"))->click();
        QCOMPARE(results.count(), 1);
        const auto result = results.at(0).at(0).value<PublishedResult>();
        QCOMPARE(result.name, std::string(SummationTable::ResultName));
        QVERIFY(result.histogram == f.window.Table().Result());
        // Worked through: small has Total 2 and weight 2, large has Total 4 and weight 1, so 4 + 4
        // = 8.
        QCOMPARE(result.histogram.Total, 2.0 * 2 + 4.0 * 1);  // the rows' Totals times their weights
        // Empty means every queued answer fitted the dialog that took it.
        QVERIFY(f.dialogs.Mismatches().empty());
    }
};

MORVIK_GUI_TEST(SummationWindowTest);
#include "SummationWindowTest.moc"
