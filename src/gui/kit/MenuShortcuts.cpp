/*
 * Gives the menus' shortcuts precedence over the widgets of a main window. An application-wide
 * event filter sees each ShortcutOverride aimed at a widget of that window. When the key matches
 * an enabled shortcut anywhere in the window's menu tree, the filter refuses the override, and Qt
 * then handles the key as that menu item's shortcut.
 */
#include "gui/kit/MenuShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace morvik {
namespace {

// Searches submenus depth first. An action matches only when its shortcut is not empty, equals the
// key and the action is enabled.
bool MenuShows(const QMenu* menu, const QKeySequence& pressed)
{
    for (const QAction* action : menu->actions()) {
        if (action->menu() && MenuShows(action->menu(), pressed)) return true;
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed && action->isEnabled()) return true;
    }
    return false;
}

// Watches the shortcut requests of the window's widgets: a key one of its menus shows is refused to the widget,
// so the menu item's shortcut runs.
class MenuShortcutFilter : public QObject {
public:
    explicit MenuShortcutFilter(QMainWindow* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // window_ is a QPointer, so once the window is gone the filter lets every event through.
        if (event->type() != QEvent::ShortcutOverride || !window_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* top : window_->menuBar()->actions()) {
            if (top->menu() && MenuShows(top->menu(), pressed)) {
                // Ignoring a ShortcutOverride tells Qt the widget does not want the key, so it is
                // tried as a shortcut next.
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QPointer<QMainWindow> window_;
};

}  // namespace

// Installed on the application so it sees the events of every widget. Parenting the filter to the
// window deletes it with the window.
void MenuShortcutsWin(QMainWindow* window) { qApp->installEventFilter(new MenuShortcutFilter(window)); }

}  // namespace morvik
