/*
 * Runs the show up to the end of the voting as a chain of timed moves, each step handing on to the
 * next through the callback of walk() or of an action sequence. init() builds the stage with the
 * vote layout hidden and its buttons dead; onEnter() opens the guide, whose closing sends in the
 * compere, and her button starts the votes. Each vote raises voteCounter, which picks between a
 * new pair and the ranking. The vote buttons take touches only while a pair stands in place.
 * Figures and layout may be missing, which is why walk() and talk() take null.
 */
#include "scenes/vote/VotingScene.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "scenes/common/DressedModel.h"
#include "scenes/vote/VotingStage.h"

namespace scenes {

namespace {
using engine::Vec2;
using framework::CMAudioUtil;
using framework::CMVisibleRect;
using Piece = DressedModel::Piece;
using WhenNone = DressedModel::WhenNone;

constexpr const char* kButtonBarLayout = "ui/btn_3.csb";
constexpr int kButtonBarZ = 100;
constexpr const char* kCompereSkeleton = "animation/compere/skeleton.json";
constexpr const char* kCompereAtlas = "animation/compere/skeleton.atlas";
constexpr const char* kScreenName = "brivo2.0_noncore_vote";

constexpr const char* kGuidePicture = "content/guide/5.png";
constexpr const char* kGuideNarration = "sound/story/show.mp3";
constexpr float kGuideGrowSeconds = 0.3f;
constexpr int kGuideZ = 1000;

constexpr const char* kWelcomePicture = "content/vote/1.png";
constexpr const char* kWelcomeVoice = "sound/vote/1.mp3";
constexpr const char* kGoOnPicture = "content/vote/anniu.png";
constexpr const char* kCheer = "sound/vote/3.mp3";

constexpr const char* kVoteButtons[] = {"Button_1", "Button_2"};
// The counter starts at 1 and names the vote being cast, so it reads 6 once the fifth is in.
constexpr int kLastVote = VotingScene::kVotes + 1;

const Vec2 kCompereStart{-650, -100};
const Vec2 kModelStart{-650, -90};
const Vec2 kSpeechAnchor{0.1f, 0};
const Vec2 kGoOnOnSpeech{156, 73};
// The stage places are the entrances plus or minus one kWalkIn: 1260 - 800 = 460 on the right,
// -650 + 800 = 150 on the left. The opposite step takes a figure back to its entrance, ready for
// the next walk in.
const Vec2 kRightEntrance{1260, 430};
const Vec2 kLeftEntrance{-650, 430};
const Vec2 kWalkIn{800, 0};

// The bare body stays hidden and the make-up goes on the show's own face slot; whatever pair the child chose, she
// walks on in the first shoes.
constexpr const char* kBodySlot = "model/model";
constexpr const char* kMakeUpSlot = "dress/modle/makeup";
const std::vector<Piece> kOutfit = {
    {"shoes", WhenNone::Hide, 1},
    {"hair", WhenNone::KeepOwn},
    {"dress"},
    {"top"},
    {"botum"},
    {"necklace"},
    {"socks"},
    {"bag"},
    {"earring"},
};

std::string contestantPicture(int number) {
    char path[64];
    std::snprintf(path, sizeof path, VotingScene::kContestantPicture, number);
    return path;
}
}  // namespace

engine::Scene* VotingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (VotingScene* layer = create()) scene->addChild(layer);
    return scene;
}

VotingScene::VotingScene() = default;
VotingScene::~VotingScene() = default;

bool VotingScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    if (engine::Node* root = getRootNode()) {
        allowVotes(false);
        // The tally marks are named "1" to "5" after the votes; they start at scale 0, and
        // onButtonClick() grows the one whose number matches the counter.
        for (int mark = 1; mark <= kVotes; ++mark) {
            if (auto* tally = findViewByName<engine::ui::ImageView>(root, std::to_string(mark))) tally->setScale(0);
        }
        root->setVisible(false);
    }
    setBackground(kBackground);
    buttonBar = navigation::UIButtonLayer::create(kButtonBarLayout, false);
    if (buttonBar) {
        addToUILayer(buttonBar, kButtonBarZ, 0);
        if (auto* next = buttonBar->findViewByName<engine::ui::Button>(buttonBar->getRootNode(), "btn_next")) {
            next->setVisible(false);
        }
    }
    // Starts the entry animation and holds it on its first frame, so the layout already stands as
    // it will when onEnter() plays it for real.
    if (engine::ui::Timeline* timeline = getTimeline()) {
        timeline->play("in", false);
        timeline->gotoFrameAndPause(0);
    }
    compere = addFigure(kCompereSkeleton, kCompereAtlas, kCompereStart);
    if (compere) compere->setAnimation(0, "daiji", true);
    model = DressedModel::create();
    if (model) {
        CMVisibleRect::setPosition(model, kModelStart, framework::Design, framework::Design);
        addToContentLayer(model, 0, 0);
        dressModel();
    }
    return true;
}

