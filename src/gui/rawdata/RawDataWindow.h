#pragma once
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "core/windowmodels/RawDataWindowModel.h"
#include "gui/windows/ChartWindow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace morvik {

class BackgroundWork;
class ChartView;
class CharValueWindow;
class FitRankingWindow;
class IntervalTableView;
class RawListingModel;

// The raw-data window (TForm14): the user opens a file of measured values (or types them), sees their
// statistics and histogram, sets the interval count and range, fits the parametric distributions and picks one.
// Closing it hands the histogram shown to the main window (resultReady).
//
// The rules live in RawDataWindowModel; this class binds the widgets to it. The fit runs in the background on a
// copy of the data while the window stays responsive; a command that changes the data replaces it.
class RawDataWindow : public ChartWindow {
    Q_OBJECT
public:
    explicit RawDataWindow(WindowContext& context, QWidget* parent = nullptr);
    ~RawDataWindow() override;

    // Opening from the main window: the window is reset and shown.
    void Start();
    // `OpenData`: the open dialog in the raw-data folder, then the file.
    void OpenDataClick();
    // `BuParam`: starts the fit (replacing one that runs).
    void BuParamClick();
    // `BTabChar`: the fit ranking window, while this window waits disabled.
    void BTabCharClick();
    FitRankingWindow* RankingWindow() const { return rankingWindow_.get(); }
    // `BCharValue`: the characteristic-value window, which follows this window's data and fit while it is open.
    void BCharValueClick();
    CharValueWindow* CharacteristicValueWindow() const { return charValueWindow_.get(); }

    void ApplyLanguage(Language language) override;

    const RawDataWindowModel& Model() const { return model_; }

signals:
    // The fit has handed back its ranking (its dialogs shown).
    void fitFinished();

protected:
    std::optional<PublishedResult> TakeResult() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void Redisplay() override;
    void PlaceChartToolbar() override;
    void StartFromFields(const GenerationFields& fields) override;
    GenerationFields FieldsToKeep() const override { return model_.FieldsToKeep(); }

private:
    void BuildControls();  // RawDataWindowLayout.cpp
    void ConnectControls();
    QWidget* FieldWidget(RawDataField field) const;

    // Runs a command of the model, then shows its state, its dialogs and its focus.
    void Run(const std::function<RawDataStep()>& command);
    // A command that builds the histogram.
    void Build(const std::function<RawDataStep()>& command);
    void FitEnded(FitRanking ranking, unsigned long long build);
    void StopFit();
    void Show(const RawDataStep& step);
    void Refresh();
    void SaveTypedData();

    RawDataWindowModel model_;
    bool running_ = false;
    BackgroundWork* work_ = nullptr;
    RawDataStep pending_;                              // the fit command's own dialogs, shown with its result
    std::unique_ptr<FitRankingWindow> rankingWindow_;  // a window of its own, so that it stays enabled
    std::unique_ptr<CharValueWindow> charValueWindow_;
    std::map<QObject*, RawDataField> fields_;

    QToolButton* OpenData = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QCheckBox* ChB_TypHist = nullptr;
    QPushButton* BNovy = nullptr;
    QPushButton* BChar = nullptr;
    QPushButton* BCharValue = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QListView* MemoDat = nullptr;
    RawListingModel* listing_ = nullptr;
    QLineEdit* EdMin = nullptr;
    QLineEdit* EdMax = nullptr;
    QLineEdit* EdPocetIntervalu = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QLineEdit* EdNazev = nullptr;
    QPushButton* Button2 = nullptr;
    QTableWidget* StringGrid3 = nullptr;
    ChartView* Chart1Min = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QComboBox* CBTypPara = nullptr;
    QComboBox* CBMetodaOdhadu = nullptr;  // how the fit estimates: moments or maximum likelihood
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BuParam = nullptr;
    QLineEdit* EdEps = nullptr;
    QTableWidget* StringGrid4 = nullptr;
    QPushButton* BTabChar = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QTableWidget* StringGrid6 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    IntervalTableView* StringGrid2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* StringGrid5 = nullptr;
    QPushButton* BSave = nullptr;
    QPushButton* Bcancel = nullptr;
};

}  // namespace morvik
