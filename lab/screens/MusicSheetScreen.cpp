// The music-sheet puzzle as a creator lays it over a scene: at the start, and with half of the sheet filled in.
#include <cstdlib>

#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "scenes/photo/MusicLayer.h"
#include "support/Player.h"

namespace lab {

namespace {

scenes::MusicLayer* sheet() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName<scenes::MusicLayer>("music") : nullptr;
}

engine::Scene* buildMusicSheet() {
    srand48(3);  // the same shuffle in every picture
    engine::Scene* scene = engine::Scene::create();
    if (scenes::MusicLayer* music = scenes::MusicLayer::create("ui/music.csb")) {
        music->setName("music");
        scene->addChild(music);
    }
    return scene;
}

// The first piece of the list dragged onto its place, as a finger would leave it there.
Step placeFirstPiece() {
    return [](support::Player& player) {
        scenes::MusicLayer* music = sheet();
        engine::Node* item = music ? music->getPieceList()->getItem(0) : nullptr;
        engine::ui::ImageView* spot = item ? music->getSpot(item->getTag()) : nullptr;
        if (!spot) return;
        engine::Vec2 from =
            item->convertToWorldSpace({item->getContentSize().width / 2, item->getContentSize().height / 2});
        engine::Vec2 to =
            spot->convertToWorldSpace({spot->getContentSize().width / 2, spot->getContentSize().height / 2});
        player.drag(from, to, 0.4f);
    };
}

std::vector<Step> halfTheSheet() {
    std::vector<Step> steps{steps::wait(0.2f)};
    for (int i = 0; i < 8; ++i) steps.push_back(placeFirstPiece());
    steps.push_back(steps::wait(1));
    return steps;
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"music-sheet", buildMusicSheet, {{"start", {steps::wait(0.2f)}}, {"half", halfTheSheet()}}});
}  // namespace

}  // namespace lab
