#pragma once
#include "gui/combination/ComponentTableWindow.h"

class QCheckBox;
class QLineEdit;

namespace morvik {

class CombinationTable;

// The combination window (TForm8): the histogram of A1 X1 + ... + An Xn from up to 10 histograms. Closing it
// after a computation hands the result over as "Kombinace". Below the commands it offers the spread rule and
// the result's interval count, both kept in the settings file.
class CombinationWindow : public ComponentTableWindow {
    Q_OBJECT
public:
    explicit CombinationWindow(WindowContext& context, QWidget* parent = nullptr);

    void ReadSettings() override;
    void WriteSettings() override;

protected:
    std::optional<Message> ComputeTable(const AskYesNoFn& ask) override;

private:
    CombinationTable& Combination();
    // Shows the table's rule and interval count in the controls.
    void ShowComputationChoice();

    QCheckBox* spread_ = nullptr;
    QLineEdit* intervals_ = nullptr;
};

}  // namespace morvik
