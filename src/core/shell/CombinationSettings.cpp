/*
 * Keeps the combination window's rule and its typed result interval count in PositionSection under
 * two fixed keys. Reading falls back to the struct defaults for a key that is missing or holds a
 * value the window would not write.
 */
#include "core/shell/CombinationSettings.h"

#include <algorithm>

#include "core/shell/WindowPlacement.h"

namespace morvik {
namespace {

constexpr const char* SpreadKey = "Kombinace-Form8.Spread";
constexpr const char* IntervalsKey = "Kombinace-Form8.ResultIntervals";
// The field takes up to four digits; any other value is not one the window wrote.
bool IsFieldText(const std::string& text)
{
    // An empty string passes and stands for the table's largest interval count; "12a" or "12345"
    // fails and leaves the default.
    return text.size() <= 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CombinationSettings ReadCombinationSettings(const SettingsFile& settings)
{
    CombinationSettings combination;
    // Only a true Spread flag changes the rule; false or missing keeps Nearest.
    if (settings.ReadBool(PositionSection, SpreadKey, false)) combination.rule = CombinationRule::Spread;
    std::string intervals = settings.ReadString(PositionSection, IntervalsKey, "");
    if (IsFieldText(intervals)) combination.resultIntervals = std::move(intervals);
    return combination;
}

void WriteCombinationSettings(SettingsFile& settings, const CombinationSettings& combination)
{
    settings.WriteBool(PositionSection, SpreadKey, combination.rule == CombinationRule::Spread);
    settings.WriteString(PositionSection, IntervalsKey, combination.resultIntervals);
}

}  // namespace morvik
