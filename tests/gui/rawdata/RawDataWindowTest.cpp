// The raw-data window: a file opened through the dialog shows its statistics and histogram, field edits follow
// their rules with dialogs and resets, the fit runs while the window stays responsive, and closing hands the
// histogram shown to the main window.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "BackgroundWorkSupport.h"
#include "FindNamed.h"
#include "GuiTest.h"
#include "MainWindowFixture.h"
#include "core/common/NumberText.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/TextCis.h"
#include "core/rawdata/MaximumLikelihood.h"
#include "core/rawdata/RawHistogram.h"
#include "core/rawdata/TypedRawData.h"
#include "core/shell/WindowPlacement.h"
#include "core/statlib/NumberParse.h"
#include "dialogs/ScriptedDialogSeam.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/mainwindow/ToolWindows.h"
#include "gui/rawdata/FitRankingWindow.h"
#include "gui/rawdata/RawDataWindow.h"
#include "gui/windows/WindowContext.h"

using namespace morvik;

namespace {

// The normal-2000 fixture opened by most of the tests.
const std::string NormalData = std::string(MORVIK_FIXTURES) + "/rawdata/normal-2000.txt";

// Unlike the other fixtures, this one neither starts the window nor opens data, so each test
// chooses whether to call Start and which file to open. The optional settings text seeds the
// SettingsFile.
struct RawDataFixture {
    // `context` is initialized from `dir` although it appears first in the initializer list;
    // members are still built in declaration order, so `dir` exists by then.
    explicit RawDataFixture(const std::string& settings = "")
        : context{SettingsFile::FromText(settings), MakeFolders(dir.path().toStdString(), dir.path().toStdString())}
    {
    }
    QTemporaryDir dir;
    WindowContext context;
    ScriptedDialogSeam dialogs;
    ScopedDialogSeam installed{dialogs};
    // `window` comes after `installed`, so the scripted seam is in place while the window lives.
    RawDataWindow window{context};

