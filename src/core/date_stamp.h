#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// Seconds since 1970-01-01 00:00:00 of the local wall clock, the local fields
// stored as if they were universal time: formatting gives back exactly the
// local date and time that were read, whatever the time zone or season.
// 64 bits, so every date of the years 1 to 9999 is held.
using DateValue = std::int64_t;

// Stands for a clock that cannot be read or a date outside the years 1 to 9999;
// it lies outside that range, so no real date is mistaken for it.
constexpr DateValue invalidDate = INT64_MIN;

// The DateValue of the local date and time of the moment given. Windows'
// C library converts only the moments from 1970-01-01 00:00:00 to 3001-01-01
// 07:59:59 UTC: any other moment gives invalidDate there, as an unreadable
// clock does.
DateValue localDateValue(std::time_t moment);

// The DateValue of the local date and time now.
DateValue currentDate();

// Replaces %yyyy %yy %mm %dd %hh %ii %ss (any letter case) in the mask.
std::string formatDate(const std::string& mask, DateValue date);

// The DateValue of the given calendar fields, or invalidDate when they are
// no date of the years 1 to 9999.
DateValue dateValueOf(int year, int month, int day, int hour, int minute, int second);
