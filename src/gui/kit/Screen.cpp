#include "gui/kit/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

bool SpansScreenWidth(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return !screen || window->width() >= screen->availableGeometry().width();
}

}  // namespace morvik
