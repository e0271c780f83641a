/*
 * Runs the raw-data window: a RawDataWindowModel holds the data, the edited fields and the fit
 * ranking, and each user action goes to it through Build or Run, whose RawDataStep of messages and
 * focus is shown by Show. Show refreshes the controls and redraws the charts and tables before
 * showing the messages. A parametric fit runs on BackgroundWork and comes back through FitEnded,
 * which passes the ranking and the job's build number to the model. The running_ flag turns away
 * commands and field-leave builds while Show is at work. The window owns the ranking and
 * characteristic-value windows, makes them on first use and closes them when it closes.
 */
#include "gui/rawdata/RawDataWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolButton>

#include "core/histogram/IntervalTable.h"
#include "core/localization/CaptionSets.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MainWindowTexts.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/parametric/DistributionCatalogue.h"
#include "core/rawdata/TypedRawData.h"
#include "core/shell/ChartWindowSettings.h"
#include "core/shell/Folders.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"
#include "gui/dialogs/DialogSeam.h"
#include "gui/kit/BackgroundWork.h"
#include "gui/kit/DesktopCommands.h"
#include "gui/kit/GraphExportMenu.h"
#include "gui/kit/Grids.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/kit/NumericKeyFilter.h"
#include "gui/kit/QtText.h"
#include "gui/kit/Screen.h"
#include "gui/kit/StableLayout.h"
#include "gui/rawdata/CharValueWindow.h"
#include "gui/rawdata/FitRankingWindow.h"
#include "gui/rawdata/RawListingModel.h"
#include "gui/windows/WindowContext.h"

