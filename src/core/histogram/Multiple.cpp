/*
 * Checks the text typed into the multiple field and returns the multiple to use, the text the
 * field shows and the message to show, if any. The two key helpers decide which typed characters a
 * numeric field keeps and which refused keys beep.
 */
#include "core/histogram/Multiple.h"

#include <cmath>

#include "core/common/KeyFilter.h"
#include "core/common/NumberText.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"

namespace morvik {

MultipleCheck CheckMultiple(const std::string& text, HistogramKind kind)
{
    MultipleCheck check;
    if (text.empty()) return check;
    auto value = ParseFieldNumber(text);  // refuses a leading "E" too
    if (!value) {
        check.message = Message::Error(TextCis(msg::InvalidNumber) + text);
        return check;
    }
    double a = *value;
    // A fractional entry such as 2.5 is refused with an information message and the defaults, so
    // the multiple goes back to 1.
    if (kind == HistogramKind::PureDiscrete && a != std::floor(a)) {
        check.message = Message::Information(TextCis(msg::PureDiscreteNeedsWholeMultiple));
        return check;
    }
    // Zero is handled before the tiny test. Its replacement, 1, then passes that test. An entry of
    // 0.00005 instead reaches the tiny branch and becomes 0.0001.
    if (a == 0) {
        check.message = Message::Error(TextCis(msg::ZeroMultiple));
        a = 1;
    }
    if (std::fabs(a) < 0.0001) {
        check.message = Message::Error(TextCis(msg::TinyMultiple));
        a = 0.0001;
    }
    check.multiple = a;
    check.text = StrNaCarku(a);
    return check;
}

std::optional<char> FilterNumericKey(char key) { return FilterFieldKey(KeySet::Real, key); }

// Enter (CR or LF) is refused by the filter but stays silent, because the key-down handler uses it
// to move the focus on.
bool KeyDeservesBeep(char key) { return key != '\r' && key != '\n' && !FilterNumericKey(key); }

}  // namespace morvik
