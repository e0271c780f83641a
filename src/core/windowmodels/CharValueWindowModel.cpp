/*
 * Holds the characteristic-value window's choices and results without widgets. Follow() copies a
 * summary of the raw-data window's values, its file name and the 5 % quantile of its shown fit;
 * each setter stores a choice and runs Compute() at once, so Result(), Refusal() and the grid
 * always match the current choices. Compute() reads the three entry texts and hands the sample to
 * CharacteristicValue; Rows(), StatusText() and CopyText() only format the result for the current
 * language.
 */
#include "core/windowmodels/CharValueWindowModel.h"

#include <cmath>
#include <limits>

#include "core/common/NumberText.h"
#include "core/histogram/Queries.h"
#include "core/localization/CaptionSets.h"
#include "core/localization/Forms.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"

namespace morvik {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double FractileProbability = 0.05;

bool Czech() { return CurrentLanguage() == Language::Czech; }

// A figure of the grid; an undefined one stays empty.
std::string Figure(double x) { return std::isfinite(x) ? StrNaCarku(x) : std::string(); }

// A message's text on one line.
std::string OneLine(std::string text)
{
    // Each CRLF pair becomes one blank, not two, and the search resumes at the replacement because
    // the text got shorter; lone breaks and tabs follow, since CopyText separates caption and
    // value by tabs.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.replace(at, 2, " ");
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    }
    return text;
}

}  // namespace

// Computing at once gives the result the default model and V_X choice before any data arrive.
CharValueWindowModel::CharValueWindowModel() { Compute(); }

void CharValueWindowModel::Follow(const RawDataWindowModel& raw)
{
    const std::optional<RawDataSet>& data = raw.Data();
    if (data) {
        sample_ = SummariseSample(data->values);
        fileName_ = raw.FileName();
    } else {
        sample_.reset();
        fileName_.clear();
    }
    // Cleared on every call, so a fit that has gone, or whose quantile lies out of range, shows
    // nothing.
    fitQuantile_.reset();
    fitName_.clear();
    const std::optional<ShownFit>& fit = raw.ShownFitHistogram();
    const std::vector<std::string> fits = raw.FitList();
    const int chosen = raw.ChosenFit();
    // The name is taken from the fit list, so the chosen index must lie inside it.
    if (fit && chosen >= 0 && chosen < static_cast<int>(fits.size())) {
        // The plain quantile of the histogram shown, read as the main window's quantile query reads it.
        const QuantileQueryResult q = QuantileQuery(fit->generated.histogram, raw.ShownKind(), FractileProbability);
        if (q.inRange) {
            fitQuantile_ = q.Qp;
            fitName_ = fits[static_cast<size_t>(chosen)];
        }
    }
    Compute();
}

void CharValueWindowModel::SetLogNormal(bool logNormal)
{
    input_.model = logNormal ? CharValueModel::LogNormal : CharValueModel::Normal;
    Compute();
}

void CharValueWindowModel::SetVxKnown(bool known)
{
    vxKnown_ = known;
    Compute();
}

void CharValueWindowModel::EditText(CharValueField field, const std::string& text)
{
    switch (field) {
    case CharValueField::Vx: vxText_ = text; break;
    case CharValueField::Eta: etaText_ = text; break;
    case CharValueField::GammaM: gammaText_ = text; break;
    }
    Compute();
}

const std::string& CharValueWindowModel::Text(CharValueField field) const
{
    switch (field) {
    case CharValueField::Vx: return vxText_;
    case CharValueField::Eta: return etaText_;
    case CharValueField::GammaM: break;
    }
    // GammaM breaks out of the switch to reach this line.
    return gammaText_;
}

