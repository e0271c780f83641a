/*
 * Binds the parametric distribution window's widgets to ParametricWindowModel. Typed text goes to
 * the model at once, and every command (compute, type change, pure-discrete switch, leaving a
 * field) asks the model for a plan. A plan without a job is shown at once; one with a job runs in
 * BackgroundWork, and its result completes the model the plan was made on. Edits typed meanwhile
 * are recorded twice, since the plan and since the request, so that either a result or a
 * cancellation keeps them, while the steps' dialogs and focus wait in pending_ until Show.
 */
#include "gui/parametric/ParametricWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "core/histogram/IntervalTable.h"
#include "core/localization/CaptionSets.h"
#include "core/localization/MainWindowTexts.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/shell/ChartWindowSettings.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartColour.h"
#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"
#include "gui/dialogs/DialogSeam.h"
#include "gui/kit/BackgroundWork.h"
#include "gui/kit/DesktopCommands.h"
#include "gui/kit/GraphExportMenu.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/kit/NumericKeyFilter.h"
#include "gui/kit/QtText.h"
#include "gui/kit/Screen.h"
#include "gui/windows/WindowContext.h"

namespace morvik {
namespace {

void SetTextIfChanged(QLineEdit* edit, const std::string& text)
{
    // setText moves the cursor to the end and clears the undo history, so an equal text is left
    // alone.
    const QString wanted = ToQString(text);
    if (edit->text() != wanted) edit->setText(wanted);
}

void Append(ParametricStep& step, ParametricStep&& more)
{
    // Messages keep their order; a later step's focus replaces the earlier one only when it names
    // a field.
    for (Message& message : more.messages) step.messages.push_back(std::move(message));
    if (more.focus != ParametricField::None) step.focus = more.focus;
}

}  // namespace

ParametricWindow::ParametricWindow(WindowContext& context, QWidget* parent)
    : ChartWindow(Form::Parametric, context, parent)
{
    // The background work exists before the controls are connected, because the edit handlers ask
    // it whether a generation runs.
    work_ = new BackgroundWork(this);
    connect(work_, &BackgroundWork::cancelled, this, &ParametricWindow::Cancelled);
    BuildControls();
    ConnectControls();
    ReadSettings();
    // ApplyLanguage also refreshes the controls from the model, so it has to follow BuildControls.
    ApplyLanguage(CurrentLanguage());
}

void ParametricWindow::ConnectControls()
{
    const std::pair<QLineEdit*, FieldBinding> bindings[] = {
        {EdPara[0], {ParametricField::Para1, KeySet::Real}},
        {EdPara[1], {ParametricField::Para2, KeySet::Real}},
        {EdPara[2], {ParametricField::Para3, KeySet::Real}},
        {EdPara[3], {ParametricField::Para4, KeySet::UnsignedReal}},
        {EdEps, {ParametricField::Eps, KeySet::Real}},
        {EdPocetIntervalu, {ParametricField::Intervals, KeySet::Digits}},
        {EdMin, {ParametricField::Min, KeySet::Real}},
        {EdMax, {ParametricField::Max, KeySet::Real}},
    };
    for (const auto& [edit, binding] : bindings) {
        fields_[edit] = binding;
        // Qt runs the filter installed last first, so this window sees each key before the numeric
        // key filter and passes on everything but Enter.
        edit->installEventFilter(new NumericKeyFilter(binding.keys, edit));
        edit->installEventFilter(this);
        const ParametricField field = binding.field;
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            // textEdited comes only from the user, so texts written by Refresh never come back
            // into the model here.
            model_.EditText(field, text.toStdString());
            // While a generation runs, the edit is recorded for both outcomes: Generated replays
            // the edits since the plan, and Cancelled replays those since the request.
            if (work_->Running()) {
                typedSinceRequest_.emplace_back(field, text.toStdString());
                typedSincePlan_.emplace_back(field, text.toStdString());
            }
            // The chart no longer matches the fields, so it stays hidden until a computation shows
            // it again.
            Chart1L->setVisible(false);
        });
    }
    CBTypRozdeleni->installEventFilter(this);

    connect(VypocetParaRoz, &QPushButton::clicked, this, &ParametricWindow::VypocetParaRozClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(CBTypRozdeleni, &QComboBox::activated, this, [this](int index) {
        const DistributionType type = TypeFromNumber(index).value_or(DistributionType::Normal);
        Run([this, type] { return model_.PlanChangeType(type); });
    });
    connect(ChB_TypHist, &QCheckBox::clicked, this,
            [this](bool checked) { Run([this, checked] { return model_.PlanSetPureDiscrete(checked); }); });
    connect(BChar, &QPushButton::clicked, this, [this] {
        Dialogs().ShowMessage(TextCis(msg::CharacteristicsTitle), model_.CharacteristicsDialogText(),
                              DialogKind::Information, DialogButtons::Ok, DialogResultOk);
    });
    connect(StringGrid1, &QTableWidget::cellClicked, this, [] {
        Dialogs().ShowMessage(TextCis(msg::ConfirmationTitle), TextCis(msg::ParametricGridHelp),
                              DialogKind::Information, DialogButtons::Ok, DialogResultOk);
    });
    ConnectChartTools();
}

