// The widget: the bar reported for a click is the bar painted under it, clicks flip the zoom flag, a dragged
// region zooms the bars, and exports match the screen.
#include <QSignalSpy>
#include <QtTest>
#include <set>

#include "GuiTest.h"
#include "TestCharts.h"
#include "gui/chart/ChartLayout.h"
#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"

using namespace morvik;

class ChartViewTest : public QObject {
    Q_OBJECT
private slots:
    void clickFindsThePaintedBar_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("width");
        // There are 40 wide bars, 1024 bars in 1300 pixels, and 1024 bars crowded into 600, where
        // several bars share a column.
        QTest::newRow("40 bars") << 40 << 700;
        QTest::newRow("1024 bars, a column each") << 1024 << 1300;
        QTest::newRow("1024 bars, crowded") << 1024 << 600;
    }
    void clickFindsThePaintedBar()
    {
        QFETCH(int, bars);
        QFETCH(int, width);
        ChartView view;
        view.setModel(test::IndexedChart(bars));
        view.resize(width, 400);
        // grab renders the widget at its size without showing it.
        const QImage picture = view.grab().toImage();
        const ChartLayout& layout = view.chartLayout();
        const int y = layout.plot.bottom() - 1;  // every bar reaches down to here

        std::set<int> seen;
        for (int x = layout.plot.left(); x <= layout.plot.right(); ++x) {
            // IndexOfColour maps a painted colour back to the index that IndexedChart gave the
            // bar, and any other colour to a negative value.
            const int painted = test::IndexOfColour(picture.pixel(x, y));
            if (painted < 0) {
                continue;  // the gap between two wide bars
            }
            // barAt must name the bar that was painted in that column, even where bars share
            // columns.
            QCOMPARE(view.barAt(QPoint(x, y)), painted);
            seen.insert(painted);
        }
        // This is checked only where the widget width is at least the bar count; the 1300-wide row
        // needs the plot to keep 1024 columns.
        if (width >= bars) {
            QCOMPARE(static_cast<int>(seen.size()), bars);  // with room for all, every bar can be clicked
        }
    }

    void clickReportsTheBarAndFlipsTheZoom()
    {
        ChartView view;
        view.setModel(test::IndexedChart(1024));
        view.resize(1300, 400);
        QSignalSpy clicked(&view, &ChartView::barClicked);
        QSignalSpy zoomed(&view, &ChartView::zoomToggled);
        const ChartLayout& layout = view.chartLayout();
        const int y = layout.plot.bottom() - 2;

        // The clicks go to the first, middle and last bars.
        for (int bar : {0, 511, 1023}) {
            const auto [left, right] = layout.BarSpan(bar);
            QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint((left + right - 1) / 2, y));
            QCOMPARE(clicked.takeLast().at(0).toInt(), bar);
        }
        // Each bar click toggles the zoom flag, true, false, true, so three clicks leave the view
        // zoomed.
        QCOMPARE(zoomed.count(), 3);
        QCOMPARE(zoomed.at(0).at(0).toBool(), true);
        QCOMPARE(zoomed.at(1).at(0).toBool(), false);
        QVERIFY(view.isZoomed());

        // A click outside the plot emits neither signal.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(2, 2));  // outside the plot
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(zoomed.count(), 3);
    }

    void draggingARegionZoomsItsBars()
    {
        ChartView view;
        view.setModel(test::IndexedChart(100));
        view.resize(800, 400);
        // The view is shown and exposed before the press, move and release are sent.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicked(&view, &ChartView::barClicked);
        // The layout is copied, not referenced, because the zoom changes the view's layout; these
        // points use the unzoomed positions.
        const ChartLayout layout = view.chartLayout();
        const int y = layout.plot.center().y();
        const QPoint from((layout.BarSpan(20).first + layout.BarSpan(20).second) / 2, y);
        const QPoint to((layout.BarSpan(29).first + layout.BarSpan(29).second) / 2, y);

        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
        // The drag from the middle of bar 20 to the middle of bar 29 zooms to those ten bars
        // inclusive.
        QCOMPARE(view.shownBars().first, 20);
        QCOMPARE(view.shownBars().count, 10);
        QCOMPARE(view.chartLayout().barCount, 10);
        QCOMPARE(clicked.count(), 0);  // a drag is not a click on a bar

        // Dragging the other way, from right to left, brings all 100 bars back.
        QTest::mousePress(&view, Qt::LeftButton, {}, to);
        QTest::mouseMove(&view, from);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, from);
        QCOMPARE(view.chartLayout().barCount, 100);
    }

    void exportsLookLikeTheWindow()
    {
        ChartModel chart = test::IndexedChart(30);
        chart.titleLines = {"Histogram :     beam.dis"};
        chart.main.marks.visible = true;
        chart.legend = {true, "Legend", {{"f(x)", RgbColour(0, 0, 255)}}, RgbColour(0, 0, 255)};
        ChartView view;
        view.setModel(chart);
        view.resize(500, 350);
        const QImage screen = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The off-screen render must equal the grabbed widget pixel for pixel after both are
        // converted to RGB32.
        QCOMPARE(view.toImage().convertToFormat(QImage::Format_RGB32), screen);
    }

    // The command bar, put where its window asks (336 pixels left of the right edge, near the top), never
    // covers a title line: a short title leaves it there, a long one puts it beside or under the title.
    void theCommandBarNeverCoversTheTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::newRow("short title") << "beam.dis" << 1400;
        QTest::newRow("long title, room beside it")
            << "Histogram :     beam-and-column-of-the-hall.dis   * A  (A=1)" << 1400;
        QTest::newRow("long title, no room beside it") << QString(60, QLatin1Char('W')) << 1000;
    }
    void theCommandBarNeverCoversTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(int, width);
        ChartView view;
        ChartModel chart = test::IndexedChart(20);
        chart.titleLines = {title.toStdString(), "Sum"};
        view.setModel(chart);
        view.resize(width, 600);
        ChartToolbar bar(&view);
        // The arguments are the requested place from the comment above: 336 pixels left of the
        // right edge and 5 pixels down.
        bar.Place(336, 5, true);
        const QFontMetrics metrics(DefaultChartFonts().title);
        const QRect band = view.chartLayout().title;
        const int textWidth = metrics.horizontalAdvance(title);
        // The title text is taken as centred in its band, only as wide as its advance in the title
        // font.
        const QRect text(band.center().x() - textWidth / 2, band.top(), textWidth, band.height());
        QVERIFY2(!bar.geometry().intersects(text),
                 qPrintable(QStringLiteral("bar at %1,%2").arg(bar.x()).arg(bar.y())));
        // However it is moved, the bar stays wholly inside the view.
        QVERIFY(view.rect().contains(bar.geometry()));
        // A title under 10 characters leaves the bar exactly where it was asked to go, at (width -
        // 336, 5).
        if (title.size() < 10) QCOMPARE(bar.pos(), QPoint(width - 336, 5));
    }
};

MORVIK_GUI_TEST(ChartViewTest);
#include "ChartViewTest.moc"