void CharValueWindowModel::Compute()
{
    // Reset and given the choices first, so with no data the result still reports them; no data
    // sets no refusal, and the status line asks for a file instead.
    result_ = CharValueResult{};
    result_.model = input_.model;
    result_.vxKnown = vxKnown_;
    refusal_.reset();
    if (!sample_) return;

    // A field that holds no number stops the computation with its own message; the statistics still show.
    std::optional<Message> entryRefusal;
    // Only the first failing field's message is kept; a failing field reads as 1 so the
    // computation still runs and the statistics still show.
    const auto read = [&entryRefusal](const std::string& text) {
        const std::optional<double> value = ParseFieldNumber(text);
        if (!value && !entryRefusal) entryRefusal = Message::Error(TextCis(msg::InvalidNumber) + text);
        return value.value_or(1);
    };
    CharValueInput input = input_;
    // The V_X text is parsed only while V_X is known; otherwise it is ignored even if it holds no
    // number.
    input.knownVx = vxKnown_ ? std::optional<double>(read(vxText_)) : std::nullopt;
    input.etaD = read(etaText_);
    input.gammaM = read(gammaText_);
    result_ = CharacteristicValue(*sample_, input);
    // An entry refusal replaces any refusal of the computation and blanks the figures built on the
    // entries; vx is blanked only when the V_X field itself failed.
    if (entryRefusal) {
        result_.refusal = entryRefusal;
        result_.kn = result_.xk = result_.xd = result_.sdLn = NaN;
        if (vxKnown_ && !ParseFieldNumber(vxText_)) result_.vx = NaN;
    }
    refusal_ = result_.refusal;
}

std::string CharValueWindowModel::StatusText() const
{
    // A refusal comes first, put on one line so it fits the status line.
    if (refusal_) return OneLine(refusal_->text);
    if (!sample_) {
        return Czech() ? "Otevřete soubor prvotních dat v okně Prvotní data."
                       : "Open a raw data file in the raw-data window.";
    }
    const std::string model = LogNormal() ? (Czech() ? "Logaritmicko-normální rozdělení" : "Lognormal distribution")
                                          : (Czech() ? "Normální rozdělení" : "Normal distribution");
    const std::string vx = vxKnown_ ? (Czech() ? "V_X známý" : "V_X known") : (Czech() ? "V_X neznámý" : "V_X unknown");
    return model + ", " + vx + "  (EN 1990, " + (Czech() ? "příloha D, D7.2)" : "Annex D, D7.2)");
}

std::vector<CharValueGridRow> CharValueWindowModel::Rows() const
{
    const std::span<const CaptionText> set = CaptionSet(Form::CharValue, CurrentLanguage());
    std::vector<CharValueGridRow> rows(CharValueRows);
    for (int r = 0; r < CharValueRows; ++r)
        rows[static_cast<size_t>(r)][0] = std::string(FindCell(set, "SGResults", 0, r).value_or(""));
    const auto value = [&rows](int row, std::string text) { rows[static_cast<size_t>(row)][1] = std::move(text); };
    // The fit's row is filled even with no data, as it depends only on what Follow() took from the
    // raw-data window.
    if (fitQuantile_) {
        value(RowFitQuantile, Figure(*fitQuantile_) + "  ( " + fitName_ + " )");
    } else {
        value(RowFitQuantile, Czech() ? "(není zobrazeno proložení)" : "(no fit shown)");
    }
    if (!sample_) return rows;
    const CharValueResult& r = result_;
    value(RowCount, std::to_string(r.n));
    value(RowMean, Figure(r.mean));
    value(RowSd, Figure(r.sd));
    value(RowVx, Figure(r.vx));
    // The log rows stay empty under the normal model, so CopyText skips them.
    if (LogNormal()) {
        value(RowMeanLn, Figure(r.meanLn));
        value(RowSdLn, Figure(r.sdLn));
    }
    value(RowKn, Figure(r.kn));
    value(RowXk, Figure(r.xk));
    value(RowXd, Figure(r.xd));
    return rows;
}

std::string CharValueWindowModel::CopyText() const
{
    const std::span<const CaptionText> set = CaptionSet(Form::CharValue, CurrentLanguage());
    // The LabClause caption with the file name, then the status, the entered fields and each
    // non-empty row.
    std::string text = std::string(FindCaption(set, "LabClause").value_or("")) + '\t' + fileName_ + '\n';
    text += StatusText() + '\n';
    if (vxKnown_) text += "V_X\t" + vxText_ + '\n';
    text += "η_d\t" + etaText_ + "\nγ_M\t" + gammaText_ + '\n';
    for (const CharValueGridRow& row : Rows()) {
        if (!row[1].empty()) text += row[0] + '\t' + row[1] + '\n';
    }
    return text;
}

}  // namespace morvik
