/*
 * Computes where every part of a chart goes in pixels, so that painting and hit testing share one
 * geometry. MakeChartLayout carves the area from its edges inward: the title at the top, the
 * legend at the right, then the bottom axis title and bar labels, then the left axis title. The
 * plot gets what remains once the value axis is known. NiceValueAxis picks round ticks, LabelStep
 * picks how many bars lie between bottom labels, and MakeColumns maps the shown bars onto pixel
 * columns. The ChartLayout methods convert between values and pixels, and they find a bar from an
 * x through those same columns.
 */
#include "gui/chart/ChartLayout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvik {
namespace {

// Pixel spacings; the painter repeats several of them as literals (6 for the legend padding, 4 for
// ticks, 12 for swatches).
constexpr int Margin = 8;
constexpr int Gap = 4;
constexpr int TickLength = 4;
constexpr int SwatchSize = 12;
constexpr int LegendPadding = 6;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// How far a mark text reaches above its bar when written at `angle` degrees.
double MarkReach(const QFontMetrics& metrics, const QString& text, int angle)
{
    // The height of the text's rotated box: at 0 degrees it is the text height, and at 90 degrees
    // it is the text width; a 30-pixel, 14-high text at 90 degrees reaches 30.
    const double radians = angle * std::numbers::pi / 180.0;
    return metrics.horizontalAdvance(text) * std::abs(std::sin(radians)) +
           metrics.height() * std::abs(std::cos(radians));
}

double HighestMarkReach(const ChartModel& model, const QFontMetrics& metrics, int first, int count)
{
    double reach = 0;
    for (const ChartSeries* series : {&model.main, &model.overlay}) {
        if (!series->marks.visible) { continue; }
        // The end is capped at each series' own size, because the overlay may hold fewer bars than
        // the main series.
        const int end = std::min<int>(first + count, static_cast<int>(series->bars.size()));
        for (int i = first; i < end; ++i) {
            reach =
                std::max(reach, MarkReach(metrics, Text(MarkText(*series, i, model.valueFormat)), series->marks.angle));
        }
    }
    return reach;
}

void HeightRange(const ChartModel& model, int first, int count, double& low, double& high)
{
    // Starting both bounds at 0 keeps zero inside the range, so bars always stand on a zero
    // baseline: heights 3 and 7 give [0, 7]. Non-finite heights are skipped.
    low = 0;
    high = 0;
    for (const ChartSeries* series : {&model.main, &model.overlay}) {
        const int end = std::min<int>(first + count, static_cast<int>(series->bars.size()));
        for (int i = first; i < end; ++i) {
            const double h = series->bars[static_cast<size_t>(i)].height;
            if (std::isfinite(h)) {
                low = std::min(low, h);
                high = std::max(high, h);
            }
        }
    }
}

int WidestTick(const QFontMetrics& metrics, const ValueAxis& axis)
{
    int widest = 0;
    for (double tick : axis.ticks) { widest = std::max(widest, metrics.horizontalAdvance(TickText(axis, tick))); }
    return widest;
}

// Placed so that its right edge is `right`: with a width of 60 and right at 500, left is 441 and
// 441 + 60 - 1 = 500.
QRect LegendRect(const ChartLegend& legend, const ChartFonts& fonts, int right, int top)
{
    const QFontMetrics text(fonts.text);
    const QFontMetrics title(fonts.title);
    int width = legend.title.empty() ? 0 : title.horizontalAdvance(Text(legend.title));
    for (const LegendEntry& entry : legend.entries) {
        // 12 for the swatch plus 4 of gap matches the painter's text offset of 16.
        width = std::max(width, SwatchSize + Gap + text.horizontalAdvance(Text(entry.text)));
    }
    // The title line plus a gap, then each entry's line spacing plus 2; PaintLegend advances by
    // the same amounts.
    const int height = (legend.title.empty() ? 0 : title.lineSpacing() + Gap) +
                       static_cast<int>(legend.entries.size()) * (text.lineSpacing() + 2);
    width += 2 * LegendPadding;
    return QRect(right - width + 1, top, width, height + 2 * LegendPadding);
}

// Bars per pixel column: one run of columns per bar, or the tallest bar of each column when they crowd.
std::vector<BarColumn> MakeColumns(const ChartSeries& main, int plotLeft, int plotWidth, int first, int count)
{
    std::vector<BarColumn> columns;
    // No bars or no width gives no columns, and then NearestBarAt returns -1.
    if (count <= 0 || plotWidth <= 0) { return columns; }
    const long long width = plotWidth;
    const long long bars = count;
    // Each bar gets the columns [k*w/b, (k+1)*w/b). With 10 pixels and 4 bars the edges fall at 0,
    // 2, 5, 7 and 10, so the widths alternate between 2 and 3. long long keeps k * width from
    // overflowing.
    if (width >= bars) {
        columns.reserve(static_cast<size_t>(count));
        for (long long k = 0; k < bars; ++k) {
            columns.push_back({plotLeft + static_cast<int>(k * width / bars),
                               plotLeft + static_cast<int>((k + 1) * width / bars), first + static_cast<int>(k)});
        }
        return columns;
    }
    columns.reserve(static_cast<size_t>(plotWidth));
    for (long long c = 0; c < width; ++c) {
        // Column c takes bars ceil(c*b/w) up to ceil((c+1)*b/w), so every bar lands in exactly one
        // column. With 10 bars and 4 columns, the columns take 0–2, 3–4, 5–7 and 8–9.
        const long long from = (c * bars + width - 1) / width;
        const long long to = ((c + 1) * bars + width - 1) / width;
        long long best = from;
        for (long long k = from + 1; k < to; ++k) {
            // Only the main series decides which bar a column shows, and the overlay is drawn at
            // the same index. On equal heights the earlier bar stays, because the comparison is
            // strict.
            if (main.bars[static_cast<size_t>(first + k)].height >
                main.bars[static_cast<size_t>(first + best)].height) {
                best = k;
            }
        }
        columns.push_back(
            {plotLeft + static_cast<int>(c), plotLeft + static_cast<int>(c) + 1, first + static_cast<int>(best)});
    }
    return columns;
}

}  // namespace

