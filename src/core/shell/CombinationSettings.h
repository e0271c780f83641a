#pragma once
#include <string>

#include "core/combination/CombinationTable.h"
#include "core/shell/SettingsFile.h"

namespace morvik {

// What the combination window keeps of its computation: the rule and the result's interval count as typed
// (empty: the largest interval count of the table). Read when the window is created, written when it closes.
struct CombinationSettings {
    CombinationRule rule = CombinationRule::Nearest;
    std::string resultIntervals;
    bool operator==(const CombinationSettings&) const = default;
};

CombinationSettings ReadCombinationSettings(const SettingsFile& settings);
void WriteCombinationSettings(SettingsFile& settings, const CombinationSettings& combination);

}  // namespace morvik
