#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/common/Colour.h"
#include "core/distribution/DistributionFunctionModel.h"
#include "gui/windows/ChartWindow.h"

class QPushButton;
class QToolButton;

namespace morvik {

class IntervalTableView;

// The distribution-function window (TForm10): the F(x) of the histogram the main window shows, as a chart and
// as a table. It hands nothing back; closing it enables the window it was opened from again (closed()).
//
// The rules live in DistributionFunctionModel; this class binds the widgets to it.
class DistributionFunctionWindow : public ChartWindow {
    Q_OBJECT
public:
    explicit DistributionFunctionWindow(WindowContext& context, QWidget* parent = nullptr);

    // Opens the window on a histogram; false (and nothing shown) when there is none.
    bool Open(const Histogram& result, HistogramKind kind, const std::string& histogramName,
              const std::vector<std::string>& titleLines, Colour titleColour);

    void ApplyLanguage(Language language) override;
    const std::optional<DistributionFunctionModel>& Model() const { return model_; }

protected:
    void Redisplay() override;
    void PlaceChartToolbar() override;

private:
    void BuildControls();
    void ConnectControls();

    std::optional<DistributionFunctionModel> model_;
    std::vector<std::string> titleLines_;
    Colour titleColour_ = RgbColour(0, 0, 128);

    QPushButton* ExitBtn = nullptr;
    QToolButton* OtevriWord = nullptr;  // a new word-processor document
    IntervalTableView* StringGrid2 = nullptr;
};

}  // namespace morvik