namespace morvik {
namespace {

constexpr const char* RawDataFilter = "Distributions Files (*.txt)|*.txt|All files (*.*)|*.*";

// The open and save dialogs of raw data files.
FileDialogRequest RawDataRequest(const Folders& folders)
{
    // One request serves both the open and the save dialog, so both start in the raw-data folder
    // with the same filter and suffix.
    FileDialogRequest request;
    request.folder = folders.RawDataFolder;
    request.filter = RawDataFilter;
    request.defaultSuffix = "txt";
    request.fileName = "Raw_Data";
    return request;
}

// An unchanged text is not set again, since QLineEdit::setText moves the cursor and clears the
// undo history of a field the user may be in.
void SetTextIfChanged(QLineEdit* edit, const std::string& text)
{
    const QString wanted = ToQString(text);
    if (edit->text() != wanted) edit->setText(wanted);
}

// Only column 1 is written, row by row from 0; rows past the span's size are left as they were.
void SetColumn(QTableWidget* grid, std::span<const std::string> texts)
{
    for (size_t row = 0; row < texts.size(); ++row)
        grid->item(static_cast<int>(row), 1)->setText(ToQString(texts[row]));
}

void ShowHelp(int title, const std::string& text)
{
    // The title is a message number looked up through TextCis; the body text is shown as given.
    Dialogs().ShowMessage(TextCis(title), text, DialogKind::Information, DialogButtons::Ok, DialogResultOk);
}

}  // namespace

RawDataWindow::RawDataWindow(WindowContext& context, QWidget* parent) : ChartWindow(Form::RawData, context, parent)
{
    // work_ must exist before ConnectControls wires its signals.
    work_ = new BackgroundWork(this);
    BuildControls();
    FitCaptionColumns(this, RawDataWindowCaptionSet(Language::Czech), RawDataWindowCaptionSet(Language::English));
    ConnectControls();
    ReadSettings();
    ApplyLanguage(CurrentLanguage());
}

// A fit still running stops with the window's background work, which waits for it.
RawDataWindow::~RawDataWindow() = default;

void RawDataWindow::BTabCharClick()
{
    // Does nothing until a fit has produced a ranking.
    if (!model_.Ranking()) return;
    if (!rankingWindow_) {
        rankingWindow_ = std::make_unique<FitRankingWindow>(Context(), model_);
        // Created once and reused; the connections below are therefore made only once.
        KeepAboveOwner(rankingWindow_.get(), this);
        connect(rankingWindow_.get(), &FitRankingWindow::fitChanged, this, [this] {
            Refresh();
            Redisplay();
        });
        connect(rankingWindow_.get(), &ToolWindow::closed, this, [this] { setEnabled(true); });
    }
    // This window is disabled while the ranking window is open and is enabled again by its closed
    // signal.
    setEnabled(false);
    rankingWindow_->Start();
}

void RawDataWindow::BCharValueClick()
{
    if (!charValueWindow_) {
        charValueWindow_ = std::make_unique<CharValueWindow>(Context());
        KeepAboveOwner(charValueWindow_.get(), this);
    }
    // Fed the current model on every click; after that Refresh keeps it following while it is
    // visible.
    charValueWindow_->Follow(model_);
    charValueWindow_->show();
    charValueWindow_->raise();
    charValueWindow_->activateWindow();
}

void RawDataWindow::ConnectControls()
{
    const std::pair<QLineEdit*, std::pair<RawDataField, KeySet>> bindings[] = {
        {EdPocetIntervalu, {RawDataField::Intervals, KeySet::Digits}},
        {EdMin, {RawDataField::Min, KeySet::Real}},
        {EdMax, {RawDataField::Max, KeySet::Real}},
        {EdEps, {RawDataField::Eps, KeySet::Real}},
    };
    for (const auto& [edit, binding] : bindings) {
        const RawDataField field = binding.first;
        // fields_ is what FieldWidget and eventFilter use to map an edit to its model field.
        fields_[edit] = field;
        edit->installEventFilter(new NumericKeyFilter(binding.second, edit));
        // Qt runs the filter installed last first, so this window sees Enter and focus changes
        // before the NumericKeyFilter does.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            model_.EditText(field, text.toStdString());  // blanks the results a running fit would give
            StopFit();
            Refresh();
        });
    }
    connect(OpenData, &QToolButton::clicked, this, &RawDataWindow::OpenDataClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    // Build hides the marks before it runs; choosing a fit below uses Run and leaves them as they
    // are.
    connect(Button2, &QPushButton::clicked, this, [this] { Build([this] { return model_.Build(); }); });
    connect(BuParam, &QPushButton::clicked, this, &RawDataWindow::BuParamClick);
    connect(BTabChar, &QPushButton::clicked, this, &RawDataWindow::BTabCharClick);
    connect(BCharValue, &QPushButton::clicked, this, &RawDataWindow::BCharValueClick);
    connect(ChB_TypHist, &QCheckBox::clicked, this,
            [this](bool checked) { Build([this, checked] { return model_.SetPureDiscrete(checked); }); });
    connect(CBTypPara, &QComboBox::activated, this,
            [this](int index) { Run([this, index] { return model_.ChooseFit(index); }); });
    connect(CBMetodaOdhadu, &QComboBox::activated, this, [this](int index) {
        // The running fit reads the method as it starts; a change waits for the next one.
        model_.SetMethod(index == 1 ? FitMethod::MaximumLikelihood : FitMethod::Moments);
        // The combo is set back to the method the model kept, so a change the model does not take
        // is undone on screen.
        CBMetodaOdhadu->setCurrentIndex(model_.Method() == FitMethod::MaximumLikelihood ? 1 : 0);
    });
    connect(BChar, &QPushButton::clicked, this, [this] {
        const std::string text = model_.CharacteristicsDialogText();
        // An empty text means there are no characteristics to show, so no dialog opens.
        if (!text.empty()) ShowHelp(msg::CharacteristicsTitle, text);
    });
    connect(StringGrid1, &QTableWidget::cellClicked, this, [] { ShowHelp(1, TextCis(msg::ParametricGridHelp)); });
    connect(StringGrid3, &QTableWidget::cellClicked, this, [] { ShowHelp(1, TextCis(msg::RawGridHelp)); });
    connect(StringGrid6, &QTableWidget::cellClicked, this, [this] {
        // The parametric help, with the chosen fit's name in it, is shown only while a ranking
        // exists and a fit is chosen.
        if (BTabChar->isEnabled() && model_.ChosenFit() >= 0)
            ShowHelp(79, FormatText(msg::ParametricHistogramHelp, CBTypPara->currentText().toStdString()));
        else ShowHelp(79, TextCis(msg::RawHistogramHelp));
    });
    connect(work_, &BackgroundWork::progress, ProgressBar1, &QProgressBar::setValue);
    connect(work_, &BackgroundWork::cancelled, this, [this] {
        // A cancelled fit drops the step that was held for its end.
        pending_ = {};
        ProgressBar1->setValue(0);
    });
    ConnectChartTools();

    // Typed data.
    connect(BNovy, &QPushButton::clicked, this, [this] {
        // The typed-data panel replaces the interval table, and its counters start at zero lines
        // with no caret line.
        GroupBox3->setVisible(true);
        StringGrid2->setVisible(false);
        StringGrid5->item(0, 1)->setText(ToQString(TypedLineCountText(0)));
        StringGrid5->item(1, 1)->setText(QString());
        Memo1->setFocus(Qt::OtherFocusReason);
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        StringGrid5->item(0, 1)->setText(ToQString(TypedLineCountText(Memo1->document()->blockCount())));
        // Any edit blanks the caret line until the cursor moves again.
        StringGrid5->item(1, 1)->setText(QString());
    });
    connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        StringGrid5->item(1, 1)->setText(ToQString(TypedCaretLineText(Memo1->textCursor().blockNumber())));
    });
    connect(Bcancel, &QPushButton::clicked, this, [this] {
        // Refresh shows the interval table again, because it hides it only while the panel is
        // open.
        GroupBox3->setVisible(false);
        Refresh();
    });
    connect(BSave, &QPushButton::clicked, this, &RawDataWindow::SaveTypedData);
}

