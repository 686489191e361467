#include "GameSetup.h"

#include "engine/core/FileUtils.h"

namespace lab {

void findFilesLikeTheGame() {
    engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
}

}  // namespace lab