    template <typename T>
    T* Find(const char* name)
    {
        return test::FindNamed<T>(window, name);
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    void Open(const std::string& path)
    {
        dialogs.AnswerPath(path);
        window.OpenDataClick();
    }
    // Enter acts like a user: it focuses the field, selects all so the keys replace the old text,
    // types, then sends a Tab focus-out. The window checks a field only when focus leaves it, and
    // sendEvent delivers the event at once, so the effects can be checked right after Enter
    // returns.
    void Enter(const char* name, const QString& typed)
    {
        QLineEdit* edit = Edit(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    QString Cell(const char* grid, int row, int column)
    {
        // A missing item gives an empty string, not a null dereference.
        const QTableWidgetItem* item = Find<QTableWidget>(grid)->item(row, column);
        return item ? item->text() : QString();
    }
    const ChartModel& Chart() { return Find<ChartView>("Chart1L")->model(); }
    // BuParam, then waits for the fit to end; the ranking window it opens is closed again.
    bool Fit()
    {
        QSignalSpy finished(&window, &RawDataWindow::fitFinished);
        Find<QPushButton>("BuParam")->click();
        const bool ended = finished.wait(240000);
        if (window.RankingWindow()) window.RankingWindow()->close();
        return ended;
    }
    // at() throws if ChosenFit lies outside FitList, which ends the test instead of reading past
    // the list.
    std::string ChosenType() { return window.Model().FitList().at(static_cast<size_t>(window.Model().ChosenFit())); }
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class RawDataWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLanguage(Language::English); }
    void cleanup() { SetLanguage(Language::English); }

    void openingShowsTheStatisticsAndTheHistogram()
    {
        RawDataFixture f;
        f.window.Start();
        // Before any data, Chart1L stays hidden.
        QVERIFY(!f.Find<ChartView>("Chart1L")->isVisible());
        f.Open(NormalData);
        // Exactly one dialog was asked, the open-file request, and its folder and filter are
        // checked.
        QCOMPARE(f.dialogs.Recorded().size(), size_t(1));
        const FileDialogRequest& request = f.dialogs.Recorded()[0].file;
        QCOMPARE(request.folder, f.context.folders.RawDataFolder);
        QCOMPARE(request.filter, std::string("Distributions Files (*.txt)|*.txt|All files (*.*)|*.*"));

        const RawDataSet& data = *f.window.Model().Data();
        QCOMPARE(f.Cell("StringGrid3", 0, 1), QString("     2000"));
        QCOMPARE(f.Cell("StringGrid3", 1, 1), Q(StrNaCarku(data.mean)));
        QCOMPARE(f.Edit("EdNazev")->text(), QString("normal-2000.txt"));
        // The range fields read back as the data's own ends.
        QCOMPARE(ParseDouble(f.Edit("EdMin")->text().toStdString()), std::optional<double>(data.dataMin));
        QCOMPARE(ParseDouble(f.Edit("EdMax")->text().toStdString()), std::optional<double>(data.dataMax));
        QVERIFY(f.Find<ChartView>("Chart1L")->isVisible());
        QCOMPARE(f.Chart().main.bars.size(), size_t(128));
        double sum = 0;
        for (const auto& bar : f.Chart().main.bars) sum += bar.height;
        // The 128 bar heights are relative frequencies and must add up to 1 within 1e-9.
        QVERIFY(std::abs(sum - 1) < 1e-9);
        // The second title line carries the file name without ".txt".
        QVERIFY(f.Chart().titleLines.at(1).starts_with(TextCis(109) + "normal-2000 ( "));
        QCOMPARE(f.Find<ChartView>("Chart1Min")->model().main.bars.size(), size_t(128));
        QVERIFY(!f.Cell("StringGrid1", 2, 1).isEmpty());  // the median
        QVERIFY(!f.Cell("StringGrid6", 0, 1).isEmpty());  // the mean of the histogram
        // StringGrid2 has more rows than the 128 intervals.
        QVERIFY(f.Find<IntervalTableView>("StringGrid2")->rowCount() > 128);

        // The listing is asked for the lines it draws.
        auto* listing = f.Find<QListView>("MemoDat");
        QCOMPARE(listing->model()->rowCount(), 2000);
        // The list model has one row per value, and row 1999, the 2000th, equals
        // RawListingLine(data, 2000).
        QCOMPARE(listing->model()->index(1999, 0).data().toString(), Q(RawListingLine(data, 2000)));
        // No scripted answer was left unmatched by the dialog that asked for it.
        QVERIFY(f.dialogs.Mismatches().empty());
    }

    void fewerIntervalsThanSturgesAdvisesWarnButBuild()
    {
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        // One interval fewer than SturgesIntervals(2000) advises raises a second dialog, after the
        // open request, with message 116 for 2000 values. The histogram is still built with that
        // many bars.
        const int advised = SturgesIntervals(2000);
        f.Enter("EdPocetIntervalu", QString::number(advised - 1));
        QCOMPARE(f.dialogs.Recorded().size(), size_t(2));
        QVERIFY(f.dialogs.Last().text.starts_with(FormatText(116, "2000")));
        QCOMPARE(f.Chart().main.bars.size(), size_t(advised - 1));
        QVERIFY(f.Find<ChartView>("Chart1L")->isVisible());
    }

    void invalidFieldsShowTheirMessageAndReset_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("Min no number") << "EdMin" << "1-" << Q(TextCis(20) + " MinX 1-");
        QTest::newRow("Min above Max") << "EdMin" << "1E6" << "MinX >= MaxX !";
        QTest::newRow("Max below Min") << "EdMax" << "-1E6" << "MaxX <= MinX !";
        // clang-format on
    }
    void invalidFieldsShowTheirMessageAndReset()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        const QByteArray name = field.toLatin1();
        const QString before = f.Edit(name.constData())->text();
        f.Enter(name.constData(), typed);
        // Two dialogs: the open request, then the error.
        QCOMPARE(f.dialogs.Recorded().size(), size_t(2));
        QCOMPARE(Q(f.dialogs.Last().text), message);
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        // The field returns to the text it had before the entry.
        QCOMPARE(f.Edit(name.constData())->text(), before);
        // Nothing is built on a refusal; NeParam builds over the range the file gave.
        QVERIFY(!f.Find<ChartView>("Chart1L")->isVisible());
        f.Find<QPushButton>("Button2")->click();
        QVERIFY(f.Find<ChartView>("Chart1L")->isVisible());
        // After the refusal, NeParam builds the histogram from the file's own minimum.
        QCOMPARE(f.window.Model().Histogram()->min, f.window.Model().Data()->dataMin);
    }

    void anEpsOfOneIsRefusedAtEntry()
    {
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        const QString before = f.Edit("EdEps")->text();
        f.Enter("EdEps", QStringLiteral("1"));
        // Message 98 refuses an Eps of 1 as an error.
        QCOMPARE(Q(f.dialogs.Last().text), Q(TextCis(98)));
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        // The Eps the window was opened with is taken again and the histogram is built with it.
        QCOMPARE(f.Edit("EdEps")->text(), before);
        QVERIFY(f.Find<ChartView>("Chart1L")->isVisible());
    }

