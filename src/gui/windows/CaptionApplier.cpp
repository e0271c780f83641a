/*
 * Puts the texts of a caption set onto the Qt objects of one window. ApplyCaptionSet goes through
 * the entries in order and sets a window title straight away. For every other entry it finds the
 * target by object name, either the window itself or one of its descendants, and hands it to a
 * helper chosen by the entry's kind. Each helper casts the target to the types it knows and leaves
 * anything else unchanged. An entry whose object is not found is skipped.
 */
#include "gui/windows/CaptionApplier.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QWidget>

#include "gui/kit/QtText.h"

namespace morvik {
namespace {

void ApplyCaption(QObject* target, const QString& text)
{
    // Only the first cast that matches is used, and a target of any other type, such as a combo
    // box, is left as it is.
    if (auto* action = qobject_cast<QAction*>(target)) action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(target)) menu->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target)) button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(target)) label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(target)) group->setTitle(text);
}

}  // namespace

void ApplyHint(QObject* target, const QString& hint)
{
    // The hint splits at its first bar: "Open|Opens a file" gives the tooltip "Open" and the
    // status tip "Opens a file", and "A|B|C" gives "A" and "B|C".
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    const QString shortPart = bar < 0 ? hint : hint.left(bar);
    const QString longPart = bar < 0 ? hint : hint.mid(bar + 1);
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setToolTip(shortPart);
        action->setStatusTip(longPart);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        // A QMenu is also a QWidget, so this branch has to come before the QWidget one; otherwise
        // the tips would go onto the menu widget instead of its menu action.
        menu->menuAction()->setToolTip(shortPart);
        menu->menuAction()->setStatusTip(longPart);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(shortPart);
        widget->setStatusTip(longPart);
    }
}

namespace {

void ApplyCell(QObject* target, int column, int row, const QString& text)
{
    auto* table = qobject_cast<QTableWidget*>(target);
    // Cells outside the table's present size are dropped and never grow it; a table of 3 rows
    // takes rows 0 to 2 only.
    if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount()) return;
    // A cell that was never filled has no item, so a new one is made and handed to the table.
    if (QTableWidgetItem* item = table->item(row, column)) item->setText(text);
    else table->setItem(row, column, new QTableWidgetItem(text));
}

void ApplyItem(QObject* target, int index, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(target);
    if (!combo || index < 0) return;
    // An index equal to the count appends, so entries 0, 1, 2 can fill an empty combo in order.
    // With a count of 2, index 1 renames, 2 appends and 3 is dropped.
    if (index < combo->count()) combo->setItemText(index, text);
    else if (index == combo->count()) combo->addItem(text);
}

}  // namespace

void ApplyCaptionSet(QWidget* window, std::span<const CaptionText> set)
{
    for (const CaptionText& entry : set) {
        const QString text = ToQString(entry.text);
        // A window title needs no object lookup, so it is handled before the name search.
        if (entry.kind == CaptionKind::WindowTitle) {
            window->setWindowTitle(text);
            continue;
        }
        const QString name = ToQString(entry.objectName);
        // The window's own name is checked first because findChild searches only the window's
        // descendants.
        QObject* target = window->objectName() == name ? window : window->findChild<QObject*>(name);
        if (!target) continue;
        switch (entry.kind) {
        case CaptionKind::Caption: ApplyCaption(target, text); break;
        case CaptionKind::Hint: ApplyHint(target, text); break;
        case CaptionKind::Cell: ApplyCell(target, entry.column, entry.row, text); break;
        // An Item entry uses its column field as the combo box index.
        case CaptionKind::Item: ApplyItem(target, entry.column, text); break;
        case CaptionKind::WindowTitle: break;
        }
    }
}

}  // namespace morvik
