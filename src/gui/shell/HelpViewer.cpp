/*
 * Shows a guide page from a local file in a text browser. Open records the path in page_ and loads
 * it. ApplyLanguage sets the title and, once a page has been opened, loads the language's
 * HelpPagePath when that page differs and exists. Outside links open in the desktop's browser.
 */
#include "gui/shell/HelpViewer.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "core/localization/AuxiliaryCaptionSets.h"
#include "core/shell/HelpPages.h"
#include "gui/kit/QtText.h"
#include "gui/windows/WindowContext.h"

namespace morvik {
namespace {

}  // namespace

HelpViewer::HelpViewer(WindowContext& context, QWidget* parent) : ToolWindow(Form::None, context, parent)
{
    setObjectName(QStringLiteral("HelpViewer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_);
    resize(960, 720);
    ApplyLanguage(CurrentLanguage());
}

void HelpViewer::Open(const std::string& page)
{
    page_ = page;
    browser_->setSource(QUrl::fromLocalFile(ToQString(page)));
    ApplyLanguage(CurrentLanguage());
    show();
    raise();
    activateWindow();
}

void HelpViewer::ApplyLanguage(Language language)
{
    setWindowTitle(ToQString(HelpViewerTitle(language)));
    // Before the first Open, only the title changes.
    if (page_.empty()) return;
    // The page follows the language when the other language's page is there.
    const std::string page = HelpPagePath(Context().folders, language);
    std::error_code error;
    // With the error_code overload, a file-system error counts as a missing page and throws
    // nothing; the current page stays.
    if (page == page_ || !std::filesystem::exists(page, error)) return;
    page_ = page;
    browser_->setSource(QUrl::fromLocalFile(ToQString(page)));
}

}  // namespace morvik
