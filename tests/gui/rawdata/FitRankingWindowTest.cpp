// The fit ranking window: opened from the raw-data window after a fit, it shows the ranked fits with the raw
// data's rows, re-sorts them by any key (the distance keys from a chosen reference), removes the unsuitable fits
// it marks, shows the fit of a chosen row, and speaks both languages.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "FindNamed.h"
#include "GuiTest.h"
#include "core/common/NumberText.h"
#include "core/localization/TextCis.h"
#include "core/parametric/DistributionCatalogue.h"
#include "core/shell/SettingsFile.h"
#include "dialogs/ScriptedDialogSeam.h"
#include "gui/chart/ChartView.h"
#include "gui/rawdata/FitRankingWindow.h"
#include "gui/rawdata/RawDataWindow.h"
#include "gui/windows/WindowContext.h"

using namespace morvik;

namespace {

// Opens a fixture file in a fresh raw-data window, runs the fit and waits for it, then clicks
// BTabChar. Each test therefore starts with the ranking window open over a finished fit.
struct RankingFixture {
    QTemporaryDir dir;
    // `dir` precedes `context`, so the temporary folder exists when MakeFolders reads its path.
    WindowContext context{SettingsFile::FromText(""), MakeFolders(dir.path().toStdString(), dir.path().toStdString())};
    ScriptedDialogSeam dialogs;
    ScopedDialogSeam installed{dialogs};
    RawDataWindow window{context};
    FitRankingWindow* ranking = nullptr;

    // Opens `file`, fits and opens the ranking window with BTabChar.
    explicit RankingFixture(const char* file)
    {
        window.Start();
        dialogs.AnswerPath(std::string(MORVIK_FIXTURES) + "/rawdata/" + file);
        window.OpenDataClick();
        // The spy is attached before BuParamClick so that a fitFinished sent early is still
        // counted; wait() runs the event loop until the signal arrives or 240 s pass.
        QSignalSpy finished(&window, &RawDataWindow::fitFinished);
        window.BuParamClick();
        // qFatal aborts the whole run here rather than letting later lines work on a window
        // without a ranking.
        if (!finished.wait(240000)) qFatal("the fit did not end");
        // The pointer from findChild is used unchecked, so a BTabChar missing from the raw-data
        // window would crash here.
        window.findChild<QPushButton*>(QStringLiteral("BTabChar"))->click();
        ranking = window.RankingWindow();
        if (!ranking) qFatal("no ranking window");
    }
    ~RankingFixture()
    {
        // The destructor body runs before the members are destroyed, so the ranking window closes
        // while its raw-data window still exists.
        if (ranking) ranking->close();
    }

    template <typename T>
    T* Find(const char* name)
    {
        return test::FindNamed<T>(*ranking, name);
    }
    // Row 0 of each grid holds the headings (see the check of " Closeness"), and the fits start at
    // row 1.
    QString Cell(const char* grid, int row, int column) { return Find<QTableWidget>(grid)->item(row, column)->text(); }
    // RankingNumber turns a cell's text back into a double, so sort order is checked numerically
    // and not as text.
    double Number(int row, int column) { return RankingNumber(Cell("SGChar", row, column).toStdString()); }
    int Count() { return ranking->Model().Count(); }
    // Names runs over the table rows 1…Count in their shown order, so name i comes from row i + 1.
    QStringList Names()
    {
        QStringList names;
        for (int r = 1; r <= Count(); ++r) names << Cell("SGChar", r, 1);
        return names;
    }
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class FitRankingWindowTest : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup set English around every test, so a test that switches to Czech leaves no
    // trace.
    void init() { SetLanguage(Language::English); }
    void cleanup() { SetLanguage(Language::English); }

