/*
 * Gives the fourteen characteristic labels in Czech or English, each already passed through
 * PadRight with width 33, so that values can follow them in one column. Both arrays are built
 * together on the first call of either overload and kept for the rest of the program, so the
 * returned reference stays valid. The order is the same in both languages: index 0 is Min and
 * index 13 is Mode.
 */
#include "core/localization/CharacteristicLabels.h"

#include "core/common/NumberText.h"

namespace morvik {
namespace {

std::array<std::string, 14> Padded(std::array<const char*, 14> labels)
{
    std::array<std::string, 14> result;
    // PadRight is applied to each label separately, so the fourteen results keep the order of the
    // input list.
    for (size_t i = 0; i < labels.size(); ++i) result[i] = PadRight(labels[i], 33);
    return result;
}

}  // namespace

const std::array<std::string, 14>& CharacteristicLabels(Language language)
{
    static const std::array<std::string, 14> czech =
        Padded({"Min", "Max", "Počet intervalů", "Součet četností", "Střední hodnota", "Rozptyl", "Směrodatná odchylka",
                "Průměrná (střední) odchylka", "Variační koeficient [%]", "Koeficient šikmosti",
                "Koeficient koncentrace", "Koeficient špičatosti (excesu)", "Median", "Mode"});
    static const std::array<std::string, 14> english =
        Padded({"Min", "Max", "Number of intervals", "frequency numbers", "Average", "Dispersion", "standard deviation",
                "Average (central) deviation", "Coefficient of variation [%]", "Coefficient of skewness",
                "Coefficient of concentration", "Coefficient of kurtosis (express)", "Median", "Mode"});
    // Any language other than Czech gets the English labels.
    return language == Language::Czech ? czech : english;
}

const std::array<std::string, 14>& CharacteristicLabels() { return CharacteristicLabels(CurrentLanguage()); }

}  // namespace morvik
