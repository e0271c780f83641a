/*
 * The program's main window. It builds its menus, panels, chart and status bar, connects each menu
 * action and control to its handler, and reads and writes the run's settings. The constructor's
 * order matters. Widgets are built before signals connect to them. Settings are read and a
 * baseline is recorded before the window is placed. Options, colours and language are applied
 * before the least size is measured. options_ holds the user's choices, which handlers edit in
 * place and WriteSettings stores. Whether model_ has a histogram decides whether chart redraws
 * happen. ApplyLanguage carries one language through this window, every program window and Qt's
 * own texts.
 */
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "core/localization/AuxiliaryCaptionSets.h"
#include "core/localization/CaptionSets.h"
#include "core/localization/MainWindowNames.h"
#include "core/localization/MainWindowTexts.h"
#include "core/localization/MessageNumbers.h"
#include "core/shell/DateTimeText.h"
#include "core/shell/StartPlacement.h"
#include "core/shell/WindowPlacement.h"
#include "core/statlib/MessageDialog.h"
#include "gui/chart/ChartToolbar.h"
#include "gui/chart/ChartView.h"
#include "gui/kit/Grids.h"
#include "gui/kit/IntervalTableView.h"
#include "gui/kit/MenuShortcuts.h"
#include "gui/kit/QtTranslations.h"
#include "gui/kit/Screen.h"
#include "gui/mainwindow/WidgetTexts.h"
#include "gui/shell/ColoursWindow.h"
#include "gui/windows/CaptionApplier.h"
#include "gui/windows/ProgramWindows.h"
#include "gui/windows/WindowContext.h"

