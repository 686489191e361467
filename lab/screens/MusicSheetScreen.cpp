// The music-sheet puzzle as a creator lays it over a scene: at the start, and with half of the sheet filled in; and
// as the photo booth opens it over itself, and the booth once the sheet is done.
#include <cstdlib>
#include <utility>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "scenes/photo/MusicLayer.h"
#include "scenes/photo/PhotoScene.h"
#include "support/Player.h"

namespace lab {

namespace {

constexpr float kBoothEntrance = 1.5f;
constexpr float kGuideGone = 0.6f;
constexpr float kSheetIn = 0.6f;

template <typename T>
T* childOfType(engine::Node* parent) {
    if (!parent) return nullptr;
    for (const auto& child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
}

scenes::MusicLayer* sheet() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    if (auto* music = scene->getChildByName<scenes::MusicLayer>("music")) return music;
    // The booth's sheet lies in its content layer.
    auto* booth = childOfType<scenes::PhotoScene>(scene);
    return booth ? childOfType<scenes::MusicLayer>(booth->getContentLayer()) : nullptr;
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

std::vector<Step> settled() {
    return {steps::wait(0.2f)};
}

std::vector<Step> placePieces(std::vector<Step> steps, int pieces) {
    for (int i = 0; i < pieces; ++i) steps.push_back(placeFirstPiece());
    steps.push_back(steps::wait(1));
    return steps;
}

engine::Scene* buildBooth() {
    prepareLikeTheGame();
    srand48(3);
    return scenes::PhotoScene::scene();
}

// The booth entered and its guide closed, then the sheet opened over it as the booth's entrance action does.
std::vector<Step> sheetOverTheBooth() {
    std::vector<Step> steps{steps::wait(kBoothEntrance), steps::tap("guide_close"), steps::wait(kGuideGone)};
    steps.push_back([](support::Player& player) {
        if (auto* booth = player.waitFor<scenes::PhotoScene>(0)) booth->enterAction();
    });
    steps.push_back(steps::wait(kSheetIn));
    return steps;
}

bool registerAll() {
    Screen alone{"music-sheet", buildMusicSheet, {}};
    alone.states.push_back({"start", settled()});
    alone.states.push_back({"half", placePieces(settled(), 8)});
    alone.leadsOn = false;  // only its last piece, or the booth beneath it, takes her on
    Screen overTheBooth{"music-sheet-booth", buildBooth, {}};
    overTheBooth.states.push_back({"open", sheetOverTheBooth()});
    overTheBooth.states.push_back({"solved", placePieces(sheetOverTheBooth(), 16)});
    bool all = ScreenRegistry::add(std::move(alone));
    return ScreenRegistry::add(std::move(overTheBooth)) && all;
}

[[maybe_unused]] const bool registered = registerAll();
}  // namespace

}  // namespace lab
