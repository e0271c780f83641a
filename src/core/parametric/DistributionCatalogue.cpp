/*
 * Holds the table of fixed properties for every parametric distribution type, one row per type in
 * list order, and the lookups the window and the fit read from it. A compile-time check ties each
 * row's position to its type's number, so every lookup indexes the table by TypeNumber alone. The
 * list text, captions and parameter visibility feed the type list and the parameter group. The Eps
 * rules and the default texts are read when the type or its first two parameters change. Localised
 * texts come from TextCis by message number; a row whose message is 0 uses its literal text in
 * every language.
 */
#include "core/parametric/DistributionCatalogue.h"

#include <cctype>

#include "core/localization/MessageNumbers.h"

namespace morvik {
namespace {

using T = DistributionType;
using R = RangeRule;
using E = EpsEdit;
// Smooth lets the range searches bisect for an end; Step, an alias for TailShape::Unknown, makes
// them walk to it step by step. It is given to the types whose density has a bounded support or a
// jump.
constexpr TailShape Smooth = TailShape::SmoothTails;
constexpr TailShape Step = TailShape::Unknown;

// The default texts of most types, and of those whose first two parameters are the range a, b (the third, c,
// lies inside it; a fourth text stays).
constexpr std::array<const char*, 4> StandardTexts = {"10", "1", "1.1", "1.9"};
// Uniform takes these texts too, so a switch to it also writes "5" into its hidden third edit.
constexpr std::array<const char*, 4> RangeTexts = {"0", "20", "5", nullptr};

// clang-format off
constexpr std::array<DistributionRow, DistributionTypeCount> Catalogue = {{
    // type             list message and text    caption suffix                  captions                                n  default texts   Eps edit
    //                                           chk1   chk2   range rule            Eps factor  Min=0 Lower 0 tails   fitted estimated  description labels
    {T::Normal,         91, "",                  " F (x | Mi,Sigma)",            {"Mi", "Sigma", "", ""},                 2, StandardTexts, E::Shown,
                                                 false, true,  R::ThresholdSearch,  1,       false, false, Smooth, true,  2, {"Mi=", ",Sigma=", nullptr, nullptr}},
    {T::LogNormal2P,    0,  "LogNormal_2P",      " F (x | Mi,Sigma)",            {"Mi", "Sigma", "", ""},                 2, StandardTexts, E::Shown,
                                                 true,  true,  R::RatioSearch,      1,       false, false, Smooth, true,  2, {"Mi=", ",Sigma=", nullptr, nullptr}},
    {T::GumbelI,        0,  "Gumbelovo_I",       " F (x | Mi,Sigma)",            {"Mi", "Sigma", "", ""},                 2, StandardTexts, E::Shown,
                                                 false, true,  R::RatioSearch,      1,       false, false, Smooth, true,  2, {"Mi=", ",Sigma=", nullptr, nullptr}},
    {T::GumbelII,       0,  "Gumbelovo_II",      " F (x | Mi,Sigma)",            {"Mi", "Sigma", "", ""},                 2, StandardTexts, E::Shown,
                                                 false, true,  R::RatioSearch,      1,       false, false, Smooth, true,  2, {"Mi=", ",Sigma=", nullptr, nullptr}},
    {T::RaisedCosine,   0,  "Raised-cosine",     " F (x | Mi,s)",                {"Mi", "s", "", ""},                     2, StandardTexts, E::Shown,
                                                 false, true,  R::FixedAroundP1,    1,       false, false, Step,   true,  2, {"Mi=", ",s=", nullptr, nullptr}},
    {T::Cauchy,         0,  "Cauchy",            " F (x | Xo,gama)",             {"Xo", "Gama", "", ""},                  2, StandardTexts, E::Shown,
                                                 false, true,  R::ThresholdSearch,  10,      false, false, Smooth, true,  0, {nullptr, nullptr, nullptr, nullptr}},
    {T::FisherTippett,  0,  "Fisher-Tippett",    " F (x | Mi,beta)",             {"Mi", "Beta", "", ""},                  2, StandardTexts, E::Shown,
                                                 false, true,  R::RatioSearch,      1,       false, false, Smooth, true,  2, {"Mi=", ",Beta=", nullptr, nullptr}},
    {T::Laplace,        0,  "Laplace",           " F (x | Mi,b)",                {"Mi", "b", "", ""},                     2, StandardTexts, E::Shown,
                                                 false, true,  R::ThresholdSearch,  1,       false, false, Smooth, true,  2, {"Mi=", ",b=", nullptr, nullptr}},
    {T::Logistic,       0,  "Logistic",          " F (x | Mi,s)",                {"Mi", "s", "", ""},                     2, StandardTexts, E::Shown,
                                                 false, true,  R::ThresholdSearch,  1,       false, false, Smooth, true,  2, {"Mi=", ", s=", nullptr, nullptr}},
    {T::Weibull,        0,  "Weibull",           " F (x | k,lambda)",            {"k", "lambda", "", ""},                 2, StandardTexts, E::ShownFromShapeOne,
                                                 true,  true,  R::SearchFromZero,   0.01,    true,  true,  Smooth, true,  2, {"k=", ", Lambda=", nullptr, nullptr}},
    {T::Rayleigh,       0,  "Rayleigh",          " F (x | Sigma)",               {"Sigma", "", "", ""},                   1, StandardTexts, E::Shown,
                                                 true,  false, R::SearchFromZero,   0.01,    true,  true,  Smooth, true,  1, {"Sigma=", nullptr, nullptr, nullptr}},
    {T::Levy,           0,  "L\xC3\xA9vy",       " F (x | c)",                   {"c", "", "", ""},                       1, StandardTexts, E::Shown,
                                                 true,  false, R::SearchFromZero,   1,       true,  true,  Smooth, true,  0, {nullptr, nullptr, nullptr, nullptr}},
    {T::Student,        93, "",                  " F (x | n)",                   {"n", "", "", ""},                       1, StandardTexts, E::Shown,
                                                 true,  false, R::ThresholdSearch,  1,       false, false, Smooth, true,  1, {"n=", nullptr, nullptr, nullptr}},
    // The scan in [0, 1] keeps to its steps (at most a thousand).
    {T::BetaInZero,     94, "",                  " F (x | alfa,beta)",           {"alfa", "beta", "", ""},                2, StandardTexts, E::ShownForInnerMode,
                                                 true,  true,  R::UnitScan,         1,       false, false, Step,   true,  2, {"alfa=", ",beta=", nullptr, nullptr}},
    {T::BetaUniversal,  95, "",                  " F (x | alfa,beta,a,b)",       {"alfa", "beta", "a", "b"},              4, StandardTexts, E::Shown,
                                                 true,  true,  R::IntervalScan,     1,       false, false, Smooth, true,  4, {"alfa=", ",beta=", "a=", ",b="}},
    {T::Gama,           0,  "Gama",              " F (x | k,theta)",             {"k", "theta", "", ""},                  2, StandardTexts, E::Shown,
                                                 true,  true,  R::SearchFromZero,   0.00001, false, true,  Smooth, true,  2, {"k=", ",theta=", nullptr, nullptr}},
    {T::Snedecor,       0,  "Snedecorovo",       " F(x|n1,n2)",                  {"n1", "n2", "", ""},                    2, StandardTexts, E::Shown,
                                                 true,  true,  R::SearchFromZero,   1,       true,  false, Smooth, true,  2, {"n1=", ",n2=", nullptr, nullptr}},
    {T::Pareto,         0,  "Pareto",            " F (x | xm,k)",                {"Xm", "k", "", ""},                     2, StandardTexts, E::Shown,
                                                 true,  true,  R::ParetoScan,       1,       false, false, Smooth, true,  0, {nullptr, nullptr, nullptr, nullptr}},
    {T::Uniform,        0,  "Uniform",           " F (x | a,b)",                 {"a", "b", "", ""},                      2, RangeTexts,     E::Hidden,
                                                 false, false, R::FixedP1P2,        1,       false, false, Step,   false, 0, {nullptr, nullptr, nullptr, nullptr}},
    {T::Triangular,     0,  "Triangular",        " F (x | a,b,c)",               {"a", "b", "c", ""},                     3, RangeTexts,     E::Hidden,
                                                 false, false, R::FixedP1P2,        1,       false, false, Step,   false, 0, {nullptr, nullptr, nullptr, nullptr}},
    {T::Exponential,    92, "",                  " F (x | delta)",               {"delta", "", "", ""},                   1, StandardTexts, E::Shown,
                                                 true,  false, R::ExponentialScan,  1,       false, false, Smooth, true,  1, {"delta=", nullptr, nullptr, nullptr}},
    {T::ChiSquare,      0,  "X2",                " F(x | n)",                    {"n", "", "", ""},                       1, StandardTexts, E::Shown,
                                                 true,  false, R::SearchFromZero,   1,       true,  true,  Smooth, true,  1, {"n=", nullptr, nullptr, nullptr}},
    {T::HalfLogistic,   0,  "Half-Logistic",     " F (x | delta)",               {"delta", "", "", ""},                   1, StandardTexts, E::Shown,
                                                 false, false, R::HalfLogisticScan, 1,       false, false, Smooth, true,  1, {"Delta=", nullptr, nullptr, nullptr}},
    {T::LogNormal3P,    0,  "LogNormal_3P",      " F (x | Mi,Sigma,Skewness)",   {"Mi", "Sigma", "        Skewness", ""}, 3, StandardTexts, E::Shown,
                                                 true,  true,  R::RatioSearch,      1,       false, false, Smooth, true,  3, {"Mi=", ",Sigma=", ",Skewness=", nullptr}},
}};
// clang-format on

// Each row stands at its type's place: a missing or misplaced row (a zeroed row at the end included) fails here.
constexpr bool RowsInListOrder()
{
    // Runs at compile time through the static_assert below, so a table out of step with the enum
    // stops the build instead of giving wrong rows.
    for (int i = 0; i < DistributionTypeCount; ++i) {
        if (TypeNumber(Catalogue[static_cast<size_t>(i)].type) != i) return false;
        // A value-initialised row has type Normal and a null suffix. The suffix test catches such
        // a row even at index 0, where its zero type would pass the test above.
        if (Catalogue[static_cast<size_t>(i)].captionSuffix == nullptr) return false;
    }
    return true;
}
static_assert(RowsInListOrder(), "the catalogue needs one row per distribution type, in list order");

}  // namespace

const DistributionRow& DistributionTypeInfo(DistributionType type)
{
    // at() throws std::out_of_range when the number lies outside the table. An enum value cast
    // from an int beyond the list can carry such a number.
    return Catalogue.at(static_cast<size_t>(TypeNumber(type)));
}

std::string TypeListText(DistributionType type, Language language)
{
    const DistributionRow& info = DistributionTypeInfo(type);
    // For example, Normal has message 91, so its text follows the language, while GumbelI has 0
    // and reads "Gumbelovo_I" in either language.
    return info.listMessage != 0 ? TextCis(info.listMessage, language) : info.listText;
}

// Uses the language the program has selected at the time of the call.
std::string TypeListText(DistributionType type) { return TypeListText(type, CurrentLanguage()); }

std::optional<DistributionType> FindTypeByEnglishText(std::string_view text)
{
    // Sizes are compared first, so a prefix never matches. Each byte goes through unsigned char
    // because std::tolower requires a non-negative value.
    auto sameText = [](std::string_view a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    };
    // Types are tried in list order and the first match wins. For example, "gumbelovo_i" finds
    // GumbelI. The English text is rebuilt for each type on every call.
    for (const DistributionType type : AllDistributionTypes) {
        if (sameText(text, TypeListText(type, Language::English))) return type;
    }
    return std::nullopt;
}

std::string GroupCaption(DistributionType type)
{
    // Every suffix in the table starts with a space or "F", so it is joined directly to the
    // message text, e.g. message 151 followed by " F (x | Mi,Sigma)" for Normal.
    return TextCis(msg::ParametricGroupCaption) + DistributionTypeInfo(type).captionSuffix;
}

std::string ParameterCaption(DistributionType type, int slot)
{
    // at() throws for a slot outside 0..3; a negative slot becomes a huge size_t and throws too.
    // An unused slot gives "", and LogNormal3P's third caption keeps its leading spaces.
    return DistributionTypeInfo(type).captions.at(static_cast<size_t>(slot));
}

bool ParameterShown(DistributionType type, int slot)
{
    // Slots below parameterCount are shown, e.g. 0..2 for Triangular. Unlike ParameterCaption, a
    // negative or too large slot gives false instead of throwing.
    return slot >= 0 && slot < DistributionTypeInfo(type).parameterCount;
}

bool EpsShown(DistributionType type, double p1, double p2)
{
    // Only the row's epsEdit rule decides; p1 and p2 are read just by the two shape-dependent
    // rules.
    switch (DistributionTypeInfo(type).epsEdit) {
    case EpsEdit::Shown: return true;
    case EpsEdit::Hidden: return false;
    // For example, Weibull with k = 0.5 hides the edit, and k = 1 shows it.
    case EpsEdit::ShownFromShapeOne: return p1 >= 1;
    // For example, BetaInZero with alfa 2 and beta 1 hides the edit, because neither exponent may
    // be 1 or less.
    case EpsEdit::ShownForInnerMode: return p1 > 1 && p2 > 1;
    }
    // Reached only by a value outside the four enumerators, which then shows the edit.
    return true;
}

// ShownFromShapeOne and ShownForInnerMode count as used here even when the current parameters hide
// the edit.
bool EpsUsed(DistributionType type) { return DistributionTypeInfo(type).epsEdit != EpsEdit::Hidden; }

void ApplyDefaultParameterTexts(DistributionType type, ParameterTexts& texts)
{
    const auto& defaults = DistributionTypeInfo(type).defaultTexts;
    // Both arrays hold four slots, so every default slot is visited. A null entry leaves the
    // current text in place.
    for (size_t slot = 0; slot < texts.size(); ++slot) {
        // For example, a switch to Triangular writes "0", "20" and "5" and keeps the fourth text
        // as it was.
        if (defaults[slot] != nullptr) texts[slot] = defaults[slot];
    }
}

}  // namespace morvik