void ParametricWindow::Start()
{
    // A generation left over from an earlier opening is dropped without its result.
    work_->Abandon();
    model_.Start();
    UncheckMarks();
    Refresh();
    show();
    raise();
    activateWindow();
    VypocetParaRozClick();
}

void ParametricWindow::VypocetParaRozClick()
{
    Run([this] { return model_.PlanCompute(); });
}

void ParametricWindow::Run(const std::function<ParametricPlan()>& command)
{
    // Commands raised while a step's dialogs are open, such as a field losing focus to a dialog,
    // are ignored.
    if (showing_) return;
    // Only a request from idle takes the snapshot that Cancelled goes back to; commands during a
    // generation keep that snapshot and add their dialogs to pending_.
    if (!work_->Running()) {
        beforeRequest_ = model_;
        typedSinceRequest_.clear();
        pending_ = {};
    }
    // Edits typed before this command are already in the model it plans on.
    typedSincePlan_.clear();
    ParametricPlan plan = command();
    Append(pending_, std::move(plan.step));
    if (!plan.job) {
        // A command that generates nothing still replaces a running generation: its result would undo it.
        work_->Abandon();
        Show(std::exchange(pending_, {}));
        return;
    }
    // The model as this command left it is what the job's result completes in Generated.
    planned_ = model_;
    work_->Start([job = std::move(*plan.job)](WorkTicket&) { return RunParametricJob(job); },
                 [this](const ParametricGeneration& generation) { Generated(generation); });
    Refresh();
}

void ParametricWindow::Generated(const ParametricGeneration& generation)
{
    // planned_ was set by Run just before the job started.
    ParametricWindowModel next = std::move(*planned_);
    planned_.reset();
    ParametricStep step = next.FinishGeneration(generation);
    // For example, a 3 typed into EdEps while the job ran is written over the result's texts, so
    // the field still reads 3 afterwards.
    for (const auto& [field, text] : typedSincePlan_) next.EditText(field, text);
    model_ = std::move(next);
    // Clearing the snapshot ends the request; the next command from idle takes a new one.
    beforeRequest_.reset();
    Append(pending_, std::move(step));
    Show(std::exchange(pending_, {}));
}

void ParametricWindow::Cancelled()
{
    // Goes back to the model as it was before the request, discarding the planned state and its
    // waiting dialogs, but replays what the user typed since then.
    ParametricWindowModel before = std::move(*beforeRequest_);
    beforeRequest_.reset();
    planned_.reset();
    for (const auto& [field, text] : typedSinceRequest_) before.EditText(field, text);
    model_ = std::move(before);
    pending_ = {};
    Refresh();
    if (model_.ChartShown()) Redisplay();
}

void ParametricWindow::Show(ParametricStep step)
{
    // The flag stops Run and the field-leave rule from reacting while the dialogs take focus and
    // give it back.
    showing_ = true;
    Refresh();
    if (model_.ChartShown()) Redisplay();
    for (const Message& message : step.messages) ShowMessage(message);
    // ParametricField::None, or a field without a widget, leaves the focus where it is.
    if (QWidget* field = FieldWidget(step.focus)) field->setFocus(Qt::OtherFocusReason);
    showing_ = false;
}

QWidget* ParametricWindow::FieldWidget(ParametricField field) const
{
    for (const auto& [widget, binding] : fields_) {
        if (binding.field == field) return static_cast<QWidget*>(widget);
    }
    return nullptr;
}

void ParametricWindow::Refresh()
{
    // setCurrentIndex and setChecked do not emit activated or clicked, so refreshing runs no
    // command.
    CBTypRozdeleni->setCurrentIndex(TypeNumber(model_.Type()));
    ChB_TypHist->setChecked(model_.PureDiscrete());
    GBParametry->setTitle(ToQString("  " + model_.GroupCaption() + "  "));
    const ParametricField parameterFields[] = {ParametricField::Para1, ParametricField::Para2, ParametricField::Para3,
                                               ParametricField::Para4};
    for (int slot = 0; slot < 4; ++slot) {
        LabPara[slot]->setText(ToQString(model_.ParameterLabel(slot)));
        LabPara[slot]->setVisible(model_.ParameterVisible(slot));
        EdPara[slot]->setVisible(model_.ParameterVisible(slot));
        EdPara[slot]->setEnabled(model_.ParametersEnabled());
        SetTextIfChanged(EdPara[slot], model_.Text(parameterFields[slot]));
    }
    EdPara[2]->setReadOnly(model_.Para3ReadOnly());
    SetTextIfChanged(EdEps, model_.Text(ParametricField::Eps));
    SetTextIfChanged(EdPocetIntervalu, model_.Text(ParametricField::Intervals));
    SetTextIfChanged(EdMin, model_.Text(ParametricField::Min));
    SetTextIfChanged(EdMax, model_.Text(ParametricField::Max));
    EdEps->setVisible(model_.EpsVisible());
    Label6->setVisible(model_.EpsVisible());
    EdPocetIntervalu->setEnabled(model_.IntervalsEnabled());
    EdMin->setEnabled(model_.RangeEnabled());
    EdMax->setEnabled(model_.RangeEnabled());
    BChar->setEnabled(model_.CharEnabled());
    Chart1L->setVisible(model_.ChartShown());
    StringGrid2->setVisible(model_.Shown().has_value());
    // Without a shown histogram, the value column of the characteristics is emptied and the
    // captions stay.
    if (!model_.Shown()) {
        for (int row = 0; row < 4; ++row) StringGrid1->item(row, 1)->setText(QString());
    }
}

