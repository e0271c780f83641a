// The main window driven as a user drives it: by its controls' objectNames, with scripted dialogs.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <csignal>

#include "BackgroundWorkSupport.h"
#include "GuiTest.h"
#include "IntervalTableChecks.h"
#include "MainWindowFixture.h"
#include "core/combination/CombinationTable.h"
#include "core/common/NumberText.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/IntervalTable.h"
#include "core/localization/AuxiliaryCaptionSets.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/TextCis.h"
#include "core/shell/ReOpenStack.h"
#include "gui/chart/ChartColour.h"
#include "gui/editor/HistogramEditor.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/mainwindow/SignalExit.h"
#include "gui/mainwindow/SplashWindow.h"
#include "gui/mainwindow/ToolWindows.h"

using namespace morvik;
using test::MainWindowFixture;

namespace {

// Turns a std::string into a QString so texts from the core can be compared with, and searched by,
// Qt string functions.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Background of column 1 of the interval table at the given row, which is where the table's
// shading for queries is checked.
QColor RowColour(const MainWindowFixture& f, int row)
{
    return f.Find<IntervalTableView>(names::StringGrid2)->Background(row, 1);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Every test starts in English because messages and captions are compared word for word, and a
    // CzechClick in one test must not carry into the next.
    void init() { SetLanguage(Language::English); }

    void refusedFilesLeaveTheWindowEmpty()
    {
        MainWindowFixture f;
        // An empty file in the temporary folder's root, outside the allowed folder: it is refused
        // with a Warning about the folder.
        const std::string outside = f.Write(f.temp.path().toStdString() + "/outside.dis", "");
        f.Open(outside);
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Warning);
        QVERIFY(Q(f.dialogs.Last().text).startsWith("The selected file is not saved in the allowed directory"));

        // A file whose total does not match its bins is refused with an Error instead of a
        // Warning.
        f.Open(f.Fixture("wrong-total.dis"));
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        QVERIFY(Q(f.dialogs.Last().text).startsWith("Invalid  n u m b e r  of elements!"));

        // Neither refusal leaves a trace: no histogram, an empty name, disabled query field and
        // save action, a hidden table, an empty reopen stack and no bars.
        QVERIFY(!f.window->Model().HasHistogram());
        QVERIFY(f.Edit(names::Edit1)->text().isEmpty());
        QVERIFY(!f.Edit(names::EditXY)->isEnabled());
        QVERIFY(!f.Action(names::Ulozit3)->isEnabled());
        QVERIFY(!f.Find<IntervalTableView>(names::StringGrid2)->isVisibleTo(f.window.get()));
        QCOMPARE(f.window->Stack().Count(), 0);
        QVERIFY(f.window->ChartContent().main.bars.empty());
    }

    void openedHistogramIsShownEverywhere()
    {
        MainWindowFixture f;
        const std::string path = f.Fixture("uniform.dis");
        f.Open(path);
        // The first recorded dialog, the open dialog, starts in the histograms root.
        QCOMPARE(f.dialogs.Recorded().front().file.folder, f.context.folders.HistogramsRoot);

        QCOMPARE(f.Edit(names::Edit1)->text(), QString("uniform"));
        QCOMPARE(f.Edit(names::EditMin)->text(), Q(StrNaCarku(0.5)));
        QCOMPARE(f.Edit(names::EditMax)->text(), Q(StrNaCarku(9.5)));
        // Grid cells keep the leading space the window writes in front of its values.
        QCOMPARE(f.Cell(names::StringGrid4, 0, 1), QString(" 10"));
        QCOMPARE(f.Cell(names::StringGrid4, 2, 1), QString(" Discrete"));
        QCOMPARE(f.Cell(names::StringGrid3, 0, 1).trimmed(), QString("10"));

        const ChartModel& chart = f.window->ChartContent();
        QCOMPARE(chart.main.bars.size(), std::size_t(10));
        // The last bar's label is built by the same helper from its probability 0.1 and its value
        // 9.5.
        QCOMPARE(chart.main.bars.back().label, StrBottomGraf(0.1, 9.5));
        QCOMPARE(chart.titleLines.size(), std::size_t(2));
        // The second title line names the histogram and its multiple A.
        QVERIFY(Q(chart.titleLines[1]).contains("uniform   * A  (A=1.00)"));

        // The table: heading, an edge row around every interval, the total.
        auto* table = f.Find<IntervalTableView>(names::StringGrid2);
        // Following the layout above, row 1 holds 0, row 2 the first edge 0.5, and row 22, the
        // last of 23, the total's caption.
        QCOMPARE(table->rowCount(), 23);
        QCOMPARE(f.Cell(names::StringGrid2, 1, 1), Q(StrNaCarku(0.0)));
        QCOMPARE(f.Cell(names::StringGrid2, 2, 1), Q(StrNaCarku(0.5)));
        QCOMPARE(f.Cell(names::StringGrid2, 22, 1), Q(TextCis(127)));
        // With no query shown, an interval row has the plain shade.
        QCOMPARE(RowColour(f, 2), ToQColor(RowShadeColour(RowShade::Plain)));

        QVERIFY(f.Action(names::Ulozit3)->isEnabled());
        QVERIFY(f.Find<QToolButton>(names::UlozHist)->isEnabled());
        QVERIFY(f.Edit(names::EditXY)->isEnabled());
        QVERIFY(!f.Action(names::AbsHodHist1)->isEnabled());
        QVERIFY(f.Action(names::KrivkaTrvZat)->isEnabled());
        // The chart export follows the histogram, its button with it.
        QVERIFY(f.Action(names::UlozGraf1)->isEnabled());
        QVERIFY(f.Find<QToolButton>(names::UlozGraf)->isEnabled());
        QCOMPARE(f.window->Stack().Count(), 1);
        // A reopen entry keeps the path, the multiple text and the bin count as the window shows
        // them.
        QCOMPARE(f.window->Stack().Entry(0), (ReOpenEntry{path, "1.00", "10"}));
        // The first reopen menu item shows once the stack holds an entry.
        QVERIFY(f.Action(names::N01)->isVisible());

        // Index labels start at 0.
        f.window->IndexLabelsClick();
        QCOMPARE(f.window->ChartContent().main.bars.front().label, std::string("0"));
        QCOMPARE(f.window->ChartContent().main.bars.back().label, std::string("9"));
    }