void RawDataWindow::Start()
{
    // A fresh model that keeps only FieldsToKeep; the listing is emptied at once so it does not
    // ask the new model for lines it does not have.
    model_ = RawDataWindowModel(model_.FieldsToKeep());
    listing_->Show(0, {});
    Memo1->clear();
    GroupBox3->setVisible(false);
    UncheckMarks();
    ProgressBar1->setValue(0);
    Refresh();
    show();
    raise();
    activateWindow();
}

void RawDataWindow::OpenDataClick()
{
    // Ignored while Show is at work.
    if (running_) return;
    const std::optional<std::string> path = Dialogs().OpenFile(RawDataRequest(AppFolders()));
    if (!path) return;
    const std::string file = *path;
    // The path is copied into the command so it outlives this call.
    Build([this, file] { return model_.OpenFile(file); });
}

void RawDataWindow::SaveTypedData()
{
    std::vector<std::string> lines;
    for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
        lines.push_back(block.text().toStdString());
    }
    // An empty document still holds one empty block, so an empty memo gives one line "" here and
    // is then cut to zero lines.
    if (Memo1->toPlainText().isEmpty()) lines.clear();
    if (const TypedDataCheck check = CheckTypedData(lines); check.message) {
        ShowMessage(*check.message);
        // A failed check or a cancelled dialog closes the panel; a refusal, a declined overwrite
        // or a failed write below leaves it open with the text kept.
        GroupBox3->setVisible(false);
        Refresh();
        return;
    }
    const std::optional<std::string> path = Dialogs().SaveFile(RawDataRequest(AppFolders()));
    if (!path) {
        GroupBox3->setVisible(false);
        Refresh();
        return;
    }
    if (const std::optional<Message> refusal = SaveTargetRefusal(*path)) {
        ShowMessage(*refusal);  // read-only or no regular file: nothing to ask
        return;
    }
    // The overwrite question is asked only when the file exists; any answer other than Yes stops
    // the save.
    if (QFileInfo::exists(QString::fromStdString(*path)) && ShowMessage(OverwriteQuestion(*path)) != DialogResultYes)
        return;
    // Qualified with the namespace so the free function is called, not this member of the same
    // name.
    if (const std::optional<Message> failure = morvik::SaveTypedData(lines, *path)) {
        ShowMessage(*failure);
        return;
    }
    // The file is written for later; what the window shows stays as it was (Open data reads the file).
    GroupBox3->setVisible(false);
    Refresh();
}

void RawDataWindow::BuParamClick()
{
    // Ignored while Show is at work or when there is no data to fit.
    if (running_ || !model_.HasData()) return;
    StopFit();
    UncheckMarks();
    RawDataFitPlan plan = model_.PlanFit();
    // A plan with no job has nothing to run in the background, so its step is shown at once.
    if (!plan.job) {
        Show(plan.step);
        return;
    }
    // Held until FitEnded, which shows it together with the fit's own messages.
    pending_ = std::move(plan.step);
    Refresh();
    Redisplay();
    // The job reports type + 1 after each distribution type, so after type 0 the bar reads 1 of
    // DistributionTypeCount.
    ProgressBar1->setRange(0, DistributionTypeCount);
    ProgressBar1->setValue(0);
    // Read before plan.job is moved into the worker.
    const unsigned long long build = plan.job->build;
    work_->Start(
        [job = std::move(*plan.job)](WorkTicket& ticket) {
            return RunFitJob(
                job, [&ticket](int type) { ticket.progress(type + 1); }, ticket.stop);
        },
        [this, build](FitRanking ranking) { FitEnded(std::move(ranking), build); });
}