engine::SkeletonNode* VotingScene::addFigure(const char* skeleton, const char* atlas, Vec2 place) {
    // Both files are looked up before loading, and null is an accepted result: the caller checks
    // it and the figure's walks become plain waits.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::SkeletonNode* figure = files->isFileExist(skeleton) && files->isFileExist(atlas)
                                       ? engine::SkeletonNode::createWithFile(skeleton, atlas, 1.0f)
                                       : nullptr;
    if (!figure) {
        ENGINE_WARN("no figure %s", skeleton);
        return nullptr;
    }
    CMVisibleRect::setPosition(figure, place, framework::Design, framework::Design);
    addToContentLayer(figure, 0, 0);
    return figure;
}

void VotingScene::dressModel() {
    DressedModel::slotShow(model, kBodySlot, false);
    DressedModel::wearMakeUp(model, kMakeUpSlot);
    DressedModel::wear(model, kOutfit);
}

engine::Sprite* VotingScene::getScaleSprite(engine::Sprite* sprite, float scale) {
    return DressedModel::copyPicture(sprite, scale);
}

void VotingScene::onEnter() {
    StudioLayer::onEnter();
    if (buttonBar) buttonBar->playEnterAction();
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play("in", false);
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    platform::Analytics::getInstance()->sendScreenEvent(kScreenName);
    enterCheck();
}

void VotingScene::onExit() {
    StudioLayer::onExit();
}

void VotingScene::enterCheck() {
    framework::GuideLayer* guide = framework::GuideLayer::create(kGuidePicture);
    if (guide) {
        guide->playGuideEffect(kGuideNarration, kGuideSeconds);
        addChild(guide, kGuideZ);
        // The guide calls back later, when the child closes it, so it holds a weak reference and
        // does nothing when the scene is gone.
        engine::WeakPtr<VotingScene> self(this);
        guide->setPopCloseCall([self] {
            if (VotingScene* scene = self.get()) scene->compereEnters();
        });
        guide->showWithScale(kGuideGrowSeconds);
    } else {
        compereEnters();
    }
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
}

void VotingScene::compereEnters() {
    walk(compere, kCompereWalkSeconds, kWalkIn, [this] { showDialog(); });
}

void VotingScene::talk(engine::SkeletonNode* figure, const char* animation) {
    if (!figure) return;
    // Back to the setup pose first, so bones and slots changed by the last animation do not carry
    // over into the next, which then loops.
    figure->setToSetupPose();
    figure->setAnimation(0, animation, true);
}

void VotingScene::walk(engine::Node* node, float seconds, Vec2 by, std::function<void()> then) {
    // The scene stands in for a missing node and runs a delay of the same length, so `then` still
    // comes at the right moment. With a node, the callback is part of that node's own action and
    // would not come if the action were stopped.
    engine::Node* walker = node ? node : this;
    auto* move = node ? static_cast<engine::FiniteTimeAction*>(engine::MoveBy::create(seconds, by))
                      : engine::DelayTime::create(seconds);
    if (!then) {
        walker->runAction(move);
        return;
    }
    walker->runAction(engine::Sequence::create(move, engine::CallFunc::create(std::move(then))));
}

// The compere talks while her welcome pops up; once she has said it, the button in it comes and takes a touch.
void VotingScene::showDialog() {
    talk(compere, "2");
    speech = VotingStage::picture(kWelcomePicture);
    speech->setAnchorPoint(kSpeechAnchor);
    speech->setScale(0);
    CMVisibleRect::setPosition(speech, kSpeechPlace, framework::Design, framework::Design);
    addToContentLayer(speech, 0, 0);

    // Scale 0 and no touch until the narration time is over; popIn() at the end of the sequence
    // undoes both. The member keeps hold of the button for that late call, and goOn() lets it go.
    speechButton = VotingStage::button(kGoOnPicture, VotingStage::kSpareGoOn);
    speechButton->setName(kGoOnName);
    speechButton->setPosition(kGoOnOnSpeech);
    speechButton->setScale(0);
    speechButton->setTouchEnabled(false);
    speechButton->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) goOn();
    });
    speech->addChild(speechButton);

    speech->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kPopSeconds, 1.0f),
        engine::CallFunc::create([] { CMAudioUtil::getInstance()->playEffect(kWelcomeVoice); }),
        engine::DelayTime::create(kWelcomeSeconds), engine::CallFunc::create([this] {
            talk(compere, "daiji");
            VotingStage::popIn(speechButton.get(), kPopSeconds);
        })));
}