    void queriesAnswerAndColour()
    {
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        // Read from the options, so the check holds whatever colour the settings give.
        const Colour valueColour = f.window->Options().colours.valueQuery;

        f.Type(names::EditXY, "3.25");
        f.window->ValueQueryExit();
        // Worked example: ten bins of 0.1 over the edges 0 .. 10; x = 3.25 lies in the bin 3 .. 4,
        // so the first cell shows that bin's 0.1 and the second shows 0.3 below it plus 0.25 ×
        // 0.1, giving 0.325.
        QCOMPARE(f.Cell(names::StringGrid5, 0, 1), Q(StrNaCarku(0.1)));
        QCOMPARE(f.Cell(names::StringGrid5, 1, 1), Q(StrNaCarku(0.325)));
        const ChartModel& chart = f.window->ChartContent();
        QCOMPARE(chart.overlay.bars.size(), std::size_t(10));
        // Bar index 3, the interval 3 .. 4 holding x, takes the value colour; bar 4 beyond it does
        // not.
        QCOMPARE(chart.overlay.bars[3].colour, valueColour);
        QVERIFY(chart.overlay.bars[4].colour != valueColour);
        // Intervals whose lower edge lies below x are marked in the table.
        QCOMPARE(RowColour(f, 8), ToQColor(RowShadeColour(RowShade::Value)));
        QCOMPARE(RowColour(f, 10), ToQColor(RowShadeColour(RowShade::Plain)));

        // Emptying the field by hand takes the answer off the chart.
        f.Edit(names::EditXY)->selectAll();
        // Deleted by a key press rather than setText, so the field's own handling of a user's edit
        // runs.
        QTest::keyClick(f.Edit(names::EditXY), Qt::Key_Delete);
        QVERIFY(f.window->ChartContent().overlay.bars.empty());

        f.Type(names::EditXY, "0");  // outside the range: emptied without a message
        const std::size_t dialogs = f.dialogs.Recorded().size();
        f.window->ValueQueryExit();
        QVERIFY(f.Edit(names::EditXY)->text().isEmpty());
        // The count of recorded dialogs is unchanged: no message was shown.
        QCOMPARE(f.dialogs.Recorded().size(), dialogs);

        f.Type(names::EditP, "0.5");
        f.window->QuantileQueryExit();
        // p = 0.5 over ten equal bins lands on the edge 5.0, with five bins below it; the bar 4 ..
        // 5 takes the quantile colour.
        QCOMPARE(f.Cell(names::StringGrid6, 0, 1), Q(StrNaCarku(5.0)));
        QCOMPARE(f.window->ChartContent().overlay.bars[4].colour, f.window->Options().colours.quantileQuery);
        QCOMPARE(RowColour(f, 10), ToQColor(RowShadeColour(RowShade::Quantile)));

        f.Type(names::EditP, "1");
        f.window->QuantileQueryExit();
        // p = 1 gives the upper edge, 10.
        QCOMPARE(f.Cell(names::StringGrid6, 0, 1), Q(StrNaCarku(10.0)));

        f.Type(names::EditP, "1.2");
        f.window->QuantileQueryExit();
        // A probability above 1 is emptied without a message, like the value 0 above.
        QVERIFY(f.Edit(names::EditP)->text().isEmpty());

        // A malformed number, unlike one out of range, draws the invalid-input message.
        f.Type(names::EditP, "0.-5");
        f.window->QuantileQueryExit();
        QVERIFY(Q(f.dialogs.Last().text).startsWith("I n v a l i d  number input!"));

        // Without colour highlighting the table stays plain while a query is shown.
        f.window->findChild<QAction*>(names::Ne1)->trigger();
        f.Type(names::EditXY, "3.25");
        f.window->ValueQueryExit();
        // Without highlighting, the row has the table's palette base colour rather than the plain
        // shade.
        QCOMPARE(RowColour(f, 8), f.Find<IntervalTableView>(names::StringGrid2)->palette().color(QPalette::Base));
    }

