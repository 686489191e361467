#include "GameSetup.h"

#include "engine/core/FileUtils.h"
#include "navigation/RouteTable.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/MapScene.h"
#include "scenes/story/StoryScene.h"

namespace lab {

void prepareLikeTheGame() {
    engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
    navigation::RouteTable::set(navigation::Route::Home, scenes::HomeScene::scene);
    navigation::RouteTable::set(navigation::Route::Map, scenes::MapScene::scene);
    navigation::RouteTable::set(navigation::Route::Story, scenes::StoryScene::scene);
}

}  // namespace lab
