/*
 * Runs actions that change a node's properties and checks their middle, their end, how they
 * combine and how they reverse. Most of the work is in tables: a row prepares a fresh node, makes
 * an action and gives the values to expect, and one test loops over the rows. Middles are compared
 * loosely but ends exactly, since an action must finish on its value whatever rounding happened on
 * the way. The reverse tests take a snapshot of the node, play an action and its reverse, and
 * compare.
 */
#include <functional>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

class PropertyActionTest : public ActionFixture {};

// The readers below all return a Vec2 so that one table can hold any property; a property with a
// single number goes in x and leaves y at 0.
Vec2 position(const Node& n) {
    return n.getPosition();
}
Vec2 scale(const Node& n) {
    return {n.getScaleX(), n.getScaleY()};
}
Vec2 rotation(const Node& n) {
    return {n.getRotation(), 0};
}
Vec2 skew(const Node& n) {
    return {n.getSkewX(), n.getSkewY()};
}
Vec2 opacity(const Node& n) {
    return {static_cast<float>(n.getOpacity()), 0};
}
// Blue is not read, so a tint row says nothing about it.
Vec2 redGreen(const Node& n) {
    return {static_cast<float>(n.getColor().r), static_cast<float>(n.getColor().g)};
}
Vec2 visibility(const Node& n) {
    return {n.isVisible() ? 1.0f : 0.0f, 0};
}

// Each row runs a clone of the action, so a clone that loses a value shows here too.
struct PropertyCase {
    const char* name;
    // Sets the starting value before the action is run, as actions that work from the present
    // value need.
    std::function<void(Node&)> prepare;
    std::function<FiniteTimeAction*()> make;
    Vec2 (*read)(const Node&);
    // Frames to run before the middle check. 0 checks right after runAction, when an instant
    // action must not have happened yet, so mid is then the starting value.
    int midFrames;
    Vec2 mid;
    Vec2 end;
};

void nothing(Node&) {}

