/*
 * Decides where a window opens. PlaceOnScreen picks the screen a rectangle overlaps most and pulls
 * the rectangle onto it. MainWindowStartPlacement first replaces a main-window size the file lacks
 * with a centred share of the primary screen, then passes the result through PlaceOnScreen. Sums
 * such as left + width run in 64 bits, since stored values can be any int.
 */
#include "core/shell/StartPlacement.h"

#include <algorithm>
#include <cstdint>

namespace morvik {
namespace {

constexpr int ScreenShare = 90;  // per cent of the available width and height a first window takes

}  // namespace

namespace {

bool HasArea(const ScreenArea& screen) { return screen.width > 0 && screen.height > 0; }

// The area two rectangles share (64-bit: stored values may be anything an int holds).
int64_t Overlap(const WindowPlacement& window, const ScreenArea& screen)
{
    const int64_t left = std::max<int64_t>(window.left, screen.left);
    const int64_t right = std::min<int64_t>(int64_t{window.left} + window.width, int64_t{screen.left} + screen.width);
    const int64_t top = std::max<int64_t>(window.top, screen.top);
    const int64_t bottom = std::min<int64_t>(int64_t{window.top} + window.height, int64_t{screen.top} + screen.height);
    // Rectangles that only touch or miss each other give 0, which never beats best, so they never
    // choose a screen.
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

// The start of a window of `size` moved onto [start, start + extent) as little as needed; a window larger than
// the screen starts at the screen's start.
int ClampStart(int position, int size, int start, int extent)
{
    // Example: screen start 0, extent 1920, window size 800: last is 1120, so a start of 1500
    // becomes 1120 and a start of -50 becomes 0. When size exceeds extent, last falls below start
    // and max returns start.
    const int64_t last = int64_t{start} + extent - size;
    return static_cast<int>(std::max<int64_t>(start, std::min<int64_t>(position, last)));
}

}  // namespace

WindowPlacement PlaceOnScreen(const WindowPlacement& stored, const std::vector<ScreenArea>& screens)
{
    WindowPlacement placement = stored;
    placement.width = std::clamp(stored.width, 1, MaxWindowExtent);
    placement.height = std::clamp(stored.height, 1, MaxWindowExtent);
    const ScreenArea* chosen = nullptr;
    int64_t best = 0;
    for (const ScreenArea& screen : screens) {
        if (!HasArea(screen)) continue;
        if (!chosen) chosen = &screen;  // the primary, when the window overlaps none
        if (const int64_t shared = Overlap(placement, screen); shared > best) {
            best = shared;
            chosen = &screen;
        }
    }
    if (!chosen) {
        placement.left = std::clamp(stored.left, -MaxWindowExtent, MaxWindowExtent);
        placement.top = std::clamp(stored.top, -MaxWindowExtent, MaxWindowExtent);
        return placement;
    }
    // The size is cut first, so ClampStart never gets a window larger than the screen and can keep
    // the whole window on it.
    placement.width = std::min(placement.width, chosen->width);
    placement.height = std::min(placement.height, chosen->height);
    placement.left = ClampStart(stored.left, placement.width, chosen->left, chosen->width);
    placement.top = ClampStart(stored.top, placement.height, chosen->top, chosen->height);
    return placement;
}

WindowPlacement MainWindowStartPlacement(const SettingsFile& settings, const std::vector<ScreenArea>& screens)
{
    // With no screens the area is all zeros; HasArea then fails, and the stored place goes
    // straight to PlaceOnScreen.
    const ScreenArea available = screens.empty() ? ScreenArea{} : screens.front();
    const WindowPlacement stored = ReadWindowPlacement(settings, Form::Main, available.width);
    const bool sizeStored = settings.HasKey(PositionSection, "Prob_u-Form1.width") &&
                            settings.HasKey(PositionSection, "Prob_u-Form1.height");
    if (sizeStored || !HasArea(available)) return PlaceOnScreen(stored, screens);
    WindowPlacement placement;
    // Example: a 1920 x 1040 area gives 1728 x 936, which exceeds the default 700 x 496, so 1728 x
    // 936 is used, at left + 96 and top + 52.
    placement.width = std::max(stored.width, available.width * ScreenShare / 100);
    placement.height = std::max(stored.height, available.height * ScreenShare / 100);
    placement.left = available.left + std::max(0, (available.width - placement.width) / 2);
    placement.top = available.top + std::max(0, (available.height - placement.height) / 2);
    return PlaceOnScreen(placement, screens);
}

WindowPlacement MainWindowStartPlacement(const SettingsFile& settings, const ScreenArea& available)
{
    return MainWindowStartPlacement(settings, std::vector<ScreenArea>{available});
}

}  // namespace morvik
