/*
 * Builds a small framed bar holding two tool buttons, wired to the chart's copy-to-clipboard and
 * show-all-bars commands, as a child of the chart it serves. The bar starts hidden. Place then
 * sizes it, measures it against the chart's width and title band, moves it and sets whether it
 * shows.
 */
#include "gui/chart/ChartToolbar.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

#include "gui/chart/ChartLayout.h"
#include "gui/chart/ChartView.h"
#include "gui/chart/CommandIcons.h"

namespace morvik {

ChartToolbar::ChartToolbar(ChartView* chart, const char* name) : QFrame(chart), chart_(chart)
{
    setObjectName(QString::fromLatin1(name));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* tools = new QHBoxLayout(this);
    tools->setContentsMargins(2, 2, 2, 2);
    auto* copy = new QToolButton(this);
    copy->setObjectName(QStringLiteral("BCopy"));
    auto* allBars = new QToolButton(this);
    allBars->setObjectName(QStringLiteral("BAllBars"));
    copy->setIcon(CommandIcon("edit-copy", QStringLiteral("Cp")));
    allBars->setIcon(CommandIcon("zoom-fit-best", QStringLiteral("1:1")));
    tools->addWidget(copy);
    tools->addWidget(allBars);
    connect(copy, &QToolButton::clicked, chart, [chart] { chart->copyToClipboard(); });
    connect(allBars, &QToolButton::clicked, chart, [chart] { chart->showAllBars(); });
    // The bar stays hidden until a call to Place shows it.
    hide();
}

void ChartToolbar::Place(int fromRight, int top, bool shown)
{
    // The bar is sized to its buttons first, so width() is current for the room check below.
    adjustSize();
    // When `fromRight` exceeds the chart's width, the bar starts at the left edge.
    int left = std::max(0, chart_->width() - fromRight);
    // The title lines stand centred in a band at the chart's top: the bar never covers them. It goes right of the
    // widest line where there is room, else under the band.
    const QRect band = chart_->chartLayout().title;
    const QFontMetrics metrics(DefaultChartFonts().title);
    int widest = 0;
    for (const std::string& line : chart_->model().titleLines) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
    }
    // For example, a band centred at x 400, a widest line of 200 and an average character width of
    // 7 give titleRight 507.
    const int titleRight = band.center().x() + widest / 2 + metrics.averageCharWidth();
    // The bar moves only when the title has text, the bar starts left of titleRight, and its top
    // lies within the band.
    if (widest > 0 && left < titleRight && top <= band.bottom()) {
        if (titleRight + width() <= chart_->width()) left = titleRight;
        else top = band.bottom() + 2;
    }
    move(left, top);
    setVisible(shown);
    // This keeps the bar above the chart's other children.
    raise();
}

}  // namespace morvik
