#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/localization/TextCis.h"
#include "core/parametric/RangeSearch.h"

namespace morvik {

// The parametric distributions, in the order of the type list. The cli and the fit's output name a type by its
// place in this list, so a new type goes at its end.
enum class DistributionType : int {
    Normal,
    LogNormal2P,
    GumbelI,
    GumbelII,
    RaisedCosine,
    Cauchy,
    FisherTippett,
    Laplace,
    Logistic,
    Weibull,
    Rayleigh,
    Levy,
    Student,
    BetaInZero,
    BetaUniversal,
    Gama,
    Snedecor,
    Pareto,
    Uniform,
    Triangular,
    Exponential,
    ChiSquare,
    HalfLogistic,
    LogNormal3P,
};
inline constexpr int DistributionTypeCount = static_cast<int>(DistributionType::LogNormal3P) + 1;

// A type's place in the list, and the type at a place (nothing outside the list).
constexpr int TypeNumber(DistributionType type) { return static_cast<int>(type); }
constexpr std::optional<DistributionType> TypeFromNumber(long long number)
{
    if (number < 0 || number >= DistributionTypeCount) return std::nullopt;
    return static_cast<DistributionType>(number);
}
// Every type, in list order.
inline constexpr std::array<DistributionType, DistributionTypeCount> AllDistributionTypes = [] {
    std::array<DistributionType, DistributionTypeCount> types{};
    for (int i = 0; i < DistributionTypeCount; ++i) types[static_cast<size_t>(i)] = static_cast<DistributionType>(i);
    return types;
}();

// How the generation chooses the range Min..Max of a type.
enum class RangeRule {
    ThresholdSearch,   // both ways from the start until the density falls to Eps times its start value
    RatioSearch,       // both ways until the density over its start value falls to Eps
    SearchFromZero,    // both ways until the density falls to Eps times its start value, not below 0
    UnitScan,          // Beta in [0, 1] from its mode
    IntervalScan,      // Beta in [a, b]: climb to the mode, then both ways
    ParetoScan,        // upwards from P1, stopping on a flat density
    ExponentialScan,   // upwards from P1
    HalfLogisticScan,  // upwards from P1 with a ten times lower threshold
    FixedAroundP1,     // P1 - P2 .. P1 + P2
    FixedP1P2,         // P1 .. P2
};

// When the window shows the Eps edit of a type (Eps sets where a searched or scanned range ends).
enum class EpsEdit {
    Shown,
    Hidden,             // the range does not depend on Eps
    ShownFromShapeOne,  // only with P1 >= 1
    ShownForInnerMode,  // only with P1 > 1 and P2 > 1 (the density has its peak inside)
};

// Everything the program knows of a type apart from its formulas. Every field is given in every row: a row left
// short does not compile.
struct DistributionRow {
    DistributionType type;                // the row's own type: the table is checked to hold them in list order
    int listMessage;                      // message number of the list text; 0 when it reads the same in both languages
    const char* listText;                 // the list text when listMessage is 0
    const char* captionSuffix;            // appended to message 151 in the parameter group caption
    std::array<const char*, 4> captions;  // LabPara1..LabPara4; empty where unused
    int parameterCount;                   // parameters 1..parameterCount are shown and edited
    std::array<const char*, 4> defaultTexts;  // the texts a change of type writes; nullptr keeps the text
    EpsEdit epsEdit;
    bool check1;  // P1 > 0 required
    bool check2;  // P2 > 0 required
    RangeRule rule;
    double epsFactor;     // Eps is scaled by it for the rest of the generation
    bool minZero;         // the lower end found by the search is replaced by 0
    bool lowerLimitZero;  // with the fit's own range, interval centres below 0 (not below Min) get nothing
    // What the searches of the range may assume of the density's tails. `SmoothTails` lets them bisect for the
    // end instead of stepping to it (the test comparing both ways walks every type); `Unknown` steps exactly.
    TailShape tails;
    bool fitted;              // the raw-data fit tries the type
    int estimatedParameters;  // how many parameters the fit estimates from the data (0: it has no estimates)
    // The labels in front of the parameter texts in the fit's short description ("Mi=", ",Sigma="); nullptr ends
    // it, a first nullptr means the type has no description.
    std::array<const char*, 4> descriptionLabels;
};

// The catalogue row of a type.
const DistributionRow& DistributionTypeInfo(DistributionType type);

// The list text of a type in the current (or given) language.
std::string TypeListText(DistributionType type);
std::string TypeListText(DistributionType type, Language language);
// The type whose English list text is `text` (ASCII letters matched without regard to case).
std::optional<DistributionType> FindTypeByEnglishText(std::string_view text);

// The caption of the parameter group box: message 151 followed by the type's suffix.
std::string GroupCaption(DistributionType type);
// The caption of parameter `slot` (0..3); empty when the type does not use it.
std::string ParameterCaption(DistributionType type, int slot);
// Whether the type shows (and the user edits) parameter `slot` (0..3).
bool ParameterShown(DistributionType type, int slot);
// Whether the Eps edit is shown for the type with these first two parameters.
bool EpsShown(DistributionType type, double p1, double p2);
// Whether the Eps edit may be shown for the type at all.
bool EpsUsed(DistributionType type);

using ParameterTexts = std::array<std::string, 4>;
// The texts of the parameter edits when the window is created.
inline const ParameterTexts InitialParameterTexts = {"1", "2", "1.5", "1"};
// Writes the default texts of a type over `texts` (a pending reset; a text without a default stays).
void ApplyDefaultParameterTexts(DistributionType type, ParameterTexts& texts);

}  // namespace morvik
