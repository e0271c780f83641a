/*
 * Validates the window's interval count and Eps texts. It writes the value only when it passes and
 * otherwise returns the error message.
 */
#include "core/parametric/ParametricInputChecks.h"

#include <string>

#include "core/histogram/Histogram.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"

namespace morvik {

std::optional<Message> CheckIntervalCount(std::string_view text, int& bins)
{
    const auto count = ParseInt32(text);
    // The count must lie in 3..MaxBins; the message ends with MaxBins.
    if (!count || *count < 3 || *count > MaxBins) {
        return Message::Error(TextCis(msg::BinsOutOfRange) + std::to_string(MaxBins) + " !");
    }
    bins = *count;
    return std::nullopt;
}

std::optional<Message> CheckEps(std::string_view text, double& eps)
{
    const auto value = ParseDouble(text);
    if (!value) return Message::Error(TextCis(msg::NotAValidNumber) + " Eps : " + std::string(text));
    // The checks run in order: not a number, not positive, then the range 1e-8..1. So 0 gets the
    // not-positive message rather than the range message.
    if (!(*value > 0)) return Message::Error(TextCis(msg::EpsNotPositive));
    if (*value < 1e-8 || *value > 1) return Message::Error(TextCis(msg::EpsOutOfRange));
    eps = *value;
    return std::nullopt;
}

}  // namespace morvik
