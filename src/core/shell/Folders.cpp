/*
 * Derives every folder of the program from the documents folder and the program-data folder: the
 * family tree lies under "<documents>/Verosal", and the help and settings files are fixed names
 * inside their folders. FamilyTree lists the folders to create, each parent before its children.
 * DirectoriesText puts five of the folders into the folder-list message.
 */
#include "core/shell/Folders.h"

#include "core/common/Paths.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"

namespace morvik {

Folders MakeFolders(const std::string& documentsFolder, const std::string& programDataFolder)
{
    Folders folders;
    folders.DocumentsFolder = documentsFolder;
    folders.FamilyFolder = documentsFolder + "/Verosal";
    folders.StartFolder = programDataFolder;
    folders.HistogramsRoot = folders.FamilyFolder + "/Histograms";
    folders.ResultsFolder = folders.HistogramsRoot + "/Calculated";
    folders.GraphsFolder = folders.FamilyFolder + "/Graphs and Prints";
    folders.RawDataFolder = folders.FamilyFolder + "/Raw data";
    return folders;
}

std::array<std::string, 6> Folders::CategoryFolders() const
{
    std::array<std::string, 6> result;
    // Each category folder sits directly under HistogramsRoot, named by the matching entry of
    // CategoryFolderNames.
    for (size_t i = 0; i < result.size(); ++i) result[i] = HistogramsRoot + "/" + CategoryFolderNames[i];
    return result;
}

std::vector<std::string> Folders::FamilyTree() const
{
    // Parents come first: FamilyFolder, then HistogramsRoot, then the category folders inside it,
    // then the two other folders.
    std::vector<std::string> tree = {FamilyFolder, HistogramsRoot};
    for (const std::string& category : CategoryFolders()) tree.push_back(category);
    tree.push_back(GraphsFolder);
    tree.push_back(RawDataFolder);
    return tree;
}

std::string SettingsFilePath(const std::string& configFolder) { return configFolder + "/Morvik.INI"; }

std::string HelpFilePath(const Folders& folders) { return folders.StartFolder + "/Morvik.htm"; }

std::string DirectoriesText(const Folders& folders)
{
    std::string text = TextCis(msg::FoldersMessage);
    size_t from = 0;  // past the last folder put in, so a "%s" inside a folder name stays as it is
    // The placeholders are filled in this order. If the text has fewer "%s", the later folders are
    // left out; any extra "%s" stay as they are.
    for (const std::string* folder : {&folders.StartFolder, &folders.HistogramsRoot, &folders.GraphsFolder,
                                      &folders.RawDataFolder, &folders.ResultsFolder}) {
        const auto at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, *folder);
        // Example: a "%s" found at 10 and replaced by "/a%sb" (5 characters) gives from = 15, so
        // the next search starts after the inserted name.
        from = at + folder->size();
    }
    return "\t" + text;
}

}  // namespace morvik
