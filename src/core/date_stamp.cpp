#include "core/date_stamp.h"

#include "core/ascii.h"

#include <cstdio>
#include <string>

namespace {

constexpr std::int64_t secondsPerDay = 86400;

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct DateFields {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

DateFields civilFromSeconds(DateValue value)
{
    std::int64_t days = value / secondsPerDay;
    std::int64_t rest = value % secondsPerDay;
    if (rest < 0) {
        rest += secondsPerDay;
        --days;
    }
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    DateFields fields;
    fields.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    fields.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    fields.year = yearOfEra + era * 400 + (fields.month <= 2 ? 1 : 0);
    fields.hour = static_cast<int>(rest / 3600);
    fields.minute = static_cast<int>(rest / 60 % 60);
    fields.second = static_cast<int>(rest % 60);
    return fields;
}

const DateValue firstDate = daysFromCivil(1, 1, 1) * secondsPerDay;
const DateValue lastDate = daysFromCivil(9999, 12, 31) * secondsPerDay + secondsPerDay - 1;

bool isValid(DateValue value) { return value >= firstDate && value <= lastDate; }

// Windows has localtime_s, with its arguments swapped, in place of localtime_r.
bool localFields(std::time_t moment, std::tm& fields)
{
#ifdef _WIN32
    return localtime_s(&fields, &moment) == 0;
#else
    return localtime_r(&moment, &fields) != nullptr;
#endif
}

bool tokenAt(const std::string& mask, std::size_t position, const char* token)
{
    for (std::size_t i = 0; token[i] != '\0'; ++i) {
        if (position + i >= mask.size())
            return false;
        if (asciiLower(mask[position + i]) != token[i])
            return false;
    }
    return true;
}

std::string digits(std::int64_t value, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    return buffer;
}

} // namespace

DateValue dateValueOf(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 59)
        return invalidDate;
    const std::int64_t days = daysFromCivil(year, month, day);
    // Rejects days past the end of the month, such as 30 February.
    if (civilFromSeconds(days * secondsPerDay).month != month)
        return invalidDate;
    return days * secondsPerDay + hour * 3600 + minute * 60 + second;
}

DateValue localDateValue(std::time_t moment)
{
    std::tm local{};
    if (!localFields(moment, local))
        return invalidDate;
    // A leap second reads as the last second of its minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return dateValueOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second);
}

DateValue currentDate()
{
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1))
        return invalidDate;
    return localDateValue(now);
}

std::string formatDate(const std::string& mask, DateValue date)
{
    DateFields fields;
    if (isValid(date))
        fields = civilFromSeconds(date);

    // Tried in this order, so four y's are the four-digit year.
    const struct {
        const char* letters;
        std::int64_t value;
        int width;
    } tokens[] = {
        {"yyyy", fields.year, 4}, {"yy", fields.year % 100, 2}, {"mm", fields.month, 2},  {"dd", fields.day, 2},
        {"hh", fields.hour, 2},   {"ii", fields.minute, 2},     {"ss", fields.second, 2},
    };

    std::string result;
    std::size_t i = 0;
    while (i < mask.size()) {
        if (mask[i] != '%') {
            result += mask[i++];
            continue;
        }
        ++i;
        bool replaced = false;
        for (const auto& token : tokens) {
            if (tokenAt(mask, i, token.letters)) {
                result += digits(token.value, token.width);
                i += std::char_traits<char>::length(token.letters);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += '%';
    }
    return result;
}