FittedLine FitLine(const QFont& font, const QString& text, int width)
{
    FittedLine fitted{font, text};
    constexpr int SmallestPixels = 9;
    // Shrinks one pixel at a time. A font sized in points reports a pixel size of -1, which stops
    // the loop at once, so such text is only elided.
    while (QFontMetrics(fitted.font).horizontalAdvance(text) > width && fitted.font.pixelSize() > SmallestPixels) {
        fitted.font.setPixelSize(fitted.font.pixelSize() - 1);
    }
    fitted.text = QFontMetrics(fitted.font).elidedText(text, Qt::ElideRight, width);
    return fitted;
}

ChartFonts DefaultChartFonts()
{
    // Pixel sizes instead of point sizes, so the text does not follow the device's resolution.
    QFont text = QGuiApplication::font();
    text.setPixelSize(11);
    QFont title = text;
    title.setPixelSize(13);
    title.setBold(true);
    return {text, title};
}

ValueAxis NiceValueAxis(double low, double high, int maxTicks)
{
    ValueAxis axis;
    // Non-finite input falls back to [0, 1], and an empty or reversed range is widened to one unit
    // above low.
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    if (!(high > low)) { high = low + 1; }
    // raw is the span of one step if the axis used maxTicks steps, and decade is the largest power
    // of ten not above it. For 0..73 with 5 ticks, raw is 14.6 and decade is 10. 1×10 is too small
    // and 2×10 fits, so step = 20, the axis runs 0..80, and the ticks are 0, 20, 40, 60, 80.
    const double raw = (high - low) / std::max(maxTicks, 1);
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    axis.step = 10 * decade;
    for (double multiple : {1.0, 2.0, 5.0}) {
        // The relative slack lets a raw value that equals a multiple up to rounding error still
        // choose it.
        if (multiple * decade >= raw * (1 - 1e-9)) {
            axis.step = multiple * decade;
            break;
        }
    }
    const double tolerance = axis.step * 1e-9;
    // The tolerance keeps a bound that lies on a step from being pushed one whole step out by
    // rounding error.
    axis.minimum = std::floor((low + tolerance) / axis.step) * axis.step;
    axis.maximum = std::ceil((high - tolerance) / axis.step) * axis.step;
    const int steps = static_cast<int>(std::lround((axis.maximum - axis.minimum) / axis.step));
    for (int i = 0; i <= steps; ++i) {
        const double tick = axis.minimum + i * axis.step;
        // A tick that is zero only up to rounding is written as exactly 0, so it does not print as
        // a tiny or negative number.
        axis.ticks.push_back(std::abs(tick) < tolerance ? 0.0 : tick);
    }
    // Decimals follow the step's power of ten: a step of 0.05 gives floor(-1.30) = -2, so 2
    // decimals, and steps of 1 or more give 0.
    axis.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(axis.step) + 1e-9)));
    return axis;
}

