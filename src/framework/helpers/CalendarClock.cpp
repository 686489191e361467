/*
 * Turns a millisecond clock reading into calendar fields, and those into text or a day number, by
 * integer arithmetic alone. toDate applies the hour shift, splits the seconds by floor division
 * and finds the year from an estimate that two loops correct; format and absDay then work from the
 * Date they are given. Nothing is kept between calls.
 */
#include "framework/helpers/CalendarClock.h"

#include <sys/time.h>

#include <cstdio>

namespace framework {

namespace {

// Built-in division rounds toward zero; this rounds down, so -1500 by 1000 gives -2 rather than
// -1.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

int64_t floorMod(int64_t a, int64_t b) {
    return a - floorDiv(a, b) * b;
}

bool isLeap(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 to the first day of the year.
int64_t daysBefore(int64_t year) {
    int64_t y = year - 1;
    // 365 days a year plus the leap days between: 1973 gives 1095 + 493 - 492 = 1096.
    return (year - 1970) * 365 + floorDiv(y, 4) - floorDiv(1969, 4) - (floorDiv(y, 100) - floorDiv(1969, 100)) +
           floorDiv(y, 400) - floorDiv(1969, 400);
}

constexpr int kMonthStarts[2][12] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                     {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};
constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

int64_t CalendarClock::nowMillis() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

// Floor division throughout, so that instants before 1970 land on the right day too.
CalendarClock::Date CalendarClock::toDate(int64_t milliseconds, int offsetHours) {
    // Shifted before the split, so 20:00 UTC with 8 hours becomes 04:00 on the next day.
    int64_t seconds = floorDiv(milliseconds, 1000) + static_cast<int64_t>(offsetHours) * 3600;
    Date date;
    date.second = static_cast<int>(floorMod(seconds, 60));
    date.minute = static_cast<int>(floorMod(floorDiv(seconds, 60), 60));
    date.hour = static_cast<int>(floorMod(floorDiv(seconds, 3600), 24));
    int64_t days = floorDiv(seconds, 86400);

    // Dividing by 366 can guess too early after 1970 and too late before it, hence a loop in each
    // direction.
    int64_t year = floorDiv(days, 366) + 1970;
    while (daysBefore(year) > days) --year;
    while (days - daysBefore(year) >= (isLeap(year) ? 366 : 365)) ++year;
    int64_t rest = days - daysBefore(year);

    // Day 59 of a leap year is 29 February: the leap row gives 59 - 31 + 1 = 29, the plain row
    // would say 1 March.
    const int* starts = kMonthStarts[isLeap(year) && rest >= 59 ? 1 : 0];
    int month = 12;
    while (month > 1 && starts[month - 1] > rest) --month;
    date.year = static_cast<int>(year);
    date.month = month;
    date.day = static_cast<int>(rest - starts[month - 1] + 1);
    date.milliseconds = milliseconds;
    return date;
}

std::string CalendarClock::format(const Date& date, const std::string& format) {
    char text[64] = {};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The six ints are passed in this order; a format may use fewer of them but must expect no
    // other type.
    std::snprintf(text, sizeof text, format.c_str(), date.year, date.month, date.day, date.hour, date.minute,
                  date.second);
#pragma GCC diagnostic pop
    return text;
}

int CalendarClock::absDay(const Date& date) {
    int y = date.year - 1;
    // Year 1 gives 0, and 1970-01-01 gives 718685 + 492 + 4 - 19 = 719162.
    int days = y * 365 + y / 4 + y / 400 - y / 100;
    for (int month = 1; month < date.month && month <= 12; ++month) {
        days += (month == 2 && isLeap(date.year)) ? 29 : kMonthLengths[month - 1];
    }
    return days + date.day - 1;
}

}  // namespace framework