void VotingScene::goOn() {
    CMAudioUtil::getInstance()->playEffect(kClickSound);
    if (speech) {
        speech->removeAllChildren();
        speech->removeFromParent();
        speech.reset();
    }
    speechButton.reset();
    if (engine::Node* root = getRootNode()) root->setVisible(true);
    walk(compere, kCompereWalkSeconds, -kWalkIn, [this] { beginVote(); });
}

// The first pair: her own model from the left, the show's first girl from the right.
void VotingScene::beginVote() {
    CMAudioUtil::getInstance()->playEffect(kCheer);
    walk(model, kWalkSeconds, kWalkIn);
    rightContestant = VotingStage::picture(contestantPicture(1));
    CMVisibleRect::setPosition(rightContestant, kRightEntrance, framework::Design, framework::Design);
    addToContentLayer(rightContestant, 0, 0);
    // Both figures walk for kWalkSeconds, so a single callback on one of them is enough. Letting
    // both call on would run the next step twice.
    walk(rightContestant, kWalkSeconds, -kWalkIn, [this] { allowVotes(true); });
}

engine::ui::Button* VotingScene::voteButton(const char* name) const {
    return findViewByName<engine::ui::Button>(getRootNode(), name);
}

bool VotingScene::hasVoteButton() const {
    for (const char* name : kVoteButtons) {
        if (voteButton(name)) return true;
    }
    return false;
}

// A layout without vote buttons cannot hold the show up: the pair leaves and the ranking comes.
void VotingScene::allowVotes(bool allowed) {
    // The check applies only when votes are to open, so the closing call in init() cannot start
    // the ranking. On the first pair the left figure is the model, which endVoting() does not
    // move, so it is sent off here.
    if (allowed && !hasVoteButton()) {
        ENGINE_WARN("%s has no vote buttons", kLayout);
        if (voteCounter == 1) walk(model, kWalkSeconds, -kWalkIn);
        endVoting();
        return;
    }
    for (const char* name : kVoteButtons) {
        if (engine::ui::Button* button = voteButton(name)) button->setTouchEnabled(allowed);
    }
}

// Either vote button counts the same: a tally mark pops in and the next pair comes, or after the fifth the ranking.
void VotingScene::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    CMAudioUtil::getInstance()->playEffect(kClickSound);
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    if (!pressed || (pressed->getName() != kVoteButtons[0] && pressed->getName() != kVoteButtons[1])) return;
    // Closed before any figure moves: a second press during the walk would otherwise count a vote
    // for a pair already leaving.
    allowVotes(false);
    // Looked up before the counter goes up, so the first vote grows mark "1" and the fifth mark
    // "5".
    if (auto* tally = findViewByName<engine::ui::ImageView>(getRootNode(), std::to_string(voteCounter))) {
        tally->runAction(engine::ScaleTo::create(kTallySeconds, 1.0f));
    }
    ++voteCounter;
    if (voteCounter == kLastVote) {
        endVoting();
        return;
    }
    // The counter reads 2 just after the first vote, when the left figure is still the model. It
    // leaves for good and an empty sprite waits off stage in its stead; nextPair() gives that
    // sprite its picture.
    if (voteCounter == 2) {
        walk(model, kWalkSeconds, -kWalkIn);
        leftContestant = engine::Sprite::create();
        CMVisibleRect::setPosition(leftContestant, kLeftEntrance, framework::Design, framework::Design);
        addToContentLayer(leftContestant, 0, 0);
    } else {
        walk(leftContestant, kWalkSeconds, -kWalkIn);
    }
    walk(rightContestant, kWalkSeconds, kWalkIn, [this] { nextPair(); });
}

// Two different girls of the show; either may have stood in the pair before.
void VotingScene::nextPair() {
    int right = engine::randomInt(1, kContestants);
    // A left number equal to the right one is drawn again: 3 and 3 redraws, 3 and 5 stands. This
    // can end only because kContestants is greater than one.
    int left = engine::randomInt(1, kContestants);
    while (left == right) left = engine::randomInt(1, kContestants);
    // Both sprites are off stage at this point, so the change of picture is not seen.
    if (rightContestant) rightContestant->setTexture(contestantPicture(right));
    if (leftContestant) leftContestant->setTexture(contestantPicture(left));
    walk(leftContestant, kWalkSeconds, kWalkIn);
    walk(rightContestant, kWalkSeconds, -kWalkIn, [this] { allowVotes(true); });
}

void VotingScene::endVoting() {
    // leftContestant is null when voting ends on the first pair; walk() then only waits. The
    // layout is hidden once the pair is gone, before the compere returns.
    walk(leftContestant, kWalkSeconds, -kWalkIn);
    walk(rightContestant, kWalkSeconds, kWalkIn, [this] {
        if (engine::Node* root = getRootNode()) root->setVisible(false);
        beginRank();
    });
}

}  // namespace scenes
