#pragma once
#include <vector>

#include "core/shell/SettingsFile.h"
#include "core/shell/WindowPlacement.h"

namespace morvik {

// The part of the screen windows may take (without panels and docks).
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The largest width or height a window takes when no screen is known.
constexpr int MaxWindowExtent = 16384;

// A stored place made to show on a screen that exists now (a second monitor may have been unplugged, the file
// may be damaged): the screen is the one the stored place overlaps most, else the first of `screens` (the
// primary); the size is cut to the screen's available area and the window moved onto it as little as needed, so
// that the whole window, title bar and corners, can be reached. A size below 1 becomes 1. Without a screen only
// sizes and positions beyond MaxWindowExtent are cut.
WindowPlacement PlaceOnScreen(const WindowPlacement& stored, const std::vector<ScreenArea>& screens);

// Where the main window opens at start, on one of `screens` (the primary first). A size stored in the settings
// file is kept as stored while it fits the screen. Without one the stored defaults (700 x 496) would leave the
// chart cramped on a large screen, so the window then takes most of the primary screen's available area, centred
// in it, and never less than the default size the screen can hold.
WindowPlacement MainWindowStartPlacement(const SettingsFile& settings, const std::vector<ScreenArea>& screens);
WindowPlacement MainWindowStartPlacement(const SettingsFile& settings, const ScreenArea& available);

}  // namespace morvik