void ParametricWindow::Redisplay()
{
    // The chart is rebuilt from the main window's settings, the chart background, the ticked marks
    // and the date-time line.
    Chart1L->setModel(model_.Chart(main_, chartBackground_, chartOptions_.Marks(), DateTimeLine()));
    Chart1L->setVisible(true);

    const std::array<std::string, 4> characteristics = model_.CharacteristicsGrid();
    for (int row = 0; row < 4; ++row) StringGrid1->item(row, 1)->setText(ToQString(characteristics[row]));
    ShowIntervalTable();
}

void ParametricWindow::ShowIntervalTable()
{
    IntervalTableContent content;
    // The text callback holds its own copies of the histogram and kind, so the rows it gives later
    // still describe what was shown now.
    const Histogram shown = model_.ShownHistogram();
    const HistogramKind kind = model_.ShownKind();
    content.rows = IntervalTableRowCount(shown, kind);
    content.text = [shown, kind](int row) { return IntervalTableRowAt(shown, kind, row); };
    // Rows are shaded alternately only while colour highlighting is on.
    if (main_.colourHighlight) content.shade = [rows = content.rows](int row) { return AlternateRowShade(rows, row); };
    content.plainColour = ParametricWindowModel::IntervalRowColour;
    StringGrid2->Show(std::move(content));
    StringGrid2->FitColumnsToText();
}

bool ParametricWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const bool enter = IsEnterKey(event);
        // Enter on the type list computes and moves on; any other key is left to the list.
        if (watched == CBTypRozdeleni) {
            if (!enter) return false;
            VypocetParaRozClick();
            focusNextChild();
            return true;
        }
        const auto found = fields_.find(watched);
        if (found == fields_.end()) return false;
        if (enter) {
            focusNextChild();  // leaving the field runs its exit rule
            return true;
        }
        return false;
    }
    // The leave rule runs only when no dialogs are showing and the window is visible, so hiding
    // the window runs no rule.
    if (IsFieldLeft(event) && !showing_ && isVisible()) {
        if (const auto found = fields_.find(watched); found != fields_.end()) {
            const ParametricField field = found->second.field;
            Run([this, field] { return model_.PlanLeaveField(field); });
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

std::optional<PublishedResult> ParametricWindow::TakeResult()
{
    // Closing ends a running generation: the histogram shown before it is handed over.
    work_->Cancel();
    // When the model has nothing generated, nothing is handed to the main window.
    const std::optional<GeneratedHistogram> handed = model_.Close();
    // Rows 2 and 3, the median and the mode, are emptied; Xmin and Xmax stay.
    StringGrid1->item(2, 1)->setText(QString());
    StringGrid1->item(3, 1)->setText(QString());
    UncheckMarks();
    Refresh();
    if (!handed) return std::nullopt;
    return PublishedResult{handed->histogram, handed->kind, handed->name, std::string()};
}

void ParametricWindow::ApplyLanguage(Language language)
{
    ChartWindow::ApplyLanguage(language);
    for (const DistributionType type : AllDistributionTypes) {
        // Items are addressed by TypeNumber, which matches the position each was added at in
        // BuildControls.
        CBTypRozdeleni->setItemText(TypeNumber(type), ToQString(TypeListText(type, language)));
    }
    Refresh();
    if (model_.ChartShown()) Redisplay();
}

void ParametricWindow::StartFromFields(const GenerationFields& fields)
{
    if (work_) work_->Abandon();  // a generation planned on the model replaced here has nothing to complete
    model_ = ParametricWindowModel(fields);
}

// The chart's command bar shows while the window fills the screen's width and the user keeps it on.
void ParametricWindow::PlaceChartToolbar()
{
    chartToolbar_->Place(chartToolbar_->sizeHint().width() + 8, 3,
                         main_.TCharCom && (isMaximized() || SpansScreenWidth(this)));
}

}  // namespace morvik
