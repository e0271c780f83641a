/*
 * Formats a std::tm as date and time text with given separators, and reads the local time now.
 */
#include "core/shell/DateTimeText.h"

#include <cstdio>

namespace morvik {

std::string DateText(const std::tm& moment, char dateSeparator)
{
    // tm_mon counts from 0 and tm_year from 1900, hence the additions; day and month are not
    // zero-padded.
    return std::to_string(moment.tm_mday) + dateSeparator + std::to_string(moment.tm_mon + 1) + dateSeparator +
           std::to_string(moment.tm_year + 1900);
}

std::string TimeText(const std::tm& moment, char timeSeparator)
{
    char text[16];
    // Hour, minute and second get two digits each, so seven past nine reads "09:07:00" with ':' as
    // the separator.
    std::snprintf(text, sizeof text, "%02d%c%02d%c%02d", moment.tm_hour, timeSeparator, moment.tm_min, timeSeparator,
                  moment.tm_sec);
    return text;
}

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm moment{};
    localtime_r(&now, &moment);
    return moment;
}

}  // namespace morvik
