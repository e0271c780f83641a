#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/common/Colour.h"
#include "core/localization/Forms.h"
#include "core/shell/MainWindowSettings.h"
#include "core/shell/SettingsFile.h"

namespace morvik {

// The colours window offers sixteen slots, Button1 to Button16 (tags 0 to 15). Each slot stands for one or more
// of the colours the main window keeps; setting a slot sets all of them, and every window takes them from there.
constexpr int ColourSlotCount = 16;

// The colour a slot's preview box shows.
Colour SlotColour(const MainWindowColours& colours, int slot);
// Sets every colour `slot` covers; a slot outside 0 to 15 changes nothing.
void SetSlotColour(MainWindowColours& colours, int slot, Colour colour);

// What window `form` colours (its row of the window table); the main window colours its own panels by itself.
const FormColouredControls& ColouredControls(Form form);
// The chart background a chart window takes, from its colour slot; other windows have none.
std::optional<Colour> FormChartBackground(const MainWindowColours& colours, Form form);
// A chart window of `form` takes the run's new colours into `current` and its `chartBackground`; true when
// either changed, so that its chart must be drawn again.
bool TakeChartWindowColours(const MainWindowColours& colours, Form form, MainWindowColours& current,
                            Colour& chartBackground);

// The chart backgrounds are kept under the chart windows' own keys: these take them into the run's colours (a
// slot two windows share from the first of them, the parametric window's), and write the run's colours back to
// every chart window's keys.
void ReadChartWindowBackgrounds(const SettingsFile& settings, MainWindowColours& colours);
void WriteChartWindowBackgrounds(SettingsFile& settings, const MainWindowColours& colours);

}  // namespace morvik
