#include "widgets/pages/PageStrip.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "widgets/TouchSpriteTest.h"

using engine::Vec2;

namespace {

// The strip alone, with an empty node on each page so that it pages; it notes the pages it is told of.
class Strip : public widgets::PageStrip {
public:
    static Strip* create(int pages) {
        auto* strip = new Strip();
        strip->initStrip(100);
        strip->autorelease();
        for (int i = 0; i < pages; ++i) strip->placeOnPage(engine::Node::create(), strip->addPage());
        return strip;
    }

    using PageStrip::currentIndex;
    using PageStrip::showPage;

    std::vector<long> told;

protected:
    void pageTurned(long page) override { told.push_back(page); }
};

struct Pull {
    const char* name;
    long startIndex;
    float dx;
    float pulledX;  // of the page on show, while the finger is still down
    int indexAfter;
    std::vector<long> told;  // pages counted from 1
    friend void PrintTo(const Pull& p, std::ostream* os) { *os << p.name; }
};

// A 640 x 100 strip of three pages whose lower-left corner is the scene's.
class PageStripTest : public widgets_test::TouchSpriteTest, public ::testing::WithParamInterface<Pull> {
protected:
    PageStripTest() {
        strip = Strip::create(3);
        strip->setPosition(320, 50);
        scene()->addChild(strip);
    }

    float shownX() const { return strip->getPages()[static_cast<std::size_t>(strip->currentIndex())]->getPositionX(); }

    engine::Ptr<Strip> strip;
};

TEST_P(PageStripTest, AFingerPullsEitherEndHalfAPageOutAndTheReleaseTurnsOrSnapsBack) {
    const Pull& pull = GetParam();
    strip->showPage(pull.startIndex);
    player.step();
    Vec2 from{pull.dx > 0 ? 60.0f : 580.0f, 50};
    fingers.down(1, from);
    fingers.move(1, from + Vec2{pull.dx, 0});
    EXPECT_NEAR(shownX(), pull.pulledX, 0.01f);
    fingers.up(1, from + Vec2{pull.dx, 0});
    player.wait(widgets::PageStrip::kTurnSeconds + 0.05f);
    EXPECT_FALSE(strip->isAutoScrolling());
    EXPECT_EQ(strip->currentIndex(), pull.indexAfter);
    EXPECT_NEAR(shownX(), 0, 0.01f);
    EXPECT_EQ(strip->told, pull.told);
}

INSTANTIATE_TEST_SUITE_P(Pulls, PageStripTest,
                         ::testing::Values(Pull{"RightPastTheFirst", 0, 500, 320, 0, {}},
                                           Pull{"LeftPastTheLast", 2, -500, -320, 2, {}},
                                           Pull{"LeftWithinTheStrip", 1, -200, -200, 2, {3}},
                                           Pull{"RightWithinTheStrip", 1, 200, 200, 0, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
