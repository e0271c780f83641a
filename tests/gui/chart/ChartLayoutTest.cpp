// Where the chart puts things: bottom-axis label thinning, the value axis and room for the marks.
#include <QtTest>

#include "GuiTest.h"
#include "TestCharts.h"
#include "gui/chart/ChartLayout.h"

using namespace morvik;

namespace {

// Gives every bar the height 1/bars and a long numeric label starting at -12.5 in steps of 0.0375;
// for example, bar 3 reads "-12.3875". Such labels force the layout to thin them.
ChartModel ValueLabelledChart(int bars)
{
    ChartModel chart;
    for (int i = 0; i < bars; ++i) {
        chart.main.bars.push_back(
            {1.0 / bars, RgbColour(0, 0, 255), QString::number(-12.5 + i * 0.0375).toStdString()});
    }
    return chart;
}

}  // namespace

class ChartLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void titleLineFitsItsWidth()
    {
        const QFont title = DefaultChartFonts().title;
        const QString line = QStringLiteral("Histogram : WindLoad * A (A=2.0000) + DeadLoad * B (B=1.0000)");
        const int full = QFontMetrics(title).horizontalAdvance(line);
        // There are three widths: one with room to spare, which keeps the full size; three
        // quarters, which needs a smaller font but keeps the whole line; and one third, which must
        // also elide.
        for (int width : {full + 10, full * 3 / 4, full / 3}) {
            const FittedLine fitted = FitLine(title, line, width);
            QVERIFY(QFontMetrics(fitted.font).horizontalAdvance(fitted.text) <= width);
            QVERIFY(fitted.font.pixelSize() <= title.pixelSize());
            if (fitted.text != line) {
                // Elided at its end only: the beginning is kept.
                QVERIFY(fitted.text.endsWith(QChar(0x2026)));
                // Removing the ellipsis has to leave a prefix of the original line.
                QVERIFY(line.startsWith(fitted.text.chopped(1)));
            }
        }
        QCOMPARE(FitLine(title, line, full + 10).text, line);
        QCOMPARE(FitLine(title, line, full + 10).font.pixelSize(), title.pixelSize());
        // At three quarters of the width only the font shrinks; the text is not cut.
        QCOMPARE(FitLine(title, line, full * 3 / 4).text, line);  // smaller, but whole
    }

    void thinsBottomLabelsToTheSeparation_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("width");
        // With 1024 bars at three widths the labels are thinned by different steps; the 40-bar and
        // 3-bar rows need less thinning or none.
        QTest::newRow("1024 bars, narrow") << 1024 << 400;
        QTest::newRow("1024 bars, window") << 1024 << 800;
        QTest::newRow("1024 bars, wide") << 1024 << 1900;
        QTest::newRow("40 bars") << 40 << 800;
        QTest::newRow("3 bars") << 3 << 800;
    }
    void thinsBottomLabelsToTheSeparation()
    {
        QFETCH(int, bars);
        QFETCH(int, width);
        const ChartModel chart = ValueLabelledChart(bars);
        const ChartLayout layout = MakeChartLayout(chart, QRect(0, 0, width, 400), DefaultChartFonts());

        // Even 1024 bars in 400 pixels keep at least three labels.
        QVERIFY2(layout.labels.size() >= 3, "a chart always shows some bottom-axis labels");
        const QFontMetrics metrics(DefaultChartFonts().text);
        int widest = 0;
        // The widest label in the text font sets the spacing that one label step needs.
        for (const ChartBar& bar : chart.main.bars) {
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(bar.label)));
        }
        // Labels sit only on multiples of labelStep, so with a step of 64 they fall on bars 0, 64,
        // 128 and so on.
        for (const BottomLabel& label : layout.labels) { QCOMPARE(label.bar % layout.labelStep, 0); }
        for (size_t i = 1; i < layout.labels.size(); ++i) {
            // QRect::right() is left + width - 1, so this counts the empty pixels between two
            // neighbouring labels.
            const int gap = layout.labels[i].rect.left() - layout.labels[i - 1].rect.right() - 1;
            // One pixel of slack allows for rounding.
            QVERIFY2(gap >= chart.labelSeparation - 1, qPrintable(QString("gap %1 px").arg(gap)));
            // Not thinned more than needed: past the first steps the next round step is at most 1.5 times larger.
            const int centres = layout.labels[i].rect.center().x() - layout.labels[i - 1].rect.center().x();
            // For steps above 2, neighbouring centres may be at most 1.5 times a label plus the
            // separation, with 2 px of rounding; with a 50 px label and a separation of 10, that
            // is 92 px.
            QVERIFY2(layout.labelStep <= 2 || centres <= 1.5 * (widest + chart.labelSeparation) + 2,
                     qPrintable(QString("centres %1 px apart").arg(centres)));
        }
        // No label reaches past the chart, where it would be cut.
        for (const BottomLabel& label : layout.labels) QVERIFY(label.rect.right() <= layout.area.right());
    }

    void aScatterHasOneScaleOnBothAxes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // One row is wide and short, the other tall and narrow, and the ranges are 0..1 and
        // -48.3..801.
        QTest::newRow("wide chart, probabilities") << QSize(900, 250) << 0.0 << 1.0;
        QTest::newRow("tall chart, values") << QSize(300, 600) << -48.3 << 801.0;
    }
    void aScatterHasOneScaleOnBothAxes()
    {
        QFETCH(QSize, size);
        QFETCH(double, low);
        QFETCH(double, high);
        ChartModel chart;
        chart.scatter.low = low;
        chart.scatter.high = high;
        // Points at both ends of the range make the axis cover both.
        chart.scatter.points = {{low, low}, {high, high}};
        const ChartLayout layout = MakeChartLayout(chart, QRect(QPoint(0, 0), size), DefaultChartFonts());
        // The plot is at most 1.5 times as wide as it is high, so even a 900 by 250 chart keeps it
        // near square.
        QVERIFY(layout.plot.width() <= layout.plot.height() * 3 / 2);
        QVERIFY(layout.area.contains(layout.plot));
        // The tick labels of the bottom axis keep apart.
        const QFontMetrics metrics(DefaultChartFonts().text);
        for (size_t i = 1; i < layout.xAxis.ticks.size(); ++i) {
            // The pixel distance from one tick to the next must exceed the width of its printed
            // text.
            const int room = layout.ValueToX(layout.xAxis.ticks[i]) - layout.ValueToX(layout.xAxis.ticks[i - 1]);
            QVERIFY(room > metrics.horizontalAdvance(TickText(layout.xAxis, layout.xAxis.ticks[i])));
        }
        // Both axes share one range, and that shared range is what gives the scatter a single
        // scale.
        QCOMPARE(layout.xAxis.minimum, layout.axis.minimum);
        QCOMPARE(layout.xAxis.maximum, layout.axis.maximum);
        QVERIFY(layout.axis.minimum <= low && layout.axis.maximum >= high);
        // The line y = x runs from corner to corner.
        QCOMPARE(layout.ValueToX(layout.axis.minimum), layout.plot.left());
        QCOMPARE(layout.ValueToY(layout.axis.minimum), layout.plot.bottom());
        QCOMPARE(layout.ValueToX(layout.axis.maximum), layout.plot.right());
        QCOMPARE(layout.ValueToY(layout.axis.maximum), layout.plot.top());
    }

    void valueAxisCoversTheBars_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("probabilities") << 0.0 << 0.123;
        // There is a tiny range, a range below zero and a range of zero width, which must still
        // give maximum > minimum.
        QTest::newRow("tiny") << 0.0 << 3.2e-7;
        QTest::newRow("negative") << -2.5 << 7.1;
        QTest::newRow("flat zero") << 0.0 << 0.0;
    }
    void valueAxisCoversTheBars()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        const ValueAxis axis = NiceValueAxis(low, high, 8);
        QVERIFY(axis.minimum <= low);
        QVERIFY(axis.maximum >= high);
        QVERIFY(axis.maximum > axis.minimum);
        // The call must give between 2 and 10 ticks.
        QVERIFY(axis.ticks.size() >= 2 && axis.ticks.size() <= 9 + 1);
        QCOMPARE(axis.ticks.front(), axis.minimum);
        // Neighbouring ticks must read differently.
        for (size_t i = 1; i < axis.ticks.size(); ++i) {
            // On the tiny row the text must carry enough digits that steps of about 1e-7 print
            // differently.
            QVERIFY(TickText(axis, axis.ticks[i]) != TickText(axis, axis.ticks[i - 1]));
        }
    }

    void marksOfTheTallestBarStayInsideThePlot()
    {
        ChartModel chart = test::BarChart({0.1, 0.97, 0.3});
        // Bar 1 at 0.97 nearly reaches an axis top of 1, so a mark above it needs room.
        chart.main.marks = {MarkStyle::LabelAndValue, 90, true};
        const ChartLayout layout = MakeChartLayout(chart, QRect(0, 0, 500, 300), DefaultChartFonts());
        const QFontMetrics metrics(DefaultChartFonts().text);
        const int reach = metrics.horizontalAdvance(QString::fromStdString(MarkText(chart.main, 1, chart.valueFormat)));
        // The check treats the mark text's advance as its reach above the bar top, plus 3 px of
        // gap.
        QVERIFY2(layout.ValueToY(0.97) - reach - 3 >= layout.plot.top(),
                 "the axis is raised so the mark above the tallest bar is not cut off");
    }

    void zoomShowsOnlyTheChosenBars()
    {
        const ChartModel chart = test::IndexedChart(100);
        // Shows bars 40 to 49 of a 100-bar chart.
        const ChartLayout layout = MakeChartLayout(chart, QRect(0, 0, 600, 300), DefaultChartFonts(), {40, 10});
        QCOMPARE(layout.barCount, 10);
        // Hit-testing returns indices of the whole chart, not of the zoomed range.
        QCOMPARE(layout.NearestBarAt(layout.plot.left()), 40);
        QCOMPARE(layout.NearestBarAt(layout.plot.right()), 49);
        // A point above the plot hits no bar, which is reported as -1.
        QCOMPARE(layout.BarAt(layout.plot.right(), layout.plot.top() - 1), -1);
    }
};

MORVIK_GUI_TEST(ChartLayoutTest);
#include "ChartLayoutTest.moc"
