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
// A window's place as the settings file keeps it: the top left corner of its frame (title bar and border
// included) and the size of its inner area, the two things a window manager lets a program set. Restoring the
// same values puts the window back to the pixel, whatever frame the manager draws around it.
WindowPlacement StoredPlacement(const QWidget* window);
// Puts a window to a stored place, moved onto a screen that exists now when the place lies off every screen,
// and never smaller than its layout's minimum.
void RestorePlacement(QWidget* window, const WindowPlacement& stored);
// The run's main window, which owns every other window unless another window opened it.
void SetMainWindow(QWidget* main);
// Makes `window` owned by `owner`'s window, by default the main window (transient for it): the window manager
// keeps it above its owner and with it, without the owner's enabled state reaching it. A window keeps the first
// owner it gets; a window with a parent widget is owned by the parent's window already. Called before the window
// shows; nothing without an owner.
void KeepAboveOwner(QWidget* window, QWidget* owner = nullptr);
// True when `window` spans the whole width of its screen (the chart toolbars show then).
bool SpansScreenWidth(const QWidget* window);

}  // namespace morvik