QString TickText(const ValueAxis& axis, double value)
{
    // More than 6 decimals or values from ten million up switch to 4 significant digits, which
    // keeps tick texts short.
    if (axis.decimals > 6 || std::max(std::abs(axis.minimum), std::abs(axis.maximum)) >= 1e7) {
        return QString::number(value, 'g', 4);
    }
    return QString::number(value, 'f', axis.decimals);
}

int LabelStep(double pixelsPerBar, double widestLabel, int separation)
{
    // A zero, negative or NaN pitch labels every bar.
    if (!(pixelsPerBar > 0)) { return 1; }
    const double needed = widestLabel + separation;
    // Round steps lying close together, so that the gaps stay near the separation and index labels stay round.
    static constexpr int Multiples[] = {10, 15, 20, 25, 30, 40, 50, 60, 80};
    for (const int small : {1, 2, 3, 4, 5, 6, 8}) {
        // For example, 3 pixels per bar with a 40-pixel label and a separation of 10 need 50
        // pixels. The small steps reach at most 24, and in the first decade 10 gives 30, 15 gives
        // 45 and 20 gives 60, so the step is 20.
        if (small * pixelsPerBar >= needed) { return small; }
    }
    for (long long decade = 1; decade < 100'000'000; decade *= 10) {
        for (const int multiple : Multiples) {
            // The multiple and the decade are multiplied as long long, so the largest step of 800
            // million cannot overflow.
            if (multiple * decade * pixelsPerBar >= needed) { return static_cast<int>(multiple * decade); }
        }
    }
    return 1'000'000'000;
}

int ChartLayout::ValueToY(double value) const
{
    const double fraction = (value - axis.minimum) / (axis.maximum - axis.minimum);
    // Values outside the axis are pinned to the plot's edge. Using height - 1 maps the maximum
    // onto plot.top(): on a plot from 10 to 110, half the range lands at 60.
    return plot.bottom() - static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * (plot.height() - 1)));
}

int ChartLayout::ValueToX(double value) const
{
    const double fraction = (value - xAxis.minimum) / (xAxis.maximum - xAxis.minimum);
    return plot.left() + static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * (plot.width() - 1)));
}

double ChartLayout::YToValue(int y) const
{
    // The inverse of ValueToY; the divisor is at least 1, so a plot one pixel high does not divide
    // by zero.
    const double fraction = static_cast<double>(plot.bottom() - y) / std::max(plot.height() - 1, 1);
    return axis.minimum + fraction * (axis.maximum - axis.minimum);
}

