// The parametric distribution window: opening resets it, user edits reach the generation, refusals come as
// dialogs and put the accepted texts back, and closing hands the histogram over.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "BackgroundWorkSupport.h"
#include "FindNamed.h"
#include "GuiTest.h"
#include "IntervalTableChecks.h"
#include "core/common/NumberText.h"
#include "core/localization/TextCis.h"
#include "core/parametric/DistributionCatalogue.h"
#include "core/shell/WindowPlacement.h"
#include "dialogs/ScriptedDialogSeam.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/parametric/ParametricWindow.h"
#include "gui/windows/WindowContext.h"

using namespace morvik;

namespace {

// A window of its own run: an empty settings file and folders in a temporary directory.
struct ParametricFixture {
    QTemporaryDir dir;
    WindowContext context{SettingsFile::FromText(""), MakeFolders(dir.path().toStdString(), dir.path().toStdString())};
    ScriptedDialogSeam dialogs;
    ScopedDialogSeam installed{dialogs};
    ParametricWindow window{context};

    template <typename T>
    T* Find(const char* name)
    {
        return test::FindNamed<T>(window, name);
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }

    // Each command waits for the generation it starts.
    void Start()
    {
        window.Start();
        QVERIFY(test::WaitForWork());
    }
    // The user replaces the text of a field by typing and leaves it.
    void Enter(const char* name, const QString& typed, bool wait = true)
    {
        QLineEdit* edit = Edit(name);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
        if (wait) QVERIFY(test::WaitForWork());
    }
    void ChooseType(DistributionType type, bool wait = true)
    {
        const int index = TypeNumber(type);
        auto* list = Find<QComboBox>("CBTypRozdeleni");
        list->setCurrentIndex(index);
        emit list->activated(index);
        if (wait) QVERIFY(test::WaitForWork());
    }
    void Click(const char* name)
    {
        Find<QAbstractButton>(name)->click();
        QVERIFY(test::WaitForWork());
    }
    QString Cell(const char* grid, int row, int column)
    {
        const QTableWidgetItem* item = Find<QTableWidget>(grid)->item(row, column);
        return item ? item->text() : QString();
    }
    const ChartModel& Chart() { return Find<ChartView>("Chart1L")->model(); }
};

}  // namespace

class ParametricWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLanguage(Language::English); }
    void cleanup() { SetLanguage(Language::English); }

    void startResetsTheWindowAndComputesOnce()
    {
        ParametricFixture f;
        f.Start();
        f.ChooseType(DistributionType::Weibull);
        f.Enter("EdPara1", "3");
        f.Click("ChB_TypHist");
        f.Find<QCheckBox>("CheckBox1")->setChecked(true);
        QVERIFY(f.dialogs.Recorded().empty());

        f.Start();
        QCOMPARE(f.Find<QComboBox>("CBTypRozdeleni")->currentIndex(), 0);
        QVERIFY(!f.Find<QCheckBox>("ChB_TypHist")->isChecked());
        QVERIFY(!f.Find<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(f.Edit("EdPara1")->text(), QString("10"));
        QCOMPARE(f.Edit("EdPara2")->text(), QString("1"));
        QCOMPARE(f.Find<QLabel>("LabPara1")->text(), QString::fromStdString(TextCis(89)));
        QCOMPARE(f.Find<QLabel>("LabPara2")->text(), QString::fromStdString(TextCis(90)));
        QVERIFY(f.Edit("EdPara3")->isHidden());
        QCOMPARE(f.Edit("EdMin")->text(), QString::fromStdString(StrNaCarku(f.window.Model().Shown()->min)));
        QVERIFY(f.Edit("EdMin")->isEnabled());
        QVERIFY(f.Find<ChartView>("Chart1L")->isVisible());
        QCOMPARE(f.Chart().titleLines.at(1),
                 std::string("Parametric distribution : Normal  F ( x |  Mi=10 , Sigma=1 )"));
        QCOMPARE(f.Chart().main.bars.size(), size_t(128));
        QCOMPARE(f.Find<IntervalTableView>("StringGrid2")->rowCount(), 2 * 128 + 3);
        QVERIFY(!f.Cell("StringGrid1", 2, 1).isEmpty());  // the median
        QVERIFY(f.dialogs.Recorded().empty());
    }

    void userEditsReachTheGeneration()
    {
        ParametricFixture f;
        f.Start();
        f.ChooseType(DistributionType::Weibull);
        QCOMPARE(f.Find<QLabel>("LabPara2")->text(), QString("lambda"));
        QVERIFY(f.Edit("EdPara3")->isHidden());

        f.Enter("EdPara1", "1,5e0");  // the key filter turns the comma and the small e
        QCOMPARE(f.Edit("EdPara1")->text(), QString("1.5E0"));
        QCOMPARE(f.window.Model().Shown()->texts[0], std::string("1.5E0"));
        QVERIFY(f.Chart().titleLines.at(1).find("k=1.5E0") != std::string::npos);

        f.Enter("EdPocetIntervalu", "6x4");  // a letter is refused
        QCOMPARE(f.Edit("EdPocetIntervalu")->text(), QString("64"));
        QCOMPARE(f.Chart().main.bars.size(), size_t(64));
        QCOMPARE(f.Find<IntervalTableView>("StringGrid2")->rowCount(), 2 * 64 + 3);
        QVERIFY(f.Cell("StringGrid1", 0, 1) != f.Edit("EdMin")->text());  // half a width inside

        f.Click("ChB_TypHist");  // Pure Discrete recomputes and lays values on the ends
        QCOMPARE(f.Find<IntervalTableView>("StringGrid2")->rowCount(), 64 + 2);
        QCOMPARE(f.Cell("StringGrid1", 0, 1), f.Edit("EdMin")->text());
        QCOMPARE(f.Cell("StringGrid1", 1, 1), f.Edit("EdMax")->text());

        f.Enter("EdMax", "50");  // the same probabilities over a wider range
        QCOMPARE(f.Edit("EdMax")->text(), QString("50.0000"));
        QCOMPARE(f.Cell("StringGrid1", 1, 1), QString("50.0000"));

        f.Enter("EdEps", "1E-3");
        QCOMPARE(f.Edit("EdEps")->text(), QString("1E-3"));
        QVERIFY(f.dialogs.Recorded().empty());
        QVERIFY(f.Find<ChartView>("Chart1L")->isVisible());
    }

    void refusalsShowTheirMessageAndPutTheTextBack_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");  // the field's text afterwards; empty: the text before
        auto text = [](int n) { return QString::fromStdString(TextCis(n)); };
        // clang-format off
        QTest::newRow("88 too few intervals") << "EdPocetIntervalu" << "2" << text(88) + "1024 !" << "";
        QTest::newRow("88 too many") << "EdPocetIntervalu" << "2000" << text(88) + "1024 !" << "";
        QTest::newRow("97 Eps zero") << "EdEps" << "0" << text(97) << "";
        QTest::newRow("98 Eps above 1") << "EdEps" << "2" << text(98) << "";
        QTest::newRow("99 Eps no number") << "EdEps" << "1E" << text(99) + " Eps : 1E" << "";
        QTest::newRow("parameter not > 0") << "EdPara2" << "-1"
                                           << text(503) + "\r\n\r\n     Sigma" + text(504) << "-1";
        QTest::newRow("parameter no number") << "EdPara1" << "1-2"
                                             << text(501) + "\r\n\r\n        " + text(502) + "Mi : 1-2" << "";
        QTest::newRow("Min above Max") << "EdMin" << "100" << "MinX >= MaxX !" << "";
        QTest::newRow("Max no number") << "EdMax" << "-" << text(99) + " MaxX -" << "";
        // clang-format on
    }
    void refusalsShowTheirMessageAndPutTheTextBack()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        ParametricFixture f;
        f.Start();
        const QByteArray name = field.toLatin1();
        const QString before = f.Edit(name.constData())->text();

        f.Enter(name.constData(), typed);
        QCOMPARE(f.dialogs.Recorded().size(), size_t(1));
        QCOMPARE(QString::fromStdString(f.dialogs.Last().text), message);
        QCOMPARE(f.dialogs.Last().kind, DialogKind::Error);
        QCOMPARE(f.dialogs.Last().title, TextCis(3));
        QCOMPARE(f.Edit(name.constData())->text(), after.isEmpty() ? before : after);
    }

    void refusalsLeaveTheLayoutAlone_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::newRow("Weibull k -1") << TypeNumber(DistributionType::Weibull) << "EdPara1" << "-1";
        QTest::newRow("2 intervals") << 0 << "EdPocetIntervalu" << "2";
        QTest::newRow("1025 intervals") << 0 << "EdPocetIntervalu" << "1025";
        QTest::newRow("Min above Max") << 0 << "EdMin" << "100";
        QTest::newRow("Sigma -1") << 0 << "EdPara2" << "-1";
        QTest::newRow("Eps 0") << 0 << "EdEps" << "0";
        // clang-format on
    }
    void refusalsLeaveTheLayoutAlone()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        ParametricFixture f;
        f.window.resize(1000, 700);
        f.Start();
        if (type != 0) f.ChooseType(TypeFromNumber(type).value());
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const char* watched[] = {"CBMarks", "SpinEdAngle", "CheckBox1", "CBValInd",    "Chart1L",    "Label6",
                                 "EdEps",   "EdMin",       "EdMax",     "StringGrid1", "StringGrid2"};
        auto places = [&] {
            QList<QRect> rects;
            for (const char* name : watched) {
                auto* widget = f.Find<QWidget>(name);
                rects.append(QRect(widget->mapTo(&f.window, QPoint(0, 0)), widget->size()));
            }
            return rects;
        };
        QCoreApplication::processEvents();
        const QList<QRect> before = places();
        const bool epsShown = f.Edit("EdEps")->isVisible();

        const QByteArray name = field.toLatin1();
        f.Enter(name.constData(), typed);
        QCOMPARE(f.dialogs.Recorded().size(), size_t(1));
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
        QCOMPARE(f.Edit("EdEps")->isVisible(), epsShown);
    }

    void intervalTableColumnsFitTheirTexts()
    {
        ParametricFixture f;
        f.Start();
        auto* table = f.Find<IntervalTableView>("StringGrid2");
        QVERIFY(table->rowCount() > 0);
        QCOMPARE(test::FirstCutText(*table), QString());
    }

    void closingHandsTheHistogramOverAndKeepsTheSettings()
    {
        ParametricFixture f;
        QSignalSpy results(&f.window, &ToolWindow::resultReady);
        f.Start();
        f.ChooseType(DistributionType::Weibull);
        f.Enter("EdEps", "1E-5");
        f.Enter("EdPocetIntervalu", "200");
        f.window.close();
        QCOMPARE(results.size(), 1);
        const auto result = results.at(0).at(0).value<PublishedResult>();
        QCOMPARE(result.name, std::string("ParRoz_Weibull"));
        QCOMPARE(result.kind, HistogramKind::Discrete);
        QCOMPARE(result.histogram.Bins, 200);
        QVERIFY(std::abs(result.histogram.ProbabilitySum() - 1) < 1e-9);
        QVERIFY(result.histogram.Min > 0);  // the first midpoint, half a width above 0
        QCOMPARE(f.context.settings.ReadString(PositionSection, "ParamRozdel-Form12.Eps", ""), std::string("1E-5"));
        QCOMPARE(f.context.settings.ReadString(PositionSection, "ParamRozdel-Form12.PocetIntervalu", ""),
                 std::string("200"));
        QVERIFY(f.Cell("StringGrid1", 2, 1).isEmpty());

        // Opened again, it keeps the Eps; a refused computation then hands nothing over.
        f.Start();
        QCOMPARE(f.Edit("EdEps")->text(), QString("1E-5"));
        f.Enter("EdPara2", "-1");
        f.window.close();
        QCOMPARE(results.size(), 1);
    }

    void cancelEndsALongGenerationAndLeavesThePreviousState()
    {
        ParametricFixture f;
        f.Start();
        const std::string title = f.Chart().titleLines.at(1);
        const std::array<double, MaxBins> prob = f.window.Model().Shown()->prob;
        test::WorkHold hold;
        f.ChooseType(DistributionType::Weibull, false);
        QCOMPARE(BackgroundWork::Awaited(), 1);
        auto* cancel = f.Find<QPushButton>("CancelWork");
        QTRY_VERIFY(cancel->isVisible());
        cancel->click();

        QCOMPARE(BackgroundWork::Awaited(), 0);
        QCOMPARE(f.Find<QComboBox>("CBTypRozdeleni")->currentIndex(), 0);
        QCOMPARE(f.window.Model().Type(), DistributionType::Normal);
        QCOMPARE(f.window.Model().Shown()->prob, prob);
        QVERIFY(f.Find<ChartView>("Chart1L")->isVisible());
        QCOMPARE(f.Chart().titleLines.at(1), title);
        QCOMPARE(f.Find<QLabel>("LabPara2")->text(), QString::fromStdString(TextCis(90)));
        hold.Release();
        QTest::qWait(50);
        QCOMPARE(f.window.Model().Shown()->type, DistributionType::Normal);  // the dropped generation never arrives
        QVERIFY(f.dialogs.Recorded().empty());

        // The same request again runs to its end.
        f.ChooseType(DistributionType::Weibull);
        QCOMPARE(f.window.Model().Shown()->type, DistributionType::Weibull);
    }

    void aNewRequestReplacesARunningOne()
    {
        ParametricFixture f;
        f.Start();
        QSignalSpy delivered(f.window.findChild<BackgroundWork*>(), &BackgroundWork::delivered);
        test::WorkHold hold;
        f.Find<QCheckBox>("ChB_TypHist")->click();
        f.ChooseType(DistributionType::Exponential, false);
        hold.Release();
        QVERIFY(test::WaitForWork());
        QTest::qWait(50);
        // One result arrives: the last request's, which includes what the replaced one set (Pure Discrete).
        QCOMPARE(delivered.size(), 1);
        QCOMPARE(f.window.Model().Shown()->type, DistributionType::Exponential);
        QVERIFY(f.window.Model().PureDiscrete());
        QCOMPARE(f.Find<IntervalTableView>("StringGrid2")->rowCount(), 128 + 2);
        QVERIFY(f.Chart().titleLines.at(1).find(TypeListText(DistributionType::Exponential)) != std::string::npos);
        QVERIFY(f.dialogs.Recorded().empty());
    }

    void keysTypedDuringAGenerationAreKept()
    {
        ParametricFixture f;
        f.Start();
        test::WorkHold hold;
        f.Find<QPushButton>("VypocetParaRoz")->click();
        QCOMPARE(BackgroundWork::Awaited(), 1);
        // Typed without leaving the fields, which would be a new request.
        QLineEdit* intervals = f.Edit("EdPocetIntervalu");
        QLineEdit* mean = f.Edit("EdPara1");
        intervals->selectAll();
        QTest::keyClicks(intervals, "64");
        mean->selectAll();
        QTest::keyClicks(mean, "12");
        QCOMPARE(intervals->text(), QString("64"));
        hold.Release();
        QVERIFY(test::WaitForWork());

        QCOMPARE(intervals->text(), QString("64"));
        QCOMPARE(mean->text(), QString("12"));
        QCOMPARE(f.window.Model().Text(ParametricField::Intervals), std::string("64"));
        QVERIFY(!f.Find<ChartView>("Chart1L")->isVisible());  // shown is what was asked before the keys
        // Leaving the field computes with what was typed.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(intervals, &out);
        QVERIFY(test::WaitForWork());
        QCOMPARE(f.Chart().main.bars.size(), size_t(64));
        QVERIFY(f.Chart().titleLines.at(1).find("Mi=12") != std::string::npos);
        QVERIFY(f.dialogs.Recorded().empty());
    }

    void languageSwitchRenewsTheTypeDependentTexts()
    {
        ParametricFixture f;
        f.Start();
        f.Find<QComboBox>("CBMarks")->setCurrentIndex(3);
        f.Find<QSpinBox>("SpinEdAngle")->setValue(44);
        SetLanguage(Language::Czech);
        f.window.ApplyLanguage(Language::Czech);
        // A switch changes texts only: the chart options keep their values.
        QCOMPARE(f.Find<QComboBox>("CBMarks")->currentIndex(), 3);
        QCOMPARE(f.Find<QSpinBox>("SpinEdAngle")->value(), 44);
        QCOMPARE(f.window.windowTitle(), QString::fromUtf8("  Morvik :   Parametrické rozdělení"));
        QCOMPARE(f.Find<QComboBox>("CBTypRozdeleni")->itemText(0), QString::fromUtf8("Normální"));
        QCOMPARE(f.Find<QLabel>("LabPara1")->text(), QString::fromStdString(TextCis(89)));
        QVERIFY(f.Chart().titleLines.at(1).starts_with(TextCis(57) + " : Normální"));
        f.ChooseType(DistributionType::Exponential);
        QCOMPARE(f.window.Model().Shown()->name, std::string("ParRoz_Exponenciální"));
    }
};

MORVIK_GUI_TEST(ParametricWindowTest);
#include "ParametricWindowTest.moc"
