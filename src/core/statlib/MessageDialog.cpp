/*
 * Routes every message box through one seam pointer held as a single global. The titled variant
 * does the work, and the other helpers supply a title, buttons or default and call it.
 */
#include "core/statlib/MessageDialog.h"

#include <iostream>

#include "core/localization/TextCis.h"

namespace morvik {
namespace {
MessageDialogSeam* installedSeam = nullptr;
}

void InstallMessageDialogSeam(MessageDialogSeam* seam) { installedSeam = seam; }
MessageDialogSeam* InstalledMessageDialogSeam() { return installedSeam; }

int DefMessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons, int defaultResult)
{
    return DefMessageDlgTitled(TitleNumber(kind), text, kind, buttons, defaultResult);
}

int DefMessageDlgTitled(int titleNumber, const std::string& text, DialogKind kind, DialogButtons buttons,
                        int defaultResult)
{
    const std::string title = TextCis(titleNumber);
    // Without a seam no one can answer, so the text goes to stderr and the caller's default stands
    // as the answer. AskYesNo passes Yes as its default, so it then returns true.
    if (installedSeam) { return installedSeam->ShowMessage(title, text, kind, buttons, defaultResult); }
    std::cerr << title << ": " << text << '\n';
    return defaultResult;
}

int ShowMessage(const Message& message) { return DefMessageDlg(message.text, message.kind); }

int ShowMessageTitled(const Message& message, int titleNumber)
{
    return DefMessageDlgTitled(titleNumber, message.text, message.kind);
}

bool AskYesNo(const std::string& text)
{
    return DefMessageDlg(text, DialogKind::Confirmation, DialogButtons::YesNo, DialogResultYes) == DialogResultYes;
}

}  // namespace morvik
