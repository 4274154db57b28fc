#include "core/date_stamp.h"

#include "core/ascii.h"

#include <cstdio>
#include <string>

namespace {

// The Gregorian calendar repeats every 400 years: 146097 days, whole weeks.
// Windows' C library converts only the years 1970 to 3000, so a date is moved
// by whole cycles into the years 2000 to 2399 for the library and moved back.
constexpr int cycleYears = 400;
constexpr std::int64_t cycleSeconds = 146097LL * 86400;
constexpr int baseYear = 2000;
constexpr std::int64_t baseSeconds = 946684800; // 2000-01-01 00:00:00

std::int64_t cyclesBelow(std::int64_t offset, std::int64_t cycle)
{
    return offset >= 0 ? offset / cycle : -((-offset + cycle - 1) / cycle);
}

// Windows names the conversions of universal time differently.
bool utcFields(std::time_t seconds, std::tm& fields)
{
#ifdef _WIN32
    return _gmtime64_s(&fields, &seconds) == 0;
#else
    return gmtime_r(&seconds, &fields) != nullptr;
#endif
}

std::time_t utcSeconds(std::tm& fields)
{
#ifdef _WIN32
    return _mkgmtime64(&fields);
#else
    return timegm(&fields);
#endif
}

// Windows has localtime_s, with its arguments swapped, in place of localtime_r.
bool localFields(std::time_t moment, std::tm& fields)
{
#ifdef _WIN32
    return localtime_s(&fields, &moment) == 0;
#else
    return localtime_r(&moment, &fields) != nullptr;
#endif
}

struct DateFields {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

const DateValue firstDate = dateValueOf(1, 1, 1, 0, 0, 0);
const DateValue lastDate = dateValueOf(9999, 12, 31, 23, 59, 59);

// All zero for invalidDate and any other value outside the years 1 to 9999.
DateFields fieldsOf(DateValue value)
{
    DateFields fields;
    if (value < firstDate || value > lastDate)
        return fields;
    const std::int64_t cycles = cyclesBelow(value - baseSeconds, cycleSeconds);
    std::tm utc{};
    if (!utcFields(static_cast<std::time_t>(value - cycles * cycleSeconds), utc))
        return fields;
    fields.year = utc.tm_year + 1900 + cycles * cycleYears;
    fields.month = utc.tm_mon + 1;
    fields.day = utc.tm_mday;
    fields.hour = utc.tm_hour;
    fields.minute = utc.tm_min;
    fields.second = utc.tm_sec;
    return fields;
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
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 59)
        return invalidDate;
    const auto cycles = static_cast<int>(cyclesBelow(year - baseYear, cycleYears));
    std::tm fields{};
    fields.tm_year = year - cycles * cycleYears - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    const std::time_t seconds = utcSeconds(fields);
    // The library carries a day past the end of its month, such as 30
    // February, into the next month; read back, the month differs.
    std::tm back{};
    if (seconds == static_cast<std::time_t>(-1) || !utcFields(seconds, back) || back.tm_mon != month - 1)
        return invalidDate;
    return static_cast<DateValue>(seconds) + cycles * cycleSeconds;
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
    const DateFields fields = fieldsOf(date);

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