    void twoRefusedQueryFieldsDoNotHandTheFocusToEachOther()
    {
        // The quantile field is left for the value field and both entries are refused: the quantile's message
        // shows once; putting the focus back on the quantile field is no exit from the value field, whose own
        // refusal comes when it is left (before, the two fields handed the focus to each other without end).
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        // Focus moves, and the refusals that come with them, need a shown and active window.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // The value field starts empty, so at first only the quantile entry is bad.
        f.Type(names::EditXY, "");
        f.Type(names::EditP, "0.-5");
        // MouseFocusReason makes this look like a click; the quantile's message shown here is left
        // out of the count below.
        f.Edit(names::EditP)->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), f.Edit(names::EditP));
        f.Type(names::EditXY, "E10");
        // Only dialogs raised by the next focus move are counted.
        f.dialogs.Clear();
        f.Edit(names::EditXY)->setFocus(Qt::MouseFocusReason);
        // A single message shows that the two fields did not hand the focus back and forth.
        QCOMPARE(f.dialogs.Recorded().size(), std::size_t(1));
        QVERIFY(Q(f.dialogs.Last().text).startsWith("I n v a l i d  number input!"));
    }

    void multipleRescalesAndReachesTheReOpenStack()
    {
        MainWindowFixture f;
        const std::string path = f.Fixture("uniform.dis");
        f.Open(path);
        // Worked example: a multiple of -2 swaps the ends of 0.5 .. 9.5, so the new minimum is -2
        // × 9.5 = -19.
        f.Type(names::Edit3, "-2");
        f.window->MultipleExit();
        QCOMPARE(f.window->Model().ResultHistogram.Min, -19.0);
        QCOMPARE(f.Edit(names::EditMin)->text(), Q(StrNaCarku(-19.0)));
        QVERIFY(f.Action(names::AbsHodHist1)->isEnabled());
        // The rescaled histogram is a second stack entry; entry 0, the newest, carries the
        // multiple as the field shows it.
        QCOMPARE(f.window->Stack().Count(), 2);
        QCOMPARE(f.window->Stack().Entry(0).multiple, f.Edit(names::Edit3)->text().toStdString());

        // A zero multiple is refused with a message and A stays 1.
        f.Type(names::Edit3, "0");
        f.window->MultipleExit();
        QCOMPARE(Q(f.dialogs.Last().text), Q(TextCis(23)));
        QCOMPARE(f.window->Model().MultipleA, 1.0);
    }

    void untouchedFieldsNeverReadTheirRoundedTextBack()
    {
        MainWindowFixture f;
        // Midpoints 1/6, 1/2, 5/6: the fields show rounded texts.
        const std::string path = f.Write(f.Loads() + "/thirds.dis",
                                         "[Parameters]\r\nType=Discrete\r\nMin=0\r\nMax=1\r\nBins=3\r\n"
                                         "Total=3\r\n\r\n[Bins]\r\n1\r\n1\r\n1\r\n");
        f.Open(path);
        const Histogram before = f.window->Model().ResultHistogram;
        // Leaving the fields without typing must not parse their rounded texts; otherwise min, max
        // and width would move by the rounding and push a new stack entry.
        f.window->MinExit();
        f.window->MaxExit();
        f.window->MultipleExit();
        QCOMPARE(f.window->Model().ResultHistogram.Min, before.Min);
        QCOMPARE(f.window->Model().ResultHistogram.Max, before.Max);
        QCOMPARE(f.window->Model().ResultHistogram.Width, before.Width);
        // Still one entry: none of the three exits counted as a change.
        QCOMPARE(f.window->Stack().Count(), 1);
    }

    void minAndMaxEdits()
    {
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        f.Type(names::EditMax, "19.5");
        f.window->MaxExit();
        // Worked example: ten midpoints from 0.5 to 19.5 are nine steps apart, so the width is
        // (19.5 − 0.5) / 9 = 19/9.
        QCOMPARE(f.window->Model().ResultHistogram.Width, 19.0 / 9);
        QCOMPARE(f.window->ChartContent().main.bars.back().label, StrBottomGraf(0.1, 19.5));

        // A maximum equal to the minimum is refused, and the field goes back to 19.5.
        f.Type(names::EditMax, f.Edit(names::EditMin)->text());
        f.window->MaxExit();
        QCOMPARE(Q(f.dialogs.Last().text), Q(TextCis(30)));
        QCOMPARE(f.Edit(names::EditMax)->text(), Q(StrNaCarku(19.5)));

        f.Open(f.Write(f.Loads() + "/dice-pure.dis",
                       "[Parameters]\r\nType=Pure Discrete\r\nMin=1\r\nMax=6\r\n"
                       "Bins=6\r\nTotal=6\r\n\r\n[Bins]\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n"));
        // For this Pure Discrete histogram a new maximum of 7.5 is refused and the maximum stays
        // 6.
        f.Type(names::EditMax, "7.5");
        f.window->MaxExit();
        QCOMPARE(Q(f.dialogs.Last().text), Q(TextCis(132)));
        QCOMPARE(f.window->Model().ResultHistogram.Max, 6.0);
    }

    void absoluteValueReplacesTheHistogram()
    {
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        f.Type(names::Edit3, "-1");
        f.window->MultipleExit();
        f.Find<QToolButton>(names::AbsHodHist)->click();
        // A multiple of -1 gives a histogram below 0; absolute value brings its minimum back to 0
        // or above, resets the multiple to 1.00, switches its own action off and adds a third
        // title line.
        QVERIFY(f.window->Model().ResultHistogram.Min >= 0);
        QCOMPARE(f.Edit(names::Edit3)->text(), QString("1.00"));
        QVERIFY(!f.Action(names::AbsHodHist1)->isEnabled());
        QCOMPARE(f.window->ChartContent().titleLines.size(), std::size_t(3));
    }

    // The settlement example: 8 intervals over -3 .. 5 fold into 4 over 0 .. 4. The input grid shows the new
    // count, and the listing of the saved file is no longer offered, since the file holds another histogram.
    void absoluteValueShowsItsIntervalsAndNoLongerListsTheFile()
    {
        MainWindowFixture f;
        ToolWindows tools(*f.window, f.context);  // the listing windows follow the files read
        f.Open(f.Fixture("settlement.dis"));
        QCOMPARE(f.Cell(names::StringGrid4, 0, 1), QString(" 8"));
        QVERIFY(f.Action(names::VypisVstHist)->isEnabled());
        QVERIFY(f.Find<QToolButton>(names::VypisHist)->isEnabled());
        f.Find<QToolButton>(names::AbsHodHist)->click();
        QCOMPARE(f.window->Model().ResultHistogram.Bins, 4);
        QCOMPARE(f.Cell(names::StringGrid4, 0, 1), QString(" 4"));
        QCOMPARE(f.Cell(names::StringGrid3, 0, 1), QString(" 4"));
        QVERIFY(!f.Action(names::VypisVstHist)->isEnabled());
        QVERIFY(!f.Find<QToolButton>(names::VypisHist)->isEnabled());
        // Opening the file again offers its listing again.
        f.Open(f.Loads() + "/settlement.dis");
        QCOMPARE(f.Cell(names::StringGrid4, 0, 1), QString(" 8"));
        QVERIFY(f.Action(names::VypisVstHist)->isEnabled());
    }

    // "Marks of data" starts unticked for every histogram that takes the window's place.
    void theMarksAreResetForEveryNewHistogram()
    {
        MainWindowFixture f;
        ToolWindows tools(*f.window, f.context);
        auto* marks = f.Find<QCheckBox>(names::CheckBox1);
        // Ticks the marks box and checks that both the box and the chart show the marks; done anew
        // before each kind of new histogram.
        const auto tick = [&] {
            marks->click();
            QVERIFY(marks->isChecked());
            QVERIFY(f.window->ChartContent().main.marks.visible);
        };
        f.Open(f.Fixture("uniform.dis"));
        tick();
        // Opening another file clears the marks.
        f.Open(f.Fixture("dice.dis"));
        QVERIFY(!marks->isChecked());
        QVERIFY(!f.window->ChartContent().main.marks.visible);

        tick();
        // A new histogram from the editor clears them too; the editor is closed before the next
        // step.
        f.Action(names::Novyhistogram1)->trigger();
        QVERIFY(!marks->isChecked());
        tools.Editor()->close();

        f.Open(f.Fixture("uniform.dis"));
        tick();
        PublishedResult result;
        result.histogram = f.window->Model().ResultHistogram;
        result.kind = HistogramKind::Discrete;
        result.name = "Kombinace";
        // A result published as a tool window does it clears the marks as well.
        f.window->PublishResult(result);
        QVERIFY(!marks->isChecked());
        QVERIFY(!f.window->ChartContent().main.marks.visible);
    }

    // The splash names the program, its authors, their institution and the note, with the version; the
    // application's title follows the language.
    void theSplashAndTheApplicationTitleSpeakTheLanguage()
    {
        for (const Language language : {Language::Czech, Language::English}) {
            SplashWindow splash("9.8.7", language, 60000);
            // Each caption of the language's set must appear on the splash label with the same
            // objectName.
            for (const CaptionText& entry : SplashCaptionSet(language)) {
                auto* label = splash.findChild<QLabel*>(QString::fromUtf8(entry.objectName.data()));
                QVERIFY(label);
                QCOMPARE(label->text().toStdString(), std::string(entry.text));
            }
            // Label6 carries caption 62 followed by the version passed in.
            QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("Label6"))->text().toStdString(),
                     TextCis(62, language) + " :  9.8.7");
        }
        // A spot check that the English set is really the English one.
        QVERIFY(std::string(SplashCaptionSet(Language::English)[2].text).find("Authors") != std::string::npos);

        MainWindowFixture f;
        f.window->CzechClick();
        QCOMPARE(qApp->property("morvikTitle").toString(),
                 QString::fromUtf8("Morvik : Program pro analýzu jednotlivých histogramů"));
        f.window->EnglishClick();
        QCOMPARE(qApp->property("morvikTitle").toString().toStdString(),
                 std::string(ApplicationTitle(Language::English)));
        // The title lives in an application property and is kept apart from the display name.
        QVERIFY(QGuiApplication::applicationDisplayName() != qApp->property("morvikTitle").toString());
    }

    void saveAndResults()
    {
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        const std::string saved = f.context.folders.ResultsFolder + "/copy.dis";
        // Dialog answers are queued before the command that asks for them.
        f.dialogs.AnswerPath(saved);
        f.window->SaveHistogramClick();
        QCOMPARE(f.dialogs.Last().file.folder, f.context.folders.ResultsFolder);
        // The written copy, read back, still has the 10 bins.
        QCOMPARE(ReadHistogramFile(saved, HistogramKind::PureDiscrete).histogram.Bins, 10);
        QCOMPARE(f.window->Stack().Entry(0).file, saved);
        // The saved path is also remembered in the settings.
        QCOMPARE(f.context.settings.ReadString("--  Uložit histogram  --", "Soubor", ""), saved);

        // An existing file is kept when the user does not confirm.
        const std::string keep = f.Write(f.context.folders.ResultsFolder + "/keep.dis", "precious");
        f.dialogs.AnswerPath(keep);
        // The file exists, so a confirmation is asked; answering No leaves its content untouched.
        f.dialogs.AnswerNo();
        f.window->SaveHistogramClick();
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Confirmation);
        std::ifstream kept(keep);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(kept), {}), std::string("precious"));

        const std::string report = f.context.folders.GraphsFolder + "/uniform.txt";
        f.dialogs.AnswerPath(report);
        f.window->SaveResultsClick();
        // The report's save dialog proposes the txt suffix.
        QCOMPARE(f.dialogs.Last().file.defaultSuffix, std::string("txt"));
        std::ifstream written(report);
        const std::string text(std::istreambuf_iterator<char>(written), {});
        QVERIFY(Q(text).startsWith(Q(TextCis(44))));
        QVERIFY(Q(text).contains("Histogram A : uniform"));

        f.window->CharacteristicsClick();
        QCOMPARE(f.dialogs.Last().title, TextCis(79));
    }

    void reopenFromMenuAndTable()
    {
        MainWindowFixture f;
        const std::string uniform = f.Fixture("uniform.dis");
        const std::string dice = f.Fixture("dice.dis");
        f.Open(uniform);
        f.Open(dice);
        QCOMPARE(f.Edit(names::Edit1)->text(), QString("dice"));

        // The stack is newest first, so the second item N11 holds uniform; the name field then
        // shows the file name with its suffix.
        f.Action("N11")->trigger();  // the older entry
        QCOMPARE(f.window->Model().Name, std::string("uniform"));
        QCOMPARE(f.Edit(names::Edit1)->text(), QString("uniform.dis"));

        f.window->ReOpenTableButtonClick();
        auto* table = f.Find<QTableWidget>(names::StringGrid1);
        QVERIFY(table->isVisibleTo(f.window.get()));
        // Row 0 is a heading; rows 1 and 2 hold dice and uniform, which the clicks on rows 1 and 2
        // below rely on.
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(1, 1)->text(), QString("dice"));
        f.window->ReOpenTableClick(1);
        QVERIFY(!table->isVisibleTo(f.window.get()));
        QCOMPARE(f.window->Model().Name, std::string("dice"));

        // A file that has gone: the table offers to forget it.
        std::filesystem::remove(uniform);
        f.window->ReOpenTableButtonClick();
        f.dialogs.AnswerYes();
        // Row 2 now points to a removed file; answering Yes forgets it, leaving one entry and
        // hiding the second menu item.
        f.window->ReOpenTableClick(2);
        QCOMPARE(f.window->Stack().Count(), 1);
        QVERIFY(!f.Action("N11")->isVisible());

        f.dialogs.AnswerYes();
        // Emptying the stack after Yes also takes away the current histogram and disables the
        // reopen menu.
        f.window->EmptyReOpenStackClick();
        QCOMPARE(f.window->Stack().Count(), 0);
        QVERIFY(!f.Find<QMenu>(names::ReOpen1)->isEnabled());
        QVERIFY(!f.window->Model().HasHistogram());
    }

    void settingsAreWrittenAndReadBack()
    {
        std::string text;
        {
            MainWindowFixture f;
            f.Open(f.Fixture("uniform.dis"));
            f.window->CzechClick();
            f.window->IndexLabelsClick();
            f.Action(names::Ne1)->trigger();
            f.Action(names::lomitko1)->trigger();
            f.window->WriteSettings();
            // The settings text is taken inside the block, before that window goes, and fed to a
            // new window below.
            text = f.context.settings.Text();
        }
        MainWindowFixture again(text);
        QCOMPARE(again.window->Options().language, Language::Czech);
        QVERIFY(again.window->Options().index1);
        QVERIFY(!again.window->Options().colourHighlight);
        QCOMPARE(again.window->Options().DateSeparator, '/');
        QVERIFY(again.Action(names::Cestina)->isChecked());
        QCOMPARE(again.Find<QMenu>(names::Soubor1)->title(), QString("&Soubor"));
        QCOMPARE(again.window->Stack().Count(), 1);
        // The reopen stack comes back from the settings too.
        QVERIFY(again.Action(names::N01)->isVisible());

        // Colours of the file reach the window (red is 0x0000FF, blue in the high byte).
        MainWindowFixture coloured("[--  Setting  --]\nedit.okno Hodnota x=255\nvelikost kvantilu P=65280\n");
        // 255 = 0x0000FF gives red, 65280 = 0x00FF00 gives green.
        QCOMPARE(coloured.Edit(names::EditXY)->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(coloured.Edit(names::EditP)->palette().color(QPalette::Text), QColor(0, 255, 0));
    }

    void languageSwitch()
    {
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        const QWidget* chart = f.Find<QWidget>(names::Chart1);
        const QString englishTip = chart->toolTip();
        const QString englishStatus = chart->statusTip();
        // Both hints exist in English before the switch, so a change can be seen.
        QVERIFY(!englishTip.isEmpty() && !englishStatus.isEmpty());
        f.window->CzechClick();
        // The chart's hint and its long part in the status bar follow too.
        QVERIFY(!chart->toolTip().isEmpty() && chart->toolTip() != englishTip);
        QVERIFY(!chart->statusTip().isEmpty() && chart->statusTip() != englishStatus);
        QCOMPARE(f.Find<QMenu>(names::Soubor1)->title(), QString("&Soubor"));
        QCOMPARE(f.Find<QComboBox>(names::CBTypHist)->itemText(1), QString("Histogram Kombinace"));
        QCOMPARE(f.Find<QGroupBox>(names::GroupBox2)->title(), QString("  V ý s l e d n ý   h i s t o g r a m  "));
        QVERIFY(f.Find<QToolButton>(names::UlozHist)->toolTip().contains(": uniform"));
        f.window->EnglishClick();
        QCOMPARE(chart->toolTip(), englishTip);
        QCOMPARE(chart->statusTip(), englishStatus);
        QCOMPARE(f.Find<QMenu>(names::Soubor1)->title(), QString("&File"));
        QCOMPARE(f.Cell(names::StringGrid6, 0, 0), QString("   Quantile Qp"));
    }

    void languageSwitchKeepsTheChartOptions()
    {
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        auto* marks = f.Find<QComboBox>("CBMarks");
        auto* angle = f.Find<QSpinBox>("SpinEdAngle");
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to
        // imitate a user's choice.
        marks->setCurrentIndex(3);
        emit marks->activated(3);
        angle->setValue(44);
        // Switching both ways through the menu actions must keep the choice in the controls and in
        // the options.
        for (const char* language : {names::Cestina, names::Anglictina}) {
            f.Action(language)->trigger();
            QCOMPARE(marks->currentIndex(), 3);
            QCOMPARE(angle->value(), 44);
            QCOMPARE(f.window->Options().CBMarksItemIndex, 3);
            QCOMPARE(f.window->Options().SpinEdAngleValue, 44);
        }
    }

    void intervalTableColumnsFitTheirTexts()
    {
        MainWindowFixture f;
        // A desktop font larger than the one the table was laid out for.
        auto* table = f.Find<IntervalTableView>(names::StringGrid2);
        QFont large = table->font();
        large.setPixelSize(17);
        table->setFont(large);
        // Texts as long as the table shows them: small probabilities, values in exponent form.
        Histogram h;
        h.Bins = 3;
        h.Min = -1.23456789e-5;
        h.Max = 1000.5;
        h.Total = 1000000;
        h.Prob[0] = 0.001156;
        h.Prob[1] = 0.5;
        h.Prob[2] = 0.498844;
        // Long texts on purpose: a tiny minimum in exponent form, a large maximum and small
        // probabilities.
        f.window->PublishResult({h, HistogramKind::Discrete, "narrow", ""});
        QVERIFY(table->rowCount() > 0);
        // An empty answer means no cell text was found cut.
        QCOMPARE(test::FirstCutText(*table), QString());
    }

    void menuShortcutsFireWhereverTheFocusIs()
    {
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // Ctrl+V below is expected to trigger this action.
        QSignalSpy saved(f.Action(names::Ulozit2), &QAction::triggered);
        QWidget* places[] = {f.Find<QWidget>(names::StringGrid2), f.Edit(names::EditXY), f.Edit(names::Edit1)};
        for (QWidget* place : places) {
            // StrongFocus so setFocus also works on widgets that would otherwise refuse the focus.
            place->setFocusPolicy(Qt::StrongFocus);
            place->setFocus();
            QCOMPARE(QApplication::focusWidget(), place);
            // Each trigger opens a save dialog; a queued Cancel closes it at once.
            f.dialogs.AnswerCancel();
            QTest::keyClick(place, Qt::Key_V, Qt::ControlModifier);
        }
        // One trigger for each of the three places.
        QCOMPARE(saved.size(), 3);
    }

    void smallestWindowKeepsEveryControlWhole()
    {
        MainWindowFixture f;
        f.Open(f.Fixture("uniform.dis"));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // Both a small and a large size are checked.
        for (const QSize asked : {QSize(700, 500), QSize(1600, 1000)}) {
            f.window->resize(asked);
            QCoreApplication::processEvents();
            // Even when asked for less, the window never gets narrower than its minimum.
            QVERIFY(f.window->width() >= f.window->minimumWidth());
            // The controls: every visible widget of the centre without visible child widgets of its own, and
            // the boxes that frame them.
            QList<QWidget*> controls;
            for (QWidget* widget : f.window->centralWidget()->findChildren<QWidget*>()) {
                // Hidden widgets and Qt's own inner widgets are left out.
                if (!widget->isVisible() || widget->objectName().startsWith("qt_")) continue;
                // Parentless widgets and the inner parts of scroll areas, such as viewports, are
                // left out.
                if (!widget->parentWidget() || widget->parentWidget()->inherits("QAbstractScrollArea")) continue;
                if (widget->parentWidget()->inherits("QComboBox") ||
                    widget->parentWidget()->inherits("QAbstractSpinBox"))
                    continue;
                // Scroll bars, headers and focus frames belong to their views and are left out.
                if (widget->inherits("QScrollBar") || widget->inherits("QHeaderView") ||
                    widget->inherits("QFocusFrame"))
                    continue;
                controls.append(widget);
            }
            // A widget's rectangle in the window's coordinates, so all controls are compared in
            // one frame.
            auto place = [&](QWidget* widget) {
                return QRect(widget->mapTo(f.window.get(), QPoint(0, 0)), widget->size());
            };
            const QRect window(QPoint(0, 0), f.window->size());
            for (QWidget* control : controls) {
                QVERIFY2(window.contains(place(control)),
                         qPrintable(control->objectName() + " reaches out of the window"));
                // A table scrolls; any other control at less than its least size is cut.
                const QSize least = control->inherits("QAbstractScrollArea") ? QSize() : control->minimumSizeHint();
                QVERIFY2(control->width() >= least.width() && control->height() >= least.height(),
                         qPrintable(control->objectName() + " " + control->metaObject()->className() + " " +
                                    QString::number(control->width()) + "x" + QString::number(control->height())));
                for (QWidget* other : controls) {
                    // A widget and its ancestors always overlap; only unrelated controls are
                    // compared.
                    if (other == control || control->isAncestorOf(other) || other->isAncestorOf(control)) continue;
                    QVERIFY2(!place(control).intersects(place(other)),
                             qPrintable(control->objectName() + " overlaps " + other->objectName()));
                }
            }
        }
        // Growing the window grows the chart.
        f.window->resize(700, 500);
        QCoreApplication::processEvents();
        const int small = f.Find<QWidget>(names::Chart1)->width();
        f.window->resize(1600, 1000);
        QCoreApplication::processEvents();
        // The chart must take part of the extra room.
        QVERIFY(f.Find<QWidget>(names::Chart1)->width() > small);
    }

    void gridCaptionsFitInBothLanguages()
    {
        MainWindowFixture f;
        f.window->CzechClick();
        auto* grid = f.Find<QTableWidget>(names::StringGrid3);
        const QFontMetrics metrics(grid->font());
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QString caption = grid->item(row, 0)->text();
            // Strictly narrower than column 0, so no Czech caption is clipped.
            QVERIFY2(metrics.horizontalAdvance(caption) < grid->columnWidth(0), qPrintable(caption));
        }
    }

    void commandsWithoutHistogramRefuseQuietly()
    {
        MainWindowFixture f;
        f.window->SaveHistogramClick();
        f.window->SaveResultsClick();
        f.window->CharacteristicsClick();
        f.window->AbsoluteValueClick();
        f.Type(names::EditXY, "1");
        f.window->ValueQueryExit();
        f.Type(names::EditMin, "1");
        f.window->MinExit();
        f.Type(names::Edit3, "3");
        f.window->MultipleExit();
        f.window->ReOpenTableButtonClick();
        // Entries beyond the empty stack must be ignored quietly as well.
        f.window->ReOpenItemClick(5);
        f.window->ReOpenTableClick(3);
        f.window->ChartClick();
        // None of these commands shows any dialog without a histogram.
        QVERIFY(f.dialogs.Recorded().empty());
        QVERIFY(!f.window->Model().HasHistogram());
    }

    void toolWindowsOpenFromTheTypeListAndHandOver()
    {
        MainWindowFixture f;
        ToolWindows tools(*f.window, f.context);
        f.Open(f.Fixture("uniform.dis"));
        auto* types = f.Find<QComboBox>(names::CBTypHist);

        // A tool window closed without a result leaves the histogram as it was.
        types->setCurrentIndex(1);
        // Set by hand together with the index, as a change of the type list does.
        f.window->ToolChoiceChange(1);
        QVERIFY(tools.Window(1)->isVisible());
        // The main window is disabled while a tool window is open.
        QVERIFY(!f.window->isEnabled());
        tools.Window(1)->close();
        QVERIFY(f.window->isEnabled());
        // Closing resets the type list to its first entry.
        QCOMPARE(types->currentIndex(), 0);
        QCOMPARE(f.window->Model().Name, std::string("uniform"));

        // A combination computed from a saved table becomes the main window's histogram.
        CombinationTable saved;
        const std::string uniform = f.Fixture("uniform.dis");
        for (int row : {1, 2}) {
            // A false answer means success here, for LoadRow and SaveTable alike.
            QVERIFY(!saved.LoadRow(row, uniform, f.context.folders.HistogramsRoot));
            QVERIFY(saved.SetCell(row, 1, "1"));
        }
        const std::string table = f.context.folders.ResultsFolder + "/two.kom";
        QVERIFY(!saved.SaveTable(table));
        f.window->ToolChoiceChange(1);
        f.dialogs.AnswerPath(table);
        // The table's path is queued before the open button asks; computing and closing then hand
        // the combination over.
        tools.Window(1)->findChild<QAbstractButton*>("OtevriKomb")->click();
        tools.Window(1)->findChild<QAbstractButton*>("VypocetKomb")->click();
        tools.Window(1)->close();
        QCOMPARE(f.window->Model().Name, std::string(CombinationTable::ResultName));
        QCOMPARE(f.Edit(names::Edit1)->text(), QString("Kombinace"));
        QCOMPARE(f.Cell(names::StringGrid4, 2, 1), QString(" Discrete"));
        QVERIFY(f.window->isEnabled());

        // The parametric window starts from an empty main window and hands over what it generated.
        f.window->ToolChoiceChange(3);
        // The parametric window starts background work; it is waited for before the window is
        // checked.
        QVERIFY(test::WaitForWork());
        QVERIFY(tools.Window(3)->isVisible());
        QVERIFY(f.Edit(names::Edit1)->text().isEmpty());
        tools.Window(3)->close();
        QVERIFY(f.window->isEnabled());
        QVERIFY(Q(f.window->Model().Name).startsWith("ParRoz_"));
        QCOMPARE(f.Edit(names::Edit1)->text(), Q(f.window->Model().Name));
        QVERIFY(!f.window->ChartContent().main.bars.empty());
        QVERIFY(f.Action(names::Ulozit3)->isEnabled());
        // A handed-over histogram starts with the multiple 1.00.
        QCOMPARE(f.Edit(names::Edit3)->text(), QString("1.00"));
    }

    void chartToolbarShowsOnlyWhenMaximised()
    {
        MainWindowFixture f;
        auto* toolbar = f.Find<QWidget>("Panel2");
        f.window->show();
        // Shown but not maximised: the toolbar stays hidden.
        QVERIFY(!toolbar->isVisible());
        f.window->showMaximized();
        // Maximising can take effect only later, so the check is polled.
        QTRY_VERIFY(toolbar->isVisible());
        f.Action(names::TCharCom)->trigger();  // switched off
        QVERIFY(!toolbar->isVisible());
        QVERIFY(!f.window->Options().TCharCom);
    }

    void exitAsksAndWritesTheSettings()
    {
        MainWindowFixture f;
        f.window->show();
        QSignalSpy closing(f.window.get(), &MainWindow::closing);
        // With No the window stays open and keeps showing.
        f.dialogs.AnswerNo();
        f.window->ExitClick();
        QCOMPARE(Q(f.dialogs.Last().text), Q(TextCis(33)));
        QVERIFY(f.window->isVisible());
        f.dialogs.AnswerYes();
        f.window->ExitClick();
        QCOMPARE(closing.count(), 1);
        // After Yes the settings hold the window's geometry.
        QVERIFY(f.context.settings.HasKey("--  Position  --", "Prob_u-Form1.width"));
    }

    void terminationSignalClosesTheWindow()
    {
        MainWindowFixture f;
        f.window->show();
        QSignalSpy closing(f.window.get(), &MainWindow::closing);
        {
            // Exists only within this block, around the raised signal.
            SignalExit exit(f.window.get());
            std::raise(SIGTERM);
            // The close comes through the event loop, so the count is polled.
            QTRY_COMPARE(closing.count(), 1);
        }
        // Either key shows the settings were written on the way out.
        QVERIFY(f.context.settings.HasKey("--  ReOpen histogram  --", "Celkem ReOpen") ||
                f.context.settings.HasKey("--  Position  --", "Prob_u-Form1.left"));
    }
};

MORVIK_GUI_TEST(MainWindowTest);
#include "MainWindowTest.moc"
