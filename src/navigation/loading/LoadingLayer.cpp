/*
 * Adds a looping layout animation and a banner to the base layer, which keeps the ad and loading
 * logic. The animation is optional: when the layout is missing, init still succeeds and the
 * loading goes on without it.
 */
#include "navigation/loading/LoadingLayer.h"

#include "engine/graphics/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "platform/ads/AdsManager.h"

namespace navigation {

LoadingLayer::LoadingLayer() = default;
LoadingLayer::~LoadingLayer() = default;

bool LoadingLayer::init() {
    if (!LoadingLayerBase::init()) return false;
    initAnimation();
    return true;
}

void LoadingLayer::initAnimation() {
    engine::ui::LoadedLayout layout = engine::ui::LayoutReader::load(kLayout);
    if (!layout) return;
    // The size has to be set before doLayout, which arranges the children by it.
    layout.root->setContentSize(engine::Director::getInstance()->getVisibleSize());
    engine::ui::Helper::doLayout(layout.root);
    addChild(layout.root);
    if (!layout.timeline) return;
    layout.root->runAction(layout.timeline);
    layout.timeline->play(kAnimation, true);
}

void LoadingLayer::onEnter() {
    LoadingLayerBase::onEnter();
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
}

void LoadingLayer::updateProgree(float) {
    // At 3.3 a call, about thirty calls bring the value to 99, after which it stays put.
    if (progress_ >= kProgressEnd) return;
    progress_ += kProgressStep;
    if (progressBar_) progressBar_->setPercentage(progress_);
}

}  // namespace navigation