    void openingAfterAFitShowsTheRankedFitsBesideTheRawData()
    {
        RankingFixture f("normal-2000.txt");
        QVERIFY(f.ranking->isVisible());
        // While the ranking window is open, the raw-data window is disabled; BKonec enables it
        // again.
        QVERIFY(!f.window.isEnabled());
        QCOMPARE(f.ranking->windowTitle(),
                 QString("  Morvik : Table of applicable histograms with parametric probability distribution"));

        const std::vector<std::string> fits = f.window.Model().FitList();
        // The table has one row per entry of the raw-data model's FitList, in the same order.
        QCOMPARE(f.Count(), static_cast<int>(fits.size()));
        for (int r = 1; r <= f.Count(); ++r) {
            QCOMPARE(f.Cell("SGChar", r, 1), Q(fits[static_cast<size_t>(r - 1)]));
            QVERIFY(!f.Cell("SGChar", r, 12).isEmpty());  // the Kolmogorov-Smirnov distance
        }
        // Column 0 holds the rank, padded to the width the grid prints.
        QCOMPARE(f.Cell("SGChar", 1, 0), QString("  1"));
        QCOMPARE(f.Cell("SGChar", 0, 2), QString(" Closeness"));
        QCOMPARE(f.Cell("SGCharPD", 1, 1), Q(TextCis(58)));
        const RawDataSet& data = *f.window.Model().Data();
        // SGCharPDZ row 1 repeats the raw data's mean and standard deviation, formatted as the
        // other grids format them.
        QCOMPARE(f.Cell("SGCharPDZ", 1, 1), Q(StrNaCarku(data.mean)));
        QCOMPARE(f.Cell("SGCharPDZ", 1, 2), Q(StrNaCarku(data.stdDev)));
        // The reference choice is hidden because the initial key, index 1, sorts without a
        // reference.
        QVERIFY(!f.Find<QComboBox>("CBVyber")->isVisible());
        QCOMPARE(f.Find<QComboBox>("CBTypVyberu")->currentIndex(), 1);

        const ChartModel& reference = f.Find<ChartView>("Chart1")->model();
        // Chart1 shows the raw histogram, one bar per interval, in dark blue. Chart2 stays hidden
        // until a row is chosen.
        QCOMPARE(reference.main.bars.size(), size_t(f.window.Model().Histogram()->n));
        QCOMPARE(reference.main.bars[0].colour, RgbColour(0, 0, 128));
        QVERIFY(!f.Find<ChartView>("Chart2")->isVisible());

        // BKonec closes it, keeps its place and enables the raw-data window again.
        f.Find<QPushButton>("BKonec")->click();
        QVERIFY(!f.ranking->isVisible());
        QVERIFY(f.window.isEnabled());
        QVERIFY(f.context.settings.Text().find("TabChar-Form19.width") != std::string::npos);
    }

    void aKeyWithAReferenceSortsByTheDistanceAndARowShowsItsFit()
    {
        RankingFixture f("normal-2000.txt");
        auto* keys = f.Find<QComboBox>("CBTypVyberu");
        auto* reference = f.Find<QComboBox>("CBVyber");
        const RawDataSet& data = *f.window.Model().Data();

        // setCurrentIndex alone does not emit QComboBox::activated, which Qt sends only on user
        // choice, so the test emits it to make the window react.
        keys->setCurrentIndex(6);
        emit keys->activated(6);
        QVERIFY(reference->isVisible());
        // The reference is passed through StrNaCarku and RankingNumber so it has only the
        // precision the cells show, like the values it is compared with.
        const double s = RankingNumber(StrNaCarku(data.stdDev));
        // Key 6 sorts column 7 by distance from the reference. With s = 1.0, the values 1.02, 0.97
        // and 1.1 are ordered by the distances 0.02, 0.03 and 0.1.
        for (int r = 2; r <= f.Count(); ++r)
            QVERIFY(std::fabs(f.Number(r - 1, 7) - s) <= std::fabs(f.Number(r, 7) - s));

        // The raw-data histogram's row as the reference.
        reference->setCurrentIndex(1);
        emit reference->activated(1);
        // Reference 1 is the raw histogram, whose column-7 value stands in SGCharPD row 1; the
        // same distance ordering must then hold around it.
        const double h = RankingNumber(f.Cell("SGCharPD", 1, 7).toStdString());
        for (int r = 2; r <= f.Count(); ++r)
            QVERIFY(std::fabs(f.Number(r - 1, 7) - h) <= std::fabs(f.Number(r, 7) - h));

        // A key without a reference sorts descending and hides the choice.
        keys->setCurrentIndex(2);
        emit keys->activated(2);
        QVERIFY(!reference->isVisible());
        // Key 2 sorts column 3 from largest to smallest; equal neighbours pass because of >=.
        for (int r = 2; r <= f.Count(); ++r) QVERIFY(f.Number(r - 1, 3) >= f.Number(r, 3));

        // Choosing the last row shows its own fit in the raw-data window and on Chart2.
        const int last = f.Count();
        const QString name = f.Cell("SGChar", last, 1);
        // The signal is emitted directly and not clicked. The window must choose that fit in the
        // raw-data window's CBTypPara, show it on Chart2 in light blue, and retitle Chart1L with
        // TextCis(108), the name and " ( ".
        emit f.Find<QTableWidget>("SGChar")->cellClicked(last, 1);
        QCOMPARE(f.window.findChild<QComboBox*>(QStringLiteral("CBTypPara"))->currentText(), name);
        QVERIFY(f.Find<ChartView>("Chart2")->isVisible());
        const ChartModel& fit = f.Find<ChartView>("Chart2")->model();
        QVERIFY(!fit.main.bars.empty());
        QCOMPARE(fit.main.bars[0].colour, RgbColour(166, 202, 240));
        QVERIFY(f.window.findChild<ChartView*>(QStringLiteral("Chart1L"))
                    ->model()
                    .titleLines.at(0)
                    .starts_with(TextCis(108) + name.toStdString() + " ( "));
    }

