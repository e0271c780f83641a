#pragma once
#include "core/windowmodels/CharValueWindowModel.h"
#include "gui/windows/ToolWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace morvik {

// The characteristic-value window (TForm20): the 5 % fractile of the raw-data window's values corrected for the
// number of tests, and the design value, under the user's choices; beside them the plain 5 % quantile of the
// fitted histogram shown. It follows the raw-data window, which calls Follow() whenever its data or fit change.
// The rules live in CharValueWindowModel.
class CharValueWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit CharValueWindow(WindowContext& context, QWidget* parent = nullptr);

    // Takes the data and the fit shown from the raw-data window and shows the results.
    void Follow(const RawDataWindowModel& raw);
    void ApplyLanguage(Language language) override;
    const CharValueWindowModel& Model() const { return model_; }

private:
    void BuildControls();
    void Refresh();

    CharValueWindowModel model_;
    QLabel* LabClause = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RBNormal = nullptr;
    QRadioButton* RBLogNormal = nullptr;
    QCheckBox* ChBVxKnown = nullptr;
    QLineEdit* EdVx = nullptr;
    QLabel* LabEta = nullptr;
    QLineEdit* EdEta = nullptr;
    QLabel* LabGammaM = nullptr;
    QLineEdit* EdGammaM = nullptr;
    QTableWidget* SGResults = nullptr;
    QLabel* LabStatus = nullptr;
    QLabel* LabFitNote = nullptr;
    QPushButton* BCopy = nullptr;
    QPushButton* BKonec = nullptr;
};

}  // namespace morvik
