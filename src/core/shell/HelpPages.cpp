/*
 * Chooses the guide page by language, and answers each help request with either the page or a
 * warning. noticeShown_ limits the warning to one per application of the caption set.
 */
#include "core/shell/HelpPages.h"

#include "core/localization/MessageNumbers.h"

namespace morvik {

std::string HelpPagePath(const Folders& folders, Language language)
{
    return language == Language::Czech ? folders.StartFolder + "/cs/Morvik.htm" : HelpFilePath(folders);
}

HelpCommand::HelpCommand(std::function<bool(const std::string&)> fileExists) : fileExists_(std::move(fileExists)) {}

HelpCommand::Outcome HelpCommand::Request(const Folders& folders, Language language)
{
    const std::string page = HelpPagePath(folders, language);
    // An empty start folder counts as a missing page, and fileExists_ is not asked.
    if (!folders.StartFolder.empty() && fileExists_(page)) return {page, std::nullopt};
    // Neither a page nor a notice: the caller does nothing.
    if (noticeShown_) return {};
    noticeShown_ = true;
    return {std::nullopt, Message::Warning(FormatText(msg::HelpFileMissing, page, language))};
}

}  // namespace morvik
