#pragma once
#include <optional>
#include <span>

#include "core/localization/CaptionSets.h"

namespace morvik {

// The program's windows, numbered as their forms: the number names the window's keys in the settings file
// ("ParamRozdel-Form12.left") and its objectName ("TForm12"), so it never changes. Form 16 was never shown and
// has no window.
enum class Form : int {
    None = 0,  // a window that is no form of the program (the help viewer): no caption set, no keys
    Main = 1,
    Version = 2,
    ValueTable = 3,  // the frequency and probability table of a Pure Discrete histogram
    ControlListing = 4,
    Colours = 5,
    SettingsViewer = 6,
    Summation = 7,
    Combination = 8,
    IntervalTable = 9,  // the same table of a Discrete histogram
    DistributionFunction = 10,
    RowGraph = 11,  // the graph of a combination or summation table row
    Parametric = 12,
    DistributionTable = 13,  // the table of the distribution function
    RawData = 14,
    FileListing = 15,
    Splash = 17,
    Editor = 18,
    FitRanking = 19,
    CharValue = 20,
};

constexpr int FormNumber(Form form) { return static_cast<int>(form); }

// How a window's four position keys are spelled after its module name: "M.left", "M.top", then "M.width" and
// "M.height", or "M.Width" and "M.Height"; one window writes them without the dot ("GrafKoSu-Form11Width").
enum class PositionKeySpelling { Lower, CapitalSize, CapitalSizeNoDot };

struct WindowSize {
    int width;  // 0: the screen's width
    int height;
};

// The controls of one window that follow the window-wide colour slots, by objectName.
struct FormColouredControls {
    bool background = false;                       // slot 0: the window's own background
    std::span<const char* const> tableTexts;       // slot 1: tables and labels
    std::span<const char* const> editBackgrounds;  // slot 2
    std::span<const char* const> editTexts;        // slot 3
    std::span<const char* const> panelTexts;       // slot 9
    std::span<const char* const> chartControls;    // the chart's label controls, in the chart's background colour
};

// What the program knows of one window.
struct FormFacts {
    Form form;
    // The name its keys in the settings file begin with ("ParamRozdel-Form12"); none for a window that keeps no
    // place.
    const char* module;
    PositionKeySpelling spelling;
    WindowSize defaultSize;                              // while the settings file has no place for it
    WindowSize resetSize;                                // after the "Default values" command
    std::span<const CaptionText> (*captions)(Language);  // its caption set; none for a window without texts
    // A chart window keeps its chart options (background, marks, label angle) under its module name, takes the
    // chart background of colour slot `chartBackgroundSlot`, and has its marks cleared by "Default values".
    bool chartWindow;
    const char* chartColourName;  // the name its chart background is kept under: "GRAF pozadí PR"
    int chartBackgroundSlot;      // -1 for a window without a chart
    bool generationFields;        // keeps the Eps and interval-count fields it generates histograms with
    FormColouredControls colours;
};

// Every window of the program, in the order of their numbers.
std::span<const FormFacts> Forms();
// The facts of `form`; Form::None's for a value that names no window.
const FormFacts& FactsOf(Form form);
// The window numbered `number` ("TForm17" is 17), if there is one.
std::optional<Form> FormOfNumber(int number);

}  // namespace morvik
