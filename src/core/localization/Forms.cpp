/*
 * Holds one row of facts for each program window in a compile-time table and looks them up by
 * window or by number. Plain fills the rows of windows without a chart (no chart colour name, slot
 * -1, no generation fields). Chart fills the chart windows, which always use the lower-case key
 * spelling and one size for both default and reset. Background builds the usual colours of a
 * window: its background plus optional table texts. A static_assert keeps the rows in strictly
 * increasing number, and an unknown window falls back to the first row.
 */
#include "core/localization/Forms.h"

#include <algorithm>
#include <array>

#include "core/localization/AuxiliaryCaptionSets.h"
#include "core/localization/TableCaptionSets.h"

namespace morvik {
namespace {

using enum PositionKeySpelling;

// The objectNames of the controls each window colours.
constexpr const char* StringGrid1[] = {"StringGrid1"};
// Each list names controls of one window and is referred to by that window's row in Table. Several
// rows share a list, such as StringGrid1 or ChartLabels.
constexpr const char* SettingsGrid[] = {"ValueListEditor1"};
constexpr const char* SummationTexts[] = {"StrGrSumaProm", "Label16"};
constexpr const char* CombinationTexts[] = {"StrGrKombProm", "Label16"};
constexpr const char* DistributionTexts[] = {"StringGrid2", "Label1"};
constexpr const char* ChartLabels[] = {"CBMarks", "SpinEdAngle"};
constexpr const char* RowGraphTexts[] = {"StringGrid1", "StringGrid2"};
constexpr const char* ParametricTexts[] = {"Label1", "Label2", "Label11", "StringGrid1", "StringGrid2"};
// The parametric window uses this list for both edit backgrounds and edit texts.
constexpr const char* ParametricEdits[] = {"EdPara1",          "EdPara2", "EdPara3", "EdPara4",
                                           "EdPocetIntervalu", "EdEps",   "EdMin",   "EdMax"};
constexpr const char* RawDataTexts[] = {"Label1",      "Label4",      "Label6",      "Label7",
                                        "Label8",      "Label11",     "StringGrid1", "StringGrid2",
                                        "StringGrid3", "StringGrid6", "MemoDat",     "Memo1"};
// The raw-data window, like the parametric window, uses one list for both edit backgrounds and
// edit texts.
constexpr const char* RawDataEdits[] = {"EdPocetIntervalu", "EdMin", "EdMax", "EdEps"};
constexpr const char* EditorTexts[] = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                       "Label6", "Label7", "Label8", "Memo1"};
// Edit4 takes the edit background but not the edit text colour, because only EditorEditBackgrounds
// lists it.
constexpr const char* EditorEditBackgrounds[] = {"Edit1", "Edit2", "Edit4", "ComboBox1"};
constexpr const char* EditorEditTexts[] = {"Edit1", "Edit2", "ComboBox1"};
constexpr const char* EditorPanelTexts[] = {"Memo1"};
constexpr const char* RankingTexts[] = {"SGChar", "SGCharPD"};
constexpr const char* RankingEdits[] = {"CBTypVyberu"};

// The chart backgrounds are colour slots 12 (the distribution function) and 14 (the parametric and raw-data
// windows).
constexpr int DistributionChartSlot = 12;
// The parametric and raw-data windows share this slot and the chart colour name "GRAF pozadí PR",
// so their chart backgrounds match.
constexpr int ParametricChartSlot = 14;

// A window without a chart.
constexpr FormFacts Plain(Form form, const char* module, PositionKeySpelling spelling, WindowSize defaultSize,
                          WindowSize resetSize, std::span<const CaptionText> (*captions)(Language),
                          FormColouredControls colours)
{
    // Puts chartWindow to false, the chart colour name to nullptr, the slot to -1 and the
    // generation fields to false, whatever the window.
    return {form, module, spelling, defaultSize, resetSize, captions, false, nullptr, -1, false, colours};
}

constexpr FormFacts Chart(Form form, const char* module, WindowSize size,
                          std::span<const CaptionText> (*captions)(Language), const char* chartColourName,
                          int chartSlot, bool generationFields, FormColouredControls colours)
{
    // Chart windows always use the Lower key spelling, and one size serves as both the default and
    // the reset size.
    return {form, module, Lower, size, size, captions, true, chartColourName, chartSlot, generationFields, colours};
}

constexpr FormColouredControls Background(std::span<const char* const> tableTexts = {})
{
    // Turns on slot 0 and fills only tableTexts. The edit, panel and chart lists stay empty.
    return {true, tableTexts, {}, {}, {}, {}};
}

// One row for each window in increasing number. Number 16 has no row. The None and Splash rows
// have no module name and no caption set, so they keep no place and get no texts. The
// DistributionTable row also has no caption set.
constexpr std::array<FormFacts, 20> Table = {{
    Plain(Form::None, nullptr, Lower, {0, 0}, {0, 0}, nullptr, {}),
    Plain(Form::Main, "Prob_u-Form1", Lower, {700, 496}, {720, 500}, MainWindowCaptionSet, {}),
    Plain(Form::Version, "Prob2_u-Form2", CapitalSize, {370, 550}, {370, 550}, VersionWindowCaptionSet, Background()),
    Plain(Form::ValueTable, "TabVypisu-Form3", Lower, {575, 600}, {575, 600}, ResultTableCaptionSet,
          Background(StringGrid1)),
    Plain(Form::ControlListing, "TabVstupu-Form4", Lower, {220, 600}, {220, 600}, ControlListingCaptionSet,
          Background()),
    Plain(Form::Colours, "TabColor-Form5", CapitalSize, {590, 329}, {590, 329}, ColoursCaptionSet, Background()),
    Plain(Form::SettingsViewer, "TabVypisIni-Form6", CapitalSize, {500, 355}, {500, 355}, SettingsViewerCaptionSet,
          Background(SettingsGrid)),
    Plain(Form::Summation, "SumarniHistogram-Form7", Lower, {800, 460}, {770, 440}, SummationCaptionSet,
          Background(SummationTexts)),
    Plain(Form::Combination, "Kombinace-Form8", CapitalSize, {750, 322}, {750, 322}, CombinationCaptionSet,
          Background(CombinationTexts)),
    Plain(Form::IntervalTable, "TabVypisuDis-Form9", Lower, {565, 600}, {565, 600}, RowTableCaptionSet,
          Background(StringGrid1)),
    Chart(Form::DistributionFunction, "KrivkaTrvani-Form10", {704, 400}, DistributionCaptionSet, "GRAF pozadí KTZ",
          DistributionChartSlot, false, {true, DistributionTexts, {}, {}, {}, ChartLabels}),
    Plain(Form::RowGraph, "GrafKoSu-Form11", CapitalSizeNoDot, {750, 400}, {750, 400}, RowGraphCaptionSet,
          Background(RowGraphTexts)),
    Chart(Form::Parametric, "ParamRozdel-Form12", {886, 597}, ParametricWindowCaptionSet, "GRAF pozadí PR",
          ParametricChartSlot, true, {true, ParametricTexts, ParametricEdits, ParametricEdits, {}, ChartLabels}),
    Plain(Form::DistributionTable, "TabVypisuKT-Form13", Lower, {220, 300}, {220, 300}, nullptr,
          Background(StringGrid1)),
    Chart(Form::RawData, "PrvotniData-Form14", {1000, 590}, RawDataWindowCaptionSet, "GRAF pozadí PR",
          ParametricChartSlot, true, {true, RawDataTexts, RawDataEdits, RawDataEdits, {}, ChartLabels}),
    Plain(Form::FileListing, "VypisHist-Form15", Lower, {400, 600}, {400, 600}, FileListingCaptionSet, Background()),
    Plain(Form::Splash, nullptr, Lower, {0, 0}, {0, 0}, nullptr, {}),
    Plain(Form::Editor, "PopisHistogramu-Form18", CapitalSize, {270, 479}, {270, 479}, HistogramEditorCaptionSet,
          {true, EditorTexts, EditorEditBackgrounds, EditorEditTexts, EditorPanelTexts, {}}),
    Plain(Form::FitRanking, "TabChar-Form19", Lower, {0, 600}, {0, 600}, FitRankingCaptionSet,
          {true, RankingTexts, RankingEdits, {}, {}, {}}),
    Plain(Form::CharValue, "CharValue-Form20", Lower, {460, 520}, {460, 520}, CharValueCaptionSet, Background()),
}};

// A strictly increasing check proves both the order and that no window appears twice, since a
// repeated number would fail the comparison.
constexpr bool InNumberOrder()
{
    for (size_t row = 1; row < Table.size(); ++row) {
        if (FormNumber(Table[row - 1].form) >= FormNumber(Table[row].form)) return false;
    }
    return true;
}
// Evaluated at compile time, so a row added out of order or twice stops the build.
static_assert(InNumberOrder(), "the windows stand in the order of their numbers, each once");

}  // namespace

std::span<const FormFacts> Forms() { return Table; }

// A linear search over the rows. A value with no row gets Table.front(), which is the None row as
// long as number 0 stays first.
const FormFacts& FactsOf(Form form)
{
    const auto found =
        std::find_if(Table.begin(), Table.end(), [form](const FormFacts& row) { return row.form == form; });
    return found == Table.end() ? Table.front() : *found;
}

// For example, 17 gives Form::Splash, 0 gives Form::None, and 16 or any number outside the table
// gives nullopt.
std::optional<Form> FormOfNumber(int number)
{
    const auto found = std::find_if(Table.begin(), Table.end(),
                                    [number](const FormFacts& row) { return FormNumber(row.form) == number; });
    if (found == Table.end()) return std::nullopt;
    return found->form;
}

}  // namespace morvik
