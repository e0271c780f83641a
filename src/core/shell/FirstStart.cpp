/*
 * Creates the family folders one at a time in the order Folders::FamilyTree gives, then copies the
 * shipped example files into the category and raw-data folders. Each folder created and each file
 * copied is recorded in the report, and each failure adds one message without stopping the rest. A
 * folder whose parent failed is marked missing with no new attempt and no second message. Copying
 * skips missing targets and never replaces a file already there. IsFirstStart decides the
 * `firstStart` argument: the first start is the one with no settings file.
 */
#include "core/shell/FirstStart.h"

#include <filesystem>
#include <set>
#include <utility>

#include "core/common/Paths.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace fs = std::filesystem;

namespace morvik {
namespace {

// The write-error text for the path, then the system's reason for the failure on a second line.
Message FailureMessage(const std::string& path, const std::error_code& error)
{
    return Message::Error(FormatText(msg::WriteError, path) + "\r\n" + error.message());
}

// The example folders and the family folders they fill.
std::vector<std::pair<std::string, std::string>> ExampleTargets(const Folders& folders,
                                                                const std::string& examplesFolder)
{
    std::vector<std::pair<std::string, std::string>> targets;
    const auto categories = folders.CategoryFolders();
    for (size_t i = 0; i < categories.size(); ++i) {
        // The i-th example folder fills the i-th category folder, so CategoryFolderNames must list
        // the names in the order CategoryFolders returns them.
        targets.emplace_back(examplesFolder + "/" + CategoryFolderNames[i], categories[i]);
    }
    targets.emplace_back(examplesFolder + "/Raw data", folders.RawDataFolder);
    return targets;
}

void CopyMissingFiles(const std::string& from, const std::string& to, FolderPreparation& report)
{
    std::error_code error;
    fs::directory_iterator entries(from, error);
    if (error) return;  // no examples of this kind are shipped
    for (const fs::directory_entry& entry : entries) {
        std::error_code entryError;
        // Subfolders, links to folders and entries whose type cannot be read are skipped.
        if (!entry.is_regular_file(entryError)) continue;
        const fs::path target = fs::path(to) / entry.path().filename();
        // symlink_status makes a link at the target count as present even when it points nowhere,
        // so it is kept as well.
        if (fs::exists(fs::symlink_status(target, entryError))) continue;  // never replace the user's file
        // If a file appears at the target after the check, skip_existing makes copy_file return
        // false with no error, so that file is neither listed nor reported.
        if (fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, entryError)) {
            report.copiedFiles.push_back(target.string());
        } else if (entryError) {
            report.messages.push_back(FailureMessage(target.string(), entryError));
        }
    }
}

}  // namespace

FolderPreparation PrepareFamilyFolders(const Folders& folders, const std::string& examplesFolder, bool firstStart)
{
    FolderPreparation report;
    std::set<std::string> created;
    std::set<std::string> missing;
    for (const std::string& folder : folders.FamilyTree()) {
        std::error_code error;
        // If is_directory itself fails, the folder is treated as absent and creating it is tried.
        if (fs::is_directory(folder, error)) continue;
        // This works only because FamilyTree lists each parent before its children.
        if (missing.count(FolderOf(folder))) {  // its parent failed and was reported
            missing.insert(folder);
            continue;
        }
        // The family folder brings the documents folder with it when that is missing too.
        const bool made = folder == folders.FamilyFolder ? fs::create_directories(folder, error)
                                                         : fs::create_directory(folder, error);
        if (made) {
            report.createdFolders.push_back(folder);
            created.insert(folder);
        } else {
            if (!error) error = std::make_error_code(std::errc::not_a_directory);  // a file of that name is there
            report.messages.push_back(FailureMessage(folder, error));
            missing.insert(folder);
        }
    }
    // With no examples folder, only the folders are created.
    if (examplesFolder.empty()) return report;
    for (const auto& [from, to] : ExampleTargets(folders, examplesFolder)) {
        // Example: on a later start, if the user deleted the Raw data folder, it is created again
        // now and gets the examples back, while the untouched category folders get nothing.
        if (missing.count(to) || !(firstStart || created.count(to))) continue;
        CopyMissingFiles(from, to, report);
    }
    return report;
}

bool IsFirstStart(const std::string& settingsPath)
{
    std::error_code error;
    // If the check itself fails (for example, the folder cannot be read), exists returns false, so
    // that start also counts as the first start.
    return !fs::exists(settingsPath, error);
}

}  // namespace morvik
