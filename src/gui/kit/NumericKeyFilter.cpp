/*
 * Judges the key presses of line edits against a KeySet, and offers two tests for Enter and for
 * leaving a field. Only single printable characters typed without Ctrl or Alt are judged.
 * FilterFieldKey then refuses the character, passes it as typed, or names another character, which
 * the filter inserts itself.
 */
#include "gui/kit/NumericKeyFilter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvik {

NumericKeyFilter::NumericKeyFilter(KeySet keys, QObject* parent) : QObject(parent), keys_(keys) {}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Shortcuts, navigation, Enter and editing keys carry no printable text of one character.
    if (!edit || text.size() != 1 || text.front().unicode() < 0x20 ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    const char16_t typed = text.front().unicode();
    // A character outside ASCII is refused without asking the key set.
    const std::optional<char> accepted = typed < 0x80 ? FilterFieldKey(keys_, static_cast<char>(typed)) : std::nullopt;
    if (!accepted) {
        // Returning true swallows the refused key after the beep.
        QApplication::beep();
        return true;
    }
    // When the key set returns the same character, the line edit handles the key as usual.
    if (*accepted == static_cast<char>(typed)) return false;
    // Otherwise the replacement is inserted at the cursor, and the original key is swallowed.
    edit->insert(QString(QChar::fromLatin1(*accepted)));
    return true;
}

bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsFieldLeft(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // A switch to another window or an opened popup also takes the focus, but neither counts as
    // leaving the field.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace morvik
