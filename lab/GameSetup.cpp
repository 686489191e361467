#include "GameSetup.h"

#include "app/GameApplication.h"
#include "state/GameData.h"

namespace lab {

void prepareLikeTheGame() {
    app::GameApplication::useGameSearchPaths();
    app::GameApplication::fillRoutes();
    // Each screen is built in an engine of its own, as after a fresh launch: what an earlier screen left in the
    // shared state (the painted face, a photo, the outfit) belonged to the engine before and is dropped.
    state::GameData* data = state::GameData::getInstance();
    data->setMakesprite(nullptr);
    data->setStageSprite(nullptr);
    data->setDressSprite(nullptr);
    data->setProducts({});
    data->clearMakeMap();
    data->clearModelSkeleton();
    data->setupDressDataMap();
}

}  // namespace lab
