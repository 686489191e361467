#include "GameSetup.h"

#include "app/GameApplication.h"

namespace lab {

void prepareLikeTheGame() {
    app::GameApplication::useGameSearchPaths();
    app::GameApplication::fillRoutes();
}

}  // namespace lab
