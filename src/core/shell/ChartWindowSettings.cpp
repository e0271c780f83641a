/*
 * Reads and writes a window's chart options and generation fields in the settings file, each under
 * keys built from the window's row of the form table. On reading, a window whose row lacks the
 * chart or generation flag gets the struct's defaults. On writing, such a window leaves the file
 * untouched.
 */
#include "core/shell/ChartWindowSettings.h"

#include "core/shell/WindowPlacement.h"

namespace morvik {
namespace {

// The name a chart window's options are kept under, or none for a window without a chart.
const FormFacts* ChartFactsOf(Form form)
{
    const FormFacts& facts = FactsOf(form);
    return facts.chartWindow ? &facts : nullptr;
}

// Only a window with generation fields gives its module name as the key prefix; null tells the
// callers to do nothing.
const char* GenerationPrefixOf(Form form)
{
    const FormFacts& facts = FactsOf(form);
    return facts.generationFields ? facts.module : nullptr;
}

std::string ColourKey(const FormFacts& keys) { return std::string(keys.module) + ".Color- " + keys.chartColourName; }
std::string MarksKey(const FormFacts& keys) { return std::string(keys.module) + ".CBMarks.ItemIndex"; }
std::string AngleKey(const FormFacts& keys) { return std::string(keys.module) + ".SpinEdAngle.Value"; }

}  // namespace

ChartWindowSettings ReadChartWindowSettings(const SettingsFile& settings, Form form)
{
    ChartWindowSettings chart;
    const FormFacts* keys = ChartFactsOf(form);
    if (!keys) return chart;
    chart.chartBackground = settings.ReadColour(SettingSection, ColourKey(*keys), chart.chartBackground);
    const int marks = settings.ReadInteger(SettingSection, MarksKey(*keys), chart.CBMarksItemIndex);
    // A stored index outside 0..4, such as 7, is ignored and the default 2 stays.
    if (marks >= 0 && marks <= 4) chart.CBMarksItemIndex = marks;
    const int angle = settings.ReadInteger(SettingSection, AngleKey(*keys), chart.SpinEdAngleValue);
    // Likewise, a stored angle outside 0..360, such as 400, leaves 90.
    if (angle >= 0 && angle <= 360) chart.SpinEdAngleValue = angle;
    return chart;
}

void WriteChartWindowSettings(SettingsFile& settings, Form form, const ChartWindowSettings& chart)
{
    const FormFacts* keys = ChartFactsOf(form);
    if (!keys) return;
    settings.WriteColour(SettingSection, ColourKey(*keys), chart.chartBackground);
    settings.WriteInteger(SettingSection, MarksKey(*keys), chart.CBMarksItemIndex);
    settings.WriteInteger(SettingSection, AngleKey(*keys), chart.SpinEdAngleValue);
}

GenerationFields ReadGenerationFields(const SettingsFile& settings, Form form)
{
    GenerationFields fields;
    const char* prefix = GenerationPrefixOf(form);
    if (!prefix) return fields;
    // These fields live in PositionSection, unlike the chart options in SettingSection, and are
    // kept as text without parsing.
    fields.Eps = settings.ReadString(PositionSection, std::string(prefix) + ".Eps", fields.Eps);
    fields.PocetIntervalu =
        settings.ReadString(PositionSection, std::string(prefix) + ".PocetIntervalu", fields.PocetIntervalu);
    return fields;
}

void WriteGenerationFields(SettingsFile& settings, Form form, const GenerationFields& fields)
{
    const char* prefix = GenerationPrefixOf(form);
    if (!prefix) return;
    settings.WriteString(PositionSection, std::string(prefix) + ".Eps", fields.Eps);
    settings.WriteString(PositionSection, std::string(prefix) + ".PocetIntervalu", fields.PocetIntervalu);
}

// Eps is written as "0.0000001", the same number as the struct default "1E-7" but a different
// text, because the fields are kept as typed.
GenerationFields ResetGenerationFields() { return {"0.0000001", "128"}; }

}  // namespace morvik
