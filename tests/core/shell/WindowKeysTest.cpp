/*
 * Checks that each window writes exactly the position and setting keys listed for it, that those
 * keys read back, and that the default-values command writes them in a fixed order.
 * EveryWindowsKeys holds the literal expected keys for each form. KeysIn pulls the key names of
 * one section out of the written text so both tests can compare them. The first test compares
 * sorted keys window by window, then checks that each form missing from the list writes nothing;
 * the second compares unsorted, so the list's order matters to it.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/localization/Forms.h"
#include "core/shell/ChartWindowSettings.h"
#include "core/shell/DefaultValues.h"
#include "core/shell/SettingsFile.h"
#include "core/shell/WindowPlacement.h"

namespace morvik {
namespace {

// The keys a settings file written by earlier versions holds, spelled as they are written. The window table
// builds them from module names; these literal spellings are what stored files rely on.
struct StoredKeys {
    // The window these keys belong to; each form appears once, and the order of entries is the
    // order the default-values test expects placements to be written in.
    Form form;
    std::vector<std::string> position;  // left, top, width, height, then Eps and PocetIntervalu where kept
    std::vector<std::string> setting;   // the chart options where kept
};

// Built once on first call and returned by reference, so both tests read the same table.
const std::vector<StoredKeys>& EveryWindowsKeys()
{
    // Spellings must match character for character: some modules write "Width" and "Height"
    // capitalised, and the row-graph keys have no dot before left, top, Width and Height.
    static const std::vector<StoredKeys> keys = {
        {Form::Main, {"Prob_u-Form1.left", "Prob_u-Form1.top", "Prob_u-Form1.width", "Prob_u-Form1.height"}, {}},
        {Form::Version, {"Prob2_u-Form2.left", "Prob2_u-Form2.top", "Prob2_u-Form2.Width", "Prob2_u-Form2.Height"}, {}},
        {Form::ValueTable,
         {"TabVypisu-Form3.left", "TabVypisu-Form3.top", "TabVypisu-Form3.width", "TabVypisu-Form3.height"},
         {}},
        {Form::ControlListing,
         {"TabVstupu-Form4.left", "TabVstupu-Form4.top", "TabVstupu-Form4.width", "TabVstupu-Form4.height"},
         {}},
        {Form::Colours,
         {"TabColor-Form5.left", "TabColor-Form5.top", "TabColor-Form5.Width", "TabColor-Form5.Height"},
         {}},
        {Form::SettingsViewer,
         {"TabVypisIni-Form6.left", "TabVypisIni-Form6.top", "TabVypisIni-Form6.Width", "TabVypisIni-Form6.Height"},
         {}},
        {Form::Summation,
         {"SumarniHistogram-Form7.left", "SumarniHistogram-Form7.top", "SumarniHistogram-Form7.width",
          "SumarniHistogram-Form7.height"},
         {}},
        {Form::Combination,
         {"Kombinace-Form8.left", "Kombinace-Form8.top", "Kombinace-Form8.Width", "Kombinace-Form8.Height"},
         {}},
        {Form::IntervalTable,
         {"TabVypisuDis-Form9.left", "TabVypisuDis-Form9.top", "TabVypisuDis-Form9.width", "TabVypisuDis-Form9.height"},
         {}},
        {Form::DistributionFunction,
         {"KrivkaTrvani-Form10.left", "KrivkaTrvani-Form10.top", "KrivkaTrvani-Form10.width",
          "KrivkaTrvani-Form10.height"},
         {"KrivkaTrvani-Form10.Color- GRAF pozadí KTZ", "KrivkaTrvani-Form10.CBMarks.ItemIndex",
          "KrivkaTrvani-Form10.SpinEdAngle.Value"}},
        {Form::RowGraph,
         {"GrafKoSu-Form11left", "GrafKoSu-Form11top", "GrafKoSu-Form11Width", "GrafKoSu-Form11Height"},
         {}},
        {Form::Parametric,
         {"ParamRozdel-Form12.left", "ParamRozdel-Form12.top", "ParamRozdel-Form12.width", "ParamRozdel-Form12.height",
          "ParamRozdel-Form12.Eps", "ParamRozdel-Form12.PocetIntervalu"},
         {"ParamRozdel-Form12.Color- GRAF pozadí PR", "ParamRozdel-Form12.CBMarks.ItemIndex",
          "ParamRozdel-Form12.SpinEdAngle.Value"}},
        {Form::DistributionTable,
         {"TabVypisuKT-Form13.left", "TabVypisuKT-Form13.top", "TabVypisuKT-Form13.width", "TabVypisuKT-Form13.height"},
         {}},
        {Form::RawData,
         {"PrvotniData-Form14.left", "PrvotniData-Form14.top", "PrvotniData-Form14.width", "PrvotniData-Form14.height",
          "PrvotniData-Form14.Eps", "PrvotniData-Form14.PocetIntervalu"},
         {"PrvotniData-Form14.Color- GRAF pozadí PR", "PrvotniData-Form14.CBMarks.ItemIndex",
          "PrvotniData-Form14.SpinEdAngle.Value"}},
        {Form::FileListing,
         {"VypisHist-Form15.left", "VypisHist-Form15.top", "VypisHist-Form15.width", "VypisHist-Form15.height"},
         {}},
        {Form::Editor,
         {"PopisHistogramu-Form18.left", "PopisHistogramu-Form18.top", "PopisHistogramu-Form18.Width",
          "PopisHistogramu-Form18.Height"},
         {}},
        {Form::FitRanking,
         {"TabChar-Form19.left", "TabChar-Form19.top", "TabChar-Form19.width", "TabChar-Form19.height"},
         {}},
        {Form::CharValue,
         {"CharValue-Form20.left", "CharValue-Form20.top", "CharValue-Form20.width", "CharValue-Form20.height"},
         {}},
    };
    return keys;
}

// The keys of `section` in a written file, in the order they stand there.
std::vector<std::string> KeysIn(const SettingsFile& settings, const std::string& section)
{
    std::vector<std::string> keys;
    const std::string text = settings.Text();
    // The section is found by its bracketed header, so a section that was never written yields an
    // empty list rather than a failure.
    const std::string header = "[" + section + "]";
    size_t at = text.find(header);
    if (at == std::string::npos) return keys;
    // Skips the rest of the header line so scanning starts at the first key line.
    at = text.find('\n', at) + 1;
    // Stops at the next line starting with '[', the following section's header, or at the end of
    // the text; e.g. "[P]\nA=1\n\nB=2\n[S]" gives {"A", "B"}, the blank line having no '=' and
    // being skipped.
    while (at < text.size() && text[at] != '[') {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        // Only the part before the first '=' is kept, so a value that itself holds '=' leaves the
        // key intact.
        if (const size_t equals = line.find('='); equals != std::string::npos) keys.push_back(line.substr(0, equals));
        // When the last line has no newline, at jumps to the text's end, which ends the loop.
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return keys;
}

// Every window writes exactly the keys stored files hold, and reads back what it wrote.
TEST(WindowKeys, EveryWindowWritesTheKeysStoredFilesHold)
{
    // Collects the forms checked here so the second loop visits only the rest.
    std::set<Form> listed;
    for (const StoredKeys& expected : EveryWindowsKeys()) {
        SCOPED_TRACE(FormNumber(expected.form));
        listed.insert(expected.form);
        SettingsFile settings;
        // Distinct, non-default numbers, so a read that fell back to defaults would not match.
        const WindowPlacement moved{11, 22, 333, 444};
        WriteWindowPlacement(settings, expected.form, moved);
        // All three writers run for every window, whether or not it keeps generation or chart
        // fields; a window that keeps none must add no keys for them.
        WriteGenerationFields(settings, expected.form, {"1E-3", "64"});
        WriteChartWindowSettings(settings, expected.form, {0x123456, 3, 45});
        std::vector<std::string> position = KeysIn(settings, PositionSection);
        std::vector<std::string> setting = KeysIn(settings, SettingSection);
        std::vector<std::string> wantedPosition = expected.position;
        std::vector<std::string> wantedSetting = expected.setting;
        // Sorting all four lists turns this into a comparison of key sets; order is checked by the
        // second test.
        for (auto* keys : {&position, &setting, &wantedPosition, &wantedSetting}) std::sort(keys->begin(), keys->end());
        EXPECT_EQ(position, wantedPosition);
        EXPECT_EQ(setting, wantedSetting);

        // Reading back goes through the text alone, as a saved file would.
        const SettingsFile back = SettingsFile::FromText(settings.Text());
        EXPECT_EQ(ReadWindowPlacement(back, expected.form, 1024), moved);
        // Chart options are read back only for windows that store them.
        if (!expected.setting.empty()) {
            EXPECT_EQ(ReadChartWindowSettings(back, expected.form), (ChartWindowSettings{0x123456, 3, 45}));
        }
        // More than four position keys means the Eps and PocetIntervalu entries are kept, so only
        // those windows get their generation fields checked.
        if (expected.position.size() > 4) {
            EXPECT_EQ(ReadGenerationFields(back, expected.form), (GenerationFields{"1E-3", "64"}));
        }
    }
    // Every window of the table that keeps a place is listed above; the others write nothing.
    for (const FormFacts& facts : Forms()) {
        if (listed.count(facts.form)) continue;
        SCOPED_TRACE(FormNumber(facts.form));
        // Such a form must also report that it has no position keys, not merely write none.
        EXPECT_FALSE(HasPositionKeys(facts.form));
        SettingsFile settings;
        WriteWindowPlacement(settings, facts.form, {1, 2, 3, 4});
        WriteGenerationFields(settings, facts.form, {"1E-3", "64"});
        WriteChartWindowSettings(settings, facts.form, {0x123456, 3, 45});
        // Even with all three writers called, neither section is written, so KeysIn finds no
        // header.
        EXPECT_TRUE(KeysIn(settings, PositionSection).empty());
        EXPECT_TRUE(KeysIn(settings, SettingSection).empty());
    }
}

// The "Default values" command writes the same keys in the same order as before the window table.
TEST(WindowKeys, DefaultValuesWriteEveryWindowButTheMainOne)
{
    SettingsFile settings;
    WriteDefaultWindowValues(settings, 1600);
    std::vector<std::string> position;
    for (const StoredKeys& expected : EveryWindowsKeys()) {
        // The main window is left out of the defaults.
        if (expected.form == Form::Main) continue;
        // Only the first four keys, the placement, of each window, in table order.
        position.insert(position.end(), expected.position.begin(), expected.position.begin() + 4);
    }
    // The generation fields of the two windows that keep them come after every placement, Form12
    // before Form14.
    for (const char* module : {"ParamRozdel-Form12", "PrvotniData-Form14"}) {
        position.push_back(std::string(module) + ".Eps");
        position.push_back(std::string(module) + ".PocetIntervalu");
    }
    // Compared unsorted: this checks order as well as the set of keys.
    EXPECT_EQ(KeysIn(settings, PositionSection), position);
    // Chart options come in the order Form10, Form12, Form14, three keys each.
    EXPECT_EQ(
        KeysIn(settings, SettingSection),
        (std::vector<std::string>{"KrivkaTrvani-Form10.Color- GRAF pozadí KTZ", "KrivkaTrvani-Form10.CBMarks.ItemIndex",
                                  "KrivkaTrvani-Form10.SpinEdAngle.Value", "ParamRozdel-Form12.Color- GRAF pozadí PR",
                                  "ParamRozdel-Form12.CBMarks.ItemIndex", "ParamRozdel-Form12.SpinEdAngle.Value",
                                  "PrvotniData-Form14.Color- GRAF pozadí PR", "PrvotniData-Form14.CBMarks.ItemIndex",
                                  "PrvotniData-Form14.SpinEdAngle.Value"}));
}

}  // namespace
}  // namespace morvik
