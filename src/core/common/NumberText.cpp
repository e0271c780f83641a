#include "core/common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/common/NumberDigits.h"

namespace morvik {
namespace {

template <typename... Args>
std::string Printf(const char* format, Args... args)
{
    char buffer[128];
    int length = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

int CodePoints(const std::string& text)
{
    int count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) { ++count; }
    }
    return count;
}

}  // namespace

double UndefinedValue() { return std::numeric_limits<double>::quiet_NaN(); }
bool IsUndefined(double x) { return !std::isfinite(x); }

// "%#G" keeps the trailing zeros but also leaves a bare trailing point ("999999."): StrNaCarkuDigits drops it.
std::string StrNaCarku(double x) { return StrNaCarkuDigits(x, 6); }

std::string StrNaCarku1(double x) { return StrNaCarku1Digits(x, 10); }

std::string StrNaCarku1Digits(double x, int digits)
{
    if (IsUndefined(x)) { return " undefined"; }
    return Printf("%.*G", std::clamp(digits, 1, 17), x == 0 ? 0.0 : x);
}

std::string TiskPrv(long double p)
{
    if (!std::isfinite(p)) { return " undefined"; }
    return Printf("%.10LG", p == 0 ? 0.0L : p);
}

std::string TCetnost(int width, double x)
{
    if (IsUndefined(x)) { return PadLeft(" undefined", width); }
    // A frequency is a probability times Total, so a whole count lands a hair off its whole number: within
    // rounding (1e-9 relative) it is that whole number.
    double whole = std::nearbyint(x);
    if (std::fabs(x - whole) <= 1e-9 * std::max(1.0, std::fabs(x)) && std::fabs(whole) < 9.0e18) {
        return Printf("%*lld", width, static_cast<long long>(whole));
    }
    return Printf("%*.2f", width, x);
}

std::string StrBottomGraf(double /*p*/, double x) { return Printf("%.6G", x == 0 ? 0.0 : x); }

std::string ShortestText(double x)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string FileNumberText(double x)
{
    if (!std::isfinite(x)) return "undefined";
    if (x == 0) return "0.0";
    // The shortest digits in scientific form: "d.ddde+XX" or "de+XX".
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    if (ec != std::errc()) return "undefined";
    const std::string scientific(buffer, end);
    const size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string sign;
    if (mantissa.front() == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits = mantissa;
    std::erase(digits, '.');
    const int count = static_cast<int>(digits.size());
    if (exponent >= -5 && exponent < 17) {
        // Plain decimal notation, as long as it stays short: 17 digits before the point at most.
        std::string whole, fraction;
        if (exponent >= 0) {
            whole = digits.substr(0, static_cast<size_t>(std::min(count, exponent + 1)));
            if (count < exponent + 1) whole += std::string(static_cast<size_t>(exponent + 1 - count), '0');
            fraction = count > exponent + 1 ? digits.substr(static_cast<size_t>(exponent + 1)) : "0";
        } else {
            whole = "0";
            fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
        return sign + whole + "." + fraction;
    }
    std::string text = sign + digits.substr(0, 1) + "." + (count > 1 ? digits.substr(1) : "0");
    return text + Printf("E%+03d", exponent);
}

std::string StrNaCarkuDigits(double x, int digits)
{
    if (IsUndefined(x)) { return " undefined"; }
    if (x == 0) {
        x = 0;  // no "-0.00000"
    }
    std::string text = Printf("%#.*G", std::clamp(digits, 1, 17), x);
    auto exponent = text.find('E');
    std::string mantissa = text.substr(0, exponent);
    if (!mantissa.empty() && mantissa.back() == '.') { mantissa.pop_back(); }
    return exponent == std::string::npos ? mantissa : mantissa + text.substr(exponent);
}

std::string StrNaCarkuExact(double x)
{
    if (!std::isfinite(x)) return StrNaCarku(x);
    for (int digits = 6; digits < 17; ++digits) {
        const std::string text = StrNaCarkuDigits(x, digits);
        double back = 0;
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, back);
        if (ec == std::errc() && stop == end && back == x) return text;
    }
    return StrNaCarkuDigits(x, 17);
}

int DigitsToTellApart(double first, double step, int count)
{
    constexpr int fewest = 6, most = 17;
    step = std::fabs(step);
    const double last = first + (count - 1) * step;
    if (count < 2 || !std::isfinite(first) || !std::isfinite(last) || !(step > 0)) return fewest;
    // With `digits` digits the texts near the largest value lie 10^(e - digits + 1) apart (e its decade), and
    // nearer zero closer still: values a step apart show differently once the step is at least that. The two
    // pairs at the ends are compared as texts too, for a last value that rounds up into the next decade.
    const double largest = std::max(std::fabs(first), std::fabs(last));
    const int decade = largest > 0 ? static_cast<int>(std::floor(std::log10(largest))) : 0;
    for (int digits = fewest; digits < most; ++digits) {
        if (step < std::pow(10.0, decade - digits + 1)) continue;
        if (Printf("%.*G", digits, first) == Printf("%.*G", digits, first + step)) continue;
        if (Printf("%.*G", digits, last - step) == Printf("%.*G", digits, last)) continue;
        return digits;
    }
    return most;
}

double ShownValue(double x, double width) { return std::fabs(x) <= 1e-9 * std::fabs(width) ? 0.0 : x; }

std::string PadLeft(const std::string& text, int width)
{
    int missing = width - CodePoints(text);
    return missing > 0 ? std::string(static_cast<size_t>(missing), ' ') + text : text;
}

std::string PadRight(const std::string& text, int width)
{
    int missing = width - CodePoints(text);
    return missing > 0 ? text + std::string(static_cast<size_t>(missing), ' ') : text;
}

}  // namespace morvik
