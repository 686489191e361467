/*
 * Checks UtilSet's plain value helpers: calendar conversion, date text, random draws and text
 * splitting. Most tests walk a table of inputs with expected results and print the failing row.
 * The random tests check limits, coverage and distinctness rather than particular values, since a
 * draw has no fixed answer. LogCapture is needed where a helper reports a bad range, and it must
 * exist before the calls it counts.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "framework/helpers/UtilSet.h"
#include "support/LogCapture.h"

using framework::UtilSet;
using support::LogCapture;

namespace {

UtilSet& util() {
    return *UtilSet::getInstance();
}

TEST(UtilSetValuesTest, InstantsBecomeCalendarFieldsAtTheGivenOffset) {
    struct Case {
        // Milliseconds since 1970 in UTC, negative for earlier instants; offset is in whole hours
        // and moves only the calendar fields.
        int64_t milliseconds;
        int offset;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {0, 8, 1970, 1, 1, 8, 0, 0},
        {951782400000, 0, 2000, 2, 29, 0, 0, 0},
        {1709251199000, 0, 2024, 2, 29, 23, 59, 59},
        {1709251200000, 0, 2024, 3, 1, 0, 0, 0},
        {1709251199999, 8, 2024, 3, 1, 7, 59, 59},
        {4107587400000, 0, 2100, 3, 1, 12, 30, 0},
        // Past 32-bit seconds, and before 1970.
        {2147483648000, 0, 2038, 1, 19, 3, 14, 8},
        {-1000, 0, 1969, 12, 31, 23, 59, 59},
        {-1, 0, 1969, 12, 31, 23, 59, 59},
        {0, -8, 1969, 12, 31, 16, 0, 0},
        {-2203891200000, 0, 1900, 3, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Instants before 1970 must round down, not toward zero: -1 ms belongs to 23:59:59 on the
        // last day of 1969, while cutting toward zero would give midnight of 1 January 1970. The
        // rows around 1 March also pin leap years: 2000 and 2024 have a 29 February, 1900 and 2100
        // do not.
        UtilSet::kDate date = util().convertToDate(c.milliseconds, c.offset);
        EXPECT_EQ(std::vector<int>({date.year, date.month, date.day, date.hour, date.minute, date.second}),
                  std::vector<int>({c.year, c.month, c.day, c.hour, c.minute, c.second}))
            << c.milliseconds << " at " << c.offset;
        // The date keeps the instant as it was passed in. Adding the offset here as well would
        // shift it twice when it is converted again.
        EXPECT_EQ(date.milliseconds, c.milliseconds);
    }
}

TEST(UtilSetValuesTest, DayNumbersCountFromTheFirstDayOfYearOne) {
    struct Case {
        int year, month, day, number;
    } cases[] = {{1, 1, 1, 0}, {1, 3, 1, 59}, {1970, 1, 1, 719162}, {2000, 12, 31, 730484}, {2024, 3, 1, 738945}};
    // The count starts at 0 and uses today's leap rule all the way back. For 1 March of year 1 it
    // is 31 + 28 = 59; for 1 March 2024 it is 738885 days up to New Year plus 31 + 29, which makes
    // 738945.
    for (const Case& c : cases) {
        UtilSet::kDate date;
        date.year = c.year;
        date.month = c.month;
        date.day = c.day;
        EXPECT_EQ(util().absDay(date), c.number) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(UtilSetValuesTest, DatesFormatWithSixFieldsAndStayWithinSixtyThreeCharacters) {
    UtilSet::kDate date = util().convertToDate(1709211909000, 0);  // 2024-02-29 13:05:09
    // The format may use fewer than the six fields. They are taken in order from the year, so
    // three places print year, month and day.
    EXPECT_EQ(util().convertToDateFormat(date, "%d/%d/%d"), "2024/2/29");
    EXPECT_EQ(util().convertToDateFormat(date, "%04d-%02d-%02d %02d:%02d:%02d"), "2024-02-29 13:05:09");
    std::string longFormat = "%d" + std::string(100, '-');
    // The full text would have 104 characters. It is cut to 63: four for the year and 59 of the
    // hundred dashes.
    EXPECT_EQ(util().convertToDateFormat(date, longFormat), "2024" + std::string(59, '-'));
}

TEST(UtilSetValuesTest, TheClockReadsNowAtPlusEightHours) {
    int64_t before = util().currentTimeMillis();
    // Taken between two clock readings, so the checks hold however slowly the test runs.
    UtilSet::kDate now = util().currentTimeDate();
    int64_t after = util().currentTimeMillis();
    EXPECT_GE(now.milliseconds, before);
    EXPECT_LE(now.milliseconds, after);
    // The expected fields come from the captured instant, not from a second look at the clock, so
    // an hour or day that turns in between cannot fail the test.
    UtilSet::kDate expected = util().convertToDate(now.milliseconds, 8);
    EXPECT_EQ(now.hour, expected.hour);
    EXPECT_EQ(now.day, expected.day);
    EXPECT_GE(std::stoll(util().currentTimeMillisString()), before);
}

TEST(UtilSetValuesTest, RangesUpsideDownAreLoggedAndGiveTheirMinimum) {
    LogCapture log;
    EXPECT_EQ(util().random(5, 4), 5);
    EXPECT_EQ(util().randomNum(2, -3), 2);
    EXPECT_FLOAT_EQ(util().randomF(1.5f, 1.0f, 1), 1.5f);
    EXPECT_FLOAT_EQ(util().randomFNum(0.5f, 0.1f, 2), 0.5f);
    // The 9 is there to show that a refused draw leaves the caller's list untouched. This is the
    // fifth bad call, and each one logs once.
    std::vector<int> out{9};
    util().randomNotRepeat(3, 1, 2, out);
    EXPECT_EQ(out, std::vector<int>{9});
    EXPECT_EQ(log.count(engine::LogLevel::Error, std::string("Assert failed: ") + UtilSet::kRangeMessage), 5);
}

TEST(UtilSetValuesTest, WholeNumbersStayInsideTheirRange) {
    // A fixed seed for the drand48 family, so that draws taken from it repeat from run to run.
    srand48(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        int value = util().random(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        seen.insert(value);
    }
    // Five different values from -2 to 2 means that both ends can be drawn; an open upper end
    // would give four.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(util().randomNum(3, 3), 3);
}

TEST(UtilSetValuesTest, FractionsLieOnTheGridFromMinimumToMaximum) {
    srand48(11);
    std::set<int> tenths;
    for (int i = 0; i < 1000; ++i) {
        // The last argument is the number of decimals: 1 puts the results on tenths, so 0.5 to 1.0
        // has six possible values.
        float value = util().randomF(0.5f, 1.0f, 1);
        float scaled = value * 10;
        ASSERT_NEAR(scaled, std::round(scaled), 1e-4) << value;
        // Rounds before converting, because a float times ten can land just under the whole number
        // and a plain cast would then drop to the next lower tenth.
        tenths.insert(static_cast<int>(std::lround(scaled)));
    }
    EXPECT_EQ(tenths, (std::set<int>{5, 6, 7, 8, 9, 10}));
    float reseeded = util().randomFNum(2.0f, 2.0f, 3);
    EXPECT_FLOAT_EQ(reseeded, 2.0f);
}

TEST(UtilSetValuesTest, DistinctDrawsAppendAPermutationAndStopWhenThePoolIsEmpty) {
    struct Case {
        int min, max, count;
        std::size_t appended;
    } cases[] = {{1, 5, 5, 5}, {1, 5, 7, 5}, {10, 20, 3, 3}, {4, 4, 0, 0}};
    for (const Case& c : cases) {
        // The -1 lies outside all the ranges and must stay in front, which shows that the draw
        // appends and does not clear the list.
        std::vector<int> out{-1};
        util().randomNotRepeat(c.min, c.max, c.count, out);
        ASSERT_EQ(out.size(), c.appended + 1) << c.min << ".." << c.max << " x" << c.count;
        EXPECT_EQ(out.front(), -1);
        std::set<int> drawn(out.begin() + 1, out.end());
        // A set drops repeats, so an equal size proves that all the drawn values differ. Asking
        // for 7 out of 1..5 gives the 5 there are and then stops.
        EXPECT_EQ(drawn.size(), c.appended);
        for (int value : drawn) {
            EXPECT_GE(value, c.min);
            EXPECT_LE(value, c.max);
        }
    }
}

TEST(UtilSetValuesTest, CertainAndImpossibleChances) {
    for (int i = 0; i < 200; ++i) {
        // The argument is a share from 0 to 1, not a number out of a hundred.
        ASSERT_TRUE(util().percentToDo(1.0f));
        ASSERT_FALSE(util().percentToDo(0.0f));
    }
}

TEST(UtilSetValuesTest, TextSplitsAtEveryDelimiter) {
    using Pieces = std::vector<std::string>;
    struct Case {
        std::string text, delimiter;
        Pieces pieces;
    } cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {"a--b-c", "--", {"a", "b-c"}},
        {"abc", "", {"abc"}},
        // Half a delimiter at the end is no delimiter.
        {"x-", "--", {"x-"}},
        {"aaa", "aa", {"", "a"}},
    };
    // There is one piece more than there are delimiters, so empty text still gives one empty
    // piece. Matches are taken from the left and do not overlap: "aaa" cut at "aa" leaves "" and
    // "a". An empty delimiter returns the text whole.
    for (const Case& c : cases) EXPECT_EQ(util().split(c.text, c.delimiter), c.pieces) << c.text;
    EXPECT_EQ(util().atos(int64_t{-42}), "-42");
}

}  // namespace