    void theUnsuitableFitsAreMarkedAndPurged_data()
    {
        // Key 0 purges in the ranked order; keys 6 and 4 re-sort first, so the marking must follow
        // the fits.
        QTest::addColumn<int>("key");  // a re-sort before the purge; 0 none
        QTest::newRow("as ranked") << 0;
        QTest::newRow("re-sorted by standard deviation") << 6;
        QTest::newRow("re-sorted by mean") << 4;
    }
    void theUnsuitableFitsAreMarkedAndPurged()
    {
        QFETCH(int, key);
        RankingFixture f("gamma-3000.txt");
        auto* purge = f.Find<QCheckBox>("ChBVymazRadkuTab");
        // MarkedFrom is the first marked table row, and every row from there to the end counts as
        // marked.
        const int from = f.ranking->Model().MarkedFrom();
        QVERIFY2(from > 0, "the gamma data have fits too wide or too narrow");
        QVERIFY(purge->isVisible());
        auto* grid = f.Find<QTableWidget>("SGChar");
        // Marking is shown as row selection: row `from` is selected and the row before it is not.
        QVERIFY(grid->selectionModel()->isRowSelected(from, QModelIndex()));
        QVERIFY(!grid->selectionModel()->isRowSelected(from - 1, QModelIndex()));
        // Row r holds name r − 1, so mid(from − 1) takes the marked names and mid(0, from − 1) the
        // kept ones. With ten fits and from = 8, rows 8 to 10 are marked and names 0 to 6 are
        // kept.
        const QStringList marked = f.Names().mid(from - 1);
        QStringList kept = f.Names().mid(0, from - 1);

        if (key != 0) {
            auto* keys = f.Find<QComboBox>("CBTypVyberu");
            keys->setCurrentIndex(key);
            emit keys->activated(key);
            // The marking follows the marked fits to wherever the sort has put them.
            for (int r = 1; r <= f.Count(); ++r) {
                // After a re-sort, rows are judged by the name they now hold and not by their
                // position.
                QCOMPARE(grid->selectionModel()->isRowSelected(r, QModelIndex()),
                         marked.contains(f.Cell("SGChar", r, 1)));
            }
        }
        // A click on a row shows its fit and keeps the marking: the user sees what the removal takes.
        const QStringList shown = f.Names();
        const int chosen = 1;
        // A real mouse press on the viewport at column 2 of row 1 goes through the selection model
        // as a user's would. The check below expects row 1 added to the marked rows, not put in
        // their place.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(chosen, 2)).center());
        QCOMPARE(f.window.findChild<QComboBox*>(QStringLiteral("CBTypPara"))->currentText(),
                 f.Cell("SGChar", chosen, 1));
        for (int r = 1; r <= f.Count(); ++r) {
            QCOMPARE(grid->selectionModel()->isRowSelected(r, QModelIndex()),
                     r == chosen || marked.contains(shown[r - 1]));
        }
        QVERIFY(purge->isVisible());

        purge->click();
        // The purge check box hides itself once the purge is done.
        QVERIFY(!purge->isVisible());
        // Exactly the marked fits are gone, from the table and from the raw-data window's list.
        QStringList left = f.Names();
        // Empty names are dropped and both lists are sorted, so only which fits remain is
        // compared, not their rows.
        left.removeAll(QString());
        left.sort();
        kept.sort();
        QCOMPARE(left, kept);
        for (const RankedFit& fit : f.window.Model().Ranking()->ranked) {
            const QString name = Q(FitTypeName(fit.type));
            // The raw-data model keeps a purged fit with a closeness of 0 and leaves every kept
            // fit above 0.
            if (marked.contains(name)) QCOMPARE(fit.closeness, 0.0);
            if (kept.contains(name)) QVERIFY(fit.closeness > 0);
        }

        // An eliminated fit chosen in the raw-data window's list shows nothing, and closing hands nothing over.
        auto* list = f.window.findChild<QComboBox*>(QStringLiteral("CBTypPara"));
        const int eliminated = list->findText(marked.first());
        // The purged fit is still listed in CBTypPara, so it can be chosen there.
        QVERIFY(eliminated >= 0);
        list->setCurrentIndex(eliminated);
        emit list->activated(eliminated);
        QVERIFY(f.window.Model().ChosenFitEliminated());
        QVERIFY(!f.window.findChild<ChartView*>(QStringLiteral("Chart1L"))->isVisible());
        QVERIFY(!f.window.findChild<QWidget*>(QStringLiteral("StringGrid2"))->isVisible());
        // Choosing it flags ChosenFitEliminated, hides Chart1L and StringGrid2, and disables
        // BChar.
        QVERIFY(!f.window.findChild<QWidget*>(QStringLiteral("BChar"))->isEnabled());
        f.ranking->close();
        // The spy is attached only after the ranking window has closed, so it counts only what
        // closing the raw-data window emits.
        QSignalSpy results(&f.window, &ToolWindow::resultReady);
        f.window.close();
        QCOMPARE(results.count(), 0);
    }

