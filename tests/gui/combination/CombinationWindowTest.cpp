// The combination window: rows are loaded through the open dialog (only from the category folders), typed
// multiples pass the key filter, the computation asks and shows its result, rows are deleted, the table goes
// to a file and back, and closing hands the result to the main window.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "GuiTest.h"
#include "TableWindowTestSupport.h"
#include "core/combination/CombinationTable.h"
#include "core/combination/SummationTable.h"
#include "core/histogram/HistogramFile.h"
#include "core/localization/TextCis.h"
#include "core/shell/WindowPlacement.h"
#include "dialogs/ScriptedDialogSeam.h"
#include "gui/chart/ChartView.h"
#include "gui/combination/CombinationWindow.h"
#include "gui/combination/RowGraphWindow.h"

using namespace morvik;
using namespace morvik::test;

namespace {

struct CombinationFixture {
    CombinationFixture() : window(folders.context)
    {
        SetLanguage(Language::English);
        window.ApplyLanguage(Language::English);
        window.Start();
        window.activateWindow();  // as the user sees it: the table has the focus
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid = window.findChild<QTableWidget*>(QStringLiteral("StrGrKombProm"));
    }
    QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Clicks the file name cell of `row` and picks `path` in the open dialog.
    void LoadRow(int row, const std::string& path)
    {
        ClickCell(grid, row, 2);
        QToolButton* open = OfferedButton(&window, "OtevHistKomb");
        QVERIFY(open);
        dialogs.AnswerPath(path);
        open->click();
        QVERIFY(!OfferedButton(&window, "OtevHistKomb"));
        // The button gives the focus back without moving the current cell.
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->currentColumn(), 2);
    }
    std::string Coin(const std::string& name)
    {
        return folders.WriteHistogram("Verosal/Histograms/Loads", name, "-0.5", "1.5", {1, 1});
    }

    TableWindowFolders folders;
    ScriptedDialogSeam dialogs;
    ScopedDialogSeam installed{dialogs};
    CombinationWindow window;
    QTableWidget* grid = nullptr;
};

}  // namespace

class CombinationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadsRowsOnlyFromTheCategoryFoldersAndComputes()
    {
        CombinationFixture f;
        QCOMPARE(f.window.objectName(), QStringLiteral("TForm8"));
        QCOMPARE(Text(f.grid, 0, 1), QStringLiteral("Multiple"));
        QCOMPARE(Text(f.grid, 3, 0), QStringLiteral("  3"));
        QVERIFY(!f.Button("VypocetKomb")->isEnabled());

        f.LoadRow(1, f.Coin("first.dis"));
        f.LoadRow(2, f.Coin("second.dis"));
        QCOMPARE(Text(f.grid, 2, 2), QStringLiteral("second.dis"));
        QCOMPARE(Text(f.grid, 2, 6), QStringLiteral("Histograms/Loads"));
        QCOMPARE(Text(f.grid, 2, 5), QStringLiteral("2"));
        QCOMPARE(f.window.findChild<QLabel*>(QStringLiteral("MaxIntKom"))->text(), QStringLiteral("2"));
        QVERIFY(f.Button("VypocetKomb")->isEnabled());

        // Only the next empty row can be filled.
        ClickCell(f.grid, 4, 2);
        QVERIFY(!OfferedButton(&f.window, "OtevHistKomb"));

        // A file outside the six category folders is refused and the row stays empty.
        const std::string outside = f.folders.WriteHistogram("Verosal/Histograms", "loose.dis", "0", "1", {1});
        f.LoadRow(3, outside);
        QCOMPARE(f.dialogs.Last().text, CategoryFolderMessage(f.folders.context.folders.HistogramsRoot).text);
        QVERIFY(f.dialogs.Last().kind == DialogKind::Warning);
        QCOMPARE(Text(f.grid, 3, 2), QString());
        QCOMPARE(f.window.Table().FilledRows(), 2);
        // The commands follow the two rows still filled.
        QVERIFY(f.Button("VypocetKomb")->isEnabled());
        QVERIFY(f.Button("SaveKomb")->isEnabled());

        f.LoadRow(2, f.Coin("second.dis"));
        // The key filter: "," becomes ".", "e" becomes "E", a letter is swallowed.
        TypeIntoCell(f.grid, 1, 1, QStringLiteral("1,5ex0"));
        QCOMPARE(Text(f.grid, 1, 1), QStringLiteral("1.5E0"));
        QCOMPARE(f.window.Table().Cell(1, 1), std::string("1.5E0"));

        // The missing multiple of row 2 is offered "1.0"; the user then computes again.
        f.dialogs.AnswerYes();
        f.Button("VypocetKomb")->click();
        QCOMPARE(f.dialogs.Last().text, TextCis(69));
        QCOMPARE(Text(f.grid, 2, 1), QStringLiteral("1.0"));
        QVERIFY(!f.window.GraphWindow().isVisible());

        const size_t dialogsBefore = f.dialogs.Recorded().size();
        f.Button("VypocetKomb")->click();
        QCOMPARE(f.dialogs.Recorded().size(), dialogsBefore);
        QVERIFY(f.window.Table().Done());
        QVERIFY(f.window.GraphWindow().isVisible());
        const ChartModel& chart = f.window.GraphWindow().Chart()->model();
        QCOMPARE(chart.titleLines.at(1), TextCis(55));
        QCOMPARE(static_cast<int>(chart.main.bars.size()), f.window.Table().Result().Bins);
        QVERIFY(f.dialogs.Mismatches().empty());
    }

    void deletesSavesReopensAndHandsOverTheResult()
    {
        CombinationFixture f;
        f.LoadRow(1, f.Coin("a.dis"));
        f.LoadRow(2, f.Coin("b.dis"));
        f.LoadRow(3, f.Coin("c.dis"));

        // Deleting row 2 asks first; row 3 moves up.
        ClickCell(f.grid, 2, 1);
        f.dialogs.AnswerYes();
        f.Button("DelRow")->click();
        QVERIFY(QString::fromStdString(f.dialogs.Last().text).startsWith(QString::fromStdString(TextCis(73))));
        QCOMPARE(Text(f.grid, 2, 2), QStringLiteral("c.dis"));
        QCOMPARE(Text(f.grid, 3, 2), QString());
        QCOMPARE(f.window.Table().FilledRows(), 2);

        TypeIntoCell(f.grid, 1, 1, QStringLiteral("2"));
        TypeIntoCell(f.grid, 2, 1, QStringLiteral("-1"));
        const std::string file = f.folders.context.folders.ResultsFolder + "/pair.kom";
        f.dialogs.AnswerPath(file);
        f.Button("SaveKomb")->click();
        QCOMPARE(f.dialogs.Last().file.fileName, TextCis(76));
        QCOMPARE(f.dialogs.Last().file.folder, f.folders.context.folders.ResultsFolder);
        QVERIFY(std::filesystem::exists(file));

        // Saving over the file asks; No leaves it alone.
        const auto written = std::filesystem::last_write_time(file);
        f.dialogs.AnswerPath(file);
        f.dialogs.AnswerNo();
        f.Button("SaveKomb")->click();
        QCOMPARE(f.dialogs.Last().text, FormatText(21, file) + "\r\n");
        QCOMPARE(std::filesystem::last_write_time(file), written);

        // Cancelling the open dialog keeps the table; choosing the file brings the saved rows back.
        f.dialogs.AnswerCancel();
        f.Button("OtevriKomb")->click();
        QCOMPARE(f.window.Table().FilledRows(), 2);
        f.window.Start();
        QCOMPARE(Text(f.grid, 1, 2), QString());
        QVERIFY(!f.Button("SaveKomb")->isEnabled());
        f.dialogs.AnswerPath(file);
        f.Button("OtevriKomb")->click();
        QCOMPARE(Text(f.grid, 1, 1), QStringLiteral("2"));
        QCOMPARE(Text(f.grid, 2, 1), QStringLiteral("-1"));
        QCOMPARE(Text(f.grid, 2, 2), QStringLiteral("c.dis"));
        QVERIFY(f.Button("VypocetKomb")->isEnabled());

        f.Button("VypocetKomb")->click();
        QVERIFY(f.window.Table().Done());
        QSignalSpy results(&f.window, &ToolWindow::resultReady);
        QSignalSpy closed(&f.window, &ToolWindow::closed);
        f.window.findChild<QPushButton*>(QStringLiteral("ExitForm"))->click();
        QCOMPARE(results.count(), 1);
        QCOMPARE(closed.count(), 1);
        const auto result = results.at(0).at(0).value<PublishedResult>();
        QCOMPARE(result.name, std::string(CombinationTable::ResultName));
        QVERIFY(result.kind == HistogramKind::Discrete);
        QVERIFY(result.histogram == f.window.Table().Result());
        // 2 X1 - X2 of two coins has the values -1, 0, 1, 2, put into 2 intervals of width 3.
        QCOMPARE(result.histogram.Bins, 2);
        QCOMPARE(result.histogram.Min, -1.0);
        QCOMPARE(result.histogram.Max, 2.0);
        QVERIFY(!f.window.isVisible());
        QVERIFY(!f.window.GraphWindow().isVisible());
        QVERIFY(f.folders.context.settings.HasKey(PositionSection, "Kombinace-Form8.left"));

        // Shown again, the table starts empty and a close without a computation hands nothing over.
        f.window.Start();
        f.window.close();
        QCOMPARE(results.count(), 1);
    }

    // A table file of the other kind is refused and the table stays as it was; a table opened marks row 1, the
    // row that Delete row then erases.
    void refusesASummationTableAndDeletesTheRowShown()
    {
        CombinationFixture f;
        f.LoadRow(1, f.Coin("a.dis"));
        f.LoadRow(2, f.Coin("b.dis"));
        TypeIntoCell(f.grid, 1, 1, QStringLiteral("1"));
        TypeIntoCell(f.grid, 2, 1, QStringLiteral("2"));
        const std::string kom = f.folders.context.folders.ResultsFolder + "/pair.kom";
        f.dialogs.AnswerPath(kom);
        f.Button("SaveKomb")->click();

        SummationTable summation;
        QVERIFY(!summation.LoadRowFile(1, f.Coin("c.dis")));
        QVERIFY(!summation.LoadRowFile(2, f.Coin("d.dis")));
        const std::string sum = f.folders.context.folders.ResultsFolder + "/other.sum";
        QVERIFY(!summation.SaveTable(sum));

        ClickCell(f.grid, 2, 7);
        f.dialogs.AnswerPath(sum);
        f.Button("OtevriKomb")->click();
        QCOMPARE(f.dialogs.Last().text, FormatText(720, "other.sum"));
        QVERIFY(f.dialogs.Last().kind == DialogKind::Error);
        QCOMPARE(Text(f.grid, 1, 2), QStringLiteral("a.dis"));
        QCOMPARE(Text(f.grid, 2, 1), QStringLiteral("2"));
        QCOMPARE(f.grid->currentRow(), 2);
        QCOMPARE(f.window.Table().SelectedRow(), 2);
        QVERIFY(f.Button("VypocetKomb")->isEnabled());
        f.Button("VypocetKomb")->click();
        QVERIFY(f.window.Table().Done());
        // X1 + 2 X2 of two coins: the probabilities are those of the rows, not zeros.
        const Histogram& result = f.window.Table().Result();
        double total = 0;
        for (int i = 0; i < result.Bins; ++i) total += result.Prob[i];
        QVERIFY(std::abs(total - 1) < 1e-12);

        // After opening a table the grid marks row 1, and Delete row asks for that row.
        ClickCell(f.grid, 2, 1);
        f.dialogs.AnswerPath(kom);
        f.Button("OtevriKomb")->click();
        QCOMPARE(f.window.Table().SelectedRow(), 1);
        QCOMPARE(f.grid->currentRow(), 1);
        QVERIFY(f.grid->item(1, 1)->isSelected());
        f.dialogs.AnswerYes();
        f.Button("DelRow")->click();
        QVERIFY(QString::fromStdString(f.dialogs.Last().text).contains(QStringLiteral("|    1  |  1  |  a.dis")));
        QCOMPARE(Text(f.grid, 1, 2), QStringLiteral("b.dis"));
        QCOMPARE(f.window.Table().FilledRows(), 1);

        // Shown again, the table marks no row: Delete row has nothing to act on.
        f.window.Start();
        QCOMPARE(f.grid->currentRow(), -1);
        QVERIFY(f.dialogs.Mismatches().empty());
    }

    void spreadsIntoTheChosenIntervalCountAndKeepsTheChoice()
    {
        CombinationFixture f;
        auto* spread = f.window.findChild<QCheckBox*>(QStringLiteral("SpreadKomb"));
        auto* intervals = f.window.findChild<QLineEdit*>(QStringLiteral("IntKomb"));
        QVERIFY(spread && intervals);
        QCOMPARE(spread->text(), QStringLiteral("Sp&read intervals"));
        QVERIFY(!spread->isChecked());
        QCOMPARE(intervals->text(), QString());

        f.LoadRow(1, f.Coin("a.dis"));
        f.LoadRow(2, f.Coin("b.dis"));
        TypeIntoCell(f.grid, 1, 1, QStringLiteral("1"));
        TypeIntoCell(f.grid, 2, 1, QStringLiteral("1"));
        spread->click();
        QTest::keyClicks(intervals, QStringLiteral("x0"));  // only digits go in
        QCOMPARE(intervals->text(), QStringLiteral("0"));
        f.Button("VypocetKomb")->click();
        QCOMPARE(f.dialogs.Last().text, TextCis(670));
        QVERIFY(!f.window.Table().Done());

        intervals->clear();
        QTest::keyClicks(intervals, QStringLiteral("6"));
        f.Button("VypocetKomb")->click();
        QVERIFY(f.window.Table().Done());
        // Two coins uniform on -0.5..1.5: a triangle over -1..3, in 6 intervals of 2/3.
        const Histogram& result = f.window.Table().Result();
        QCOMPARE(result.Bins, 6);
        QVERIFY(std::fabs(result.Prob[0] - 2 / 36.0) < 1e-14);
        QVERIFY(std::fabs(result.Prob[2] - 10 / 36.0) < 1e-14);

        f.window.close();
        CombinationWindow again(f.folders.context);
        QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("SpreadKomb"))->isChecked());
        QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("IntKomb"))->text(), QStringLiteral("6"));

        SetLanguage(Language::Czech);
        again.ApplyLanguage(Language::Czech);
        QCOMPARE(again.findChild<QCheckBox*>(QStringLiteral("SpreadKomb"))->text(),
                 QStringLiteral("&Rozprostřít intervaly"));
        SetLanguage(Language::English);
    }
};

MORVIK_GUI_TEST(CombinationWindowTest);
#include "CombinationWindowTest.moc"