// Where a row starts matters. Turning from 350 to 10 goes up 20 degrees, so the middle reads 360
// but the end reads 10, not 370; from 10 to 350 goes down through 0. Colours and opacity are
// rounded to whole bytes: fading in from 100 is halfway at 177.5, read as 178.
const PropertyCase kPropertyCases[] = {
    {"move to",
     [](Node& n) { n.setPosition(0.1f, 0.3f); },
     [] {
         return MoveTo::create(0.5f, {33.3f, 71.7f});
     },
     position,
     15,
     {16.7f, 36.0f},
     {33.3f, 71.7f}},
    {"jump by",
     nothing,
     [] {
         // Two jumps in 24 frames make one jump 12 frames long, so frame 6 is a quarter of the way
         // along and at the first top: (25, 30).
         return JumpBy::create(0.4f, {100, 0}, 30, 2);
     },
     position,
     6,
     {25, 30},
     {100, 0}},
    {"jump to",
     [](Node& n) { n.setPosition(0, 10); },
     [] {
         // Halfway, the straight line from 10 to 20.3 is at 15.15, and the jump's height of 30
         // comes on top.
         return JumpTo::create(0.4f, {50, 20.3f}, 30, 1);
     },
     position,
     12,
     {25, 45.15f},
     {50, 20.3f}},
    {"bezier to",
     nothing,
     [] {
         // The end point comes first, then the two control points. At half time the weights are
         // 1/8, 3/8, 3/8 and 1/8, so y is 37.5 + 37.5 + 0.0875.
         return BezierTo::create(0.5f, {{100, 0.7f}, {0, 100}, {100, 100}});
     },
     position,
     15,
     {50, 75.0875f},
     {100, 0.7f}},
    {"bezier by",
     [](Node& n) { n.setPosition(10, 10); },
     [] {
         return BezierBy::create(0.5f, {{100, 0}, {0, 100}, {100, 100}});
     },
     position,
     15,
     {60, 85},
     {110, 10}},
    {"scale to", nothing, [] { return ScaleTo::create(0.5f, 2); }, scale, 15, {1.5f, 1.5f}, {2, 2}},
    {"scale to x and y",
     nothing,
     [] { return ScaleTo::create(0.5f, 0.98f, 0.85f); },
     scale,
     15,
     {0.99f, 0.925f},
     {0.98f, 0.85f}},
    {"scale by",
     [](Node& n) { n.setScale(2); },
     [] { return ScaleBy::create(0.5f, 2, 0.5f); },
     scale,
     15,
     {3, 1.5f},
     {4, 1}},
    {"rotate to, the short way up",
     [](Node& n) { n.setRotation(350); },
     [] { return RotateTo::create(0.5f, 10); },
     rotation,
     15,
     {360, 0},
     {10, 0}},
    {"rotate to, the short way down",
     [](Node& n) { n.setRotation(10); },
     [] { return RotateTo::create(0.5f, 350); },
     rotation,
     15,
     {0, 0},
     {350, 0}},
    {"rotate by",
     [](Node& n) { n.setRotation(10); },
     [] { return RotateBy::create(0.5f, -60); },
     rotation,
     15,
     {-20, 0},
     {-50, 0}},
    {"skew to", nothing, [] { return SkewTo::create(0.5f, 20, 10); }, skew, 15, {10, 5}, {20, 10}},
    {"skew by",
     [](Node& n) { n.setSkewX(5); },
     [] { return SkewBy::create(0.5f, 10, -10); },
     skew,
     15,
     {10, -5},
     {15, -10}},
    {"fade out from the present opacity",
     [](Node& n) { n.setOpacity(100); },
     [] { return FadeOut::create(0.5f); },
     opacity,
     15,
     {50, 0},
     {0, 0}},
    {"fade in from the present opacity",
     [](Node& n) { n.setOpacity(100); },
     [] { return FadeIn::create(0.5f); },
     opacity,
     15,
     {178, 0},
     {255, 0}},
    {"fade to from the present opacity",
     [](Node& n) { n.setOpacity(225); },
     [] { return FadeTo::create(0.5f, 25); },
     opacity,
     15,
     {125, 0},
     {25, 0}},
    {"tint to", nothing, [] { return TintTo::create(0.5f, 0, 166, 0); }, redGreen, 15, {128, 211}, {0, 166}},
    {"tint by, kept within a byte",
     [](Node& n) {
         // Green would reach 300 and must stop at 255; red comes down to 100.
         n.setColor({200, 200, 200});
     },
     [] { return TintBy::create(0.5f, -100, 100, 0); },
     redGreen,
     15,
     {150, 250},
     {100, 255}},
    {"blink, left as visible as before", nothing, [] { return Blink::create(0.5f, 5); }, visibility, 2, {0, 0}, {1, 0}},
    {"show", [](Node& n) { n.setVisible(false); }, [] { return Show::create(); }, visibility, 0, {0, 0}, {1, 0}},
    {"hide", nothing, [] { return Hide::create(); }, visibility, 0, {1, 0}, {0, 0}},
    {"toggle visibility", nothing, [] { return ToggleVisibility::create(); }, visibility, 0, {1, 0}, {0, 0}},
    {"place",
     nothing,
     [] {
         return Place::create({-3.3f, 7.7f});
     },
     position,
     0,
     {0, 0},
     {-3.3f, 7.7f}},
};

}  // namespace

