/*
 * Sets up the summation window by giving the shared table window its names and sizes and a
 * SummationTable to work on.
 */
#include "gui/combination/SummationWindow.h"

#include "core/combination/SummationTable.h"

namespace morvik {
namespace {

// The fields follow TableWindowSetup's order: form, widget names, suffix, file-name message,
// result name, fixed size.
const TableWindowSetup Setup{
    Form::Summation,
    "StrGrSumaProm",
    "OtevHistSuma",
    "GrafHistSuma",
    "OtevriSum",
    "SaveSuma",
    "VypocetSuma",
    "ExitForm7",
    "MaxIntSum",
    "sum",
    72,  // "Summary_histogram"
    SummationTable::ResultName,
    QSize(770, 440),
};

}  // namespace

SummationWindow::SummationWindow(WindowContext& context, QWidget* parent)
    : ComponentTableWindow(Setup, std::make_unique<SummationTable>(), context, parent)
{
}

std::optional<Message> SummationWindow::ComputeTable(const AskYesNoFn& ask)
{
    // The cast holds because the constructor always hands the base a SummationTable.
    return static_cast<SummationTable&>(MutableTable()).Compute(ask);
}

}  // namespace morvik
