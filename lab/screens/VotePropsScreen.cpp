// The voting show's pictures on its stage, where the show puts them: the compere's two speeches (the first with
// its "go on" button) beside her, the vote buttons and the tally strip under the first pair, the ranking board
// with its plates and medals before and after the player's plate climbs, the show's guide and the closing story
// picture with its close button.
#include <functional>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
using framework::CMVisibleRect;

constexpr const char* kStage = "content/bg/1.jpg";
constexpr const char* kWelcome = "content/vote/1.png";
constexpr const char* kGoOn = "content/vote/anniu.png";
constexpr const char* kWinner = "content/vote/3.png";
constexpr const char* kBoard = "content/vote/box.png";
constexpr const char* kMedals = "content/vote/rank.png";
constexpr const char* kYou = "content/vote/you.png";
constexpr const char* kClosing = "content/guide/6.png";
constexpr const char* kClose = "ui/studio_ui/public/public_btn_close.png";
constexpr const char* kGuide = "content/guide/5.png";
constexpr const char* kVote = "content/vote/ui/vote.png";
constexpr const char* kTally = "content/vote/ui/tally.png";
constexpr const char* kTallyBar = "content/vote/ui/tally_bar.png";
constexpr const char* kCompere = "animation/compere/skeleton";
constexpr const char* kModel = "animation/dress/skeleton";
constexpr const char* kFirstContestant = "content/vote/p1.png";

// Where the show stands things, in design points: the compere's and the model's skeleton origins, a contestant's
// picture centre.
constexpr engine::Vec2 kCompereWelcoming{150, -100};
constexpr engine::Vec2 kCompereAnnouncing{500, -100};
constexpr engine::Vec2 kModelAt{150, -90};
constexpr engine::Vec2 kContestantAt{460, 430};
constexpr engine::Vec2 kSpeechAt{320, 600};
constexpr engine::Vec2 kGoOnInSpeech{156, 73};
constexpr engine::Vec2 kBoardAt{200, 480};
constexpr engine::Vec2 kClosingAt{320, 480};
constexpr float kPlateRows[] = {159, 97, 35};  // top to bottom, in the board
// The vote buttons under the two contestants and the strip of five marks above them, as the layout may have them.
constexpr engine::Vec2 kVoteAt[] = {{150, 150}, {460, 150}};
constexpr engine::Vec2 kTallyBarAt{320, 880};
constexpr float kTallySpacing = 56;
constexpr int kGuideZ = 1000;

engine::Scene* running() {
    return engine::Director::getInstance()->getRunningScene();
}

engine::Sprite* sprite(const char* picture) {
    engine::Sprite* made = engine::Sprite::create(picture);
    if (!made) ENGINE_ERROR("no %s in the pack", picture);
    return made;
}

engine::Sprite* placed(const char* picture, engine::Vec2 at, engine::Vec2 anchor = {0.5f, 0.5f}) {
    engine::Sprite* made = sprite(picture);
    if (!made) return nullptr;
    made->setAnchorPoint(anchor);
    CMVisibleRect::setPosition(made, at.x, at.y);
    running()->addChild(made);
    return made;
}

engine::SkeletonNode* figure(const std::string& file, engine::Vec2 at, const char* animation) {
    engine::SkeletonNode* made = engine::SkeletonNode::createWithFile(file + ".json", file + ".atlas");
    if (!made) {
        ENGINE_ERROR("no %s in the pack", file.c_str());
        return nullptr;
    }
    CMVisibleRect::setPosition(made, at.x, at.y);
    if (animation) made->setAnimation(0, animation, true);
    running()->addChild(made);
    return made;
}

engine::Scene* buildStage() {
    prepareLikeTheGame();
    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* stage = engine::Sprite::create(kStage)) {
        CMVisibleRect::setPosition(stage, 320, 480);
        scene->addChild(stage);
    }
    return scene;
}

// Each step puts one prop on the running stage, then lets a frame pass.
Step show(std::function<void()> put) {
    return [put = std::move(put)](support::Player& player) {
        put();
        player.step();
    };
}

Step welcome() {
    return show([] {
        figure(kCompere, kCompereWelcoming, "2");
        engine::Sprite* speech = placed(kWelcome, kSpeechAt, {0.1f, 0});
        if (!speech) return;
        engine::ui::Button* goOn = engine::ui::Button::create(kGoOn);
        goOn->setPosition(kGoOnInSpeech);
        speech->addChild(goOn);
    });
}

Step winner() {
    return show([] {
        figure(kCompere, kCompereAnnouncing, "daiji");
        placed(kWinner, kSpeechAt, {0.9f, 0});
    });
}

// The board with the plates from the top down, the player's plate carrying its tag; the medals over them.
Step board(std::vector<std::string> names) {
    return show([names = std::move(names)] {
        engine::Sprite* box = placed(kBoard, kBoardAt);
        if (!box) return;
        const float middle = box->getContentSize().width / 2;
        int row = 0;
        for (const std::string& name : names) {
            engine::Sprite* plate = sprite(("content/vote/" + name + ".png").c_str());
            if (!plate) continue;
            plate->setPosition(middle, kPlateRows[row++]);
            box->addChild(plate, 1);
            if (name != "katty") continue;
            if (engine::Sprite* you = sprite(kYou)) {
                you->setPosition(plate->getContentSize().width, plate->getContentSize().height);
                plate->addChild(you);
            }
        }
        if (engine::Sprite* medals = sprite(kMedals)) {
            medals->setPosition(middle, box->getContentSize().height / 2);
            box->addChild(medals, 2);
        }
    });
}

Step voting(int marks) {
    return show([marks] {
        figure(kModel, kModelAt, nullptr);
        placed(kFirstContestant, kContestantAt);
        for (engine::Vec2 at : kVoteAt) placed(kVote, at);
        placed(kTallyBar, kTallyBarAt);
        for (int mark = 0; mark < marks; ++mark) {
            placed(kTally, {kTallyBarAt.x + (static_cast<float>(mark) - 2) * kTallySpacing, kTallyBarAt.y});
        }
    });
}

Step closing() {
    return show([] {
        engine::Sprite* picture = placed(kClosing, kClosingAt);
        if (!picture) return;
        engine::ui::Button* close = engine::ui::Button::create(kClose);
        close->setPosition({picture->getContentSize().width, picture->getContentSize().height});
        picture->addChild(close);
    });
}

Step guide() {
    return show([] {
        framework::GuideLayer* layer = framework::GuideLayer::create(kGuide);
        if (!layer) return;
        running()->addChild(layer, kGuideZ);
        layer->showWithScale(0.3f);
    });
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"vote-props",
                         buildStage,
                         {{"stage", {steps::wait(0.1f)}},
                          {"guide", {guide(), steps::wait(1)}},
                          {"welcome", {welcome(), steps::wait(0.1f)}},
                          {"voting", {voting(3), steps::wait(0.1f)}},
                          {"winner", {winner(), board({"Alisa", "Tina", "katty"}), steps::wait(0.1f)}},
                          {"ranked", {board({"katty", "Alisa", "Tina"}), steps::wait(0.1f)}},
                          {"closing", {closing(), steps::wait(0.1f)}}}});
}  // namespace

}  // namespace lab
