/*
 * Turns chart values into text by a small picture format and builds the text of the marks above
 * bars. ParseValueFormat splits a format into prefix, required and optional decimal counts, an
 * optional exponent part and a suffix. FormatChartValue prints the value with snprintf at the
 * total decimal count, then drops the optional trailing zeros with TrimOptionalZeros. MarkText
 * picks label, position, value or a pair of them by the series' mark style.
 */
#include "core/chart/ChartModel.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace morvik {
namespace {

struct ValueFormat {
    std::string prefix;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
    std::string beforeExponent;  // literal text between the digits and the "E"
    bool scientific = false;
    bool exponentSignAlways = false;
    int exponentDigits = 1;
    std::string suffix;
};

bool IsDigitPlace(char c) { return c == '0' || c == '#'; }

ValueFormat ParseValueFormat(const std::string& format)
{
    ValueFormat parsed;
    size_t i = 0;
    // The prefix is every character before the first '0', '#' or '.'.
    while (i < format.size() && !IsDigitPlace(format[i]) && format[i] != '.') { parsed.prefix += format[i++]; }
    // Integer places and commas are skipped, so no digit grouping or leading zero padding is
    // produced.
    while (i < format.size() && (IsDigitPlace(format[i]) || format[i] == ',')) {
        ++i;  // integer places: the integer part is always written in full
    }
    if (i < format.size() && format[i] == '.') {
        ++i;
        while (i < format.size() && IsDigitPlace(format[i])) {
            // A '0' after a '#' still only counts as optional; the first '#' ends the required run.
            if (format[i] == '0' && parsed.optionalDecimals == 0) {
                ++parsed.requiredDecimals;
            } else {
                ++parsed.optionalDecimals;
            }
            ++i;
        }
    }
    std::string literal;
    while (i < format.size()) {
        const char c = format[i];
        // An 'E' counts only when a sign follows; a bare "E" stays literal text. In "#.### E-" the
        // space before the E becomes beforeExponent.
        if ((c == 'E' || c == 'e') && i + 1 < format.size() && (format[i + 1] == '-' || format[i + 1] == '+')) {
            parsed.scientific = true;
            parsed.exponentSignAlways = format[i + 1] == '+';
            parsed.beforeExponent = literal;
            literal.clear();
            i += 2;
            int zeros = 0;
            while (i < format.size() && format[i] == '0') {
                ++zeros;
                ++i;
            }
            parsed.exponentDigits = zeros > 0 ? zeros : 1;
            continue;
        }
        literal += c;
        ++i;
    }
    // Text after the exponent digits, or after the decimals in a plain format, is the suffix.
    parsed.suffix = literal;
    return parsed;
}

// Drops the optional trailing zeros of a digit text, and the point when no decimals remain.
std::string TrimOptionalZeros(std::string digits, int requiredDecimals)
{
    const size_t point = digits.find('.');
    if (point == std::string::npos) { return digits; }
    size_t keep = digits.size();
    // With one required decimal, "1.500" keeps "1.5"; with none, "2.000" drops to "2." and then
    // loses its point.
    while (keep > point + 1 + static_cast<size_t>(requiredDecimals) && digits[keep - 1] == '0') { --keep; }
    if (keep == point + 1) { --keep; }
    return digits.substr(0, keep);
}

}  // namespace

MarkStyle MarkStyleOfItem(int item)
{
    switch (item) {
    case 0: return MarkStyle::Value;
    case 1: return MarkStyle::Label;
    case 3: return MarkStyle::Position;
    case 4: return MarkStyle::PositionAndValue;
    // Item 2, and any item not listed, gives label and value.
    default: return MarkStyle::LabelAndValue;
    }
}

std::string FormatChartValue(double value, const std::string& format)
{
    if (!std::isfinite(value)) { return std::isnan(value) ? "NaN" : (value > 0 ? "INF" : "-INF"); }
    const ValueFormat parsed = ParseValueFormat(format);
    const int decimals = parsed.requiredDecimals + parsed.optionalDecimals;
    char buffer[64];
    if (!parsed.scientific) {
        // With "0.0#", 2.5 prints as "2.50" and is trimmed to "2.5".
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        std::string digits = TrimOptionalZeros(buffer, parsed.requiredDecimals);
        // With "0.##", -0.0004 prints as "-0.00", trims to "-0" and shows as "0".
        if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string::npos) {
            digits.erase(0, 1);  // a negative value that rounds to zero is shown as zero
        }
        return parsed.prefix + digits + parsed.suffix;
    }
    // Zero is printed without any exponent part: with "#.### E-" it becomes "0".
    if (value == 0) {
        return parsed.prefix +
               TrimOptionalZeros(std::string("0.") + std::string(decimals, '0'), parsed.requiredDecimals) +
               parsed.suffix;
    }
    // With "#.### E-", 0.1234 prints as "1.234e-01", giving mantissa "1.234" and exponent -1, and
    // so "1.234 E-1".
    std::snprintf(buffer, sizeof buffer, "%.*e", decimals, value);
    const std::string text = buffer;
    const size_t e = text.find('e');
    const std::string mantissa = TrimOptionalZeros(text.substr(0, e), parsed.requiredDecimals);
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string exponentText = std::to_string(std::abs(exponent));
    // The exponent is left-padded with zeros to the number of zeros after the sign in the format.
    if (static_cast<int>(exponentText.size()) < parsed.exponentDigits) {
        exponentText.insert(0, parsed.exponentDigits - exponentText.size(), '0');
    }
    const char* sign = exponent < 0 ? "-" : (parsed.exponentSignAlways ? "+" : "");
    return parsed.prefix + mantissa + parsed.beforeExponent + "E" + sign + exponentText + parsed.suffix;
}

std::string MarkText(const ChartSeries& series, int index, const std::string& valueFormat)
{
    // at() throws for an index outside the bars.
    const ChartBar& bar = series.bars.at(static_cast<size_t>(index));
    // Positions are counted from 1, so bar 0 shows "1".
    const std::string position = std::to_string(index + 1);
    switch (series.marks.style) {
    case MarkStyle::Value: return FormatChartValue(bar.height, valueFormat);
    case MarkStyle::Label: return bar.label;
    case MarkStyle::LabelAndValue: return bar.label + " " + FormatChartValue(bar.height, valueFormat);
    case MarkStyle::Position: return position;
    case MarkStyle::PositionAndValue: return position + " " + FormatChartValue(bar.height, valueFormat);
    }
    return {};
}

}  // namespace morvik
