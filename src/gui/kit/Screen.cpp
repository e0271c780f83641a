#include "gui/kit/Screen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace morvik {

int ScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

ScreenArea AvailableScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.width(), area.height()};
}

std::vector<ScreenArea> AvailableScreenAreas()
{
    std::vector<ScreenArea> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(AvailableScreenArea());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen == primary) continue;
        const QRect area = screen->availableGeometry();
        areas.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    return areas;
}

void KeepOnScreen(QWidget* window)
{
    // The frame (title bar included) is what must stay on the screen; move() places the frame. The size was cut
    // to the screen when the place was read; what the layout's minimum added is kept and only moved.
    const QRect frame = window->frameGeometry();
    const WindowPlacement place =
        PlaceOnScreen({frame.left(), frame.top(), frame.width(), frame.height()}, AvailableScreenAreas());
    if (place.left != frame.left() || place.top != frame.top()) window->move(place.left, place.top);
}

WindowPlacement StoredPlacement(const QWidget* window)
{
    // pos() is the frame's corner, size() the inner area's; geometry() would give the inner corner, which a
    // move() then takes for the frame's, so every round trip would shift the window by the frame's width.
    return {window->x(), window->y(), window->width(), window->height()};
}

void RestorePlacement(QWidget* window, const WindowPlacement& stored)
{
    // The size first, never below the layout's least size (measured in the window's own style and fonts), then
    // the place for that size.
    window->ensurePolished();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const WindowPlacement sized = PlaceOnScreen(stored, AvailableScreenAreas());
    const QSize size = QSize(sized.width, sized.height).expandedTo(least);
    const WindowPlacement place =
        PlaceOnScreen({stored.left, stored.top, size.width(), size.height()}, AvailableScreenAreas());
    window->resize(size);
    window->move(place.left, place.top);
}

namespace {

QPointer<QWidget>& MainWindowOwner()
{
    static QPointer<QWidget> main;
    return main;
}

}  // namespace

void SetMainWindow(QWidget* main) { MainWindowOwner() = main; }

void KeepAboveOwner(QWidget* window, QWidget* owner)
{
    if (!owner) owner = MainWindowOwner();
    if (!owner || !window->isWindow() || window->parentWidget() || owner->window() == window) return;
    // A parent widget would do the same, but a disabled main window would then disable its tools as well.
    (void)owner->window()->winId();
    (void)window->winId();
    QWindow* handle = window->windowHandle();
    QWindow* ownerHandle = owner->window()->windowHandle();
    if (handle && ownerHandle && !handle->transientParent()) handle->setTransientParent(ownerHandle);
}

bool SpansScreenWidth(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return !screen || window->width() >= screen->availableGeometry().width();
}

}  // namespace morvik