    void typedDataAreSavedAndOpened()
    {
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        f.Find<QPushButton>("BNovy")->click();
        QVERIFY(f.Find<QGroupBox>("GroupBox3")->isVisible());
        // Four lines with a comma decimal and an empty line. The mean checked later is (1 + 2.5 +
        // 0 + 4) / 4 = 1.875, so the empty line counts as 0.
        f.Find<QPlainTextEdit>("Memo1")->setPlainText("1\n2,5\n\n4");
        QCOMPARE(f.Cell("StringGrid5", 0, 1), Q(TypedLineCountText(4)));
        const std::string path = f.dir.path().toStdString() + "/typed.txt";
        f.dialogs.AnswerPath(path);
        f.Find<QPushButton>("BSave")->click();
        // The second recorded dialog, after the open, is the save dialog in RawDataFolder.
        QCOMPARE(f.dialogs.Recorded().at(1).type, DialogType::SaveFile);
        QCOMPARE(f.dialogs.Recorded().at(1).file.folder, f.context.folders.RawDataFolder);
        QVERIFY(!f.Find<QGroupBox>("GroupBox3")->isVisible());
        // The file is written, not opened: the window still shows the data it had.
        QVERIFY(QFile::exists(Q(path)));
        QCOMPARE(f.Edit("EdNazev")->text(), QString("normal-2000.txt"));
        QCOMPARE(f.window.Model().Data()->Count(), 2000);
        // isVisibleTo is used because the window itself is never shown in this test.
        QVERIFY(f.Find<IntervalTableView>("StringGrid2")->isVisibleTo(&f.window));
        // Open data reads it.
        f.Open(path);
        QCOMPARE(f.Edit("EdNazev")->text(), QString("typed.txt"));
        QCOMPARE(f.Cell("StringGrid3", 0, 1), QString("     4"));
        QCOMPARE(f.window.Model().Data()->mean, (1 + 2.5 + 0 + 4) / 4);

        // A line that is no number is refused and nothing is written.
        f.Find<QPushButton>("BNovy")->click();
        f.Find<QPlainTextEdit>("Memo1")->setPlainText("1\nx");
        f.Find<QPushButton>("BSave")->click();
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        // "x" is no number: an error is shown and the open data still hold 4 values.
        QCOMPARE(f.window.Model().Data()->Count(), 4);
    }

