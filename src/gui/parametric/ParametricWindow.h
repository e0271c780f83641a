#pragma once
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/parametric/ParametricDisplay.h"
#include "core/windowmodels/ParametricWindowModel.h"
#include "gui/windows/ChartWindow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace morvik {

class BackgroundWork;
class IntervalTableView;

// The parametric distribution window (TForm12): the user picks one of the 24 distributions, types its
// parameters, the number of intervals and Eps, and sees the generated histogram as a chart, an interval table
// and four characteristics. Closing it hands the histogram to the main window (resultReady).
//
// The rules live in ParametricWindowModel; this class binds the widgets to it.
class ParametricWindow : public ChartWindow {
    Q_OBJECT
public:
    explicit ParametricWindow(WindowContext& context, QWidget* parent = nullptr);

    // Opening from the main window: the window is reset, shown, and computes once.
    void Start();
    // `VypocetParaRozClick`.
    void VypocetParaRozClick();

    void ApplyLanguage(Language language) override;

    const ParametricWindowModel& Model() const { return model_; }

protected:
    std::optional<PublishedResult> TakeResult() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Redisplay() override;  // chart, grids and table of the shown histogram
    bool ChartShown() const override { return model_.ChartShown(); }
    void PlaceChartToolbar() override;
    void StartFromFields(const GenerationFields& fields) override;
    GenerationFields FieldsToKeep() const override { return model_.FieldsToKeep(); }

private:
    struct FieldBinding {
        ParametricField field;
        KeySet keys;
    };

    void BuildControls();  // ParametricWindowLayout.cpp
    void ConnectControls();
    QWidget* FieldWidget(ParametricField field) const;

    // Runs a command of the model; the generation it asks for runs in the background (replacing one that runs),
    // and its state, dialogs and focus show when it ends.
    void Run(const std::function<ParametricPlan()>& command);
    void Generated(const ParametricGeneration& generation);
    void Cancelled();
    void Show(ParametricStep step);
    void Refresh();  // the model's texts and states onto the controls
    void ShowIntervalTable();

    ParametricWindowModel model_;
    bool showing_ = false;  // a step's dialogs are being shown
    std::map<QObject*, FieldBinding> fields_;
    BackgroundWork* work_ = nullptr;
    // While a generation runs: the state before the request (Cancel puts it back), the model the job was planned
    // on (the job's result completes it), the dialogs and focus waiting for the result, and the edits typed since
    // the request and since the plan, which are kept over either.
    using TypedEdits = std::vector<std::pair<ParametricField, std::string>>;
    std::optional<ParametricWindowModel> beforeRequest_;
    std::optional<ParametricWindowModel> planned_;
    ParametricStep pending_;
    TypedEdits typedSinceRequest_;
    TypedEdits typedSincePlan_;

    QComboBox* CBTypRozdeleni = nullptr;
    QGroupBox* GBParametry = nullptr;
    QGroupBox* GBTypRozd = nullptr;
    std::array<QLabel*, 4> LabPara{};
    std::array<QLineEdit*, 4> EdPara{};
    QLineEdit* EdEps = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* EdPocetIntervalu = nullptr;
    QLineEdit* EdMin = nullptr;
    QLineEdit* EdMax = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* VypocetParaRoz = nullptr;
    QCheckBox* ChB_TypHist = nullptr;
    QPushButton* BChar = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    IntervalTableView* StringGrid2 = nullptr;
};

}  // namespace morvik
