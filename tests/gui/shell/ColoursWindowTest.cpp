// The colours window: each of its sixteen buttons asks the colour dialog and the chosen colour reaches what the
// slot covers in every window at once, open or hidden, and the settings file.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "BackgroundWorkSupport.h"
#include "GuiTest.h"
#include "MainWindowFixture.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/TextCis.h"
#include "core/shell/ChartWindowSettings.h"
#include "core/shell/ColourSlots.h"
#include "gui/chart/ChartColour.h"
#include "gui/chart/ChartView.h"
#include "gui/mainwindow/ToolWindows.h"
#include "gui/parametric/ParametricWindow.h"

using namespace morvik;

namespace {

// Scans every top-level widget for the object name; a missing window stops the run through qFatal
// instead of returning null, so callers can dereference the result directly.
QWidget* TopLevel(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) return window;
    }
    qFatal("no window %s", name);
    return nullptr;
}

// Finds a named child of type T anywhere under the named top-level window. T defaults to QWidget,
// which is all Role needs to read a palette; a missing child is fatal, as in TopLevel.
template <typename T = QWidget>
T* In(const char* window, const char* name)
{
    T* found = TopLevel(window)->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no %s in %s", name, window);
    return found;
}

QColor Role(const char* window, const char* name, QPalette::ColorRole role)
{
    return In(window, name)->palette().color(role);
}

// Reads chart colours from the view's model, not from painted pixels, so the checks do not depend
// on rendering.
const ChartModel& ChartOf(const char* window, const char* name) { return In<ChartView>(window, name)->model(); }

struct ColoursFixture : test::MainWindowFixture {
    // Declared after the base fixture, so it is built from the fixture's window and context once
    // they exist.
    ToolWindows tools{*window, context};

    ColoursFixture()
    {
        // The opened file gives the charts bars, which the checks reach through bars.front().
        Open(Fixture("uniform.dis"));
        // The parametric window shows a chart of its own, the distribution function the main window's.
        static_cast<ParametricWindow*>(tools.Window(3))->Start();
        // Waits so the parametric chart is computed before its colours are checked.
        test::WaitForWork();
        // Opens the distribution function window (TForm10), whose chart slots 12 and 13 check.
        Action(names::KrivkaTrvZat)->trigger();
        window->setEnabled(true);
        // Opens the colours window TForm5, whose buttons Choose presses.
        Action(names::Barvy1)->trigger();
    }

    void Choose(int slot, Colour colour)
    {
        // The answer is queued before the click, because the click opens the colour dialog, which
        // takes that answer. Slots count from zero and buttons from one, so slot 6 presses
        // Button7.
        dialogs.AnswerColour(colour);
        In<QPushButton>("TForm5", ("Button" + std::to_string(slot + 1)).c_str())->click();
    }
};

}  // namespace

class ColoursWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Resets the language because opensInTheCurrentLanguage leaves the program in Czech.
    void cleanup() { SetLanguage(Language::English); }

    // The window opens in the language the main window has at that moment.
    void opensInTheCurrentLanguage()
    {
        ColoursFixture f;
        QCOMPARE(In<QPushButton>("TForm5", "Button1")->text(), QString("background"));
        // Closes the window and opens it again after the switch, to show its texts are set when it
        // opens.
        TopLevel("TForm5")->close();
        f.window->CzechClick();
        f.Action(names::Barvy1)->trigger();
        QCOMPARE(In<QPushButton>("TForm5", "Button1")->text(), QString::fromUtf8("pozadí"));
        QCOMPARE(TopLevel("TForm5")->windowTitle(), QString::fromUtf8("  Morvik  -  Nastavení barev"));
    }

    void everySlotReachesItsWidgets()
    {
        ColoursFixture f;
        using Check = std::function<bool(QColor)>;
        auto role = [](const char* window, const char* name, QPalette::ColorRole r) {
            return Check([=](QColor c) { return Role(window, name, r) == c; });
        };
        // Copies the initializer_list into a vector, because the list's backing array does not
        // outlive the call that builds the check.
        auto all = [](std::initializer_list<Check> checks) {
            return Check([checks = std::vector<Check>(checks)](QColor c) {
                for (const Check& check : checks) {
                    if (!check(c)) return false;
                }
                return true;
            });
        };
        auto chart = [](const char* window, std::function<Colour(const ChartModel&)> part) {
            return Check([=](QColor c) { return ToQColor(part(ChartOf(window, "Chart1L"))) == c; });
        };
        auto mainChart = [](std::function<Colour(const ChartModel&)> part) {
            return Check([=](QColor c) { return ToQColor(part(ChartOf("TForm1", "Chart1"))) == c; });
        };
        // The entries must follow the button order: entry n checks what Button n+1 covers.
        const Check checks[ColourSlotCount] = {
            all({role("TForm1", "GroupBox1", QPalette::Window), role("TForm12", "GBParametry", QPalette::Window)}),
            all({role("TForm1", "StringGrid3", QPalette::Text), role("TForm18", "Label1", QPalette::WindowText),
                 role("TForm14", "StringGrid3", QPalette::Text)}),
            all({role("TForm1", "Edit3", QPalette::Base), role("TForm12", "EdPara1", QPalette::Base),
                 role("TForm18", "Edit1", QPalette::Base)}),
            all({role("TForm1", "EditMin", QPalette::Text), role("TForm14", "EdEps", QPalette::Text)}),
            mainChart([](const ChartModel& m) { return m.titleColour; }),
            mainChart([](const ChartModel& m) { return m.backgroundColour; }),
            mainChart([](const ChartModel& m) { return m.main.bars.front().colour; }),
            role("TForm1", "EditXY", QPalette::Text),
            role("TForm1", "EditP", QPalette::Text),
            all({role("TForm1", "Label13", QPalette::WindowText), role("TForm18", "Memo1", QPalette::Text)}),
            role("TForm1", "EditXY", QPalette::Base),
            role("TForm1", "EditP", QPalette::Base),
            all({chart("TForm10", [](const ChartModel& m) { return m.backgroundColour; }),
                 role("TForm10", "CBMarks", QPalette::Base)}),
            chart("TForm10", [](const ChartModel& m) { return m.main.bars.front().colour; }),
            all({chart("TForm12", [](const ChartModel& m) { return m.backgroundColour; }),
                 role("TForm14", "CBMarks", QPalette::Base)}),
            chart("TForm12", [](const ChartModel& m) { return m.main.bars.front().colour; }),
        };
        for (int slot = 0; slot < ColourSlotCount; ++slot) {
            // Gives each slot its own colour, all inside 0..255: slot 0 gives (5, 200, 90) and
            // slot 15 gives (155, 95, 105).
            const Colour colour = RgbColour(10 * slot + 5, 200 - 7 * slot, 90 + slot);
            const QColor expected = ToQColor(colour);
            // Without this check, a widget that already had the colour would pass the test without
            // any change.
            QVERIFY2(!checks[slot](expected), qPrintable(QString("slot %1 before").arg(slot)));
            f.Choose(slot, colour);
            QVERIFY2(checks[slot](expected), qPrintable(QString("slot %1").arg(slot)));
            // The colours window's own swatch for the slot takes the chosen colour as its base.
            QCOMPARE(Role("TForm5", ("Edit" + std::to_string(slot + 1)).c_str(), QPalette::Base), expected);
            QCOMPARE(f.dialogs.Last().type, DialogType::Colour);
        }
    }

    void cancellingChangesNothingAndTheColoursAreStored()
    {
        ColoursFixture f;
        const MainWindowColours before = f.window->Options().colours;
        // A cancelled dialog on Button7 (the bars slot) must leave every stored colour as it was.
        f.dialogs.AnswerCancel();
        In<QPushButton>("TForm5", "Button7")->click();
        QCOMPARE(f.window->Options().colours, before);

        // The dialog starts from the slot's colour; the chosen colours reach the file at program end.
        f.Choose(6, RgbColour(1, 2, 3));
        // The dialog opens with the bars colour, which the cancel above left unchanged.
        QCOMPARE(f.dialogs.Last().initialColour, before.bars);
        f.Choose(12, RgbColour(4, 5, 6));
        // The settings are written to the context's settings, so the two reads below see slots 6
        // and 12.
        f.window->WriteSettings();
        QCOMPARE(f.context.settings.ReadColour("--  Setting  --", "histogram", 0), RgbColour(1, 2, 3));
        QCOMPARE(ReadChartWindowSettings(f.context.settings, Form::DistributionFunction).chartBackground,
                 RgbColour(4, 5, 6));

        // A window shown later takes the run's colours when it shows.
        f.Choose(0, RgbColour(7, 8, 9));
        QWidget* summation = TopLevel("TForm7");
        // Resets the hidden window's palette, so the check below passes only if showing the window
        // applies the run's colours.
        summation->setPalette(QPalette());
        summation->show();
        QCOMPARE(summation->palette().color(QPalette::Window), ToQColor(RgbColour(7, 8, 9)));
        // Hidden again, so the window is left in the state the fixture found it.
        summation->hide();
    }
};
MORVIK_GUI_TEST(ColoursWindowTest);

#include "ColoursWindowTest.moc"
