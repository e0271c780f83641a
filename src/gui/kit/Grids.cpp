/*
 * Builds and sizes the small read-only QTableWidget grids of the windows. MakeGrid creates a grid
 * in which every cell already holds an empty item, so callers can write item(row, column)->setText
 * without a null check. FitGridHeight, FitColumnsToRow and FitCaptionColumns then size a grid from
 * its row count or from the text its cells or caption sets hold. The column fitting only ever
 * widens a column, so calling these functions in any order keeps the widest width asked for.
 */
#include "gui/kit/Grids.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <map>

#include "gui/kit/QtText.h"

namespace morvik {

QTableWidget* MakeGrid(QWidget* parent, const char* name, int rows, int columns)
{
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Each cell gets its item now, because QTableWidget::item returns null for a cell that was
    // never given one.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) grid->setItem(row, column, new QTableWidgetItem);
    }
    return grid;
}

void FitGridHeight(QTableWidget* grid)
{
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height assumes every row keeps the default section size. For example, 5 rows of 20
    // pixels and a 1-pixel frame give 5 * 20 + 2 * 1 = 102 pixels.
    grid->setFixedHeight(grid->rowCount() * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
}

void FitColumnsToRow(QTableWidget* grid, int row)
{
    constexpr int Padding = 12;  // the cell's margins on both sides and the grid line
    const QFontMetrics metrics(grid->font());
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* item = grid->item(row, column);
        if (!item) continue;
        // The max keeps any wider width the window already set, so this call never narrows a
        // column.
        grid->setColumnWidth(column,
                             std::max(grid->columnWidth(column), metrics.horizontalAdvance(item->text()) + Padding));
    }
}

void FitCaptionColumns(QWidget* window, std::span<const CaptionText> czech, std::span<const CaptionText> english)
{
    // Each grid maps to its widest column-0 caption over both languages, so a later switch of
    // language needs no new fit.
    std::map<QTableWidget*, int> widest;
    for (std::span<const CaptionText> set : {czech, english}) {
        for (const CaptionText& entry : set) {
            // Only cell captions in column 0 count here; other kinds and other columns are left to
            // the grid's own widths.
            if (entry.kind != CaptionKind::Cell || entry.column != 0) continue;
            auto* grid = window->findChild<QTableWidget*>(ToQString(entry.objectName));
            if (!grid) continue;
            const int width = QFontMetrics(grid->font()).horizontalAdvance(ToQString(entry.text));
            // For a grid not seen yet, operator[] starts its width at 0.
            widest[grid] = std::max(widest[grid], width);
        }
    }
    // The cell's margins on both sides and the grid line.
    constexpr int Padding = 12;
    for (const auto& [grid, width] : widest) {
        grid->setColumnWidth(0, std::max(grid->columnWidth(0), width + Padding));
        // Room beside the captions for the widest number text a grid shows.
        const int value = QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("-0.000000E-00")) + Padding;
        // The least width is column 0, room for the number text, and the frame on both sides.
        grid->setMinimumWidth(grid->columnWidth(0) + value + 2 * grid->frameWidth());
    }
}

}  // namespace morvik
