#pragma once
#include <vector>

#include "core/shell/StartPlacement.h"

class QWidget;

namespace morvik {

// The width of the primary screen's available area (1024 without a screen).
int ScreenWidth();
// The primary screen's available area (none without a screen).
ScreenArea AvailableScreenArea();
// The available areas of every screen there is now, the primary first.
std::vector<ScreenArea> AvailableScreenAreas();
// Moves a window that would stand partly off the screens onto the one it overlaps most, the whole window
// reachable (a window grown to its layout's minimum is moved, not shrunk).
void KeepOnScreen(QWidget* window);
// True when `window` spans the whole width of its screen (the chart toolbars show then).
bool SpansScreenWidth(const QWidget* window);

}  // namespace morvik
