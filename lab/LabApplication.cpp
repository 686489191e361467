/*
 * Fits the visible rectangle to the design size, builds the lab's one screen and runs it as the
 * first scene; a screen that builds no scene is logged and fails the launch.
 */
#include "LabApplication.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"

namespace lab {

bool LabApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    framework::CMVisibleRect::setupVisibleRect(kDesignSize.width, kDesignSize.height);
    engine::Scene* scene = screen_.build();
    if (!scene) {
        ENGINE_ERROR("the screen %s could not be built", screen_.name.c_str());
        return false;
    }
    director->runWithScene(scene);
    return true;
}

}  // namespace lab
