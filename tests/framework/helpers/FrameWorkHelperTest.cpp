/*
 * Checks the two string splitters: split, which appends the pieces to the caller's list, and
 * splitWithForm, which reads a comma list between braces and reports whether it found one.
 */
#include "framework/helpers/FrameWorkHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using framework::FrameWorkHelper;
using Pieces = std::vector<std::string>;

namespace {

// An empty text still gives one empty piece, and an empty delimiter gives the text whole. "ab"
// does not cut "a,b", since the delimiter has to match in full.
TEST(FrameWorkHelperTest, SplitCutsAtEveryWholeDelimiterAndAppends) {
    struct Case {
        std::string text, delimiter;
        Pieces pieces;
    } cases[] = {
        {"a,b,", ",", {"a", "b", ""}},  {"a,,b", ",", {"a", "", "b"}}, {"", ",", {""}},
        {"a::b:c", "::", {"a", "b:c"}}, {"abc", "", {"abc"}},          {"a,b", "ab", {"a,b"}},
    };
    for (const Case& c : cases) {
        Pieces pieces{"kept"};
        FrameWorkHelper::split(c.text, c.delimiter, pieces);
        Pieces expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << c.text << " at " << c.delimiter;
    }
}

// Text outside the braces is ignored. Empty, reversed, unclosed or doubly opened braces give false
// and leave the list empty.
TEST(FrameWorkHelperTest, BracedListGivesItsPiecesOrNothing) {
    struct Case {
        std::string text;
        bool read;
        Pieces pieces;
    } cases[] = {
        {"{1,2}", true, {"1", "2"}},
        {"pos{ 3 }end", true, {" 3 "}},
        {"{12,34,}", true, {"12", "34", ""}},
        {"{}", false, {}},
        {"}1,2{", false, {}},
        {"{1,{2}", false, {}},
        {"{1,2", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        Pieces pieces;
        EXPECT_EQ(FrameWorkHelper::splitWithForm(c.text, pieces), c.read) << c.text;
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

}  // namespace