    void theFitShowsAsHistogramOrProbabilityPlot()
    {
        RankingFixture f("normal-2000.txt");
        auto* views = f.Find<QComboBox>("CBFitView");
        auto* chart = f.Find<ChartView>("Chart2");
        // indexOf is 0-based and table rows start at 1, hence + 1; a missing name gives −1 + 1 =
        // 0, which the next check rejects.
        const int normal = static_cast<int>(f.Names().indexOf(Q(FitTypeName(DistributionType::Normal)))) + 1;
        QVERIFY(normal > 0);
        emit f.Find<QTableWidget>("SGChar")->cellClicked(normal, 1);
        QVERIFY(chart->isVisible());
        QVERIFY(!chart->model().main.bars.empty());
        // In the histogram view Chart2 has bars and no scatter points.
        QVERIFY(chart->model().scatter.points.empty());

        // The normal fit of normal data: its P-P points keep close to the line y = x.
        emit views->activated(1);
        const ChartModel& pp = chart->model();
        QVERIFY(pp.main.bars.empty());
        QVERIFY(pp.scatter.points.size() > 100);
        // Both P-P axes run over [0, 1]. The 0.05 bound on |y − x| holds only because the fit is
        // normal on normal data.
        QCOMPARE(pp.scatter.low, 0.0);
        QCOMPARE(pp.scatter.high, 1.0);
        for (const ChartPoint& point : pp.scatter.points) QVERIFY(std::fabs(point.y - point.x) < 0.05);

        // Q-Q: the data's own values along the bottom axis, from the smallest to the largest.
        emit views->activated(2);
        const RawDataSet& data = *f.window.Model().Data();
        const ChartModel& qq = chart->model();
        // In the Q-Q view, the x values run through the data in order, from dataMin first to
        // dataMax last, and the axis starts no higher than dataMin.
        QCOMPARE(qq.scatter.points.front().x, data.dataMin);
        QCOMPARE(qq.scatter.points.back().x, data.dataMax);
        QVERIFY(qq.scatter.low <= data.dataMin);

        // The plot is exported as the chart shows it.
        f.ranking->findChild<QMenu*>(QStringLiteral("PopupMenu2"))
            ->findChild<QAction*>(QStringLiteral("Metafile"))
            ->trigger();
        const QString path = f.dir.path() + "/qq.svg";
        f.dialogs.AnswerPath(path.toStdString());
        f.Find<QToolButton>("UlozGraf")->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<svg"));

        // View 0 brings the bars back.
        emit views->activated(0);
        QVERIFY(!chart->model().main.bars.empty());
    }

