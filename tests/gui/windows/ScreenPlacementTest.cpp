// A settings file that would put windows off the screen (a damaged file, a monitor unplugged since): the main
// window and every tool window open whole on the screen, at sizes the screen holds, in bounded memory.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <sys/resource.h>

#include "GuiTest.h"
#include "ProgramFixture.h"
#include "core/shell/WindowPlacement.h"
#include "gui/windows/ProgramWindows.h"
#include "gui/windows/ToolWindow.h"

using namespace morvik;
using test::ProgramFixture;

namespace {

// Every window's four keys with the given values.
std::string SettingsWithEveryPlace(int left, int top, int size)
{
    SettingsFile settings;
    for (const FormFacts& facts : Forms()) WriteWindowPlacement(settings, facts.form, {left, top, size, size});
    return settings.Text();
}

long MaxResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The window's frame lies on the screen's available area: its top left corner on it, and its right and bottom
// edges too unless the layout's minimum is larger than the screen; its size is at most the screen's or that
// minimum.
QString OffScreen(const QWidget* window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const bool whole = frame.left() >= area.left() && frame.top() >= area.top() &&
                       (frame.right() <= area.right() || frame.left() == area.left()) &&
                       (frame.bottom() <= area.bottom() || frame.top() == area.top()) &&
                       window->width() <= std::max(area.width(), window->minimumWidth()) &&
                       window->height() <= std::max(area.height(), window->minimumHeight());
    if (whole) return QString();
    return QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
        .arg(window->objectName())
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

}  // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOpensOnTheScreen_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("size");
        // clang-format off
        QTest::newRow("largest sizes, far away") << 50000 << 50000 << 2147483647;
        QTest::newRow("40000 x 40000, above and left") << -3000 << -3000 << 40000;
        QTest::newRow("a second monitor unplugged") << 2500 << 0 << 600;
        // clang-format on
    }
    void everyWindowOpensOnTheScreen()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, size);
        const long before = MaxResidentKilobytes();
        ProgramFixture f(SettingsWithEveryPlace(left, top, size));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QStringList off;
        if (const QString where = OffScreen(f.window.get()); !where.isEmpty()) off << where;
        const std::vector<ToolWindow*> windows = ProgramWindows(f.context);
        QVERIFY(windows.size() >= 10);
        for (ToolWindow* window : windows) {
            if (!HasPositionKeys(window->FormNumber())) continue;  // no stored place (the help viewer)
            window->show();
            QCoreApplication::processEvents();
            if (const QString where = OffScreen(window); !where.isEmpty()) off << where;
            window->hide();
        }
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
        // Windows of the screen's size take a few MB each; a window of 2147483647 pixels would never stop growing.
        const long grown = MaxResidentKilobytes() - before;
        QVERIFY2(grown < 600 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(grown)));
    }
};
MORVIK_GUI_TEST(ScreenPlacementTest);

#include "ScreenPlacementTest.moc"
