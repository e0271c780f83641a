#pragma once
#include <string>

#include "core/localization/Forms.h"
#include "core/shell/SettingsFile.h"

namespace morvik {

// The settings file's sections.
inline constexpr const char* PositionSection = "--  Position  --";
inline constexpr const char* SettingSection = "--  Setting  --";
inline constexpr const char* NastaveniSection = "--  Nastaveni  --";
inline constexpr const char* ComponentSection = "--  Component  --";
inline constexpr const char* ReOpenSection = "--  ReOpen histogram  --";
inline constexpr const char* SavedHistogramSection = "--  Uložit histogram  --";
inline constexpr const char* SavedResultsSection = "--  Uložit výsledky  --";

// A window's place on the screen.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// Whether the window keeps its place in the settings file (the splash window and Form::None do not).
bool HasPositionKeys(Form form);

// The window's position as the settings file holds it; a missing key, or a width or height that is not
// positive, gives the default. `screenWidth` is the default width of the fit-ranking table.
WindowPlacement ReadWindowPlacement(const SettingsFile& settings, Form form, int screenWidth);
void WriteWindowPlacement(SettingsFile& settings, Form form, const WindowPlacement& placement);

// The place a window takes when the file has no keys for it.
WindowPlacement DefaultWindowPlacement(Form form, int screenWidth);
// The place the "Default values" command gives it (the main window then gets 720 x 500, not 700 x 496).
WindowPlacement ResetWindowPlacement(Form form, int screenWidth);

}  // namespace morvik
