#include "platform/ads/BannerVisibiltyService.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/EngineFixture.h"
#include "engine/scene/Layer.h"

using platform::BannerVisibiltyService;

namespace {

class Wardrobe : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Wardrobe)
};

class BannerVisibiltyServiceTest : public EngineFixture {
protected:
    void TearDown() override {
        BannerVisibiltyService::purge();
        EngineFixture::TearDown();
    }
    BannerVisibiltyService* service() { return BannerVisibiltyService::getInstance(); }
};

TEST_F(BannerVisibiltyServiceTest, ARegisteredClassOnStageIsNoticedAndItsLeavingToo) {
    service()->registerNodeClassWithOutBanner({typeid(Wardrobe).name()});
    service()->start();
    auto* holder = engine::Layer::create();
    scene->addChild(holder);
    holder->addChild(Wardrobe::create());
    wait(0.1f);
    EXPECT_TRUE(service()->hasNodeWithOutBanner());

    holder->removeAllChildren();
    wait(0.1f);
    EXPECT_FALSE(service()->hasNodeWithOutBanner());
}

TEST_F(BannerVisibiltyServiceTest, WhatHangsUnderAPlainNodeIsNotLookedAt) {
    service()->registerNodeClassWithOutBanner({typeid(Wardrobe).name()});
    service()->start();
    auto* plain = engine::Node::create();
    scene->addChild(plain);
    plain->addChild(Wardrobe::create());
    wait(0.1f);
    EXPECT_FALSE(service()->hasNodeWithOutBanner());
}

}  // namespace
