#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Message.h"
#include "core/rawdata/CharacteristicValue.h"
#include "core/windowmodels/RawDataWindowModel.h"

namespace morvik {

// The entry fields of the characteristic-value window.
enum class CharValueField { Vx, Eta, GammaM };

// The rows of the results grid: n, m_X, s_X, V_X, m_y, s_y, k_n, X_k, X_d and the 5 % quantile of the fit shown.
enum CharValueRow : int {
    RowCount,
    RowMean,
    RowSd,
    RowVx,
    RowMeanLn,
    RowSdLn,
    RowKn,
    RowXk,
    RowXd,
    RowFitQuantile,
};
constexpr int CharValueRows = 10;
using CharValueGridRow = std::array<std::string, 2>;  // caption, value

// The characteristic-value window without any widget: the choices (normal or lognormal, V_X known or not and its
// value, eta_d, gamma_M), the results of the raw-data window's values under them, and beside them the plain 5 %
// quantile of the fitted histogram the raw-data window shows. The window follows the raw-data window: Follow()
// takes a summary of its data and the quantile of its fit, so the choices can be changed without reaching it.
class CharValueWindowModel {
public:
    CharValueWindowModel();

    // Takes the data and the fit shown by the raw-data window; call it whenever they may have changed.
    void Follow(const RawDataWindowModel& raw);

    void SetLogNormal(bool logNormal);
    bool LogNormal() const { return input_.model == CharValueModel::LogNormal; }
    void SetVxKnown(bool known);
    bool VxKnown() const { return vxKnown_; }
    // A user's change of a field; the results follow at once.
    void EditText(CharValueField field, const std::string& text);
    const std::string& Text(CharValueField field) const;

    bool HasData() const { return sample_.has_value(); }
    const std::string& FileName() const { return fileName_; }
    // The results; with no data or a refused entry or computation nothing but the statistics is set.
    const CharValueResult& Result() const { return result_; }
    // What stops the computation: a field that holds no number, or the computation's refusal; nothing while there
    // are no data (the window then says so in its status line).
    const std::optional<Message>& Refusal() const { return refusal_; }
    // The status line: the refusal, "no data", or the model and the clause the figures follow.
    std::string StatusText() const;
    // The 5 % quantile of the fitted histogram shown, and its type name; nothing while no fit is shown.
    const std::optional<double>& FitQuantile() const { return fitQuantile_; }
    const std::string& FitName() const { return fitName_; }

    // The grid, in the current language: caption and value of each row; a value that does not apply is empty. The
    // fit's quantile is followed by its type name.
    std::vector<CharValueGridRow> Rows() const;
    // The text the copy button puts on the clipboard: the file and the choices, then one "caption<TAB>value" line
    // per row.
    std::string CopyText() const;

private:
    void Compute();

    CharValueInput input_;
    bool vxKnown_ = false;
    std::string vxText_ = "0.10", etaText_ = "1", gammaText_ = "1";
    std::optional<SampleSummary> sample_;
    std::string fileName_;
    std::optional<double> fitQuantile_;
    std::string fitName_;
    CharValueResult result_;
    std::optional<Message> refusal_;
};

}  // namespace morvik