std::pair<int, int> ChartLayout::BarSpan(int index) const
{
    if (index < firstBar || index >= firstBar + barCount || columns.empty()) { return {0, 0}; }
    // As many columns as bars means the wide case, with one column run per bar in order.
    if (static_cast<int>(columns.size()) == barCount) {
        const BarColumn& column = columns[static_cast<size_t>(index - firstBar)];
        return {column.left, column.right};
    }
    // In the crowded case bar k sits in column floor(k*w/b). For 10 bars in 4 columns, bar 4 falls
    // in column 1, which covers bars 3 and 4. A span is returned only if that column shows this
    // bar.
    const long long c = static_cast<long long>(index - firstBar) * static_cast<long long>(columns.size()) / barCount;
    const BarColumn& column = columns[static_cast<size_t>(c)];
    return column.bar == index ? std::pair{column.left, column.right} : std::pair{0, 0};
}

int ChartLayout::NearestBarAt(int x) const
{
    if (columns.empty()) { return -1; }
    // The columns are sorted by their left edges, so the column before the first one starting
    // right of x holds x.
    auto after = std::upper_bound(columns.begin(), columns.end(), x,
                                  [](int px, const BarColumn& column) { return px < column.left; });
    // An x left of every column clamps to the first bar, and one right of them all gives the last
    // column's bar.
    if (after == columns.begin()) { return columns.front().bar; }
    return std::prev(after)->bar;
}

int ChartLayout::BarAt(int x, int y) const { return plot.contains(x, y) ? NearestBarAt(x) : -1; }