    void paramRanksTheFitsWhileTheWindowResponds()
    {
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        QSignalSpy finished(&f.window, &RawDataWindow::fitFinished);
        auto* progress = f.Find<QProgressBar>("ProgressBar1");
        f.Find<QPushButton>("BuParam")->click();
        // Awaited is 1 right after the click, so the fit runs in the background while the fields
        // stay enabled.
        QCOMPARE(BackgroundWork::Awaited(), 1);
        QVERIFY(f.Edit("EdMin")->isEnabled());  // the window stays usable meanwhile
        QVERIFY(finished.wait(240000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(progress->value(), 0);  // the bar is reset once the fit has ended
        // The ranking opens by itself; this window waits for it, its controls ready again.
        QVERIFY(f.window.RankingWindow() && f.window.RankingWindow()->isVisible());
        // The ranking window disables this window, but isEnabledTo shows that EdMin is disabled
        // only through its parent, not by itself.
        QVERIFY(!f.window.isEnabled());
        QVERIFY(f.Edit("EdMin")->isEnabledTo(&f.window));
        f.window.RankingWindow()->close();
        QVERIFY(f.window.isEnabled());

        auto* fits = f.Find<QComboBox>("CBTypPara");
        QVERIFY(fits->count() > 0);
        QCOMPARE(fits->currentIndex(), 0);
        QCOMPARE(fits->itemText(0), Q(f.window.Model().FitList()[0]));
        // StringGrid4 shows the model's closeness text for the chosen fit.
        QCOMPARE(f.Cell("StringGrid4", 0, 1), Q(f.window.Model().ClosenessText()));
        QVERIFY(f.Chart().titleLines.at(0).starts_with(TextCis(108) + f.window.Model().FitList()[0] + " ( "));
        QVERIFY(f.Find<QGroupBox>("GroupBox4")->title().startsWith(Q(TextCis(117))));
        // Data drawn from a normal distribution rank the normal fit near the top.
        bool normalNearTop = false;
        // The normal fit must be among the first three items, or among all of them if fewer than
        // three fits remain.
        for (int i = 0; i < std::min(3, fits->count()); ++i)
            normalNearTop |= fits->itemText(i) == Q(FitTypeName(DistributionType::Normal));
        QVERIFY(normalNearTop);

        // Another choice shows that fit.
        if (fits->count() > 1) {
            // activated is emitted because setCurrentIndex would not send it; the window then
            // takes item 1 as the chosen fit.
            emit fits->activated(1);
            QCOMPARE(f.window.Model().ChosenFit(), 1);
            QVERIFY(f.Chart().titleLines.at(0).starts_with(TextCis(108) + f.window.Model().FitList()[1] + " ( "));
        }

        // Marks and value labels of a fit run over the fit's own range, the Xmin and Xmax its grid shows.
        auto* labels = f.Find<QComboBox>("CBValInd");
        // Labels show values, marks get style 1, and CheckBox1 turns the marks on before the fit's
        // labels are checked.
        labels->setCurrentIndex(1);
        emit labels->activated(1);
        f.Find<QComboBox>("CBMarks")->setCurrentIndex(1);
        f.Find<QCheckBox>("CheckBox1")->click();
        const Histogram fit = f.window.Model().ShownFitHistogram()->generated.histogram;
        // StringGrid1 row 0 shows the fit's Min. The first bar's label uses Prob[0] and Min, and
        // the last uses Prob[Bins − 1] and Max.
        QCOMPARE(f.Cell("StringGrid1", 0, 1), Q(StrNaCarku(fit.Min)));
        QCOMPARE(f.Chart().main.bars.front().label, StrBottomGraf(fit.Prob[0], fit.Min));
        QCOMPARE(f.Chart().main.bars.back().label, StrBottomGraf(fit.Prob[size_t(fit.Bins - 1)], fit.Max));
        QVERIFY(f.Chart().main.marks.visible);
    }

    void theMethodChoiceFitsByMaximumLikelihood()
    {
        RawDataFixture f;
        f.window.Start();
        f.Open(std::string(MORVIK_FIXTURES) + "/rawdata/fitquality/gamma.txt");
        auto* method = f.Find<QComboBox>("CBMetodaOdhadu");
        QCOMPARE(method->count(), 2);
        QCOMPARE(method->currentIndex(), 0);  // moments by default
        QCOMPARE(method->itemText(0), QString("Moments"));
        QCOMPARE(method->itemText(1), QString("Maximum likelihood"));
        method->setCurrentIndex(1);
        emit method->activated(1);
        // Choosing item 1 sets the model's method before BuParam is pressed.
        QCOMPARE(f.window.Model().Method(), FitMethod::MaximumLikelihood);
        QVERIFY(f.Fit());

        // Every fit of the ranking, and the one shown, comes from the likelihood's maximum.
        const FitRanking& ranking = *f.window.Model().Ranking();
        QCOMPARE(ranking.method, FitMethod::MaximumLikelihood);
        const RawDataSet& data = *f.window.Model().Data();
        for (const FitRow& row : ranking.rows) {
            QVERIFY(row.type);
            // Each row's first estimate is compared exactly with one computed directly from the
            // data values and their range.
            const auto estimates = MaximumLikelihoodEstimates(*row.type, data.values, data.dataMin, data.dataMax);
            QVERIFY(estimates);
            QCOMPARE(static_cast<double>(row.estimates[0]), (*estimates)[0]);
        }
        const auto gamma = std::find_if(ranking.ranked.begin(), ranking.ranked.end(),
                                        [](const RankedFit& fit) { return fit.type == DistributionType::Gama; });
        // The offset of the gamma entry in `ranked` is passed as the index in CBTypPara.
        emit f.Find<QComboBox>("CBTypPara")->activated(static_cast<int>(gamma - ranking.ranked.begin()));
        QVERIFY(f.window.Model().ShownFitHistogram());
        // GroupBox4's title includes the gamma row's parameter text.
        QVERIFY(f.Find<QGroupBox>("GroupBox4")->title().contains(Q(ranking.RowOf(DistributionType::Gama)->parameters)));

        // The caption follows the language; the choice stays. Moments again rank by moments.
        SetLanguage(Language::Czech);
        f.window.ApplyLanguage(Language::Czech);
        // The method caption changes with the language, and the chosen item stays.
        QCOMPARE(method->itemText(1), QString::fromUtf8("Maximální věrohodnost"));
        QCOMPARE(method->currentIndex(), 1);
        method->setCurrentIndex(0);
        emit method->activated(0);
        QVERIFY(f.Fit());
        // After switching back to moments and fitting again, the ranking records Moments.
        QCOMPARE(f.window.Model().Ranking()->method, FitMethod::Moments);
    }

    void aWindowDestroyedDuringItsFitStopsItAndWaits()
    {
        // As at the program's end while a fit runs.
        auto f = std::make_unique<RawDataFixture>();
        f->window.Start();
        f->Open(NormalData);
        test::WorkHold hold;  // never released: only the window's end stops the fit
        f->Find<QPushButton>("BuParam")->click();
        // Awaited is 1: the held fit is running and the window waits for it.
        QCOMPARE(BackgroundWork::Awaited(), 1);
        f.reset();
        // Awaited is 0 after the fixture is destroyed, so destroying the window stopped the fit
        // and waited for it.
        QCOMPARE(BackgroundWork::Awaited(), 0);
    }

    void aCommandDuringTheFitDropsIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("settings read again") << "settings";
        QTest::newRow("a key in a field") << "key";
        QTest::newRow("the data opened again") << "open";
        QTest::newRow("closing") << "close";
    }
    void aCommandDuringTheFitDropsIt()
    {
        // The fit works on copies: the window's model stays the window's while it runs, and a command that
        // changes what the fit was asked for drops its ranking.
        QFETCH(QString, command);
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        QSignalSpy finished(&f.window, &RawDataWindow::fitFinished);
        test::WorkHold hold;
        f.Find<QPushButton>("BuParam")->click();
        QCOMPARE(BackgroundWork::Awaited(), 1);
        // While the fit runs, the model has no ranking yet and keeps its histogram.
        QVERIFY(!f.window.Model().Ranking());
        QVERIFY(f.window.Model().Histogram());
        // The recorded dialogs are cleared so the final mismatch check covers only what the
        // command asks. For "open", that is the queued path.
        f.dialogs.Clear();
        if (command == "settings") f.window.ReadSettings();
        if (command == "key") QTest::keyClicks(f.Edit("EdEps"), "5");
        if (command == "open") f.Open(NormalData);
        if (command == "close") f.window.close();
        // Each command ends the job at once: nothing is awaited any more and the progress bar is
        // back at 0.
        QCOMPARE(BackgroundWork::Awaited(), 0);
        QCOMPARE(f.Find<QProgressBar>("ProgressBar1")->value(), 0);
        hold.Release();
        // The hold is released and events run for 100 ms, so a result that was still coming would
        // arrive; none may.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 0);
        QVERIFY(!f.window.Model().Ranking());
        if (command == "key") QVERIFY(f.Edit("EdEps")->text().endsWith("5"));  // the key is kept
        if (command == "open") QVERIFY(f.window.Model().Histogram());
        // Reading the settings again leaves the window without data.
        if (command == "settings") QVERIFY(!f.window.Model().HasData());
        QVERIFY(f.dialogs.Mismatches().empty());
    }

    void closingHandsTheShownHistogramToTheMainWindow()
    {
        test::MainWindowFixture f;
        ToolWindows tools(*f.window, f.context);
        f.Open(f.Fixture("uniform.dis"));
        // The tool window at index 4 is cast to the raw-data window and opened with
        // ToolChoiceChange(4).
        auto* raw = static_cast<RawDataWindow*>(tools.Window(4));

        // Closed with nothing shown, the main window keeps its histogram.
        f.window->ToolChoiceChange(4);
        QVERIFY(raw->isVisible());
        QVERIFY(!f.window->isEnabled());
        // Focus is first put on CBTypHist, so the check that follows shows that closing moves it
        // to EditXY.
        f.Find<QComboBox>(names::CBTypHist)->setFocus();
        raw->close();
        QVERIFY(f.window->isEnabled());
        QCOMPARE(f.window->Model().Name, std::string("uniform"));
        QCOMPARE(f.Find<QComboBox>(names::CBTypHist)->currentIndex(), 0);
        // The main window's histogram takes the queries again.
        QCOMPARE(f.window->focusWidget(), f.Edit(names::EditXY));
        QVERIFY(f.Find<QToolButton>(names::BChar)->isEnabled());

        // The data's histogram: its intervals' midpoints.
        f.window->ToolChoiceChange(4);
        f.dialogs.AnswerPath(NormalData);
        raw->OpenDataClick();
        // The histogram is copied before the close because it is compared afterwards.
        const RawHistogram built = *raw->Model().Histogram();
        raw->close();
        QCOMPARE(f.window->Model().Name, std::string("RawData_(normal-2000)"));
        QCOMPARE(f.Edit(names::Edit1)->text(), QString("RawData_(normal-2000)"));
        QVERIFY(f.window->isEnabled());
        QCOMPARE(f.window->ChartContent().main.bars.size(), size_t(128));
        // The main window's first value is the midpoint of the first interval. With min 10 and h
        // 0.5, that is 10.25, within 1e-9·h.
        QVERIFY(std::abs(f.window->Model().InputHistogram.Min - (built.min + built.h / 2)) < 1e-9 * built.h);

        // With a fit shown, the fit with its type in the name.
        f.window->ToolChoiceChange(4);
        f.dialogs.AnswerPath(NormalData);
        raw->OpenDataClick();
        QSignalSpy finished(raw, &RawDataWindow::fitFinished);
        raw->BuParamClick();
        QVERIFY(finished.wait(240000));
        // Right after a fit, item 0 is the chosen fit, so its type is the one that goes into the
        // name.
        const std::string type = raw->Model().FitList()[0];
        raw->close();
        // With a fit shown, the name becomes RawData_(file stem-fit type).
        QCOMPARE(f.window->Model().Name, "RawData_(normal-2000-" + type + ")");
        QVERIFY(f.window->isEnabled());
    }

    void captionsInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("closeness");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        // clang-format off
        QTest::newRow("Czech") << int(Language::Czech) << QString::fromUtf8("  Morvik :   Prvotní data")
                               << QString::fromUtf8("Počet dat") << QString::fromUtf8("Těsnost")
                               << QString::fromUtf8("  Datový soubor  ") << "NeParam"
                               << QString::fromUtf8("Otevřít dat.soubor ");
        QTest::newRow("English") << int(Language::English) << "  Morvik :   Raw data" << "Number of values"
                                 << "Closeness" << "  Data file  " << "NotParam" << "Open data file ";
        // clang-format on
    }
    void captionsInBothLanguages()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, count);
        QFETCH(QString, closeness);
        QFETCH(QString, group);
        QFETCH(QString, button);
        QFETCH(QString, hint);
        RawDataFixture f;
        // Both the global language and the window's are set; cleanup returns to English.
        SetLanguage(static_cast<Language>(language));
        f.window.ApplyLanguage(static_cast<Language>(language));
        QCOMPARE(f.window.windowTitle(), title);
        QCOMPARE(f.Cell("StringGrid3", 0, 0), count);
        QCOMPARE(f.Cell("StringGrid4", 0, 0), closeness);
        QCOMPARE(f.Find<QGroupBox>("GroupBox2")->title(), group);
        // The title is looked up with the language passed explicitly, so the test's own language
        // setting does not decide it.
        QCOMPARE(f.Find<QGroupBox>("GroupBox3")->title(), Q(TextCis(146, static_cast<Language>(language))));
        QCOMPARE(f.Find<QPushButton>("Button2")->text(), button);
        QCOMPARE(f.Find<QToolButton>("OpenData")->toolTip(), hint);

