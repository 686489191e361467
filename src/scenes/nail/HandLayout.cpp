/*
 * Turns the name of a layout button into the exit it stands for, so that a screen can try its own
 * buttons first and pass the rest on here, reading the result to learn whether the name was known.
 */
#include "scenes/nail/HandLayout.h"

#include "framework/audio/CMAudioUtil.h"
#include "navigation/SceneEnterController.h"
#include "platform/system/QUVInternalLibManager.h"

namespace scenes::hand_layout {

bool leaveBy(const std::string& name, const char* clickSound) {
    if (name == kMapButton) {
        // A null sound keeps the exit silent.
        if (clickSound) framework::CMAudioUtil::getInstance()->playEffect(clickSound);
        navigation::SceneEnterController::getInstance()->dialogEnterMapScene(nullptr);
    } else if (name == kMoreGamesButton) {
        platform::QUVInternalLibManager::getInstance()->showMoreGames();
    } else if (name == kHomeButton) {
        if (clickSound) framework::CMAudioUtil::getInstance()->playEffect(clickSound);
        navigation::SceneEnterController::getInstance()->dialogEnterHomeScene(nullptr);
    } else {
        return false;
    }
    return true;
}

}  // namespace scenes::hand_layout