namespace morvik {

MainWindow::MainWindow(WindowContext& context, std::string version, QWidget* parent)
    : QMainWindow(parent), context_(context), version_(std::move(version))
{
    setObjectName(QString::fromLatin1(names::TForm1));
    // Registered before anything is built, so a window later kept above its owner defaults to this
    // one.
    SetMainWindow(this);
    BuildMenus();
    BuildToolPanel();
    BuildInputPanel();
    BuildResultPanel();
    BuildCentre();
    BuildStatusBar();
    // Enabled menu shortcuts win over the key handling of this window's fields.
    MenuShortcutsWin(this);

    connect(Act(names::Otevthistogram1), &QAction::triggered, this, &MainWindow::OpenHistogramCommand);
    connect(Act(names::Ulozit3), &QAction::triggered, this, &MainWindow::SaveHistogramClick);
    connect(Act(names::Ulozit2), &QAction::triggered, this, &MainWindow::SaveResultsClick);
    connect(Act(names::BChar1), &QAction::triggered, this, &MainWindow::CharacteristicsClick);
    connect(Act(names::AbsHodHist1), &QAction::triggered, this, &MainWindow::AbsoluteValueClick);
    connect(Act(names::Konec1), &QAction::triggered, this, &MainWindow::ExitClick);
    connect(Act(names::Zasobnik1), &QAction::triggered, this, &MainWindow::EmptyReOpenStackClick);
    connect(Act(names::DefaultNast1), &QAction::triggered, this, &MainWindow::DefaultValuesClick);
    connect(Act(names::OAdresach1), &QAction::triggered, this, &MainWindow::FoldersInfoClick);
    connect(Act(names::Cestina), &QAction::triggered, this, &MainWindow::CzechClick);
    connect(Act(names::Anglictina), &QAction::triggered, this, &MainWindow::EnglishClick);
    connect(Act(names::index1), &QAction::triggered, this, &MainWindow::IndexLabelsClick);
    connect(Act(names::NonIndex), &QAction::triggered, this, &MainWindow::ValueLabelsClick);
    // Ano1 and Ne1 switch the colouring of the interval table and recolour it at once.
    connect(Act(names::Ano1), &QAction::triggered, this, [this] {
        options_.colourHighlight = true;
        ColourIntervalTable();
    });
    connect(Act(names::Ne1), &QAction::triggered, this, [this] {
        options_.colourHighlight = false;
        ColourIntervalTable();
    });
    // One helper serves the five separator items. Each item writes its character into the date or
    // time separator of options_ and refreshes the clock at once.
    auto separator = [this](const char* name, char* target, char value) {
        connect(Act(name), &QAction::triggered, this, [this, target, value] {
            *target = value;
            UpdateClock();
            if (model_.HasHistogram()) RedrawHistogram();  // the chart's title carries the date and time
        });
    };
    separator(names::tecka1, &options_.DateSeparator, '.');
    separator(names::minus1, &options_.DateSeparator, '-');
    separator(names::lomitko1, &options_.DateSeparator, '/');
    separator(names::tecka2, &options_.TimeSeparator, '.');
    separator(names::dvojtecka1, &options_.TimeSeparator, ':');
    // toggled also fires when ApplyOptions sets the check, which writes back the same value.
    connect(Act(names::KontVypis), &QAction::toggled, this, [this](bool on) { options_.KontVypis = on; });
    connect(Act(names::TCharCom), &QAction::toggled, this, [this](bool on) {
        options_.TCharCom = on;
        PlaceChartToolbar();
    });
    connect(Act(names::PrikazRadka1), &QAction::toggled, this, [this](bool on) {
        options_.PrikazRadka1 = on;
        statusBar()->setVisible(on);
    });
    connect(Act(names::HTML1), &QAction::triggered, this, [this] { options_.help = HelpForm::WebPage; });
    connect(Act(names::WIN1), &QAction::triggered, this, [this] { options_.help = HelpForm::HelpViewer; });

    ConnectOutputCommands();
    // activated fires only on the user's choice, so the setCurrentIndex calls in ApplyOptions and
    // ApplyLanguage do not run these handlers.
    connect(toolChoice_, &QComboBox::activated, this, &MainWindow::ToolChoiceChange);
    connect(labelKinds_, &QComboBox::activated, this, &MainWindow::LabelKindChange);
    connect(markStyles_, &QComboBox::activated, this, [this](int item) {
        options_.CBMarksItemIndex = item;
        MarkStyleChange();
    });
    connect(marksShown_, &QCheckBox::clicked, this, &MainWindow::MarksClick);
    // valueChanged also fires on setValue, so ApplyOptions blocks it while setting the stored
    // angle.
    connect(angle_, &QSpinBox::valueChanged, this, [this](int angle) {
        options_.SpinEdAngleValue = angle;
        marksShown_->setChecked(false);  // the marks stay hidden until they are switched on again
        if (model_.HasHistogram()) RefreshChart();
    });
    connect(angle_, &QSpinBox::editingFinished, this, &MainWindow::AngleExit);
    connect(chart_, &ChartView::zoomToggled, this, [this](bool) { ChartClick(); });
    for (QLineEdit* query : {valueEdit_, quantileEdit_}) {
        // Emptying a query field by editing drops the query and its overlay and redraws the chart;
        // typing text does nothing here.
        connect(query, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!text.isEmpty()) return;
            model_.ClearQuery();
            window_.ClearOverlay();
            RedrawHistogram();
        });
    }

    // The clock panel is refreshed once a second.
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &MainWindow::UpdateClock);
    clock_->start();

    // Settings of the run: place, options, colours, language and the ReOpen stack.
    options_ = ReadMainWindowSettings(context_.settings);
    stack_ = ReadReOpenStack(context_.settings);
    // The stack as read is kept so WriteSettings can merge this run's changes with what other
    // copies wrote.
    stackAtStart_ = stack_;
    ReadOutputSettings();
    // The place is read before the baseline below writes the keys: a size the file does not hold yet leaves the
    // first start its share of the screen.
    const WindowPlacement place = MainWindowStartPlacement(context_.settings, AvailableScreenAreas());
    // At the end the window writes all its keys; only those that then differ from what was read now are this
    // run's changes, and only they go over the file (a second copy of the program keeps its own).
    context_.settings.Baseline([this](SettingsFile& settings) {
        WriteMainWindowSettings(settings, options_);
        WriteReOpenStack(settings, stack_);
        WriteOutputSettings();
    });
    // The baseline recorded the placement that was read; the start placement fitted to the present
    // screens replaces it only now.
    options_.placement = place;
    move(place.left, place.top);
    resize(place.width, place.height);
    SetLanguage(options_.language);
    ApplyOptions();
    ApplyColours();
    ApplyLanguage(options_.language);
    // Column 0 is fitted once to the captions of both languages, so a later switch needs no refit.
    FitCaptionColumns(this, MainWindowCaptionSet(Language::Czech), MainWindowCaptionSet(Language::English));
    // The least size at which every control is whole and readable; a stored smaller placement grows to it.
    setMinimumSize(minimumSizeHint());
    // The window grows to its least size but never shrinks here.
    resize(size().expandedTo(minimumSize()));
    KeepOnScreen(this);  // grown to its minimum, the window may have reached past the screen's edge
    RefreshReOpenMenu();

    Act(names::SouborText)->setChecked(true);  // results are offered as a text file first
    ResetHistogramDisplay();
    ShowInputPanel();
    resultGrid_->item(1, 0)->setText(QString::fromUtf8(ResultMinLabel.data(), ResultMinLabel.size()));
    resultGrid_->item(2, 0)->setText(QString::fromUtf8(ResultMaxLabel.data(), ResultMaxLabel.size()));
    valueGrid_->item(0, 0)->setText(QString::fromUtf8(ValueQueryLabel.data(), ValueQueryLabel.size()));
    // Stays hidden until IntervalTableView::Show fills it and shows it.
    intervalTable_->hide();
    UpdateClock();
    UpdateZoom(false);
}

