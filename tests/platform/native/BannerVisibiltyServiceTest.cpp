/*
 * Checks that the service notices nodes of registered classes on the stage, and where it does not
 * look for them. Each test registers a class, starts the service, changes the scene and lets time
 * pass before asking hasNodeWithOutBanner().
 */
#include "platform/ads/BannerVisibiltyService.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "engine/EngineFixture.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

using platform::BannerVisibiltyService;

namespace {

class Wardrobe : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Wardrobe)
};

class BannerVisibiltyServiceTest : public EngineFixture {
protected:
    void TearDown() override {
        // Drops the service and its registrations while the engine still exists, so the next test
        // begins with a new one.
        BannerVisibiltyService::purge();
        EngineFixture::TearDown();
    }
    BannerVisibiltyService* service() { return BannerVisibiltyService::getInstance(); }
};

TEST_F(BannerVisibiltyServiceTest, ARegisteredClassOnStageIsNoticedAndItsLeavingToo) {
    // The key is the implementation's typeid name, not the spelled class name.
    service()->registerNodeClassWithOutBanner({typeid(Wardrobe).name()});
    service()->start();
    auto* holder = engine::Layer::create();
    scene->addChild(holder);
    holder->addChild(Wardrobe::create());
    // The service looks for itself as time passes; adding the node alone does not update the
    // answer.
    wait(0.1f);
    EXPECT_TRUE(service()->hasNodeWithOutBanner());

    holder->removeAllChildren();
    wait(0.1f);
    EXPECT_FALSE(service()->hasNodeWithOutBanner());
}

TEST_F(BannerVisibiltyServiceTest, WhatHangsUnderAPlainNodeAButtonOrAPanelIsNotLookedAt) {
    service()->registerNodeClassWithOutBanner({typeid(Wardrobe).name()});
    service()->start();
    std::function<engine::Node*()> holders[] = {[] { return engine::Node::create(); },
                                                [] { return engine::ui::Button::create(); },
                                                [] { return engine::ui::Panel::create(); }};
    for (const auto& make : holders) {
        engine::Node* holder = make();
        scene->addChild(holder);
        holder->addChild(Wardrobe::create());
        wait(0.1f);
        EXPECT_FALSE(service()->hasNodeWithOutBanner()) << typeid(*holder).name();
        // Takes the subtree away so that the next kind of holder is judged alone.
        holder->removeFromParent();
    }
}

}  // namespace
