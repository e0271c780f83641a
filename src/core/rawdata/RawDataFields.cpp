/*
 * Checks the text of the raw-data entry fields. Each check parses its text and returns an error
 * message, or writes the parsed value to its out-parameter and returns nothing, so the target
 * keeps its old value on any refusal. The bounds checks each read the other bound, so MinX and
 * MaxX are checked against the current value of their partner.
 */
#include "core/rawdata/RawDataFields.h"

#include <cmath>
#include <string>

#include "core/histogram/Histogram.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"

namespace morvik {

std::optional<Message> CheckRawIntervalCount(std::string_view text, int& n)
{
    const std::optional<int32_t> count = ParseInt32(text);
    if (!count) return Message::Error(TextCis(msg::InvalidIntervalCount) + std::string(text));
    // Zero gets its own message before the range test; 1 and 2 fall to the range message.
    if (*count == 0) return Message::Error(TextCis(msg::ZeroIntervals));
    if (*count < 3 || *count > MaxBins)
        return Message::Error(TextCis(msg::BinsOutOfRange) + std::to_string(MaxBins) + " !");
    n = *count;
    return std::nullopt;
}

std::optional<Message> CheckRawMin(std::string_view text, double max, double& min)
{
    const std::optional<double> value = ParseFieldNumber(text);
    if (!value) return Message::Error(TextCis(msg::InvalidNumber) + " MinX " + std::string(text));
    // The negated comparison refuses a value equal to max as well as one above it.
    if (!(*value < max)) return Message::Error("MinX >= MaxX !");
    // Both bounds can be finite while their difference is not: for example, -1e308 and 1e308 give
    // a width of infinity, and no interval width could follow from it.
    if (!std::isfinite(max - *value)) return Message::Error(TextCis(msg::Overflow));  // no interval width
    min = *value;
    return std::nullopt;
}

std::optional<Message> CheckRawMax(std::string_view text, double min, double& max)
{
    const std::optional<double> value = ParseFieldNumber(text);
    if (!value) return Message::Error(TextCis(msg::InvalidNumber) + " MaxX " + std::string(text));
    // This shares its refusal text with the all-values-equal case through EmptyRangeMessage.
    if (!(*value > min)) return EmptyRangeMessage();
    if (!std::isfinite(*value - min)) return Message::Error(TextCis(msg::Overflow));  // no interval width
    max = *value;
    return std::nullopt;
}

std::optional<Message> CheckRawEps(std::string_view text, double& eps)
{
    const std::optional<double> value = ParseFieldNumber(text);
    if (!value) return Message::Error(TextCis(msg::InvalidNumber) + " Eps : " + std::string(text));
    if (!(*value > 0)) return Message::Error(TextCis(msg::EpsNotPositive));
    // The range is open at 1: an Eps of 1 leaves no probability for any interval, so every type would fail.
    if (*value < 1e-8 || *value >= 1) return Message::Error(TextCis(msg::EpsOutOfRange));
    eps = *value;
    return std::nullopt;
}

Message EmptyRangeMessage() { return Message::Error("MaxX <= MinX !"); }

}  // namespace morvik
