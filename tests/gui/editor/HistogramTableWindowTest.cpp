// The frequency and probability tables: opened from the main window as TForm3 or TForm9 by the histogram's kind
// (and refused without one), their rows, the shading that follows the main window's query and its plain-table
// option, the spreadsheet export opened by the desktop or warned about, closing on the loss of the activation,
// and their texts in both languages.
#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GuiTest.h"
#include "MainWindowFixture.h"
#include "core/common/NumberText.h"
#include "core/editor/HistogramWorkbook.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/TextCis.h"
#include "gui/chart/ChartColour.h"
#include "gui/editor/HistogramTableWindow.h"
#include "gui/kit/DesktopOpener.h"
#include "gui/mainwindow/TableWindows.h"
#include "gui/mainwindow/ToolWindows.h"

using namespace morvik;

namespace {

// Expected cell backgrounds are compared exactly as QColor values. Plain is an unmarked row,
// ValueMarked a row caught by the value query, QuantileMarked a row caught by the probability
// query, and Totals the sum row.
const QColor Plain = ToQColor(RgbColour(255, 255, 193));
const QColor ValueMarked = ToQColor(RgbColour(255, 215, 176));
const QColor QuantileMarked = ToQColor(RgbColour(193, 193, 255));
const QColor Totals = ToQColor(RgbColour(255, 203, 179));

struct TableFixture : test::MainWindowFixture {
    using MainWindowFixture::MainWindowFixture;
    ToolWindows tools{*window, context};
    // Both tables come from the same tool windows. Which one a describe command shows depends on
    // the histogram's kind.
    HistogramTableWindow& values = *tools.Tables().ValueTable();
    HistogramTableWindow& intervals = *tools.Tables().IntervalTable();

    // The command as the user gives it, by the tool button.
    void Describe() { Find<QToolButton>(names::Popis)->click(); }
    static QTableWidget* Grid(HistogramTableWindow& table)
    {
        return table.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    }
    // Dereferences the item, so the cell must have one. Cells that are empty on screen still hold
    // an item with empty text, as row 21, column 0 of the interval table shows.
    static QString Text(HistogramTableWindow& table, int row, int column)
    {
        return Grid(table)->item(row, column)->text();
    }
    static QColor Background(HistogramTableWindow& table, int row, int column)
    {
        return Grid(table)->item(row, column)->background().color();
    }
    // An item with no background set has a NoBrush brush whose colour says nothing, so this checks
    // the brush style instead of the colour.
    static bool Shaded(HistogramTableWindow& table, int row, int column)
    {
        return Grid(table)->item(row, column)->background().style() != Qt::NoBrush;
    }
};

}  // namespace

class HistogramTableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetLanguage(Language::Czech); }

    void refusedWithoutAHistogram()
    {
        TableFixture f;
        QVERIFY(!f.Action(names::PopisVysledku1)->isEnabled());
        QVERIFY(!f.Find<QWidget>(names::Popis)->isEnabled());
        // Even when reached some other way: message 25 and no table.
        f.Action(names::PopisVysledku1)->setEnabled(true);
        f.Action(names::PopisVysledku1)->trigger();
        // Exactly one dialog is expected, so the handler must not show a second message on top of
        // message 25.
        QCOMPARE(f.dialogs.Recorded().size(), size_t(1));
        QCOMPARE(f.dialogs.Last().text, TextCis(25));
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        QVERIFY(!f.values.isVisible());
        QVERIFY(!f.intervals.isVisible());
    }

    void aPureDiscreteHistogramInTheValueTable()
    {
        TableFixture f;
        f.Open(f.Fixture("dice.dis"));
        // A PureDiscrete kind is expected to open the value table, TForm3, rather than the
        // interval table.
        QCOMPARE(f.window->Model().Kind, HistogramKind::PureDiscrete);
        f.Describe();
        QVERIFY(f.values.isVisible());
        QVERIFY(!f.intervals.isVisible());
        QCOMPARE(f.values.objectName(), QString("TForm3"));
        QCOMPARE(f.values.windowTitle(), QString("dice"));
        QCOMPARE(f.values.toolTip(), QString("dice"));
        QVERIFY(f.values.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Headings, six values with their running sums, the totals.
        QTableWidget* grid = TableFixture::Grid(f.values);
        // Eight rows: the headings, six values and the totals.
        QCOMPARE(grid->rowCount(), 8);
        QCOMPARE(grid->columnCount(), 5);
        QCOMPARE(TableFixture::Text(f.values, 0, 3), QString::fromStdString(" " + TextCis(122)));
        QCOMPARE(TableFixture::Text(f.values, 2, 1), QString::fromStdString(StrNaCarku(2)));
        // Column 4 holds the running share. With six equal frequencies summing to 6, the third
        // value reaches 3 / 6 = 0.5, written after four blanks.
        QCOMPARE(TableFixture::Text(f.values, 3, 4), QString::fromStdString("    " + StrNaCarku(0.5)));
        QCOMPARE(TableFixture::Text(f.values, 7, 1), QString::fromStdString(TextCis(49)));
        QCOMPARE(TableFixture::Text(f.values, 7, 3), QString::fromStdString(TCetnost(12, 6)));
        // Every value row light yellow without a query; the totals in columns 1 to 3.
        for (int row = 1; row <= 6; ++row) QCOMPARE(TableFixture::Background(f.values, row, 4), Plain);
        // In the totals row only columns 1 to 3 are coloured, and column 0 is left without a
        // brush.
        QVERIFY(!TableFixture::Shaded(f.values, 7, 0));
        QCOMPARE(TableFixture::Background(f.values, 7, 2), Totals);
        QVERIFY(!TableFixture::Shaded(f.values, 0, 1));

        // The value query x = 3 marks the values whose x - Width lies below it: 1, 2 and 3.
        f.values.close();
        f.Type(names::EditXY, "3");
        // Calls the handler that leaving the edit box would run, which commits the typed 3 as the
        // value query.
        f.window->ValueQueryExit();
        f.Describe();
        for (int row = 1; row <= 3; ++row) QCOMPARE(TableFixture::Background(f.values, row, 0), ValueMarked);
        // Value 4 is the first value not caught by x = 3, so its row stays Plain.
        QCOMPARE(TableFixture::Background(f.values, 4, 0), Plain);
        // The main window is left as it was.
        QCOMPARE(f.Edit(names::EditXY)->text(), QString("3"));
        QCOMPARE(f.window->Model().Name, std::string("dice"));
    }

    void aDiscreteHistogramInTheIntervalTable()
    {
        TableFixture f;
        f.Open(f.Fixture("uniform.dis"));
        f.Type(names::EditP, "0.35");
        f.window->QuantileQueryExit();
        // The menu action is used here instead of the tool button, and it reaches the same table.
        f.Action(names::PopisVysledku1)->trigger();
        QVERIFY(f.intervals.isVisible());
        QVERIFY(!f.values.isVisible());
        QCOMPARE(f.intervals.objectName(), QString("TForm9"));
        QCOMPARE(f.intervals.windowTitle(), QString("uniform"));

        // Headings, the lower edge, ten intervals each with its upper edge, the totals.
        QTableWidget* grid = TableFixture::Grid(f.intervals);
        // 23 rows: the headings in row 0, the lower edge in row 1, rows 2k and 2k + 1 for interval
        // k and its upper edge (k from 1 to 10, rows 2 to 21), and the totals in row 22.
        QCOMPARE(grid->rowCount(), 23);
        QCOMPARE(TableFixture::Text(f.intervals, 1, 1), QString::fromStdString(StrNaCarku(0)));
        QCOMPARE(TableFixture::Text(f.intervals, 1, 4), QString::fromStdString("    " + StrNaCarku(0)));
        // Row 2 is the first interval, which reads 0.5 between its edge 0 in row 1 and its edge 1
        // in row 3.
        QCOMPARE(TableFixture::Text(f.intervals, 2, 1), QString::fromStdString(StrNaCarku(0.5)));
        QCOMPARE(TableFixture::Text(f.intervals, 21, 0), QString());
        QCOMPARE(TableFixture::Text(f.intervals, 21, 1), QString::fromStdString(StrNaCarku(10)));
        // The last edge, in row 21, carries the whole probability, 1.
        QCOMPARE(TableFixture::Text(f.intervals, 21, 4), QString::fromStdString("    " + StrNaCarku(1)));
        // P = 0.35: the intervals whose probability before them is below it, 1 to 4; edge rows never shaded.
        for (int interval = 1; interval <= 4; ++interval) {
            // The probability before interval k is (k - 1) / 10, which gives 0, 0.1, 0.2 and 0.3
            // for intervals 1 to 4, all below 0.35. Interval 5 has 0.4, so its row 10 stays Plain.
            QCOMPARE(TableFixture::Background(f.intervals, 2 * interval, 1), QuantileMarked);
        }
        QCOMPARE(TableFixture::Background(f.intervals, 10, 1), Plain);
        // Row 3 is an edge row, and edge rows are never shaded even inside the marked range.
        QVERIFY(!TableFixture::Shaded(f.intervals, 3, 1));

        // With the plain-table option only the totals keep their colour.
        f.intervals.close();
        // Ne1 turns on the plain-table option. The quantile query from above is still in force.
        f.Action(names::Ne1)->trigger();
        f.Describe();
        // The first interval's row was QuantileMarked before the option was set, and now has no
        // brush.
        QVERIFY(!TableFixture::Shaded(f.intervals, 2, 1));
        QCOMPARE(TableFixture::Background(f.intervals, 22, 1), Totals);
    }

    void theTableTextTakesTheMainWindowsColour()
    {
        // The fixture starts from this settings text, and the assertion expects the stored value
        // to come out as the grid's text colour RgbColour(255, 0, 0).
        TableFixture f(std::string("[--  Setting  --]\ntexty na panelu 1=255\n"));
        f.Open(f.Fixture("uniform.dis"));
        f.Describe();
        QCOMPARE(TableFixture::Grid(f.intervals)->palette().color(QPalette::Text), ToQColor(RgbColour(255, 0, 0)));
    }

    void theWorkbookIsWrittenAndOpened_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("an application opens it") << true;
        QTest::newRow("nothing opens it") << false;
    }
    void theWorkbookIsWrittenAndOpened()
    {
        QFETCH(bool, opens);
        TableFixture f;
        std::vector<std::string> opened;
        // The opener records each path it is asked to open and reports success or failure as the
        // data row says.
        ScopedFileOpener opener([&opened, opens](const std::string& path) {
            opened.push_back(path);
            return opens;
        });
        f.Open(f.Fixture("uniform.dis"));
        f.Describe();
        // Clearing the dialogs keeps any earlier dialogs out of the counts below.
        f.dialogs.Clear();
        f.intervals.findChild<QPushButton*>(QStringLiteral("KontTisk"))->click();

        const std::string path = f.context.folders.ResultsFolder + "/uniform.xlsx";
        // The opener is asked exactly once, for the workbook named after the histogram in the
        // results folder, whether or not it then succeeds.
        QCOMPARE(opened, std::vector<std::string>{path});
        // The workbook stays either way: an .xlsx is a zip archive.
        std::ifstream file(path, std::ios::binary);
        char magic[2] = {};
        file.read(magic, 2);
        // A file starting with PK shows that a zip archive was written. It stays in place even
        // when opening it fails.
        QCOMPARE(QByteArray(magic, 2), QByteArray("PK"));
        if (opens) {
            // A successful open shows no dialog. A failed one shows a single warning built by
            // WorkbookNotOpened for the same path.
            QVERIFY(f.dialogs.Recorded().empty());
        } else {
            QCOMPARE(f.dialogs.Recorded().size(), size_t(1));
            QCOMPARE(f.dialogs.Last().kind, DialogKind::Warning);
            QCOMPARE(f.dialogs.Last().text, WorkbookNotOpened(path).text);
        }
    }

    // A workbook of the same name is overwritten only after Yes to message 21.
    void anExistingWorkbookIsOverwrittenOnlyOnYes()
    {
        TableFixture f;
        int opens = 0;
        // The opener counts its calls, and ++opens > 0 always reports success.
        ScopedFileOpener opener([&opens](const std::string&) { return ++opens > 0; });
        f.Open(f.Fixture("uniform.dis"));
        f.Describe();
        const std::string path = f.context.folders.ResultsFolder + "/uniform.xlsx";
        // A file of the same name is written in advance, so the export has to ask before
        // overwriting it.
        f.Write(path, "kept");
        auto* button = f.intervals.findChild<QPushButton*>(QStringLiteral("KontTisk"));
        f.dialogs.Clear();
        f.dialogs.AnswerNo();
        button->click();
        QCOMPARE(f.dialogs.Recorded().size(), size_t(1));
        // The question is message 21, filled with the full path. After No, the opener is not
        // called and the file keeps its old content.
        QCOMPARE(f.dialogs.Last().text, FormatText(21, path));
        QCOMPARE(opens, 0);
        std::ifstream kept(path, std::ios::binary);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(kept), {}), std::string("kept"));

        f.dialogs.AnswerYes();
        button->click();
        // After Yes, the workbook is written over the old file and opened once.
        QCOMPARE(opens, 1);
        std::ifstream written(path, std::ios::binary);
        char magic[2] = {};
        written.read(magic, 2);
        QCOMPARE(QByteArray(magic, 2), QByteArray("PK"));
    }

    void aWorkbookThatCannotBeWrittenIsNotOpened()
    {
        TableFixture f;
        bool asked = false;
        // The assignment yields true, so the opener both records that it was called and reports
        // success.
        ScopedFileOpener opener([&asked](const std::string&) { return asked = true; });
        f.Open(f.Fixture("dice.dis"));
        f.Describe();
        // Removing the results folder makes writing the workbook fail.
        std::filesystem::remove_all(f.context.folders.ResultsFolder);
        f.dialogs.Clear();
        f.values.findChild<QPushButton*>(QStringLiteral("KontTisk"))->click();
        QVERIFY(!asked);
        QCOMPARE(f.dialogs.Recorded().size(), size_t(1));
        // Message 22 carries only the file name, where message 21 carries the full path. The table
        // stays open afterwards.
        QCOMPARE(f.dialogs.Last().text, FormatText(22, "dice.xlsx"));
        QVERIFY(f.values.isVisible());
    }

    void closesOnLosingTheActivationAndKeepsItsPlace()
    {
        TableFixture f;
        f.Open(f.Fixture("uniform.dis"));
        f.Describe();
        QVERIFY(f.intervals.isVisible());
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&f.intervals, &deactivate);
        QTRY_VERIFY(!f.intervals.isVisible());
        // The interval table stores its place under keys prefixed TabVypisuDis-Form9, and the
        // value table under keys prefixed TabVypisu-Form3.
        QVERIFY(f.context.settings.HasKey("--  Position  --", "TabVypisuDis-Form9.left"));
        QVERIFY(f.context.settings.HasKey("--  Position  --", "TabVypisuDis-Form9.height"));

        f.Open(f.Fixture("dice.dis"));
        f.Describe();
        // ExitBtn closes the value table and stores its place, just as the loss of the activation
        // does.
        f.values.findChild<QPushButton*>(QStringLiteral("ExitBtn"))->click();
        QVERIFY(!f.values.isVisible());
        QVERIFY(f.context.settings.HasKey("--  Position  --", "TabVypisu-Form3.width"));
        // The main window shows its histogram on.
        QCOMPARE(f.window->Model().Name, std::string("dice"));
        QVERIFY(f.window->isEnabled());
    }

    void textsInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("exitHint");
        QTest::newRow("Czech") << int(Language::Czech) << QString::fromUtf8("Zavřít");
        QTest::newRow("English") << int(Language::English) << "Close";
    }
    void textsInBothLanguages()
    {
        QFETCH(int, language);
        QFETCH(QString, exitHint);
        TableFixture f;
        if (static_cast<Language>(language) == Language::English) f.window->EnglishClick();
        else f.window->CzechClick();
        f.Open(f.Fixture("uniform.dis"));
        f.Describe();
        // The caption is the histogram's name in either language, while the button hint and the
        // grid texts change with the language.
        QCOMPARE(f.intervals.windowTitle(), QString("uniform"));
        // The hint is trimmed before comparing, so blanks around the tooltip text do not affect
        // the comparison.
        QCOMPARE(f.intervals.findChild<QPushButton*>(QStringLiteral("ExitBtn"))->toolTip().trimmed(), exitHint);
        QCOMPARE(TableFixture::Text(f.intervals, 0, 2), QString::fromStdString(TextCis(121)));
        // The totals label in row 22 must match text 49 for the language that the click chose.
        QCOMPARE(TableFixture::Text(f.intervals, 22, 1), QString::fromStdString(TextCis(49)));
    }
};

MORVIK_GUI_TEST(HistogramTableWindowTest);
#include "HistogramTableWindowTest.moc"
