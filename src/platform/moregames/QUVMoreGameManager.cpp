/*
 * Gives the game one lasting object for the more-games service: calls go straight on to
 * MoreGamesJNI, while the public delegate and callback are where the Java side's download notice
 * arrives.
 */
#include "platform/moregames/QUVMoreGameManager.h"

#include "platform/moregames/MoreGamesJNI.h"

namespace platform {

QUVMoreGameManager* QUVMoreGameManager::getInstance() {
    static auto* instance = new QUVMoreGameManager();
    return instance;
}

void QUVMoreGameManager::show(MoreGameAnimationType type, const std::map<std::string, std::string>* params) {
    MoreGamesJNI::getInstance()->show(type, params);
}

// Runs for each button created, so Java's init can be called several times in one run and isn't a
// one-time step.
void QUVMoreGameManager::refresh() {
    MoreGamesJNI::getInstance()->initMoreGame();
}
std::vector<std::string> QUVMoreGameManager::getIconsPath() {
    return MoreGamesJNI::getInstance()->getIconsPath();
}
std::string QUVMoreGameManager::getButtonImagePath() {
    return MoreGamesJNI::getInstance()->getButtonImagePath();
}

std::string QUVMoreGameManager::getSmallButtonImagePath() {
    return MoreGamesJNI::getInstance()->getSmallButtonImagePath();
}

std::string QUVMoreGameManager::getFirstAppIconPath() {
    return MoreGamesJNI::getInstance()->getFirstAppIconPath();
}

std::string QUVMoreGameManager::getDefaultAppIconPath() {
    return MoreGamesJNI::getInstance()->getDefaultAppIconPath();
}

}  // namespace platform
