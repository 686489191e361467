#include "scenes/makeup/CafeEnding.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/layers/StudioLayer.h"
#include "navigation/SceneEnterController.h"

namespace scenes {

namespace {
constexpr const char* kLeftFolder = "animation/cafe/left";
constexpr const char* kRightFolder = "animation/cafe/right";
constexpr const char* kSplash = "sound/makeup/Splash.wav";
constexpr const char* kCoffee = "sound/makeup/coffee.wav";
const engine::Vec2 kLeftPlace{120, -600};
const engine::Vec2 kRightPlace{900, -600};
const engine::Vec2 kRightWalk{-400, 0};
const engine::Vec2 kPicturePlace{300, 800};
const engine::Vec2 kButtonOnPicture{130, 55};
constexpr int kTrack = 1;
// The kit's map button stands in when the cafe's own button picture is missing: the child must get back.
constexpr const char* kSpareButton = "ui/kit/btn_map.png";
}  // namespace

CafeEnding* CafeEnding::play(framework::CFLayer* screen) {
    if (!screen) return nullptr;
    // The new node belongs to the autorelease pool until `start` adds it to the content layer. If
    // `init` fails it is added nowhere and the pool frees it.
    auto* ending = new CafeEnding();
    ending->autorelease();
    return ending->start(screen) ? ending : nullptr;
}

bool CafeEnding::start(framework::CFLayer* screen) {
    if (!init()) return false;
    screen->addToContentLayer(this);
    if (auto* studio = dynamic_cast<framework::StudioLayer*>(screen)) studio->setBackground(kBackground);
    framework::CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    left_ = addFigure(screen, kLeftFolder, kLeftPlace, "m2");
    right_ = addFigure(screen, kRightFolder, kRightPlace, "m1");
    // The walk needs a node on the screen to run on. Without the right figure this node takes over
    // and simply waits, so `meet` still comes after one second. With it, the figure goes from x
    // 900 to 500 in that time.
    engine::Node* walker = right_ ? static_cast<engine::Node*>(right_.get()) : this;
    auto* walk = right_ ? static_cast<engine::FiniteTimeAction*>(engine::MoveBy::create(kWalkSeconds, kRightWalk))
                        : engine::DelayTime::create(kWalkSeconds);
    walker->runAction(engine::Sequence::create(walk, engine::CallFunc::create([this, screen] { meet(screen); })));
    return true;
}

engine::SkeletonNode* CafeEnding::addFigure(framework::CFLayer* screen, const char* folder, engine::Vec2 place,
                                            const char* animation) {
    std::string base = folder;
    engine::SkeletonNode* figure =
        engine::SkeletonNode::createWithFile(base + "/skeleton.json", base + "/skeleton.atlas", 1.0f);
    if (!figure) {
        ENGINE_WARN("no cafe figure in %s", folder);
        return nullptr;
    }
    framework::CMVisibleRect::setPosition(figure, place, framework::Design, framework::Design);
    screen->addToContentLayer(figure, 0, 0);
    figure->setAnimation(kTrack, animation, true);
    return figure;
}

void CafeEnding::replay(engine::SkeletonNode* figure, const char* animation) {
    if (!figure) return;
    // Both figures were looping until now. Going back to the setup pose clears what the loop left
    // behind before the next animation plays once.
    figure->setToSetupPose();
    figure->setAnimation(kTrack, animation, false);
}

// The friend has arrived: the coffee splashes and the picture with the way back pops up.
void CafeEnding::meet(framework::CFLayer* screen) {
    auto* audio = framework::CMAudioUtil::getInstance();
    audio->playEffect(kSplash);
    replay(left_.get(), "m3");
    replay(right_.get(), "m2");
    engine::Sprite* picture = engine::Sprite::create(kPicture);
    engine::Node* holder = picture;
    if (!picture) {
        ENGINE_WARN("no cafe picture %s", kPicture);
        holder = engine::Node::create();
    }
    framework::CMVisibleRect::setPosition(holder, kPicturePlace, framework::Design, framework::Design);
    screen->addToUILayer(holder, 0, 0);
    // Starts at nothing so that the ScaleTo at the end can grow it to full size; the button, being
    // a child of the holder, grows with it.
    holder->setScale(0);
    audio->playEffect(kCoffee);
    button_ = engine::ui::Button::create(kButton);
    // A button object can exist and still have no width, which would leave nothing to touch, so
    // its size is tested as well as the pointer.
    if (button_ && button_->getContentSize().width <= 0) button_ = engine::ui::Button::create(kSpareButton);
    if (button_) {
        button_->setName(kButtonName);
        button_->setPosition(picture ? kButtonOnPicture : engine::Vec2{});
        button_->addTouchEventListener([](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) {
                navigation::SceneEnterController::getInstance()->enterMapScene();
            }
        });
        holder->addChild(button_.get());
    }
    holder->runAction(engine::ScaleTo::create(kPopSeconds, 1.0f));
}

}  // namespace scenes