        // The captions of the small grids are not cut at the window's usual size.
        f.window.resize(1000, 590);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        for (const char* name : {"StringGrid3", "StringGrid6", "StringGrid4"}) {
            auto* grid = f.Find<QTableWidget>(name);
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QString caption = grid->item(row, 0)->text();
                QVERIFY2(grid->fontMetrics().horizontalAdvance(caption) < grid->columnWidth(0), qPrintable(caption));
            }
        }
    }

    // The hints of every element the window's caption set covers, the buttons made in code and the graph-target
    // menu follow the language.
    void hintsButtonsAndMenusFollowTheLanguage()
    {
        RawDataFixture f;
        const char* hinted[] = {
            "BNovy",       "OpenData",         "SpeedPanel",  "SpeedButton1", "UlozGraf", "MemoDat",      "GroupBox2",
            "GroupBox5",   "EdNazev",          "Button2",     "GroupBox6",    "EdEps",    "StringGrid4",  "CBTypPara",
            "BuParam",     "EdPocetIntervalu", "EdMin",       "EdMax",        "Chart1L",  "ProgressBar1", "StringGrid1",
            "StringGrid2", "StringGrid3",      "StringGrid5", "StringGrid6",  "Memo1",    "BitBtn1",      "BTabChar"};
        const char* buttons[] = {"OpenData", "BNovy", "BSave", "Bcancel"};
        // Both passes walk the same lists in the same order, so entry i in one language matches
        // entry i in the other.
        std::map<Language, QStringList> shown;
        for (const Language language : {Language::Czech, Language::English}) {
            SetLanguage(language);
            f.window.ApplyLanguage(language);
            QStringList& texts = shown[language];
            for (const char* name : hinted) {
                const QWidget* element = f.Find<QWidget>(name);
                // Every hinted element needs both a non-blank tooltip and a non-blank status tip.
                QVERIFY2(!element->toolTip().trimmed().isEmpty() && !element->statusTip().trimmed().isEmpty(), name);
                texts << element->toolTip() + element->statusTip();
            }
            for (const char* name : buttons) texts << f.Find<QAbstractButton>(name)->text();
            texts << f.window.findChild<QAction*>(QStringLiteral("Schranka"))->text();
        }
        // The last entry is the Schranka action's text.
        QCOMPARE(shown[Language::English].last(), QStringLiteral("&Clipboard"));
        QCOMPARE(shown[Language::Czech].last(), QString::fromUtf8("&Schránky"));
        for (int i = 0; i < shown[Language::Czech].size(); ++i) {
            // Every hint, button text and the menu text must differ between the two languages.
            QVERIFY2(shown[Language::Czech][i] != shown[Language::English][i], qPrintable(shown[Language::English][i]));
        }
    }

    // At its default size and at its least size the window gives the chart a useful height, at least a third of
    // the window, below a whole title; every column of its tables and every list's item is in view.
    void theChartAndEveryColumnHaveRoom()
    {
        RawDataFixture f;
        f.Open(NormalData);
        // The default placement for a 1600-pixel screen gives the first size, and minimumSizeHint
        // gives the least size.
        const WindowPlacement place = DefaultWindowPlacement(Form::RawData, 1600);
        for (const QSize size : {QSize(place.width, place.height), f.window.minimumSizeHint()}) {
            f.window.resize(size);
            f.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f.window));
            QCoreApplication::processEvents();
            const auto* chart = f.Find<ChartView>("Chart1L");
            const QString where = QStringLiteral("%1x%2: chart %3 high")
                                      .arg(f.window.width())
                                      .arg(f.window.height())
                                      .arg(chart->height());
            // For a 600-pixel window, the chart must be at least 200 pixels high.
            QVERIFY2(chart->height() * 3 >= f.window.height(), qPrintable(where));
            QVERIFY2(chart->chartLayout().plot.top() > chart->chartLayout().title.bottom(), qPrintable(where));
            for (const QAbstractItemView* table : f.window.findChildren<QAbstractItemView*>()) {
                // Hidden or unnamed views are skipped. A horizontal scroll maximum of 0 means
                // every column fits.
                if (!table->isVisible() || table->objectName().isEmpty()) continue;
                QVERIFY2(table->horizontalScrollBar()->maximum() == 0, qPrintable(where + " " + table->objectName()));
            }
            // Every list shows its chosen item whole (the chart row's last one was cut to its arrow).
            for (const QComboBox* list : f.window.findChildren<QComboBox*>()) {
                if (!list->isVisible()) continue;
                // A combo box narrower than its size hint would cut its shown item.
                QVERIFY2(list->width() >= list->sizeHint().width(), qPrintable(where + " " + list->objectName()));
            }
        }
    }

    void graphExportWritesTheTickedPicture_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("start");
        // clang-format off
        QTest::newRow("bitmap") << "Bitmapa" << "bmp" << QByteArray("BM");
        QTest::newRow("vector") << "Metafile" << "svg" << QByteArray("<?xml");
        QTest::newRow("JPEG") << "JPGFile" << "jpg" << QByteArray("\xFF\xD8");
        // clang-format on
    }
    void graphExportWritesTheTickedPicture()
    {
        QFETCH(QString, target);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, start);
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        auto* menu = f.Find<QMenu>("PopupMenu2");
        QAction* ticked = menu->findChild<QAction*>(target);
        QVERIFY(ticked);
        ticked->trigger();
        // The target actions are exclusive: only the one triggered is checked.
        for (QAction* action : menu->actions()) QCOMPARE(action->isChecked(), action == ticked);

        const QString path = f.dir.path() + "/chart." + suffix;
        f.dialogs.AnswerPath(path.toStdString());
        f.Find<QToolButton>("UlozGraf")->click();
        const RecordedDialog& picture = f.dialogs.Last();
        // Bitmap and vector go through the save dialog, JPEG through the picture dialog.
        QCOMPARE(picture.type, suffix == "jpg" ? DialogType::SavePicture : DialogType::SaveFile);
        QCOMPARE(picture.file.folder, f.context.folders.GraphsFolder);
        // The dialog offers the suffix matching the chosen target.
        QCOMPARE(QString::fromStdString(picture.file.defaultSuffix), suffix);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file starts with the signature bytes that row gives for its format.
        QVERIFY(file.readAll().startsWith(start));
        file.close();

        // An existing file is replaced only after Yes.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
        file.close();
        f.dialogs.AnswerPath(path.toStdString());
        f.dialogs.AnswerNo();
        f.Find<QToolButton>("UlozGraf")->click();
        QCOMPARE(f.dialogs.Last().buttons, DialogButtons::YesNo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        QVERIFY(f.dialogs.Mismatches().empty());
    }

    void charAndGridHelpDescribeWhatIsShown()
    {
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        // Clicking a grid's cell (0, 1) raises its help dialog, and the lambda returns the dialog
        // recorded.
        auto help = [&](const char* grid) {
            emit f.Find<QTableWidget>(grid)->cellClicked(0, 1);
            return f.dialogs.Last();
        };
        struct Case {
            const char* grid;
            int title;
            std::string text;
        };
        // Each grid's expected help, as message numbers for title and text.
        const Case data[] = {
            {"StringGrid1", 1, TextCis(154)}, {"StringGrid3", 1, TextCis(155)}, {"StringGrid6", 79, TextCis(160)}};
        for (const Case& c : data) {
            const RecordedDialog shown = help(c.grid);
            QCOMPARE(shown.title, TextCis(c.title));
            QCOMPARE(shown.text, c.text);
            QCOMPARE(shown.kind, DialogKind::Information);
        }
        // Without a fit, BChar's help has title 79 and text starting with message 106.
        f.Find<QPushButton>("BChar")->click();
        QCOMPARE(f.dialogs.Last().title, TextCis(79));
        QVERIFY(f.dialogs.Last().text.starts_with(TextCis(106)));

        // With a fit shown, both speak of the fit.
        QVERIFY(f.Fit());
        const std::string type = f.ChosenType();
        // After a fit, both helps name the chosen fit type.
        QCOMPARE(help("StringGrid6").text, FormatText(161, type));
        f.Find<QPushButton>("BChar")->click();
        QVERIFY(f.dialogs.Last().text.starts_with(TextCis(214) + type));
    }

    void displayOptionsRedrawTheChart()
    {
        RawDataFixture f;
        f.window.Start();
        f.Open(NormalData);
        auto* marks = f.Find<QCheckBox>("CheckBox1");
        auto* styles = f.Find<QComboBox>("CBMarks");
        auto* angle = f.Find<QSpinBox>("SpinEdAngle");
        auto* labels = f.Find<QComboBox>("CBValInd");

        marks->click();
        QVERIFY(f.Chart().main.marks.visible);
        styles->setCurrentIndex(3);
        // The chosen item is turned into a mark style by MarkStyleOfItem.
        QCOMPARE(f.Chart().main.marks.style, MarkStyleOfItem(3));
        // Turning the marks: the box is unticked, the marks hidden; ticked again they stand at the new angle.
        angle->setValue(44);
        // Changing the angle unticks the box and hides the marks; ticking again draws them at 44.
        QVERIFY(!marks->isChecked());
        QVERIFY(!f.Chart().main.marks.visible);
        marks->click();
        QCOMPARE(f.Chart().main.marks.angle, 44);
        // Passing through a field without typing keeps them.
        f.Edit("EdMin")->setFocus();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f.Edit("EdMin"), &out);
        // A focus-out with no typing does not rebuild, so the marks stay ticked.
        QVERIFY(marks->isChecked());
        // Every build starts with the marks hidden.
        f.Find<QPushButton>("Button2")->click();
        QVERIFY(!marks->isChecked());
        QVERIFY(!f.Chart().main.marks.visible);

        // Values or interval numbers under the bars; the main window is told.
        QSignalSpy told(&f.window, &RawDataWindow::indexLabelsChanged);
        labels->setCurrentIndex(1);
        emit labels->activated(1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toBool(), false);
        // Item 1 gives the axis title 157 and value labels, not "0". Item 0 gives interval numbers
        // starting from "0".
        QCOMPARE(f.Chart().bottomAxisTitle, TextCis(157));
        QVERIFY(f.Chart().main.bars[0].label != "0");
        labels->setCurrentIndex(0);
        emit labels->activated(0);
        QCOMPARE(f.Chart().bottomAxisTitle, std::string("Index   f(z)"));
        QCOMPARE(f.Chart().main.bars[0].label, std::string("0"));
    }

    void settingsAreReadAndWritten()
    {
        // The seeded settings give a width of 900, Eps, 64 intervals, marks item 4, angle 44 and a
        // background colour of 255.
        RawDataFixture f(
            "[--  Position  --]\nPrvotniData-Form14.width=900\nPrvotniData-Form14.Eps=1E-6\n"
            "PrvotniData-Form14.PocetIntervalu=64\n[--  Setting  --]\n"
            "PrvotniData-Form14.CBMarks.ItemIndex=4\nPrvotniData-Form14.SpinEdAngle.Value=44\n"
            "PrvotniData-Form14.Color- GRAF pozad\u00ed PR=255\n");
        f.window.Start();
        // The stored width, cut to the screen and grown to the layout's least width where those are narrower.
        const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
        // For a 1280-pixel screen and a least width of 950, the shown width is max(min(900, 1280),
        // 950) = 950.
        const int shownWidth = std::max(std::min(900, screenWidth), f.window.minimumWidth());
        QCOMPARE(f.window.width(), shownWidth);
        QCOMPARE(f.Edit("EdEps")->text(), QString("1E-6"));
        QCOMPARE(f.Edit("EdPocetIntervalu")->text(), QString("64"));
        QCOMPARE(f.Find<QComboBox>("CBMarks")->currentIndex(), 4);
        QCOMPARE(f.Find<QSpinBox>("SpinEdAngle")->value(), 44);
        f.Open(NormalData);
        // The stored interval count builds 64 bars.
        QCOMPARE(f.Chart().main.bars.size(), size_t(64));
        QCOMPARE(f.Chart().backgroundColour, Colour(255));

        f.Enter("EdPocetIntervalu", "100");
        f.Find<QComboBox>("CBMarks")->setCurrentIndex(1);
        f.Find<QSpinBox>("SpinEdAngle")->setValue(30);
        // Closing writes the settings back, so the new count, marks item and angle are read from
        // the same SettingsFile.
        f.window.close();
        const SettingsFile& written = f.context.settings;
        QCOMPARE(written.ReadString(PositionSection, "PrvotniData-Form14.PocetIntervalu", ""), std::string("100"));
        QCOMPARE(written.ReadString(PositionSection, "PrvotniData-Form14.Eps", ""), std::string("1E-6"));
        QCOMPARE(written.ReadInteger(SettingSection, "PrvotniData-Form14.CBMarks.ItemIndex", -1), 1);
        QCOMPARE(written.ReadInteger(SettingSection, "PrvotniData-Form14.SpinEdAngle.Value", -1), 30);
        QCOMPARE(written.ReadColour(SettingSection, "PrvotniData-Form14.Color- GRAF pozad\u00ed PR", 0), Colour(255));
        // The stored width is the width the window actually had.
        QCOMPARE(written.ReadInteger(PositionSection, "PrvotniData-Form14.width", -1), f.window.width());
    }
};

MORVIK_GUI_TEST(RawDataWindowTest);
#include "RawDataWindowTest.moc"
