/*
 * Writes the reset values of every window except the main one into the run's settings, in three
 * passes over the form table: placements, then chart options, then generation fields.
 */
#include "core/shell/DefaultValues.h"

#include "core/shell/ChartWindowSettings.h"
#include "core/shell/WindowPlacement.h"

namespace morvik {

void WriteDefaultWindowValues(SettingsFile& settings, int screenWidth)
{
    // The main window's keys are its own settings' to reset.
    for (const FormFacts& facts : Forms()) {
        // A window without position keys gets no placement written.
        if (facts.form != Form::Main && HasPositionKeys(facts.form))
            WriteWindowPlacement(settings, facts.form, ResetWindowPlacement(facts.form, screenWidth));
    }
    for (const FormFacts& facts : Forms()) {
        // A default-built ChartWindowSettings supplies the white background, marks 2 and angle 90.
        if (facts.chartWindow) WriteChartWindowSettings(settings, facts.form, ChartWindowSettings{});
    }
    for (const FormFacts& facts : Forms()) {
        if (facts.generationFields) WriteGenerationFields(settings, facts.form, ResetGenerationFields());
    }
}

}  // namespace morvik
