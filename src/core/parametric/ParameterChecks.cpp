/*
 * Parses the four parameter texts into extended-precision values and, when asked, requires P1 or
 * P2 to be positive. It returns the first refusal found, with the parameter to focus.
 */
#include "core/parametric/ParameterChecks.h"

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"

namespace morvik {

std::optional<GenerationRefusal> CheckParameters(int check, DistributionType type, const ParameterTexts& texts,
                                                 std::array<long double, 4>& values)
{
    for (int slot = 0; slot < 4; ++slot) {
        // Slots before a failing text already hold their parsed values when the refusal returns.
        const auto value = ParseDouble(texts[static_cast<size_t>(slot)]);
        if (!value) {
            std::string text = TextCis(msg::InvalidParameter) + "\r\n\r\n" + "        " +
                               TextCis(msg::SpecifiedParameter) + ParameterCaption(type, slot) + " : " +
                               texts[static_cast<size_t>(slot)];
            // The focus is 1-based, and an unparsable text gets its last accepted text back.
            return GenerationRefusal{Message::Error(std::move(text)), slot + 1, true};
        }
        values[static_cast<size_t>(slot)] = *value;
    }
    // Any other check value, such as the 0 the generator passes, only parses.
    if (check == 1 || check == 2) {
        const int slot = check - 1;
        // Written as !(x > 0) so that NaN is refused along with zero and negatives; this refusal
        // leaves the edit's text as it is.
        if (!(values[static_cast<size_t>(slot)] > 0)) {
            std::string text = TextCis(msg::ParameterWord) + "\r\n\r\n" + "     " + ParameterCaption(type, slot) +
                               TextCis(msg::NotPositiveSuffix);
            return GenerationRefusal{Message::Error(std::move(text)), slot + 1, false};
        }
    }
    return std::nullopt;
}

}  // namespace morvik