TEST_F(PropertyActionTest, EachActionPassesItsMiddleAndEndsExactlyOnItsValue) {
    for (const PropertyCase& c : kPropertyCases) {
        SCOPED_TRACE(c.name);
        Ptr<Node> subject = Node::create();
        scene->addChild(subject);
        c.prepare(*subject);
        // Held here because the duration is read after frames have run; the node gets a clone and
        // this one is never run.
        Ptr<FiniteTimeAction> action = c.make();
        subject->runAction(action->clone());
        frames(c.midFrames);
        EXPECT_NEAR(c.read(*subject).x, c.mid.x, 1e-3);
        EXPECT_NEAR(c.read(*subject).y, c.mid.y, 1e-3);
        seconds(action->getDuration());
        // Instant actions have no duration, so seconds() alone may run no frame for them.
        frames(1);
        EXPECT_EQ(c.read(*subject), c.end);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(PropertyActionTest, TheLastOfTwoMoveTosRunningAtOnceEndsExactlyOnItsTarget) {
    node->runAction(MoveTo::create(0.5f, {10.1f, 20.3f}));
    frames(10);
    node->runAction(MoveTo::create(0.5f, {-7.7f, 3.3f}));
    frames(25);
    // Frame 35: the first move ended at frame 30, but the second is still running and must already
    // have the node off that target.
    EXPECT_NE(node->getPosition(), Vec2(10.1f, 20.3f));
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(-7.7f, 3.3f));
}

namespace {
struct StackCase {
    const char* name;
    std::function<void(Node&)> alongside;  // run with the move, or done between frames
    Vec2 end;
};

// The ends are plain sums: 100 - 20 = 80 for the jump, and 100 + 5 for the node that is placed by
// hand once.
const StackCase kStackCases[] = {
    {"another move-by",
     [](Node& n) {
         n.runAction(MoveBy::create(0.25f, {0, 40}));
     },
     {100, 40}},
    {"a jump-by",
     [](Node& n) {
         n.runAction(JumpBy::create(0.25f, {-20, 0}, 15, 1));
     },
     {80, 0}},
    {"a finger placing the node",
     [](Node& n) {
         n.setPosition(n.getPosition() + Vec2{5, 5});
     },
     {105, 5}},
};
}  // namespace

TEST_F(PropertyActionTest, AMoveByAddsToWhateverElseMovesTheNode) {
    for (const StackCase& c : kStackCases) {
        SCOPED_TRACE(c.name);
        Ptr<Node> subject = Node::create();
        scene->addChild(subject);
        // A move-by has to add its step to the present position. Setting start plus progress
        // instead would wipe out the shift of (5, 5) on the next frame.
        subject->runAction(MoveBy::create(0.5f, {100, 0}));
        frames(5);
        c.alongside(*subject);
        frames(40);
        EXPECT_NEAR(subject->getPositionX(), c.end.x, 1e-3);
        EXPECT_NEAR(subject->getPositionY(), c.end.y, 1e-3);
    }
}

TEST_F(PropertyActionTest, ARotateByAddsToAnotherTurningTheNode) {
    node->runAction(RotateBy::create(0.5f, 360));
    node->runAction(RotateBy::create(0.25f, -60));
    frames(30);
    // 360 - 60; the sum is kept as it is, even though the two turns last different times.
    EXPECT_NEAR(node->getRotation(), 300, 1e-3);
}

namespace {
struct ReverseCase {
    const char* name;
    std::function<void(Node&)> prepare;
    std::function<FiniteTimeAction*(Node&)> make;
};

// Rows must change something on their first frame and be able to return to the start. The fade-in
// therefore begins at opacity 0, where its reverse ends, and "show" is followed by a wait, without
// which its reverse would hide the node again in the same frame.
const ReverseCase kReverseCases[] = {
    {"move by", nothing,
     [](Node&) {
         return MoveBy::create(0.2f, {30, -10});
     }},
    {"jump by", nothing,
     [](Node&) {
         return JumpBy::create(0.2f, {50, -40}, 100, 1);
     }},
    {"bezier by", nothing,
     [](Node&) {
         return BezierBy::create(0.2f, {{40, 0}, {0, 30}, {40, 30}});
     }},
    {"rotate by", nothing, [](Node&) { return RotateBy::create(0.2f, -360); }},
    {"scale by", nothing, [](Node&) { return ScaleBy::create(0.2f, 0.5f, 4); }},
    {"skew by", nothing, [](Node&) { return SkewBy::create(0.2f, 10, 20); }},
    {"tint by",
     [](Node& n) {
         // Starting at 100 keeps red at 150 and green at 50, inside a byte; a value cut off at 255
         // could not come back to where it began.
         n.setColor({100, 100, 100});
     },
     [](Node&) { return TintBy::create(0.2f, 50, -50, 10); }},
    {"fade in", [](Node& n) { n.setOpacity(0); }, [](Node&) { return FadeIn::create(0.2f); }},
    {"show, then a wait", [](Node& n) { n.setVisible(false); },
     [](Node&) { return Sequence::create(Show::create(), DelayTime::create(0.1f)); }},
    {"a sequence", nothing,
     [](Node&) {
         // A callback has to offer a reverse as well, or the whole sequence would have none.
         return Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create({}), RotateBy::create(0.1f, 45));
     }},
    {"a spawn", nothing,
     [](Node&) {
         return Spawn::create(MoveBy::create(0.1f, {10, 0}), ScaleBy::create(0.2f, 2));
     }},
    {"a repeat", nothing,
     [](Node&) {
         return Repeat::create(MoveBy::create(0.05f, {10, 5}), 3);
     }},
    {"an ease", nothing,
     [](Node&) {
         return EaseBackOut::create(MoveBy::create(0.2f, {10, 0}));
     }},
    {"a targeted action", nothing,
     [](Node& n) {
         // Aimed at the subject itself, because the snapshot sees no other node.
         return TargetedAction::create(&n, MoveBy::create(0.1f, {1, 1}));
     }},
};

struct Snapshot {
    Vec2 position, scale, skew;
    float rotation;
    Color3B color;
    uint8_t opacity;
    bool visible;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const Node& n) {
    return {n.getPosition(), scale(n), skew(n), n.getRotation(), n.getColor(), n.getOpacity(), n.isVisible()};
}

// Floats may drift a little over the way there and back, so they get a margin of 0.001; colour,
// opacity and visibility must match exactly.
bool near(const Snapshot& a, const Snapshot& b) {
    auto close = [](Vec2 p, Vec2 q) { return p.distance(q) < 1e-3f; };
    return close(a.position, b.position) && close(a.scale, b.scale) && close(a.skew, b.skew) &&
           std::abs(a.rotation - b.rotation) < 1e-3f && a.color == b.color && a.opacity == b.opacity &&
           a.visible == b.visible;
}
}  // namespace

