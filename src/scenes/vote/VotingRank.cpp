// The show's end: the result speech, the ranking board on which her plate climbs to the top, and the closing
// picture that finishes the story.
#include <cstdio>
#include <string>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "scenes/common/RankClimb.h"
#include "scenes/vote/VotingScene.h"
#include "scenes/vote/VotingStage.h"
#include "state/GameData.h"

namespace scenes {

namespace {
using engine::Vec2;
using framework::CMAudioUtil;
using framework::CMVisibleRect;

constexpr const char* kResultPicture = "content/vote/3.png";
constexpr const char* kResultVoice = "sound/vote/2.mp3";
constexpr const char* kBoardPicture = "content/vote/box.png";
constexpr const char* kBadgePicture = "content/vote/rank.png";
constexpr const char* kStepSound = "sound/tool/menu_come_in.mp3";
constexpr const char* kStoryPicture = "content/guide/6.png";
constexpr const char* kStoryVoice = "sound/story/show end.mp3";
constexpr const char* kClosePicture = "ui/studio_ui/public/public_btn_close.png";
constexpr const char* kRankKey = "rank";
constexpr const char* kStoryKey = "story";
// Index 5, so the sixth of the map's level keys; closeStory() stores true under it.
constexpr const char* kFinishedKey = state::GameData::kMapLevelKeys[5];

const Vec2 kResultAnchor{0.9f, 0};
// One kCompereWalk to the left brings her from here to x 500; showStory() uses the same step
// negated, which puts her back at 1300.
const Vec2 kCompereReturn{1300, -100};
const Vec2 kCompereWalk{-800, 0};
// The board walks from x -600 to 200, and the negated step in showStory() returns it to -600.
const Vec2 kBoardStart{-600, 480};
const Vec2 kBoardWalk{800, 0};
const Vec2 kStoryPlace{320, 480};
// The plates stand one above the other, the first at this height on the board.
constexpr float kTopPlateY = 159;
// Plate i stands at 159 - 62 * i, so the three are at heights 159, 97 and 35.
constexpr float kPlateSpacing = 62;
constexpr int kPlateZ = 1;
constexpr int kBadgeZ = 2;
constexpr float kBadgePulseSeconds = 0.3f;

}  // namespace

// The compere comes back from the right and tells the result; the board follows once she has said it.
void VotingScene::beginRank() {
    speech = VotingStage::picture(kResultPicture);
    speech->setAnchorPoint(kResultAnchor);
    CMVisibleRect::setPosition(speech, kSpeechPlace, framework::Design, framework::Design);
    addToContentLayer(speech, 0, 0);
    speech->setScale(0);
    // goOn() sent her back to her start on the left, so she is set down anew before she walks in
    // from the right. Without a compere, walk() still counts the seconds on the scene and the
    // speech follows.
    if (compere) CMVisibleRect::setPosition(compere, kCompereReturn, framework::Design, framework::Design);
    walk(compere, kCompereWalkSeconds, kCompereWalk, [this] {
        if (!speech) return;
        speech->runAction(
            engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, 1.0f), engine::CallFunc::create([this] {
                                         CMAudioUtil::getInstance()->playEffect(kResultVoice);
                                         talk(compere, "2");
                                     }),
                                     engine::DelayTime::create(kResultSeconds), engine::CallFunc::create([this] {
                                         talk(compere, "daiji");
                                         addBoard();
                                         walk(board, kBoardSeconds, kBoardWalk, [this] {
                                             // The first climb starts at once and the repeating
                                             // timer brings the next one 1.8 seconds later. The
                                             // timer starts only after the board has arrived, and
                                             // rank() itself ends it under the same key.
                                             rank(0);
                                             schedule([this](float elapsed) { rank(elapsed); }, kRankSeconds, kRankKey);
                                         });
                                     })));
    });
}