    void theLikelihoodColumnsSortAndThePlotsKeepHalfTheHeight()
    {
        RankingFixture f("normal-2000.txt");
        auto* grid = f.Find<QTableWidget>("SGChar");
        // The nineteen columns end with four columns, 15 to 18, whose headings are checked next.
        QCOMPARE(grid->columnCount(), 19);
        const QStringList headings = {" Cramér-von Mises W²", " Log-likelihood", " AIC", " BIC"};
        for (int c = 15; c <= 18; ++c) QCOMPARE(f.Cell("SGChar", 0, c), headings[c - 15]);
        // Sorted by BIC, the smallest first.
        auto* keys = f.Find<QComboBox>("CBTypVyberu");
        // Item 16 of the keys is BIC, which sorts from smallest to largest, unlike the descending
        // key 2.
        QCOMPARE(keys->itemText(16), QString("BIC"));
        keys->setCurrentIndex(16);
        emit keys->activated(16);
        for (int r = 2; r <= f.Count(); ++r) QVERIFY(f.Number(r - 1, 18) <= f.Number(r, 18));

        // At the window's default size every column can be scrolled to, and the P-P plot of a chosen fit takes at
        // least half the window's height.
        f.ranking->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.ranking));
        emit grid->cellClicked(1, 1);
        emit f.Find<QComboBox>("CBFitView")->activated(1);
        auto* chart = f.Find<ChartView>("Chart2");
        QVERIFY(chart->isVisible());
        QCoreApplication::processEvents();
        // With a 700-pixel window, Chart2 must be at least 350 pixels high; the message prints
        // both heights.
        QVERIFY2(2 * chart->height() >= f.ranking->height(),
                 qPrintable(QString("%1 of %2").arg(chart->height()).arg(f.ranking->height())));
        grid->scrollToItem(grid->item(1, 18));
        // After scrolling to the last column, its cell must overlap the viewport, which shows the
        // column can be reached.
        QVERIFY(grid->viewport()->rect().intersects(grid->visualItemRect(grid->item(1, 18))));
    }

    void captionsInBothLanguages()
    {
        RankingFixture f("normal-2000.txt");
        SetLanguage(Language::Czech);
        f.window.ApplyLanguage(Language::Czech);
        QCOMPARE(f.ranking->windowTitle(),
                 QString("  Morvik : Tabulka vhodných histogramů s parametrickým rozdělením pravděpodobnosti"));
        QCOMPARE(f.Find<QLabel>("Label3")->text(), QString("Seřadit podle : "));
        QCOMPARE(f.Find<QCheckBox>("ChBVymazRadkuTab")->text(), QString("Odstranit ?"));
        QCOMPARE(f.Find<QComboBox>("CBTypVyberu")->itemText(1), QString("Těsnost"));
        QCOMPARE(f.Find<QComboBox>("CBVyber")->itemText(1), QString("Histogram prvotních dat"));
        QCOMPARE(f.Cell("SGChar", 0, 2), QString(" Těsnost"));
        // Column 11's heading is a space followed by TextCis(108), the same text that begins the
        // fit's chart title.
        QCOMPARE(f.Cell("SGChar", 0, 11), Q(" " + TextCis(108)));
        QCOMPARE(f.Cell("SGCharPDZ", 0, 2), QString(" Směrodatná odchylka"));
        QCOMPARE(f.Find<QComboBox>("CBFitView")->itemText(1), QString("P-P graf"));
        QCOMPARE(f.Cell("SGChar", 0, 16), QString(" Logaritmická věrohodnost"));
        QCOMPARE(f.Find<QComboBox>("CBTypVyberu")->itemText(14), QString("Logaritmická věrohodnost"));

        SetLanguage(Language::English);
        f.window.ApplyLanguage(Language::English);
        QCOMPARE(f.Find<QLabel>("Label3")->text(), QString("Sort at : "));
        QCOMPARE(f.Find<QCheckBox>("ChBVymazRadkuTab")->text(), QString("Eliminate ?"));
        QCOMPARE(f.Find<QComboBox>("CBTypVyberu")->itemText(6), QString("Standard deviation"));
        QCOMPARE(f.Find<QComboBox>("CBVyber")->itemText(0), QString("Raw data"));
        QCOMPARE(f.Cell("SGChar", 0, 6), QString(" Dispersion"));
        QCOMPARE(f.Cell("SGCharPD", 0, 1), QString(" Type"));
        QCOMPARE(f.Find<QComboBox>("CBFitView")->itemText(2), QString("Q-Q plot"));

        // The hints of the table's six elements, in each language.
        const char* hinted[] = {"SGCharPDZ", "SGCharPD", "SGChar", "CBTypVyberu", "BKonec", "ChBVymazRadkuTab"};
        QStringList english;
        for (const char* name : hinted)
            english << f.Find<QWidget>(name)->toolTip() + f.Find<QWidget>(name)->statusTip();
        SetLanguage(Language::Czech);
        f.window.ApplyLanguage(Language::Czech);
        for (int i = 0; i < english.size(); ++i) {
            const QWidget* element = f.Find<QWidget>(hinted[i]);
            // Both texts must be non-blank, so two empty hints cannot pass the inequality below.
            QVERIFY2(!element->toolTip().trimmed().isEmpty() && !english[i].trimmed().isEmpty(), hinted[i]);
            QVERIFY2(element->toolTip() + element->statusTip() != english[i], hinted[i]);
        }
    }
};

MORVIK_GUI_TEST(FitRankingWindowTest);
#include "FitRankingWindowTest.moc"
