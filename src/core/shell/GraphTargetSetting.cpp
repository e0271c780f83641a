/*
 * Keeps the graph target as one integer under the Nastaveni section. GraphTargetCode and
 * GraphTargetFromCode convert between the target and its number, and a missing key reads as code
 * 0.
 */
#include "core/shell/GraphTargetSetting.h"

#include "core/shell/WindowPlacement.h"

namespace morvik {
namespace {

constexpr const char* GraphTargetKey = "Form1 Graf do";

}  // namespace

GraphTarget ReadGraphTarget(const SettingsFile& settings)
{
    return GraphTargetFromCode(settings.ReadInteger(NastaveniSection, GraphTargetKey, 0));
}

void WriteGraphTarget(SettingsFile& settings, GraphTarget target)
{
    settings.WriteInteger(NastaveniSection, GraphTargetKey, GraphTargetCode(target));
}

}  // namespace morvik
