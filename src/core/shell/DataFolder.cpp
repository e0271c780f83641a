/*
 * Finds the program's data folder: beside an installed executable, or in the source tree when the
 * executable runs from the build folder. A folder counts only if it holds an "examples" subfolder.
 */
#include "core/shell/DataFolder.h"

#include <algorithm>
#include <filesystem>

namespace morvik {
namespace {

namespace fs = std::filesystem;

// Whether `folder` is `root` or lies below it, compared by whole path components.
bool LiesIn(const std::string& folder, const std::string& root)
{
    if (folder.empty() || root.empty()) return false;
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path outer = fs::weakly_canonical(root, error);
    if (error) return false;
    // The paths are compared component by component after weakly_canonical, so "/a/build2" is not
    // taken to lie in "/a/build".
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

}  // namespace

// Both folders are given by the build (data/CMakeLists.txt).
std::string SourceDataFolder() { return MORVIK_SOURCE_DATA_DIR; }

std::string BuildFolder() { return MORVIK_BUILD_DIR; }

std::string ExamplesFolder(const std::string& dataFolder) { return dataFolder + "/examples"; }

std::string FindDataFolder(const std::string& executableFolder)
{
    // The installed share folder is tried first; the source data folder is a candidate only for an
    // executable inside the build tree.
    std::string candidates[] = {executableFolder + "/../share/morvik",
                                LiesIn(executableFolder, BuildFolder()) ? SourceDataFolder() : std::string()};
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (!candidate.empty() && fs::is_directory(ExamplesFolder(candidate), error)) {
            return fs::path(candidate).lexically_normal().string();
        }
    }
    // The result is empty when no candidate holds an examples folder.
    return std::string();
}

}  // namespace morvik
