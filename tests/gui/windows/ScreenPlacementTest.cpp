// A settings file that would put windows off the screen (a damaged file, a monitor unplugged since): the main
// window and every tool window open whole on the screen, at sizes the screen holds, in bounded memory.
#include <QApplication>
#include <QScreen>
#include <QWindow>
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

    // No stored place at all: every window opens whole on the screen, never below its layout's minimum.
    void aFirstOpeningShowsEveryWindowWhole()
    {
        ProgramFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QStringList faults;
        for (ToolWindow* window : ProgramWindows(f.context)) {
            if (!HasPositionKeys(window->FormNumber())) continue;
            window->show();
            QCoreApplication::processEvents();
            if (const QString where = OffScreen(window); !where.isEmpty()) faults << where;
            const QSize least = window->minimumSizeHint();
            if (window->width() < least.width() || window->height() < least.height()) {
                faults << QStringLiteral("%1 %2x%3 below %4x%5")
                              .arg(window->objectName())
                              .arg(window->width())
                              .arg(window->height())
                              .arg(least.width())
                              .arg(least.height());
            }
            window->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The place is stored as the frame's corner and the inner size and restored as the same, so the window
    // manager's frame (here the offscreen platform's) never shifts a window that is closed and opened again.
    void everyWindowKeepsItsPlaceWhenClosedAndOpenedAgain()
    {
        ProgramFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList moved;
        int kept = 0;
        for (ToolWindow* window : ProgramWindows(f.context)) {
            if (!HasPositionKeys(window->FormNumber())) continue;
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY2(window->frameGeometry() != window->geometry(), "the platform draws no frame to test with");
            window->move(area.topLeft() +
                         QPoint(3 * FormNumber(window->FormNumber()), 2 * FormNumber(window->FormNumber())));
            QCoreApplication::processEvents();
            // A window whose least size does not fit the screen there is moved onto it, as it must be.
            if (!area.contains(window->frameGeometry())) {
                window->close();
                continue;
            }
            ++kept;
            const QPoint place = window->pos();
            const QSize size = window->size();
            for (int round = 1; round <= 3; ++round) {
                window->close();
                window->ReadSettings();
                window->show();
                QCoreApplication::processEvents();
                if (window->pos() != place || window->size() != size) {
                    moved << QStringLiteral("%1 round %2: %3,%4 %5x%6 instead of %7,%8 %9x%10")
                                 .arg(window->objectName())
                                 .arg(round)
                                 .arg(window->x())
                                 .arg(window->y())
                                 .arg(window->width())
                                 .arg(window->height())
                                 .arg(place.x())
                                 .arg(place.y())
                                 .arg(size.width())
                                 .arg(size.height());
                    break;
                }
            }
            window->close();
        }
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
        QVERIFY2(kept >= 8, qPrintable(QStringLiteral("only %1 windows fit the screen").arg(kept)));
    }

    // The main window and an open tool window keep their places over three runs of the program.
    void placesSurviveThreeRestarts()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        std::string settings;
        QPoint mainPlace;
        QSize mainSize;
        QPoint toolPlace;
        bool mainFits = false;
        bool toolFits = false;
        for (int run = 0; run <= 3; ++run) {
            ProgramFixture f(settings);
            f.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
            ToolWindow* tool = nullptr;
            for (ToolWindow* window : ProgramWindows(f.context)) {
                if (window->FormNumber() == Form::Combination) tool = window;
            }
            QVERIFY(tool);
            tool->show();
            QVERIFY(QTest::qWaitForWindowExposed(tool));
            if (run == 0) {
                f.window->resize(f.window->minimumSize());
                f.window->move(area.topLeft() + QPoint(4, 6));
                tool->move(area.topLeft() + QPoint(9, 14));
                QCoreApplication::processEvents();
                mainPlace = f.window->pos();
                mainSize = f.window->size();
                toolPlace = tool->pos();
                // A window larger than the screen is moved onto it at every start, as it must be.
                mainFits = area.contains(f.window->frameGeometry());
                toolFits = area.contains(tool->frameGeometry());
                QVERIFY(toolFits);
            } else {
                if (mainFits) {
                    QCOMPARE(f.window->pos(), mainPlace);
                    QCOMPARE(f.window->size(), mainSize);
                }
                QCOMPARE(tool->pos(), toolPlace);
            }
            tool->close();
            f.window->WriteSettings();
            settings = f.context.settings.Text();
        }
    }

    // Every window is owned by the main window: kept above it by the window manager, and still usable while the
    // main window is disabled for it.
    void everyWindowIsOwnedByTheMainWindow()
    {
        ProgramFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->setEnabled(false);
        QStringList loose;
        for (ToolWindow* window : ProgramWindows(f.context)) {
            window->show();
            QCoreApplication::processEvents();
            // An X11 window manager is told the owner of dialog windows only.
            // A window another window opened (the graph of a table) is owned by that one, and so on up.
            const QWindow* owner = window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
            while (owner && owner != f.window->windowHandle()) owner = owner->transientParent();
            if (!owner || window->windowType() != Qt::Dialog || !window->isEnabled()) { loose << window->objectName(); }
            window->hide();
        }
        f.window->setEnabled(true);
        QVERIFY2(loose.isEmpty(), qPrintable(loose.join(QStringLiteral(", "))));
    }
};
MORVIK_GUI_TEST(ScreenPlacementTest);

#include "ScreenPlacementTest.moc"