ChartLayout MakeChartLayout(const ChartModel& model, const QRect& area, const ChartFonts& fonts, const BarRange& range)
{
    ChartLayout layout;
    layout.area = area;
    const QFontMetrics text(fonts.text);
    const QFontMetrics title(fonts.title);

    const int total = static_cast<int>(model.main.bars.size());
    // The first bar is clamped into the series. A negative count runs to the end, and a larger one
    // is capped, so 100 bars from index 95 keep 5.
    layout.firstBar = std::clamp(range.first, 0, std::max(total - 1, 0));
    layout.barCount = range.count < 0 ? total - layout.firstBar : std::min(range.count, total - layout.firstBar);

    int top = area.top() + Margin;
    const int titleHeight = static_cast<int>(model.titleLines.size()) * title.lineSpacing();
    layout.title = QRect(area.left() + Margin, top, area.width() - 2 * Margin, titleHeight);
    // The gap below the title appears only when there are title lines.
    top += titleHeight + (titleHeight > 0 ? 2 * Gap : 0);

    int right = area.right() - Margin;
    if (model.legend.visible) {
        layout.legend = LegendRect(model.legend, fonts, right, top);
        // The plot's right edge moves left of the legend, with twice the gap between them.
        right = layout.legend.left() - 2 * Gap;
    }

    int bottom = area.bottom() - Margin;
    if (!model.bottomAxisTitle.empty()) {
        layout.bottomAxisTitle = QRect(area.left(), bottom - text.height() + 1, area.width(), text.height());
        bottom -= text.height() + Gap;
    }
    // This room matches the label rectangles placed at plot.bottom() + TickLength + 2 further
    // down.
    bottom -= text.height() + TickLength + 2;  // the bottom-axis labels

    int left = area.left() + Margin;
    if (!model.leftAxisTitle.empty()) {
        // The rotated title is a column one text height wide, spanning the plot's height.
        layout.leftAxisTitle = QRect(left, top, text.height(), bottom - top);
        left += text.height() + Gap;
    }

    double low = 0;
    double high = 0;
    HeightRange(model, layout.firstBar, layout.barCount, low, high);
    const int plotHeight = std::max(bottom - top, 1);
    // About one tick per 40 pixels, and never fewer than 2: a plot 300 high gets 7.
    const int maxTicks = std::max(2, plotHeight / 40);
    if (!model.scatter.points.empty()) {
        // Both axes on one scale, so that the line y = x runs corner to corner; the plot is no more than half as
        // wide again as it is high, so that the line stays near 45 degrees.
        layout.axis = NiceValueAxis(model.scatter.low, model.scatter.high, std::max(3, plotHeight / 30));
        left += WidestTick(text, layout.axis) + Gap + TickLength;
        // With 800 pixels free and a plot 300 high, the width is 450, and a shift of 175 centres
        // the plot.
        const int width = std::max(std::min(right - left + 1, plotHeight * 3 / 2), 1);
        const int shift = std::max((right - left + 1 - width) / 2, 0);
        layout.plot = QRect(left + shift, top, width, plotHeight);
        // The left axis title moves with the plot, so it stays beside the axis.
        if (layout.leftAxisTitle.isValid()) layout.leftAxisTitle.translate(shift, 0);
        const int labelRoom = WidestTick(text, layout.axis) + model.labelSeparation;
        layout.xAxis =
            NiceValueAxis(model.scatter.low, model.scatter.high, std::max(2, width / std::max(labelRoom, 1)));
        layout.xAxis.minimum = layout.axis.minimum = std::min(layout.axis.minimum, layout.xAxis.minimum);
        layout.xAxis.maximum = layout.axis.maximum = std::max(layout.axis.maximum, layout.xAxis.maximum);
        // A scatter gets no columns or labels, so BarAt finds no bar.
        return layout;
    }
    layout.axis = NiceValueAxis(low, high, maxTicks);
    const double reach = HighestMarkReach(model, text, layout.firstBar, layout.barCount) + Gap;
    // The axis is raised only for visible marks that take less than half the plot. The new high
    // makes the old high land reach pixels below the top. With 0..100, 300 pixels and a reach of
    // 60, 100 + 100×60/240 gives 125.
    if (reach > Gap && plotHeight > 2 * reach && high > low) {
        // Raise the axis so that the marks of the tallest bar stay inside the plot.
        layout.axis = NiceValueAxis(low, high + (high - low) * reach / (plotHeight - reach), maxTicks);
    }
    // The margin grows only after the axis is final, because the tick texts, and so their width,
    // depend on it.
    left += WidestTick(text, layout.axis) + Gap + TickLength;
    layout.plot = QRect(left, top, std::max(right - left + 1, 1), plotHeight);

    // The bars stand between the axis line and the frame, so that neither hides the first or the last bar.
    const int barsLeft = layout.plot.left() + 1;
    const int barsWidth = std::max(layout.plot.width() - 2, 0);
    layout.columns = MakeColumns(model.main, barsLeft, barsWidth, layout.firstBar, layout.barCount);
    if (layout.barCount <= 0) { return layout; }
    const double pixelsPerBar = static_cast<double>(barsWidth) / layout.barCount;
    int widest = 0;
    for (int i = layout.firstBar; i < layout.firstBar + layout.barCount; ++i) {
        widest = std::max(widest, text.horizontalAdvance(Text(model.main.bars[static_cast<size_t>(i)].label)));
    }
    layout.labelStep = LabelStep(pixelsPerBar, widest, model.labelSeparation);
    // The first labelled index is rounded up to a multiple of the step, so labels stay on round
    // indices when zoomed: a first bar of 23 with a step of 10 starts at 30.
    const int firstLabelled = (layout.firstBar + layout.labelStep - 1) / layout.labelStep * layout.labelStep;
    for (int i = firstLabelled; i < layout.firstBar + layout.barCount; i += layout.labelStep) {
        const QString label = Text(model.main.bars[static_cast<size_t>(i)].label);
        if (label.isEmpty()) { continue; }
        // The centre comes from the even pitch instead of the columns, so labels sit evenly even
        // when bars crowd.
        const double centre = barsLeft + (i - layout.firstBar + 0.5) * pixelsPerBar;
        const int width = text.horizontalAdvance(label);
        if (centre + width / 2.0 > area.right()) {
            continue;  // a label the chart would cut
        }
        layout.labels.push_back({i, QRect(static_cast<int>(std::lround(centre - width / 2.0)),
                                          layout.plot.bottom() + TickLength + 2, width, text.height())});
    }
    return layout;
}

}  // namespace morvik
