/*
 * Finds the tool windows of one run among the application's top-level widgets and resets their
 * placement to the defaults. A window belongs to the run when its context is the same object, and
 * windows of any other context are ignored. The list is sorted by form number with a stable sort,
 * so windows with equal numbers keep Qt's order.
 */
#include "gui/windows/ProgramWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <algorithm>

#include "core/shell/DefaultValues.h"
#include "gui/windows/ToolWindow.h"
#include "gui/windows/WindowContext.h"

namespace morvik {

std::vector<ToolWindow*> ProgramWindows(const WindowContext& context)
{
    std::vector<ToolWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ToolWindow*>(widget);
        if (window && &window->Context() == &context) windows.push_back(window);
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const ToolWindow* a, const ToolWindow* b) { return a->FormNumber() < b->FormNumber(); });
    return windows;
}

void ResetProgramWindows(WindowContext& context, int screenWidth)
{
    // The defaults go into the settings first, so each ReadSettings below picks them up.
    WriteDefaultWindowValues(context.settings, screenWidth);
    for (ToolWindow* window : ProgramWindows(context)) {
        // A maximized or minimized window is brought back to normal before its stored place is
        // applied.
        if (window->isMaximized() || window->isMinimized()) window->showNormal();
        window->ReadSettings();
        if (!FactsOf(window->FormNumber()).chartWindow) continue;
        // The window is seen here only as a ToolWindow, so the marks box is found by its object
        // name. It is cleared with signals blocked, so no redraw follows.
        if (auto* marks = window->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))) {
            const QSignalBlocker quiet(marks);
            marks->setChecked(false);
        }
    }
}

}  // namespace morvik