void RawDataWindow::StopFit()
{
    if (!work_->Running()) return;
    // The pending step and the bar are reset here because an abandoned fit is not shown.
    work_->Abandon();
    pending_ = {};
    ProgressBar1->setValue(0);
}

void RawDataWindow::FitEnded(FitRanking ranking, unsigned long long build)
{
    // The bar goes back to empty once the fit has ended.
    ProgressBar1->setValue(0);
    // The held step is taken and cleared in one move, so a later StopFit finds nothing left of it.
    RawDataStep step = std::exchange(pending_, {});
    const RawDataStep finished = model_.FinishFit(std::move(ranking), build);
    // The plan's messages come first, then those of the finish; the finish's focus wins only when
    // it names a field.
    step.messages.insert(step.messages.end(), finished.messages.begin(), finished.messages.end());
    if (finished.focus != RawDataField::None) step.focus = finished.focus;
    Show(step);
    // A fit that ranks opens the table of the ranking at once.
    if (model_.Ranking()) BTabCharClick();
    // Sent after the results and any ranking window are up.
    emit fitFinished();
}

void RawDataWindow::Build(const std::function<RawDataStep()>& command)
{
    // Every build starts with the marks hidden.
    if (running_) return;
    UncheckMarks();
    Run(command);
}

void RawDataWindow::Run(const std::function<RawDataStep()>& command)
{
    if (running_) return;
    StopFit();  // the command changes what a running fit would be shown on
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The command runs synchronously on the GUI thread; the wait cursor is removed before Show so
    // message boxes show the normal cursor.
    const RawDataStep step = command();
    QApplication::restoreOverrideCursor();
    Show(step);
}

void RawDataWindow::Show(const RawDataStep& step)
{
    // Kept true through the redraw, the modal messages and the focus change, so focus moving away
    // from a field during them builds nothing and button commands are ignored.
    running_ = true;
    Refresh();
    Redisplay();
    for (const Message& message : step.messages) ShowMessage(message);
    if (QWidget* field = FieldWidget(step.focus)) field->setFocus(Qt::OtherFocusReason);
    running_ = false;
}

QWidget* RawDataWindow::FieldWidget(RawDataField field) const
{
    for (const auto& [widget, bound] : fields_) {
        // A linear search over fields_; RawDataField::None and any unbound field give nullptr, so
        // no focus is set.
        if (bound == field) return static_cast<QWidget*>(widget);
    }
    return nullptr;
}

void RawDataWindow::Refresh()
{
    SetTextIfChanged(EdPocetIntervalu, model_.Text(RawDataField::Intervals));
    SetTextIfChanged(EdMin, model_.Text(RawDataField::Min));
    SetTextIfChanged(EdMax, model_.Text(RawDataField::Max));
    SetTextIfChanged(EdEps, model_.Text(RawDataField::Eps));
    SetTextIfChanged(EdNazev, model_.FileName());
    ChB_TypHist->setChecked(model_.PureDiscrete());
    // The listing is rebuilt only when its row count no longer matches the data's count, which is
    // 0 when there is no data.
    if (listing_->rowCount() != (model_.HasData() ? model_.Data()->Count() : 0)) {
        if (model_.HasData()) listing_->Show(model_.Data()->Count(), [this](int j) { return model_.ListingLine(j); });
        else listing_->Show(0, {});
    }
    const std::array<std::string, 4> data = model_.DataGrid();
    SetColumn(StringGrid3, data);
    const bool hasData = model_.HasData();
    EdPocetIntervalu->setEnabled(hasData);
    EdEps->setEnabled(hasData);
    BuParam->setEnabled(hasData);
    Button2->setEnabled(hasData);

    const std::vector<std::string> fits = model_.FitList();
    CBTypPara->clear();
    for (const std::string& fit : fits) CBTypPara->addItem(ToQString(fit));
    // An index of -1, when no fit is chosen, leaves the combo with no current item.
    CBTypPara->setCurrentIndex(model_.ChosenFit());
    StringGrid4->item(0, 1)->setText(ToQString(model_.ClosenessText()));
    BTabChar->setEnabled(model_.Ranking().has_value());

    // An eliminated fit shows nothing: no chart, no table, no characteristics.
    const bool built = model_.Histogram().has_value();
    const bool shown = model_.ShownHistogram().has_value();
    GroupBox4->setTitle(ToQString(model_.ShownCaption()));
    BChar->setEnabled(shown);
    UlozGraf->setEnabled(shown);
    Chart1L->setVisible(shown);
    Chart1Min->setVisible(built);
    StringGrid1->setVisible(shown);
    // The interval table also stays hidden while the typed-data panel is open.
    StringGrid2->setVisible(shown && !GroupBox3->isVisible());
    if (!shown) {
        // Hidden grids are blanked so they do not bring old values back when shown again.
        SetColumn(StringGrid1, std::array<std::string, 4>{});
        SetColumn(StringGrid6, std::array<std::string, 3>{});
    }
    if (charValueWindow_ && charValueWindow_->isVisible()) charValueWindow_->Follow(model_);
}

