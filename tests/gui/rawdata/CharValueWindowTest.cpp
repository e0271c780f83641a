// The characteristic-value window: opened by the raw-data window's X_k button, it shows the characteristic and
// design values of the data, follows them as another file is opened, takes its choices and entries at once,
// copies its figures, speaks both languages, keeps its place and closes with the raw-data window.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "FindNamed.h"
#include "GuiTest.h"
#include "core/common/NumberText.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/shell/DataFolder.h"
#include "core/shell/SettingsFile.h"
#include "dialogs/ScriptedDialogSeam.h"
#include "gui/rawdata/CharValueWindow.h"
#include "gui/rawdata/RawDataWindow.h"
#include "gui/windows/WindowContext.h"

using namespace morvik;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Each test gets its own fixture: a raw-data window over empty settings and a temporary folder,
// the YieldStrengthTests example opened through the scripted file dialog, and BCharValue clicked,
// so the characteristic-value window is already open when the test body starts.
struct CharValueFixture {
    QTemporaryDir dir;
    // `dir` is declared before `context`, and members are built in declaration order, so the
    // temporary folder exists before its path is passed to MakeFolders.
    WindowContext context{SettingsFile::FromText(""), MakeFolders(dir.path().toStdString(), dir.path().toStdString())};
    ScriptedDialogSeam dialogs;
    // Declared before `window`, so the scoped seam is in place when the window is built and is
    // removed only after the window is destroyed.
    ScopedDialogSeam installed{dialogs};
    RawDataWindow window{context};
    CharValueWindow* charValue = nullptr;

    CharValueFixture()
    {
        window.Start();
        Open(ExamplesFolder(SourceDataFolder()) + "/Raw data/YieldStrengthTests.txt");
        test::FindNamed<QPushButton>(window, "BCharValue")->click();
        // The window is taken from the raw-data window after the click; qFatal ends the run here
        // because every later line dereferences `charValue`.
        charValue = window.CharacteristicValueWindow();
        if (!charValue) qFatal("no characteristic-value window");
    }
    ~CharValueFixture()
    {
        // The destructor body runs before the members are destroyed, so this window is closed
        // while the raw-data window and the seam still exist.
        if (charValue) charValue->close();
    }
    void Open(const std::string& path)
    {
        // The path is queued before the click because OpenDataClick asks the dialog at once and
        // takes the queued answer.
        dialogs.AnswerPath(path);
        window.OpenDataClick();
    }
    template <typename T>
    T* Find(const char* name)
    {
        return test::FindNamed<T>(*charValue, name);
    }
    // Column 1 of SGResults holds the figures and column 0 their captions; row 0 of the grid is
    // never read here, the Row constants pick the line.
    QString Value(int row) { return Find<QTableWidget>("SGResults")->item(row, 1)->text(); }
};

}  // namespace

class CharValueWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each test may switch to Czech; setting English before and after each one keeps that switch
    // from reaching the next test.
    void init() { SetLanguage(Language::English); }
    void cleanup() { SetLanguage(Language::English); }

    void showsTheYieldStrengthTestsAndFollowsTheData()
    {
        CharValueFixture f;
        QVERIFY(f.charValue->isVisible());
        QVERIFY(f.window.isEnabled());  // the raw-data window stays usable beside it
        // The expected title keeps the window's leading and inner spaces exactly.
        QCOMPARE(f.charValue->windowTitle(), QString("  Morvik :   Characteristic value from test results"));
        const CharValueResult& r = f.charValue->Model().Result();
        QVERIFY(r.ok());
        QCOMPARE(f.Value(RowCount), QString("60"));
        QCOMPARE(f.Value(RowKn), QString("1.68500"));
        // X_k and the mean are compared through StrNaCarku, the same formatting the grid uses, so
        // the check does not depend on how many digits are printed.
        QCOMPARE(f.Value(RowXk), Q(StrNaCarku(r.xk)));
        QCOMPARE(f.Value(RowMean), Q(StrNaCarku(f.window.Model().Data()->mean)));
        QCOMPARE(f.Find<QTableWidget>("SGResults")->item(RowXk, 0)->text(), QString("Characteristic value  X_k"));
        // Logged only for the record; nothing is checked against it.
        qInfo("YieldStrengthTests.txt: X_k = %.10g (k_n = %.4g)", r.xk, r.kn);

        // Another file in the raw-data window: the figures follow.
        f.Open(std::string(MORVIK_FIXTURES) + "/rawdata/five-strengths.txt");
        QCOMPARE(f.Value(RowCount), QString("5"));
        // The same window now shows five values, and k_n rises from 1.685 for sixty values to 2.33
        // for five.
        QCOMPARE(f.Value(RowKn), QString("2.33000"));
        QCOMPARE(f.charValue->Model().FileName(), std::string("five-strengths.txt"));
    }

    void choicesAndEntriesTakeEffectAtOnce()
    {
        CharValueFixture f;
        f.Open(std::string(MORVIK_FIXTURES) + "/rawdata/five-strengths.txt");
        auto* vx = f.Find<QLineEdit>("EdVx");
        // EdVx stays disabled until ChBVxKnown is ticked.
        QVERIFY(!vx->isEnabled());
        f.Find<QCheckBox>("ChBVxKnown")->click();
        QVERIFY(vx->isEnabled());
        vx->selectAll();
        QTest::keyClicks(vx, "0,05");  // the comma is typed as a point
        QCOMPARE(vx->text(), QString("0.05"));
        // With V_x known, k_n for five values falls from 2.33 to 1.8.
        QCOMPARE(f.Value(RowKn), QString("1.80000"));
        // The five values have a mean of 260, so X_k = 260 × (1 − 1.8 × 0.05) = 260 × 0.91 =
        // 236.6.
        QCOMPARE(f.Value(RowXk), Q(StrNaCarku(260 * (1 - 1.8 * 0.05))));
        // The row for the mean of logarithms stays empty under the normal model and is filled only
        // after RBLogNormal.
        QCOMPARE(f.Value(RowMeanLn), QString());
        f.Find<QRadioButton>("RBLogNormal")->click();
        QVERIFY(!f.Value(RowMeanLn).isEmpty());

        auto* gamma = f.Find<QLineEdit>("EdGammaM");
        gamma->selectAll();
        // A γ_M of 0 is refused as soon as it is typed. The status line shows the message, X_k is
        // cleared, and the count stays, so only the derived figures are withheld.
        QTest::keyClicks(gamma, "0");
        QCOMPARE(f.Find<QLabel>("LabStatus")->text(), Q(FormatText(msg::CharValueInvalidGammaM, "0")));
        QCOMPARE(f.Value(RowXk), QString());
        QCOMPARE(f.Value(RowCount), QString("5"));
        // The keys are appended to "0" and make 0.5, so X_d = X_k / 0.5, which is twice X_k.
        QTest::keyClicks(gamma, ".5");
        QCOMPARE(f.Value(RowXd), Q(StrNaCarku(f.charValue->Model().Result().xk / 0.5)));

        f.Find<QPushButton>("BCopy")->click();
        QCOMPARE(QApplication::clipboard()->text(), Q(f.charValue->Model().CopyText()));
        // The copied text lists each figure as a tab-separated line, and the γ_M line carries the
        // value just typed.
        QVERIFY(QApplication::clipboard()->text().contains(QString("γ_M\t0.5\n")));
    }

    void bothLanguagesKeptPlaceAndClosingWithTheRawDataWindow()
    {
        CharValueFixture f;
        // Both the global language and the raw-data window's ApplyLanguage are switched; the test
        // expects the open characteristic-value window to follow through the raw-data window.
        SetLanguage(Language::Czech);
        f.window.ApplyLanguage(Language::Czech);
        QCOMPARE(f.charValue->windowTitle(), QString("  Morvik :   Charakteristická hodnota z výsledků zkoušek"));
        QCOMPARE(f.Find<QTableWidget>("SGResults")->item(RowXk, 0)->text(), QString("Charakteristická hodnota  X_k"));
        QCOMPARE(f.Find<QPushButton>("BCopy")->text(), QString("&Kopírovat"));
        QCOMPARE(f.Find<QRadioButton>("RBLogNormal")->text(), QString("Logaritmicko-normální"));

        // The window is moved before the close so it has a place to store; the settings text must
        // then hold the CharValue-Form20 size key.
        f.charValue->move(40, 30);
        f.window.close();
        // Closing the raw-data window also hides this window.
        QVERIFY(!f.charValue->isVisible());
        QVERIFY(f.context.settings.Text().find("CharValue-Form20.width") != std::string::npos);
    }
};

MORVIK_GUI_TEST(CharValueWindowTest);
#include "CharValueWindowTest.moc"
