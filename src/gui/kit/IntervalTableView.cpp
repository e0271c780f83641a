/*
 * Shows an interval table through a model that stores no rows. IntervalTableModel keeps an
 * IntervalTableContent whose callbacks build a row's three texts and its shade only when a cell is
 * asked for. IntervalTableView owns that model. It keeps the window's column widths across Show,
 * repaints shades through Reshade, and sizes its columns from the texts. Text and Background read
 * cells back along the same paths the view draws with.
 */
#include "gui/kit/IntervalTableView.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "gui/chart/ChartColour.h"
#include "gui/kit/QtText.h"

namespace morvik {

class IntervalTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A full reset makes the view drop its cached row count and cells, since the new content may
    // have a different number of rows.
    void SetContent(IntervalTableContent content)
    {
        beginResetModel();
        content_ = std::move(content);
        endResetModel();
    }
    void Reshade()
    {
        // Only the background role changes, across columns 0 to 2 of every row. With zero rows
        // there is no valid index range, so nothing is signalled.
        if (content_.rows > 0) emit dataChanged(index(0, 0), index(content_.rows - 1, 2), {Qt::BackgroundRole});
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : content_.rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= content_.rows) return {};
        // The text callback builds the whole row for each cell asked for, and the column picks one
        // of its three texts.
        if (role == Qt::DisplayRole) return ToQString(content_.text(index.row())[static_cast<size_t>(index.column())]);
        if (role == Qt::ForegroundRole && content_.textColour) return ToQColor(*content_.textColour);
        if (role == Qt::BackgroundRole) {
            if (const std::optional<Colour> colour = BackgroundOf(index.row(), index.column()))
                return ToQColor(*colour);
        }
        return {};
    }

    std::optional<Colour> BackgroundOf(int row, int column) const
    {
        // Without a shade callback every row is unshaded.
        const RowShade shade = content_.shade ? content_.shade(row) : RowShade::None;
        // A Total row keeps the plain background in column 0. For example, a Total row gives no
        // colour in column 0 and the Total colour in columns 1 and 2.
        if (shade == RowShade::None || (shade == RowShade::Total && column == 0)) return std::nullopt;
        // Plain rows take the content's own plainColour; every other shade takes its fixed colour.
        return shade == RowShade::Plain ? content_.plainColour : RowShadeColour(shade);
    }

private:
    IntervalTableContent content_;
};

IntervalTableView::IntervalTableView(QWidget* parent, const char* name)
    : QTableView(parent), model_(new IntervalTableModel(this))
{
    setObjectName(QString::fromLatin1(name));
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    // Every row is as high as the default: the view need not measure 2,051 rows to lay them out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
}

void IntervalTableView::Show(IntervalTableContent content)
{
    // A reset of the model gives the columns their default widths; the window's widths stay.
    int widths[3];
    // The three widths are read before the reset and written back after it.
    for (int column = 0; column < 3; ++column) widths[column] = columnWidth(column);
    model_->SetContent(std::move(content));
    for (int column = 0; column < 3; ++column) setColumnWidth(column, widths[column]);
    show();
}

void IntervalTableView::Reshade() { model_->Reshade(); }

void IntervalTableView::FitColumnsToText()
{
    const QFontMetrics metrics(font());
    // The padding is the style's focus-frame margin on both sides plus 8 pixels.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    int total = 0;
    for (int column = 0; column < 3; ++column) {
        int widest = 0;
        // Every row is measured, and each text is built through the callback, so the cost grows
        // with the table's row count.
        for (int row = 0; row < model_->rowCount(); ++row) {
            widest = std::max(widest, metrics.horizontalAdvance(Text(row, column)));
        }
        setColumnWidth(column, widest + padding);
        total += widest + padding;
    }
    // The least width also counts the vertical scroll bar and the frame on both sides, so the
    // scroll bar never covers a column.
    setMinimumWidth(total + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
}

int IntervalTableView::rowCount() const { return model_->rowCount(); }

QString IntervalTableView::Text(int row, int column) const
{
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

QColor IntervalTableView::Background(int row, int column) const
{
    const std::optional<Colour> colour = model_->BackgroundOf(row, column);
    // An unshaded cell reports the palette's base colour.
    return colour ? ToQColor(*colour) : palette().color(QPalette::Base);
}

}  // namespace morvik
