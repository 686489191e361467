#include "LabApplication.h"

#include "engine/core/Log.h"
#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace lab {

bool LabApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->getOpenGLView()->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                                       engine::ResolutionPolicy::NO_BORDER);
    engine::Scene* scene = screen_.build();
    if (!scene) {
        ENGINE_ERROR("the screen %s could not be built", screen_.name.c_str());
        return false;
    }
    director->runWithScene(scene);
    return true;
}

void LabApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void LabApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

}  // namespace lab
