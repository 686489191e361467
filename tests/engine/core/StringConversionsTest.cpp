/*
 * Checks the lenient parsers for integers and points, where bad text gives a default value instead
 * of an error.
 */
#include "engine/core/StringConversions.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using engine::intFromString;
using engine::pointFromString;
using engine::Vec2;

// Cells of the tool tables: what a person typed, or left empty.
TEST(StringConversionsTest, IntegersAreReadUpToTheFirstOtherCharacter) {
    struct Case {
        std::string text;
        int value;
    };
    // Numbers out of range are clamped to the nearest limit, and "-2147483648" is exactly the
    // lowest int. "4.9" gives 4 because reading stops at the dot, not by rounding.
    for (const Case& c : {Case{"3", 3}, Case{"  -12", -12}, Case{"+7", 7}, Case{"2 pages", 2}, Case{"4.9", 4},
                          Case{"", 0}, Case{"none", 0}, Case{"-", 0}, Case{"99999999999999999999", INT_MAX},
                          Case{"-99999999999", INT_MIN}, Case{"-2147483648", INT_MIN}}) {
        EXPECT_EQ(intFromString(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(StringConversionsTest, PointsAreTwoNumbersInBracesOrNothing) {
    struct Case {
        std::string text;
        Vec2 point;
    };
    // Blanks and signs are accepted, but one bad part voids the whole point: "{1.5cm,2}" does not
    // keep its 2.
    for (const Case& c : {Case{"{0.5,0.25}", {0.5f, 0.25f}}, Case{" { 1 , -2.5 } ", {1, -2.5f}}, Case{"{+3,0}", {3, 0}},
                          Case{"", {}}, Case{"0.5,0.5", {}}, Case{"{0.5}", {}}, Case{"{0.5,0.5", {}},
                          Case{"{1,2,3}", {}}, Case{"{a,b}", {}}, Case{"{1.5cm,2}", {}}, Case{"{,}", {}}}) {
        EXPECT_EQ(pointFromString(c.text), c.point) << "'" << c.text << "'";
    }
}
