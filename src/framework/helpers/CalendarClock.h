#pragma once

#include <cstdint>
#include <string>

namespace framework {

// The calendar both utility singletons read the clock with: a fixed hour offset rather than the device's time
// zone, so that every device in the family shows the same date.
class CalendarClock {
public:
    static constexpr int kFixedOffsetHours = 8;

    // A calendar instant; milliseconds is the whole instant converted, not a remainder.
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int64_t milliseconds = 0;
    };

    // Milliseconds since 1970-01-01 00:00:00 UTC.
    static int64_t nowMillis();
    static Date toDate(int64_t milliseconds, int offsetHours);
    // printf-style with year, month, day, hour, minute and second, cut at 63 characters.
    static std::string format(const Date& date, const std::string& format);
    // Days since 0001-01-01.
    static int absDay(const Date& date);
};

}  // namespace framework
