/*
 * Draws a chart model over a range of bars and turns mouse gestures into zoom commands. The layout
 * is built lazily and cached until the model, the range or the size changes; paintEvent hands it
 * to PaintChart with the range, cross-hair and rubber band. A press records a point, and a move
 * beyond the threshold turns it into a rubber band. The release then either zooms to the dragged
 * bars or reports the clicked bar and flips the zoom flag. Exports render the model at the
 * widget's size and range.
 */
#include "gui/chart/ChartView.h"

#include <QMouseEvent>
#include <QPainter>

namespace morvik {
namespace {
// The distance is the Manhattan length: 3 pixels right plus 2 down makes 5 and starts a drag.
constexpr int DragThreshold = 5;  // pixels the mouse must travel before a press becomes a region drag
}

ChartView::ChartView(QWidget* parent) : QWidget(parent), fonts_(DefaultChartFonts())
{
    // This tells Qt not to erase the background before each paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::setModel(ChartModel model)
{
    model_ = std::move(model);
    const int bars = static_cast<int>(model_.main.bars.size());
    // A range that starts within the new bar count is kept. For example, a range starting at bar
    // 40 falls back to all bars when the new model has 30 bars.
    if (range_.first >= bars) {
        range_ = {};  // the zoomed region no longer exists
    }
    setMouseTracking(model_.crossCursor);
    setCursor(model_.crossCursor ? Qt::CrossCursor : Qt::ArrowCursor);
    // Mouse tracking stops without a cross cursor, so a stale cross-hair would otherwise stay
    // drawn.
    if (!model_.crossCursor) { cursor_.reset(); }
    invalidateLayout();
}

void ChartView::setZoomed(bool zoomed) { zoomed_ = zoomed; }

void ChartView::showBars(BarRange range)
{
    range_ = range;
    invalidateLayout();
}

const ChartLayout& ChartView::chartLayout() const
{
    // The layout is rebuilt on first use after invalidateLayout; the cache is mutable so that
    // const callers such as barAt can build it.
    if (!layout_) { layout_ = MakeChartLayout(model_, rect(), fonts_, range_); }
    return *layout_;
}

int ChartView::barAt(QPoint position) const { return chartLayout().BarAt(position.x(), position.y()); }

void ChartView::invalidateLayout()
{
    layout_.reset();
    update();
}

// The exported state carries only the range: no cross-hair and no rubber band.
ChartViewState ChartView::exportState() const { return {range_, std::nullopt, std::nullopt}; }

QImage ChartView::toImage() const { return RenderChartImage(model_, size(), range_); }
QByteArray ChartView::toSvg() const { return RenderChartSvg(model_, size(), range_); }

std::optional<ExportFailure> ChartView::saveBitmap(const std::string& path) const
{
    return SaveChartBitmap(toImage(), path);
}

std::optional<ExportFailure> ChartView::saveJpeg(const std::string& path) const
{
    return SaveChartJpeg(toImage(), path);
}

std::optional<ExportFailure> ChartView::saveSvg(const std::string& path) const { return SaveChartSvg(toSvg(), path); }

// The clipboard receives both the bitmap and the SVG form.
void ChartView::copyToClipboard() const { CopyChartToClipboard(toImage(), toSvg()); }

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintChart(painter, model_, chartLayout(), fonts_, {range_, cursor_, rubberBand_});
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    invalidateLayout();
}

void ChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) { pressedAt_ = event->position().toPoint(); }
    QWidget::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // Once a rubber band exists, it follows the mouse even after it comes back within the
    // threshold.
    if (pressedAt_ && (rubberBand_ || (position - *pressedAt_).manhattanLength() >= DragThreshold)) {
        rubberBand_ = QRect(*pressedAt_, position).normalized();
    }
    if (model_.crossCursor) { cursor_ = position; }
    update();
    QWidget::mouseMoveEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of another button, or one with no recorded left press, goes to the base class.
    if (event->button() != Qt::LeftButton || !pressedAt_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint start = *pressedAt_;
    const QPoint end = event->position().toPoint();
    pressedAt_.reset();
    if (rubberBand_) {
        rubberBand_.reset();
        const ChartLayout& layout = chartLayout();
        const int from = layout.NearestBarAt(start.x());
        const int to = layout.NearestBarAt(end.x());
        // The zoom happens only for a left-to-right drag that starts at a bar. For example,
        // nearest bars 4 and 9 give the range {4, 6}. Any other drag shows all bars.
        if (end.x() > start.x() && from >= 0) {
            showBars({from, to - from + 1});
        } else {
            showAllBars();
        }
        return;
    }
    // A click on empty space reports nothing and leaves the zoom flag alone.
    const int bar = barAt(end);
    if (bar >= 0) {
        emit barClicked(bar);
        zoomed_ = !zoomed_;
        emit zoomToggled(zoomed_);
    }
}

void ChartView::leaveEvent(QEvent* event)
{
    // The cross-hair disappears when the mouse leaves the widget.
    if (cursor_) {
        cursor_.reset();
        update();
    }
    QWidget::leaveEvent(event);
}

}  // namespace morvik
