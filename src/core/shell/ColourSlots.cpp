/*
 * Maps the sixteen slots of the colours window onto the MainWindowColours fields, and moves chart
 * backgrounds between those colours and each chart window's own settings keys. SlotColour and
 * SetSlotColour read and write the same table, except that slot 0 sets four fields but reads back
 * only one. The chart-window functions find a window's slot through FactsOf, so a slot number must
 * mean the same in both switches and in the form table.
 */
#include "core/shell/ColourSlots.h"

#include <set>

#include "core/shell/ChartWindowSettings.h"

namespace morvik {

Colour SlotColour(const MainWindowColours& c, int slot)
{
    switch (slot) {
    case 0: return c.windowBackground;
    case 1: return c.panelText;
    case 2: return c.multipleBackground;
    case 3: return c.multipleText;
    case 4: return c.chartTitle;
    case 5: return c.chartBackground;
    case 6: return c.bars;
    case 7: return c.valueQuery;
    case 8: return c.quantileQuery;
    case 9: return c.queryLabels;
    case 10: return c.valueBackground;
    case 11: return c.quantileBackground;
    case 12: return c.distributionChartBackground;
    case 13: return c.distributionBars;
    case 14: return c.parametricChartBackground;
    case 15: return c.parametricBars;
    // An unknown slot gives colour 0 instead of failing.
    default: return 0;
    }
}

void SetSlotColour(MainWindowColours& c, int slot, Colour colour)
{
    switch (slot) {
    // Reading slot 0 back gives only windowBackground; the three panel colours follow it only
    // through this setter.
    case 0:
        // Every window's background: the main window's panels are part of it.
        c.windowBackground = c.toolPanel = c.inputPanel = c.resultPanel = colour;
        break;
    case 1: c.panelText = colour; break;
    case 2: c.multipleBackground = colour; break;
    case 3: c.multipleText = colour; break;
    case 4: c.chartTitle = colour; break;
    case 5: c.chartBackground = colour; break;
    case 6: c.bars = colour; break;
    case 7: c.valueQuery = colour; break;
    case 8: c.quantileQuery = colour; break;
    case 9: c.queryLabels = colour; break;
    case 10: c.valueBackground = colour; break;
    case 11: c.quantileBackground = colour; break;
    case 12: c.distributionChartBackground = colour; break;
    case 13: c.distributionBars = colour; break;
    case 14: c.parametricChartBackground = colour; break;
    case 15: c.parametricBars = colour; break;
    default: break;
    }
}

const FormColouredControls& ColouredControls(Form form) { return FactsOf(form).colours; }

std::optional<Colour> FormChartBackground(const MainWindowColours& colours, Form form)
{
    const int slot = FactsOf(form).chartBackgroundSlot;
    // A negative slot in the window's row means the window has no chart background.
    if (slot < 0) return std::nullopt;
    return SlotColour(colours, slot);
}

bool TakeChartWindowColours(const MainWindowColours& colours, Form form, MainWindowColours& current,
                            Colour& chartBackground)
{
    // A window without a slot keeps its own chartBackground. Comparing both values before
    // assigning lets the caller skip a redraw when nothing changed.
    const Colour background = FormChartBackground(colours, form).value_or(chartBackground);
    if (current == colours && chartBackground == background) return false;
    current = colours;
    chartBackground = background;
    return true;
}

void ReadChartWindowBackgrounds(const SettingsFile& settings, MainWindowColours& colours)
{
    std::set<int> read;
    for (const FormFacts& facts : Forms()) {
        // insert fails for a slot already taken, so the first chart window in Forms() order sets a
        // shared slot's colour, and later windows' stored values are ignored.
        if (!facts.chartWindow || !read.insert(facts.chartBackgroundSlot).second) continue;
        SetSlotColour(colours, facts.chartBackgroundSlot,
                      ReadChartWindowSettings(settings, facts.form).chartBackground);
    }
}

void WriteChartWindowBackgrounds(SettingsFile& settings, const MainWindowColours& colours)
{
    for (const FormFacts& facts : Forms()) {
        if (!facts.chartWindow) continue;
        // The window's stored marks and angle are read and written back unchanged, so only its
        // background key changes; windows sharing a slot all get its colour.
        ChartWindowSettings chart = ReadChartWindowSettings(settings, facts.form);
        chart.chartBackground = SlotColour(colours, facts.chartBackgroundSlot);
        WriteChartWindowSettings(settings, facts.form, chart);
    }
}

}  // namespace morvik
