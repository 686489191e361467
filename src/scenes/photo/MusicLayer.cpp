/*
 * Runs a puzzle on a sheet: loose pieces lie shuffled in a horizontal list, and each is dragged to
 * the spot named by its number. Holding an item starts a timer; when it fires, liftHeldPiece puts
 * the shared drag picture under the finger and gives it the target area, and its touch-end
 * callback leads to drop and, inside the area, to place. currentPiece_ and listIndex_ carry the
 * lifted piece from one step to the next. placed_ has a mark for each piece; once all are set, the
 * finish callback runs and the layer shrinks away.
 */
#include "scenes/photo/MusicLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "widgets/sprites/MoveRectSprite.h"

namespace scenes {

namespace {
using framework::CMVisibleRect;

constexpr const char* kBackground = "content/show/bg.png";
constexpr const char* kPanel = "content/show/bai.png";
constexpr const char* kBarFrame = "content/show/bar1.png";
constexpr const char* kBar = "content/show/bar2.png";
constexpr const char* kSparkle = "particle/dress/dress_deco.plist";
// Names the pending lift, so that drop can unschedule what selectedItemEvent scheduled.
constexpr const char* kLiftKey = "item_down_long";
// Tags the hint's fade, so that it can be stopped before the spot is hidden again.
constexpr int kHintAction = 1111;
constexpr float kHintFadeSeconds = 0.1f;
const engine::Vec2 kPanelPlace{320, 160};
constexpr float kBarBelowTop = 60;
const engine::Size kListSize{560, 130};
constexpr float kListMargin = 85;
constexpr float kDragScale = 1.3f;
constexpr float kShrunk = 0.01f;
constexpr int kPanelZ = 200;
constexpr int kBarZ = 100;
// Above kPanelZ on the same UI layer, so a lifted piece is drawn over the list it comes from.
constexpr int kDragZ = 300;

std::string piecePicture(int piece) {
    // A path longer than 63 characters would be cut off here, and the picture would then not be
    // found.
    char path[64];
    std::snprintf(path, sizeof path, MusicLayer::kPiecePicture, piece);
    return path;
}

bool filledFromTheStart(int piece) {
    return std::find(std::begin(MusicLayer::kFilledFromTheStart), std::end(MusicLayer::kFilledFromTheStart), piece) !=
           std::end(MusicLayer::kFilledFromTheStart);
}
}  // namespace

MusicLayer* MusicLayer::create(const std::string& layout) {
    auto* layer = new MusicLayer();
    if (!layer->init(layout)) {
        // Deleted outright, as the layer has not been handed to the autorelease pool yet.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MusicLayer* MusicLayer::createMusic(const std::string& layout, std::function<void()> finished) {
    MusicLayer* layer = create(layout);
    // The callback is attached after init has succeeded; if the layout fails, the caller gets null
    // and the callback is dropped uncalled.
    if (layer) layer->setFinishCallfunc(std::move(finished));
    return layer;
}

bool MusicLayer::init(const std::string& layout) {
    if (!initWithCSBFile(layout)) return false;
    setBackground(kBackground);
    // Has to come before the loop below, which pushes its items into the list that initUI makes.
    initUI();

    // Twenty swaps, each with a place drawn from all twenty: the sheet's own shuffle.
    std::array<int, kPieces> order{};
    for (int i = 0; i < kPieces; ++i) order[i] = i + 1;
    // Swapping keeps each number in the array exactly once, so no piece is lost or doubled,
    // whatever the draws.
    for (int i = 0; i < kPieces; ++i) std::swap(order[i], order[lrand48() % kPieces]);

    for (int piece : order) {
        if (filledFromTheStart(piece)) {
            // Pieces count from 1 and the marks from 0: piece 1 is placed_[0], piece 20 is
            // placed_[19]. A piece filled from the start is marked here and gets no list item, or
            // the sheet could not be finished.
            placed_[piece - 1] = 1;
            continue;
        }
        engine::ui::ImageView* spot = getSpot(piece);
        if (!spot) {
            // A piece with nowhere to go is left out and counts as placed, so that the sheet can still be done.
            ENGINE_WARN("music sheet %s has no spot %d", layout.c_str(), piece);
            placed_[piece - 1] = 1;
            continue;
        }
        // Hidden by opacity: the hint fades the spot in, and place sets it to full.
        spot->setOpacity(0);
        engine::ui::Button* button = engine::ui::Button::create(piecePicture(piece), piecePicture(piece));
        button->setTag(piece);
        auto* holder = engine::ui::Panel::create();
        holder->setContentSize(button->getContentSize());
        button->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        holder->addChild(button);
        // The list's item is the holder, not the button, and liftHeldPiece reads the piece's
        // number from the item's tag.
        holder->setTag(piece);
        pieceList_->pushBackCustomItem(holder);
    }

    // One picture serves for all drags; piece 1 is a mere start, as each lift sets the texture of
    // its own piece before the drag goes on.
    dragPicture_ = widgets::MoveRectSprite::create(piecePicture(1));
    addToUILayer(dragPicture_.get(), kDragZ, 0);
    dragPicture_->setVisible(false);
    dragPicture_->setScale(kDragScale);
    dragPicture_->setTouchEndCallfunc([this](int where) { drop(where); });
    return true;
}

void MusicLayer::initUI() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    engine::Sprite* panel = engine::Sprite::create(kPanel);
    // An empty sprite stands in for a missing picture, so the lines below can use the panel
    // without a test; the list still works, just without the panel's art behind it.
    if (!panel) panel = engine::Sprite::create();
    CMVisibleRect::setPosition(panel, kPanelPlace);
    addToUILayer(panel, kPanelZ, 0);

    engine::Sprite* frame = engine::Sprite::create(kBarFrame);
    if (!frame) frame = engine::Sprite::create();
    frame->setPosition(visible.width / 2, visible.height - kBarBelowTop);
    addToContentLayer(frame, kBarZ, 0);
    engine::Sprite* bar = engine::Sprite::create(kBar);
    progressBar_ = engine::ProgressTimer::create(bar ? bar : engine::Sprite::create());
    progressBar_->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change along x alone, the bar grows from left to
    // right at full height.
    progressBar_->setMidpoint({0, 0});
    progressBar_->setBarChangeRate({1, 0});
    progressBar_->setPercentage(0);
    progressBar_->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(progressBar_.get());

    const engine::Vec2 middle{panel->getContentSize().width / 2, panel->getContentSize().height / 2};
    pieceList_ = engine::ui::ListView::create();
    pieceList_->setItemsMargin(kListMargin);
    pieceList_->setAnchorPoint({0.5f, 0.5f});
    pieceList_->setDirection(engine::ui::ScrollDirection::Horizontal);
    pieceList_->setBounceEnabled(true);
    pieceList_->setTouchEnabled(true);
    pieceList_->setBackgroundImage(kPanel);
    pieceList_->setContentSize(kListSize);
    pieceList_->setPosition(middle);
    pieceList_->addEventListener(
        [this](engine::ui::ListView* sender, engine::ui::ListViewEventType type) { selectedItemEvent(sender, type); });
    panel->addChild(pieceList_.get());
}

// The layout names each spot by its plain number, so piece 7 looks for "7". The result can be
// null, and the callers test for it.
engine::ui::ImageView* MusicLayer::getSpot(int piece) const {
    return findViewByName<engine::ui::ImageView>(getRootNode(), std::to_string(piece));
}

void MusicLayer::selectedItemEvent(engine::ui::ListView*, engine::ui::ListViewEventType type) {
    if (type == engine::ui::ListViewEventType::SelectedItemStart) {
        // The lift is put off, so that a short touch or a swipe through the list does not pick up
        // a piece at once.
        scheduleOnce([this](float) { liftHeldPiece(); }, kHoldToLift, kLiftKey);
    } else {
        dragPicture_->setVisible(false);
    }
}

// The piece has been held long enough: it comes up under the finger and its spot shows where it goes.
void MusicLayer::liftHeldPiece() {
    long index = pieceList_->getCurSelectedIndex();
    engine::Node* item = index >= 0 ? pieceList_->getItem(static_cast<std::size_t>(index)) : nullptr;
    // These tests come before any field is changed, so a lift that cannot happen leaves no
    // half-set state behind.
    if (!item) return;
    int piece = item->getTag();
    engine::ui::ImageView* spot = getSpot(piece);
    if (!spot || !spot->getParent()) return;
    dragPicture_->setTag(piece);
    engine::logf(engine::LogLevel::Info, "select child start index = %d", piece);
    currentPiece_ = piece;
    // Kept for place, which removes the item by this index; the list must not change between the
    // lift and the drop.
    listIndex_ = index;

    const engine::Size& size = item->getContentSize();
    dragPicture_->setPosition(item->convertToWorldSpace({size.width / 2, size.height / 2}));
    dragPicture_->setVisible(true);
    dragPicture_->setTexture(piecePicture(piece));

    engine::Rect box = spot->getBoundingBox();
    // The spot's box is in its parent's coordinates, while the drag picture is placed by world
    // position, so the corner is converted to match.
    box.origin = spot->getParent()->convertToWorldSpace(box.origin);
    // The origin stays where it is, so the reach extends the area to the right and upwards: with a
    // reach of 20, a spot from 200 to 300 would accept up to 320.
    box.size.width += kDropReach;
    box.size.height += kDropReach;
    dragPicture_->setRect(box);
    hintAnimation(piece, true);
}

void MusicLayer::drop(int where) {
    dragPicture_->setVisible(false);
    unschedule(kLiftKey);  // let go within the moment: nothing was lifted
    // The hint has to go before place is called: hiding it sets the spot's opacity to 0, and in
    // the other order the piece just placed would vanish.
    if (currentPiece_ != 0 && hintShown_) {
        hintAnimation(currentPiece_, false);
        hintShown_ = false;
    }
    if (where == widgets::MoveRectSprite::kInside && currentPiece_ != 0) place(currentPiece_);
}

void MusicLayer::place(int piece) {
    if (engine::ui::ImageView* spot = getSpot(piece)) {
        spot->loadTexture(piecePicture(piece));
        spot->setOpacity(255);
        if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkle)) {
            sparkle->setAutoRemoveOnFinish(true);
            sparkle->setPosition(spot->getContentSize().width / 2, spot->getContentSize().height / 2);
            spot->addChild(sparkle);
        }
    }
    pieceList_->removeItem(static_cast<std::size_t>(listIndex_));
    framework::CMAudioUtil::getInstance()->playEffect(kPlacedSound);
    placed_[piece - 1] = 1;
    // Progress moves for pieces the player places, not for those that init marked.
    progress_ += kProgressPerPiece;
    progressBar_->setPercentage(progress_);
    // Cleared so that a later touch end cannot place the same piece a second time.
    currentPiece_ = 0;
    if (!isGameFinish()) return;
    // The callback may take the panel away itself; it stays alive until it has shrunk and gone.
    engine::Ptr<MusicLayer> self(this);
    if (finished_) finished_();
    runAction(engine::Sequence::create(engine::ScaleTo::create(kShrinkSeconds, kShrunk), engine::RemoveSelf::create()));
}

void MusicLayer::hintAnimation(int piece, bool show) {
    engine::ui::ImageView* spot = getSpot(piece);
    if (!spot) return;
    if (show) {
        engine::Action* fade = engine::FadeIn::create(kHintFadeSeconds);
        fade->setTag(kHintAction);
        spot->runAction(fade);
        hintShown_ = true;
    } else {
        // The fade is stopped first; one still running within its 0.1 s would raise the opacity
        // again after it was set to 0.
        spot->stopActionByTag(kHintAction);
        spot->setOpacity(0);
    }
}

// Marks from init count as well: with 20 pieces and 4 marked there, the sixteenth placement makes
// this true.
bool MusicLayer::isGameFinish() const {
    return std::all_of(placed_.begin(), placed_.end(), [](int placed) { return placed > 0; });
}

}  // namespace scenes
