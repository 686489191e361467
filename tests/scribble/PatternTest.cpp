/*
 * Drives the labelling of a drawing's closed areas, on a worker or in place, and the filling of
 * single areas by world point. Small pictures are written to disk, loaded into nodes in the scene
 * and labelled; a recording delegate then tells when the end was reported and how often. Results
 * are read twice, from the node's own pixels and from the picture its sprite shows, since the two
 * could differ. A much larger drawing keeps the worker busy while its owner goes away.
 */
#include "scribble/Pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "scribble/CanvasTest.h"
#include "scribble/PatternLoadDelegate.h"
#include "scribble/ScribbleLineFrameNode.h"
#include "scribble/ScribbleUtil.h"

using engine::Color4B;
using scribble::BoundaryFillNode;
using scribble::Pattern;

namespace {

// Labelling hands these out in scan order, so in twoAreas() the left area gets the first and the
// right area the second.
constexpr Color4B kLine{0, 0, 0, 255}, kFirstLabel{10, 10, 10, 255}, kSecondLabel{15, 10, 10, 255};

struct Recorder : scribble::PatternLoadDelegate {
    int percents = 0;
    std::vector<Pattern*> ended;
    void loadPercent(Pattern*, float) override { ++percents; }
    void loadEnded(Pattern* pattern) override { ended.push_back(pattern); }
};

class PatternTest : public scribble::testing::CanvasTest {
protected:
    // Two closed areas side by side, x 1..2 and 4..5, on the middle row; black all round.
    std::string twoAreas() {
        // On row 1 the columns 0, 3 and 6 are multiples of 3 and become lines, which leaves 1..2
        // and 4..5 open.
        return picture("two.png", 7, 3, [](int x, int y) { return y == 1 && x % 3 != 0 ? kClear : kLine; });
    }
    // A large drawing whose labelling takes many frames' worth of work.
    std::string large() {
        // Lines at each multiple of 16 leave 64 x 64 = 4096 cells of 15 x 15 open pixels.
        return picture("large.png", 1024, 1024, [](int x, int y) { return x % 16 && y % 16 ? kClear : kLine; });
    }
    // Reads what the sprite displays at (4, 1), a pixel of the right area in twoAreas(), and not
    // the node's own copy of the pixels.
    static Color4B shown(engine::Sprite* sprite) {
        engine::Ptr<engine::Image> image = scribble::ScribbleUtil::getInstance()->getImage(sprite);
        return image ? image->getPixel(4, 1) : Color4B{};
    }
};

TEST_F(PatternTest, AsyncLabellingReportsEveryFrameThenEndsOnceWithTheLabelsShown) {
    Pattern* pattern = Pattern::create(twoAreas());
    ASSERT_NE(pattern, nullptr);
    scene()->addChild(pattern);
    Recorder recorder;
    pattern->setDelegate(&recorder);
    pattern->fillPatternAsync();
    EXPECT_TRUE(pattern->isLabelling());
    EXPECT_EQ(pattern->getPixelColor(1, 1), (Color4B{0, 0, 0, 0})) << "the worker owns the pixels meanwhile";
    ASSERT_TRUE(waitForWorker([&] { return !recorder.ended.empty(); }));
    // Further frames give a second end report the chance to turn up before the list is compared.
    player().step(3);
    EXPECT_EQ(recorder.ended, std::vector<Pattern*>{pattern});
    EXPECT_GT(recorder.percents, 0);
    EXPECT_EQ(pattern->getFillCount(), 2);
    EXPECT_EQ(pattern->getPixelColor(1, 1), kFirstLabel);
    EXPECT_EQ(pattern->getPixelColor(4, 1), kSecondLabel);
    EXPECT_EQ(shown(pattern->getLineArt()), kSecondLabel);
    engine::Ptr<engine::Image> saved = pattern->getPatternImage();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getPixel(2, 1), kFirstLabel);
}

TEST_F(PatternTest, ANodeLabelledHereTellsItsDelegateAtTheNextFrame) {
    Pattern* pattern = Pattern::create(twoAreas());
    scene()->addChild(pattern);
    Recorder recorder;
    pattern->setDelegate(&recorder);
    // The labels are in place as soon as this returns, but the delegate hears of the end one frame
    // later.
    pattern->fillPattern();
    EXPECT_EQ(pattern->getPixelColor(4, 1), kSecondLabel);
    EXPECT_TRUE(recorder.ended.empty());
    player().step();
    EXPECT_EQ(recorder.ended.size(), 1u);
    EXPECT_EQ(shown(pattern->getLineArt()), kSecondLabel);
}

TEST_F(PatternTest, ALabellingNodeOutlivesItsOwnerUntilItsResultIsInAndTellsNobody) {
    Recorder recorder;
    // Weak pointers let the test watch both nodes without keeping either alive.
    engine::WeakPtr<Pattern> pattern;
    engine::WeakPtr<scribble::ScribbleLineFrameNode> owner;
    {
        auto* canvas = canvasOf<scribble::ScribbleLineFrameNode>(64);
        canvas->setDelegate(&recorder);
        ASSERT_TRUE(canvas->setPattern(large(), true, 0));
        pattern = canvas->getPatternNode();
        owner = canvas;
        // The canvas leaves the scene while its drawing is still being labelled; a frame later it
        // is gone, but the pattern lives until the worker's result is in.
        canvas->removeFromParent();
    }
    player().step();
    EXPECT_EQ(owner.get(), nullptr);
    ASSERT_NE(pattern.get(), nullptr);
    EXPECT_TRUE(waitForWorker([&] { return pattern.get() == nullptr; }));
    EXPECT_TRUE(recorder.ended.empty());
}

TEST_F(PatternTest, AFillColoursTheAreaUnderAWorldPointAndBadInputGivesNothing) {
    BoundaryFillNode* node = BoundaryFillNode::create(twoAreas());
    ASSERT_NE(node, nullptr);
    scene()->addChild(node);
    node->setPosition(100, 100);
    // Less the node's position this is (5.5, 1.5), so the seed is pixel (5, 1); reading (4, 1)
    // afterwards shows that the fill spread.
    node->fill(kRed, {105.5f, 101.5f});
    node->updateImage();
    EXPECT_EQ(node->getPixelColor(4, 1), kRed);
    EXPECT_EQ(node->getPixelColor(1, 1), kClear);
    EXPECT_COLOUR(shown(node->getLineArt()), kRed);
    // In the node's space these are (-1, 1), (1, 4) and (8, 1): left of, above and right of the 7
    // x 3 picture.
    for (engine::Vec2 outside : {engine::Vec2{99, 101}, engine::Vec2{101, 104}, engine::Vec2{108, 101}}) {
        node->fill(kBlue, outside);
    }
    EXPECT_EQ(node->getPixelColor(1, 1), kClear);
    // Column 7 is one past the last, so the write is dropped and the read gives transparent black.
    node->setPixelColor(7, 0, kBlue);
    EXPECT_EQ(node->getPixelColor(7, 0), (Color4B{0, 0, 0, 0}));
    EXPECT_EQ(BoundaryFillNode::create("missing.png"), nullptr);
    EXPECT_EQ(Pattern::create(text("odd.png", "not a picture")), nullptr);
}

}  // namespace
