#pragma once
#include <string>

#include "core/common/Colour.h"
#include "core/localization/Forms.h"
#include "core/shell/SettingsFile.h"

namespace morvik {

// The chart options a chart window keeps (FormFacts::chartWindow): read when the window is created, written when
// it is closed.
struct ChartWindowSettings {
    Colour chartBackground = 0xFFFFFF;
    int CBMarksItemIndex = 2;   // 0 to 4
    int SpinEdAngleValue = 90;  // 0 to 360
    bool operator==(const ChartWindowSettings&) const = default;
};

// Other windows keep none: they read the defaults and write nothing.
ChartWindowSettings ReadChartWindowSettings(const SettingsFile& settings, Form form);
void WriteChartWindowSettings(SettingsFile& settings, Form form, const ChartWindowSettings& chart);

// The Eps and interval-count fields of the windows that generate histograms (FormFacts::generationFields: the
// parametric and raw-data windows), kept as typed.
struct GenerationFields {
    std::string Eps = "1E-7";
    std::string PocetIntervalu = "128";
    bool operator==(const GenerationFields&) const = default;
};
GenerationFields ReadGenerationFields(const SettingsFile& settings, Form form);
void WriteGenerationFields(SettingsFile& settings, Form form, const GenerationFields& fields);
// What the "Default values" command puts into those fields.
GenerationFields ResetGenerationFields();

}  // namespace morvik
