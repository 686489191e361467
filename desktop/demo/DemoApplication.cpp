/*
 * Starts the demo by setting a 640 x 960 design size and running a scene with one DemoLayer in it,
 * then stops and restarts the director's animation as the program leaves the foreground and
 * returns.
 */
#include "DemoApplication.h"

#include "DemoLayer.h"
#include "engine/core/Log.h"
#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {
constexpr float kDesignWidth = 640, kDesignHeight = 960;
}

bool DemoApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // The director must already hold a view. The design size is set before the layer is made,
    // because its init() places the patch by the layer's size.
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                       engine::ResolutionPolicy::NO_BORDER);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(DemoLayer::create());
    director->runWithScene(scene);
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    ENGINE_LOG("demo paused");
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    ENGINE_LOG("demo resumed");
}

}  // namespace desktop
