// The café that ends the make-up step, set up as the scene sets it: the background, the left friend chatting,
// the right friend walking in from the right edge, and after the splash both reacting while the coffee card
// pops up with its button. The states show her walking in, the splash, and the card at rest.
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
constexpr const char* kBackground = "content/bg/3.jpg";
constexpr const char* kCard = "content/pokafei.png";
constexpr const char* kButton = "content/vote/anniu.png";
constexpr engine::Vec2 kLeftAt{120, -600};
constexpr engine::Vec2 kRightFrom{900, -600};
constexpr engine::Vec2 kRightTo{500, -600};
constexpr engine::Vec2 kCardAt{300, 800};
constexpr engine::Vec2 kButtonOnCard{130, 55};

using framework::CMVisibleRect;

engine::SkeletonNode* friendOn(engine::Scene* scene, const char* side, engine::Vec2 at, const char* animation) {
    std::string folder = std::string("animation/cafe/") + side;
    engine::SkeletonNode* figure =
        engine::SkeletonNode::createWithFile(folder + "/skeleton.json", folder + "/skeleton.atlas");
    if (!figure) {
        ENGINE_ERROR("no %s café friend in the pack", side);
        return nullptr;
    }
    figure->setName(side);
    figure->setPosition(CMVisibleRect::getPosition(at.x, at.y));
    figure->setAnimation(1, animation, true);
    scene->addChild(figure);
    return figure;
}

engine::Scene* buildCafe() {
    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        background->setPosition(CMVisibleRect::getPosition(320, 480));
        scene->addChild(background);
    }
    friendOn(scene, "left", kLeftAt, "m2");
    friendOn(scene, "right", kRightFrom, "m1");
    return scene;
}

engine::SkeletonNode* figure(const char* side) {
    return engine::Director::getInstance()->getRunningScene()->getChildByName<engine::SkeletonNode>(side);
}

// Where the right friend is when a fraction of her walk is done.
Step walkedIn(float fraction) {
    return [fraction](support::Player& player) {
        if (engine::SkeletonNode* right = figure("right")) {
            engine::Vec2 at = kRightFrom + (kRightTo - kRightFrom) * fraction;
            right->setPosition(CMVisibleRect::getPosition(at.x, at.y));
        }
        player.step();
    };
}

// The splash: both friends start their one-off reactions and the card comes up at the given scale.
Step splash(float cardScale) {
    return [cardScale](support::Player& player) {
        for (auto [side, animation] : {std::pair{"left", "m3"}, std::pair{"right", "m2"}}) {
            if (engine::SkeletonNode* f = figure(side)) {
                f->setToSetupPose();
                f->setAnimation(1, animation, false);
            }
        }
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (engine::Sprite* card = engine::Sprite::create(kCard)) {
            card->setPosition(CMVisibleRect::getPosition(kCardAt.x, kCardAt.y));
            card->setScale(cardScale);
            if (engine::Sprite* button = engine::Sprite::create(kButton)) {
                button->setPosition(kButtonOnCard);
                card->addChild(button);
            }
            scene->addChild(card);
        }
        player.step();
    };
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"cafe",
                         buildCafe,
                         {{"walking-in", {steps::wait(0.3f), walkedIn(0.5f), steps::wait(0.1f)}},
                          {"splash", {steps::wait(0.3f), walkedIn(1), splash(0.6f), steps::wait(0.35f)}},
                          {"card", {steps::wait(0.3f), walkedIn(1), splash(1), steps::wait(2.5f)}}}});
}  // namespace

}  // namespace lab