TEST_F(PropertyActionTest, AnActionFollowedByItsReverseLeavesTheNodeAsItWas) {
    for (const ReverseCase& c : kReverseCases) {
        SCOPED_TRACE(c.name);
        Ptr<Node> subject = Node::create();
        scene->addChild(subject);
        c.prepare(*subject);
        Snapshot before = snapshot(*subject);
        FiniteTimeAction* action = c.make(*subject);
        FiniteTimeAction* back = action->reverse();
        // reverse() gives null for an action that can't be undone, and a null must not go into the
        // sequence below.
        ASSERT_NE(back, nullptr);
        subject->runAction(Sequence::create(action, back));
        frames(1);
        // Without this check a pair that does nothing at all would pass the comparison at the end.
        EXPECT_FALSE(near(snapshot(*subject), before)) << "the action did nothing";
        seconds(action->getDuration() * 2);
        frames(1);
        EXPECT_TRUE(near(snapshot(*subject), before));
    }
}

TEST_F(PropertyActionTest, ActionsThatCannotBeUndoneHaveNoReverse) {
    EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
    EXPECT_EQ(Place::create({1, 1})->reverse(), nullptr);
    EXPECT_EQ(RemoveSelf::create()->reverse(), nullptr);
    // One member without a reverse leaves the whole sequence without one.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), ScaleTo::create(1, 2))->reverse(), nullptr);
    // Undoing a scale means multiplying by one over the factor, which does not exist for 0.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
}

TEST_F(PropertyActionTest, ReverseTimePlaysAnActionFromItsEndBackToItsStart) {
    node->setPosition(10, 10);
    // A move-to has no reverse, but it can be played with its progress running down from 1 to 0.
    // After one frame of 30, x is 10 + 60 × 29/30 = 68.
    node->runAction(ReverseTime::create(MoveTo::create(0.5f, {70, 10})));
    frames(1);
    EXPECT_GT(node->getPositionX(), 65);
    frames(29);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}