MainWindow::~MainWindow() = default;

const ChartModel& MainWindow::ChartContent() const { return chart_->model(); }

void MainWindow::SetToolWindow(int item, ToolWindow* window, std::function<void()> start)
{
    // Item 0 is not a tool, and an index out of range is ignored. A null window stores only the
    // start function and gets no connections.
    if (item < 1 || item >= static_cast<int>(tools_.size())) return;
    tools_[item] = {window, std::move(start)};
    if (!window) return;
    connect(window, &ToolWindow::resultReady, this, &MainWindow::PublishResult);
    // On close the main window is enabled again, the tool choice returns to item 0 and the query
    // field gets the focus.
    connect(window, &ToolWindow::closed, this, [this] {
        setEnabled(true);
        toolChoice_->setCurrentIndex(0);
        FocusQueryField();  // also when the window handed nothing over
    });
    window->ApplyLanguage(options_.language);
}

void MainWindow::ApplyOptions()
{
    // Each pair of items shows the stored choice.
    Act(options_.colourHighlight ? "Ano1" : "Ne1")->setChecked(true);
    Act(options_.index1 ? "index1" : "NonIndex")->setChecked(true);
    Act(options_.language == Language::Czech ? "Cestina" : "Anglictina")->setChecked(true);
    Act(options_.help == HelpForm::WebPage ? "HTML1" : "WIN1")->setChecked(true);
    // Any date separator other than '-' and '/' checks the dot item.
    const char* date = options_.DateSeparator == '-' ? "minus1" : options_.DateSeparator == '/' ? "lomitko1" : "tecka1";
    Act(date)->setChecked(true);
    Act(options_.TimeSeparator == '.' ? "tecka2" : "dvojtecka1")->setChecked(true);
    Act(names::KontVypis)->setChecked(options_.KontVypis);
    Act(names::TCharCom)->setChecked(options_.TCharCom);
    Act(names::PrikazRadka1)->setChecked(options_.PrikazRadka1);
    statusBar()->setVisible(options_.PrikazRadka1);
    // Setting the index does not emit activated, so MarkStyleChange does not run here.
    markStyles_->setCurrentIndex(options_.CBMarksItemIndex);
    {
        // With signals blocked, the stored angle neither unchecks the marks nor redraws the chart.
        const QSignalBlocker quiet(angle_);
        angle_->setValue(options_.SpinEdAngleValue);
    }
    labelKinds_->setCurrentIndex(options_.index1 ? 0 : 1);
}

