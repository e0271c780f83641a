/*
 * Builds the combination window on top of the component table window, backed by a
 * CombinationTable. It adds a row with the spread-rule box and the result's interval count. Both
 * controls write straight into the table as the user changes them. Settings are loaded into the
 * table and then copied back into the controls; writing settings reads them from the table.
 */
#include "gui/combination/CombinationWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "core/combination/CombinationTable.h"
#include "core/shell/CombinationSettings.h"

namespace morvik {
namespace {

// The base window takes its object names, table file suffix, file name message, result name and
// fixed size from here.
const TableWindowSetup Setup{
    Form::Combination,
    "StrGrKombProm",
    "OtevHistKomb",
    "GrafHistKomb",
    "OtevriKomb",
    "SaveKomb",
    "VypocetKomb",
    "ExitForm",
    "MaxIntKom",
    "kom",
    76,  // "Combinations_Table"
    CombinationTable::ResultName,
    QSize(750, 322),
};

}  // namespace

CombinationWindow::CombinationWindow(WindowContext& context, QWidget* parent)
    : ComponentTableWindow(Setup, std::make_unique<CombinationTable>(), context, parent)
{
    QHBoxLayout* row = AddCommandRow();
    // The new row lies in the base window's command panel, so the new controls are parented to
    // that panel.
    QWidget* panel = row->parentWidget();
    spread_ = new QCheckBox(panel);
    spread_->setObjectName(QStringLiteral("SpreadKomb"));
    auto* caption = new QLabel(panel);
    caption->setObjectName(QStringLiteral("LabelIntKomb"));
    intervals_ = new QLineEdit(panel);
    intervals_->setObjectName(QStringLiteral("IntKomb"));
    intervals_->setFixedWidth(50);
    intervals_->setMaxLength(4);
    // The field takes only digits, at most 4 of them, so 0 to 9999; an empty field is also
    // accepted.
    intervals_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), intervals_));
    caption->setBuddy(intervals_);
    row->addWidget(spread_);
    row->addSpacing(20);
    row->addWidget(caption);
    row->addWidget(intervals_);
    row->addStretch(1);

    connect(spread_, &QCheckBox::toggled, this, [this](bool checked) {
        Combination().SetRule(checked ? CombinationRule::Spread : CombinationRule::Nearest);
    });
    // textEdited fires only for the user's typing, not for setText, so filling the field from the
    // table does not write back.
    connect(intervals_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Combination().SetResultIntervalsText(text.toStdString()); });
    // Both calls are repeated here because the new controls now exist: the captions reach them and
    // the stored rule and interval count load.
    ApplyLanguage(CurrentLanguage());
    ReadSettings();
}

// The cast holds because the constructor always hands the base a CombinationTable.
CombinationTable& CombinationWindow::Combination() { return static_cast<CombinationTable&>(MutableTable()); }

void CombinationWindow::ReadSettings()
{
    ComponentTableWindow::ReadSettings();
    if (!spread_) return;  // the base window reads its settings before the controls exist
    const CombinationSettings settings = ReadCombinationSettings(Settings());
    Combination().SetRule(settings.rule);
    Combination().SetResultIntervalsText(settings.resultIntervals);
    // Copies the values just read from the table into the controls.
    ShowComputationChoice();
}

void CombinationWindow::WriteSettings()
{
    ComponentTableWindow::WriteSettings();
    // The saved values are taken from the table, which the controls keep current.
    WriteCombinationSettings(Settings(), {Combination().Rule(), Combination().ResultIntervalsText()});
}

void CombinationWindow::ShowComputationChoice()
{
    // The blocker stops setChecked from firing toggled and writing the rule straight back into the
    // table.
    const QSignalBlocker quietBox(spread_);
    spread_->setChecked(Combination().Rule() == CombinationRule::Spread);
    intervals_->setText(QString::fromStdString(Combination().ResultIntervalsText()));
}

// The combination table does the computation; the base window shows the refusal or the result
// graph.
std::optional<Message> CombinationWindow::ComputeTable(const AskYesNoFn& ask) { return Combination().Compute(ask); }

}  // namespace morvik