void VotingScene::addBoard() {
    board = VotingStage::picture(kBoardPicture);
    CMVisibleRect::setPosition(board, kBoardStart, framework::Design, framework::Design);
    addToContentLayer(board, 0, 0);
    const engine::Size& size = board->getContentSize();
    plates.clear();
    for (int i = 0; i < kPlateCount; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, kPlatePicture, kPlateNames[i]);
        engine::Sprite* plate = VotingStage::picture(path);
        plate->setName(kPlateNames[i]);
        plate->setPosition(size.width * 0.5f, kTopPlateY - kPlateSpacing * static_cast<float>(i));
        board->addChild(plate, kPlateZ);
        plates.emplace_back(plate);
    }
    // The last name in kPlateNames is the child's, so this is her plate. The mark is hung on the
    // plate, not on the board, and so travels with it as it climbs.
    engine::Sprite* player = plates.back().get();
    engine::Sprite* you = VotingStage::picture(kYouPicture);
    you->setPosition(player->getContentSize().width, player->getContentSize().height);
    player->addChild(you);
    badge = VotingStage::picture(kBadgePicture);
    badge->setPosition(size.width * 0.5f, size.height * 0.5f);
    board->addChild(badge, kBadgeZ);
}

// Her plate and the one above it change places; after the second change she is on top and the story's end comes.
void VotingScene::rank(float) {
    // The index is kept by value for the callback, and rankIndex drops only once the climb is
    // over. A climb therefore has to end within kRankSeconds, or the next tick would start again
    // from the same place.
    const int below = rankIndex;
    CMAudioUtil::getInstance()->playEffect(kStepSound);
    RankClimb::climbOnePlace(this, plates, below, [this, below] {
        if (badge) badge->runAction(RankClimb::pulse(kBadgePulseSeconds));
        // It starts at 2: the first climb leaves 1 and the timer goes on, the second leaves 0,
        // which stops the timer and sets the story's picture for a second later.
        rankIndex = below - 1;
        if (rankIndex > 0) return;
        unschedule(kRankKey);
        scheduleOnce([this](float) { showStory(); }, kStoryDelay, kStoryKey);
    });
}

// Everyone leaves the stage and the story's last picture grows in; its close button stays dead until the
// narration has been told.
void VotingScene::showStory() {
    walk(compere, kLeaveSeconds, -kCompereWalk);
    // The same member held the result speech and now takes the story picture, so the old sprite
    // has to leave its parent first; otherwise it would stay on the stage with nothing here
    // pointing to it.
    if (speech) {
        speech->removeFromParent();
        speech.reset();
    }
    walk(board, kLeaveSeconds, -kBoardWalk);
    speech = VotingStage::picture(kStoryPicture);
    speech->setScale(0);
    CMVisibleRect::setPosition(speech, kStoryPlace, framework::Design, framework::Design);
    addToContentLayer(speech, 0, 0);

    // The button is a child of the picture, placed at its top right corner, and grows with it. It
    // isn't scaled to zero itself, so it is in sight during the narration, and popIn() at the end
    // matters for the touch it switches on.
    engine::ui::Button* close = VotingStage::button(kClosePicture, VotingStage::kSpareClose);
    close->setName(kStoryCloseName);
    close->setPosition(speech->getContentSize().width, speech->getContentSize().height);
    close->setTouchEnabled(false);
    close->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) closeStory(dynamic_cast<engine::ui::Button*>(sender));
    });
    speech->addChild(close);
    speech->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, 1.0f),
                                 engine::CallFunc::create([] { CMAudioUtil::getInstance()->playEffect(kStoryVoice); }),
                                 engine::DelayTime::create(kStorySeconds),
                                 engine::CallFunc::create([close] { VotingStage::popIn(close, kPopSeconds); })));
}

void VotingScene::closeStory(engine::ui::Button* close) {
    // Touch goes off first so that a second tap cannot enter the map again while the scene
    // changes. The flag is flushed before the change, so the finished story is on record by the
    // time the map comes.
    if (close) close->setTouchEnabled(false);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(kFinishedKey, true);
    settings->flush();
    navigation::SceneEnterController::getInstance()->enterMapScene();
}

}  // namespace scenes