void MainWindow::ApplyLanguage(Language language)
{
    ApplyCaptionSet(this, MainWindowLayoutCaptions(language));
    ApplyCaptionSet(this, MainWindowCaptionSet(language));
    const auto typHist = CBTypHistItems(language);
    // Rebuilding the items keeps the selected index. An empty list reports -1, which falls back to
    // item 0.
    const int selected = toolChoice_->currentIndex();
    toolChoice_->clear();
    for (const std::string& item : typHist) toolChoice_->addItem(QString::fromStdString(item));
    toolChoice_->setCurrentIndex(selected < 0 ? 0 : selected);
    const auto valInd = CBValIndItems(language);
    // labelKinds_ is relabelled in place; exactly two items are rewritten.
    for (int item = 0; item < 2; ++item) labelKinds_->setItemText(item, QString::fromStdString(valInd[item]));
    labelKinds_->setCurrentIndex(options_.index1 ? 0 : 1);

    // The ReOpen items share the hint of the first, and the tool buttons take their menu items' hints.
    if (QAction* first = Act(names::N01)) {
        // Items 1 to Capacity - 1 copy the hints of item N01.
        for (int index = 1; index < ReOpenStack::Capacity; ++index) {
            QAction* item = Act(ReOpenItemName(index).c_str());
            item->setToolTip(first->toolTip());
            item->setStatusTip(first->statusTip());
        }
    }
    // A button or menu item that does not exist is skipped.
    for (const HintSource& source : ToolbarHintSources()) {
        auto* button = findChild<QWidget*>(QString::fromUtf8(source.control.data(), source.control.size()));
        QAction* item = Act(std::string(source.menuItem).c_str());
        if (!button || !item) continue;
        button->setToolTip(item->toolTip());
        button->setStatusTip(item->statusTip());
    }
    ApplyNamedHints();
    if (const auto tools = FindHint(MainWindowCaptionSet(language), names::TeeCommander1)) {
        ApplyHint(chartToolbar_, QString::fromUtf8(tools->data(), static_cast<int>(tools->size())));
    }
    ApplyHint(chart_, QString::fromStdString(MainChartHint(zoomed_, language)));
    setWindowTitle(QString::fromStdString(MainWindowTitle(language, version_)));
    // The program's title as a whole is kept as a property of the application: as Qt's display name it would be
    // appended to every window's and message box's title on X11 and cut the short ones.
    const std::string_view title = ApplicationTitle(language);
    qApp->setProperty("morvikTitle", QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    // Every other window of the run, open or hidden, takes its set in the order of the form numbers; Qt's own
    // texts follow too.
    for (ToolWindow* window : ProgramWindows(context_)) window->ApplyLanguage(language);
    // Qt's translator follows only after every window has taken the language.
    FollowLanguageInQt(language);
    // Without a histogram the chart gets an empty model instead of a redraw.
    if (model_.HasHistogram()) RedrawHistogram();
    else chart_->setModel(ChartModel{});
    // Emitted last, after every window and Qt have switched; AuxiliaryWindows passes it on to the
    // help command.
    emit captionSetApplied(language);
}

void MainWindow::ApplyNamedHints()
{
    const auto set = MainWindowCaptionSet(options_.language);
    for (const HintSource& source : NamedHintSources()) {
        auto* button = findChild<QWidget*>(QString::fromUtf8(source.control.data(), source.control.size()));
        const auto hint = FindHint(set, source.menuItem);
        if (!button || !hint) continue;
        // The hint carries the current histogram's name, in full or without its extension, as the
        // source asks.
        const std::string name = source.fullName ? model_.Name : NameWithoutExtension(model_.Name);
        ApplyHint(button, QString::fromStdString(HintWithName(*hint, name)));
    }
}

void MainWindow::CzechClick()
{
    // Choosing the language already in use re-applies nothing.
    if (options_.language == Language::Czech) return;
    options_.language = Language::Czech;
    SetLanguage(Language::Czech);
    Act(names::Cestina)->setChecked(true);
    ApplyLanguage(Language::Czech);
}

void MainWindow::EnglishClick()
{
    if (options_.language == Language::English) return;
    options_.language = Language::English;
    SetLanguage(Language::English);
    Act(names::Anglictina)->setChecked(true);
    ApplyLanguage(Language::English);
}

void MainWindow::DefaultValuesClick()
{
    HideReOpenTable();
    // Nothing changes unless the user confirms.
    if (!AskYesNo(TextCis(msg::DefaultValuesQuestion))) return;
    ApplyDefaultValues(options_);
    options_.placement = ResetWindowPlacement(Form::Main, ScreenWidth());
    // The window is hidden while the program windows are reset. It is then shown normal, leaving
    // any maximised or minimised state, before it is placed.
    hide();
    ResetProgramWindows(context_, ScreenWidth());
    showNormal();
    move(options_.placement.left, options_.placement.top);
    resize(options_.placement.width, options_.placement.height);
    {
        // Blocked so unchecking the marks does not run MarksClick.
        const QSignalBlocker quiet(marksShown_);
        marksShown_->setChecked(false);
    }
    SetLanguage(options_.language);
    ApplyOptions();
    ApplyColours();
    ApplyLanguage(options_.language);
    ColourIntervalTable();
    BroadcastColours();
}

void MainWindow::FoldersInfoClick() { ShowMessage(Message::Information(DirectoriesText(context_.folders))); }

void MainWindow::WriteSettings()
{
    // A maximised or minimised window keeps its last normal placement.
    if (!isMaximized() && !isMinimized()) { options_.placement = StoredPlacement(this); }
    WriteMainWindowSettings(context_.settings, options_);
    // Another copy of the program may have remembered files meanwhile: they stay, this run's go on top.
    const ReOpenStack onDisk = context_.settings.Path().empty()
                                   ? stackAtStart_
                                   : ReadReOpenStack(SettingsFile::Load(context_.settings.Path()));
    // Without a file path the stack read at start is taken as what the file holds. The merge keeps
    // other copies' entries and puts this run's entries on top.
    WriteReOpenStack(context_.settings, MergeReOpenStacks(stackAtStart_, stack_, onDisk));
    WriteOutputSettings();
    for (const ToolEntry& tool : tools_) {
        // Only visible tool windows write their settings.
        if (tool.window && tool.window->isVisible()) tool.window->WriteSettings();
    }
}

void MainWindow::ExitClick()
{
    HideReOpenTable();
    if (AskYesNo(TextCis(msg::CloseQuestion))) close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Settings are written and closing is emitted once per run, however many close events arrive.
    if (!closingDone_) {
        closingDone_ = true;
        WriteSettings();
        emit closing();
    }
    // The event is always accepted; the question is asked only by the exit command.
    event->accept();
}

void MainWindow::UpdateClock() { clockPanel_->setText(QString::fromStdString(TimeNow())); }

// The date and time texts use the separators chosen in options_.
std::string MainWindow::DateNow() const { return DateText(LocalTimeNow(), options_.DateSeparator); }
std::string MainWindow::TimeNow() const { return TimeText(LocalTimeNow(), options_.TimeSeparator); }

void MainWindow::ShowStatusHint(const QString& text) { hintPanel_->setText(text); }

bool MainWindow::event(QEvent* event)
{
    // Every hint's long part goes to the hint panel of the status bar.
    if (event->type() == QEvent::StatusTip) {
        // Handled here, so QMainWindow's own status-bar message does not show the tip as well.
        ShowStatusHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the press still reach the tool panel.
    if (watched == toolPanel_ && event->type() == QEvent::MouseButtonPress) {
        ToolPanelClick();
        return false;
    }
    // The ReOpen table hides as soon as it loses the focus.
    if (watched == reOpenTable_ && event->type() == QEvent::FocusOut) {
        HideReOpenTable();
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on, so that the field's exit handler runs.
            (edit == valueEdit_ ? quantileEdit_ : valueEdit_)->setFocus(Qt::TabFocusReason);
            // The key is consumed so the field does not act on it too. Enter in the value field
            // goes to the quantile field; in any other field it goes to the value field.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A dialog or menu taking the focus for a moment is no exit from the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // leavingField_ stops re-entry, since an exit handler that moves the focus or opens a
        // dialog causes another FocusOut.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || leavingField_) return false;
        // The rollback clears the flag when the scope ends, whichever handler ran.
        const QScopedValueRollback leaving(leavingField_, true);
        if (edit == valueEdit_) ValueQueryExit();
        else if (edit == quantileEdit_) QuantileQueryExit();
        else if (edit == multipleEdit_) MultipleExit();
        else if (edit == minEdit_) MinExit();
        else if (edit == maxEdit_) MaxExit();
    }
    return false;
}

// The chart's command bar shows while the window is maximised and the user keeps it on.
void MainWindow::PlaceChartToolbar() { chartToolbar_->Place(336, 5, options_.TCharCom && isMaximized()); }

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Maximising or restoring changes the window state, which decides whether the chart bar shows.
    if (event->type() == QEvent::WindowStateChange) PlaceChartToolbar();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    PlaceChartToolbar();
    // A visible ReOpen table covers the chart's area and follows it through the resize.
    if (!reOpenTable_->isHidden()) reOpenTable_->setGeometry(chart_->geometry());
}

}  // namespace morvik