void RawDataWindow::Redisplay()
{
    const std::optional<Histogram> shown = model_.ShownHistogram();
    // With no shown histogram the charts and tables keep their old content; Refresh has already
    // hidden them.
    if (!shown) return;
    Chart1L->setModel(model_.Chart(main_, chartBackground_, chartOptions_.Marks(), DateTimeLine()));
    Chart1Min->setModel(model_.DataChart(main_));
    SetColumn(StringGrid1, model_.CharacteristicsGrid());
    SetColumn(StringGrid6, model_.MomentsGrid());
    IntervalTableContent content;
    // Copied by value into the row callback, so the table outlives this call.
    const Histogram table = *shown;
    const HistogramKind kind = model_.ShownKind();
    content.rows = IntervalTableRowCount(table, kind);
    content.text = [table, kind](int row) { return IntervalTableRowAt(table, kind, row); };
    // Alternate shading is set only when the colour highlight option is on.
    if (main_.colourHighlight) content.shade = [rows = content.rows](int row) { return AlternateRowShade(rows, row); };
    content.plainColour = RawDataWindowModel::IntervalRowColour;
    StringGrid2->Show(std::move(content));
}

bool RawDataWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (IsEnterKey(event) && fields_.count(watched)) {
            // Enter is consumed and moves focus, so the field's rule runs through the focus-leave
            // path below instead of a separate one.
            focusNextChild();  // leaving the field runs its rule
            return true;
        }
        // Other key presses go on to the NumericKeyFilter and the edit.
        return false;
    }
    // Leaving a field that was not changed builds nothing and leaves the marks as they are.
    if (IsFieldLeft(event) && !running_ && isVisible() && model_.EditPending()) {
        if (const auto found = fields_.find(watched); found != fields_.end()) {
            const RawDataField field = found->second;
            Build([this, field] { return model_.LeaveField(field); });
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void RawDataWindow::closeEvent(QCloseEvent* event)
{
    // Both owned windows are closed with this one.
    StopFit();  // closing drops a running fit; the histogram shown is handed over
    if (rankingWindow_ && rankingWindow_->isVisible()) rankingWindow_->close();
    if (charValueWindow_ && charValueWindow_->isVisible()) charValueWindow_->close();
    ToolWindow::closeEvent(event);
}

std::optional<PublishedResult> RawDataWindow::TakeResult()
{
    const std::optional<RawDataResult> handed = model_.Close();
    // The marks are hidden and the controls refreshed once the model has given up its result.
    UncheckMarks();
    Refresh();
    if (!handed) return std::nullopt;
    return PublishedResult{handed->histogram, handed->kind, handed->name, std::string()};
}

void RawDataWindow::ApplyLanguage(Language language)
{
    ChartWindow::ApplyLanguage(language);
    KeepWidthOfItems({CBMetodaOdhadu});
    GroupBox3->setTitle(ToQString(TextCis(msg::TypedDataCaption, language)));
    // The owned windows are updated even while hidden, so they open in the right language.
    if (rankingWindow_) rankingWindow_->ApplyLanguage(language);
    if (charValueWindow_) charValueWindow_->ApplyLanguage(language);
    Refresh();
    Redisplay();
}

void RawDataWindow::StartFromFields(const GenerationFields& fields)
{
    // work_ is checked because it may not exist yet when this is called.
    if (work_) StopFit();  // a fit asked for by the model replaced here is dropped
    model_ = RawDataWindowModel(fields);
    // The controls follow the new model at once: the listing must not ask the old one for its lines.
    if (work_) Refresh();
}

void RawDataWindow::PlaceChartToolbar()
{
    // The toolbar is shown only with the TCharCom option on, the characteristics grid visible, and
    // the window maximised or as wide as the screen.
    chartToolbar_->Place(chartToolbar_->sizeHint().width() + 8, 15,
                         main_.TCharCom && StringGrid1->isVisible() && (isMaximized() || SpansScreenWidth(this)));
}

}  // namespace morvik
