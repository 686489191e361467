// The forms and rings picker of the hand: two category boxes on the tool bar open and close the item bar, whose
// one-row grid shows the nail forms or the rings. A form goes onto all five nails; a ring onto its finger.
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/FileUtility.h"
#include "scenes/nail/NailPresetScene.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterExt.h"

namespace scenes {

namespace {
using engine::ui::TouchEventType;
using framework::BorderType;
using framework::CMAudioUtil;
using framework::CMVisibleRect;

constexpr const char* kItemBar = "Sprite_4";
constexpr const char* kToolBar = "Sprite_1";
constexpr const char* kPanelIn = "in2";
constexpr const char* kPanelOut = "out1";
// These two strings tie the picker together: each is the name of its box, the start of its box
// picture's file name, the folder of its icons and the type that itemClick compares with. Changing
// one means changing the content folders too.
constexpr const char* kForms = "nail_file";
constexpr const char* kRings = "ring";
constexpr const char* kCategories[] = {kForms, kRings};
constexpr const char* kChosenMarker = "content/box1.png";

constexpr const char* kBoxSound = "sound/ui/button_common.mp3";
constexpr const char* kItemSound = "sound/ui/button_common2.mp3";
const std::vector<std::string> kVoices{"sound/nail/voice/Adorable!.mp3", "sound/nail/voice/Excellent!.mp3",
                                       "sound/nail/voice/Fantastic!.mp3", "sound/nail/voice/Looks great.mp3",
                                       "sound/nail/voice/Perfect!.mp3"};

// The item bar is 720 wide with its left edge on the screen's: these shift what stands on it to the screen.
constexpr float kBarWidth = 720;
constexpr float kBoxLift = 10;
constexpr float kBoxShift = 150;

// Longer than kPanelDelay and kPanelSettle together (0.25 + 0.2 = 0.45 s), so the panel has
// stopped being busy by the time the boxes take taps again.
constexpr float kMenuRest = 0.5f;
constexpr float kPanelDelay = 0.25f;
constexpr float kPanelSettle = 0.2f;
constexpr float kIconDelay = 0.1f;
constexpr float kIconStagger = 0.1f;
constexpr float kIconJumpSeconds = 0.15f;
constexpr float kIconJumpHeight = 40;
constexpr float kScrollBackSeconds = 0.3f;
constexpr float kPraiseRest = 4.0f;
constexpr float kVoiceRest = 2.0f;

// Where a ring sits, in design points: rings 1 to 4 on the ring finger, 5 to 8 on the index, the rest on the
// middle finger.
engine::Vec2 ringPlace(long ring) {
    if (ring <= 4) return {440, 545};
    if (ring <= 8) return {235, 550};
    return {333, 590};
}

// Half of what the window has beyond the bar's 720: a window 960 wide gives 120, one of 720 gives
// 0, and a narrower one gives a negative shift.
float winShift() {
    return (engine::Director::getInstance()->getWinSize().width - kBarWidth) / 2;
}
}  // namespace

// Without the item bar both gridView and itemAdapter stay null, and the later steps test for that:
// the boxes still open and close the panel, but no icons are laid out.
void NailPresetScene::initGridView() {
    itemBar = findViewByName<engine::Sprite>(getRootNode(), kItemBar);
    if (!itemBar) {
        ENGINE_WARN("no item bar %s: the forms and rings picker has no grid", kItemBar);
        return;
    }
    const engine::Size& bar = itemBar->getContentSize();
    gridView = widgets::GridView::create({engine::Director::getInstance()->getVisibleSize().width, bar.height});
    // The bar's middle plus the shift is the middle of the window: at 960 wide, 360 + 120 = 480.
    gridView->setPosition(bar.width / 2 + winShift(), bar.height / 2);
    gridView->setDirection(widgets::GridView::HORIZONTAL, 1);
    gridView->setMarginRight(10);
    gridView->setMarginTop(10);
    gridView->setVSpace(30);
    gridView->setHSpace(70);
    // The grid keeps this handler, so it holds the scene weakly: a click that arrives once the
    // scene is gone finds null and does nothing.
    engine::WeakPtr<NailPresetScene> self(this);
    gridView->setOnItemClick([self](widgets::GridView* grid, long index) {
        if (NailPresetScene* scene = self.get()) scene->itemClick(grid, index);
    });
    itemBar->addChild(gridView);
    itemAdapter = widgets::IAPAdapterExt::create(gridView, kChosenMarker);
}

void NailPresetScene::initPageControl() {
    auto* holder = findViewByName<engine::Sprite>(getRootNode(), kToolBar);
    if (!holder) {
        ENGINE_WARN("no tool bar %s: the forms and rings picker has no boxes", kToolBar);
        return;
    }
    // With the scene and the window both 720 wide, w is 120 and the shift 0, so the boxes land at
    // 270 and 510. At 960, w is 160 and the shift 120, and they land at 190 and 510.
    const float w = getContentSize().width / 6;
    const float y = holder->getContentSize().height * 0.5f + kBoxLift;
    engine::WeakPtr<NailPresetScene> self(this);
    for (int i = 0; i < 2; ++i) {
        std::string picture = std::string(kRootPath) + "/ui/" + kCategories[i] + "_d.png";
        // The same picture is passed for all three states, so the selection is a mark for
        // toolTouchCallBack to read rather than something to show.
        engine::ui::CheckBox* box = engine::ui::CheckBox::create(picture, picture, picture);
        // A missing picture leaves out just its own category; categoryBoxes then holds the other
        // box alone.
        if (!box) continue;
        box->setName(kCategories[i]);
        box->setPosition(2 * i * w + w + kBoxShift - winShift(), y);
        box->addTouchEventListener([self](engine::ui::Widget* sender, TouchEventType type) {
            if (NailPresetScene* scene = self.get()) scene->toolTouchCallBack(sender, type);
        });
        holder->addChild(box);
        categoryBoxes.emplace_back(box);
    }
    // Selected means "its panel is not open".
    setMenusState(true);
}

void NailPresetScene::setMenusState(bool selected) {
    for (const auto& box : categoryBoxes) box->setSelected(selected);
}

// The box toggles itself once this returns, whether the tap was taken or not.
void NailPresetScene::toolTouchCallBack(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    // Two gates: panelBusy covers the opening, menuClickable the half second after any tap that
    // was taken, a closing one included.
    if (!box || panelBusy || !menuClickable) return;
    CMAudioUtil::getInstance()->playEffect(kBoxSound);
    // A tap on a selected box sets both to selected and opens its panel; the box's own toggle then
    // leaves it unselected. The next tap on it closes the panel, while a tap on the other box,
    // still selected, switches straight to that category. Without setMenusState here, the box
    // opened earlier would stay unselected, and coming back to it would close the panel instead of
    // showing its icons.
    if (box->isSelected()) {
        setMenusState(true);
        showItemPanel(box->getName());
    } else {
        hideItemPanel();
    }
    menuClickable = false;
    after(kMenuRest, kMenuStep, [this] { menuClickable = true; });
}

// panelBusy goes up at once and not inside the step, so that it also covers the 0.25 s wait. An
// open panel is not closed first: a change of category plays the entrance again over the new
// icons.
void NailPresetScene::showItemPanel(const std::string& category) {
    panelBusy = true;
    after(kPanelDelay, kPanelStep, [this, category] {
        if (engine::ui::Timeline* timeline = getTimeline()) timeline->play(kPanelIn, false);
        prepareItemData(category);
        panelOpen = true;
        after(kPanelSettle, kPanelStep, [this] { panelBusy = false; });
    });
}

// This moves the bar out and no more; the grid and its data are left alone until the next
// prepareItemData.
void NailPresetScene::hideItemPanel() {
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play(kPanelOut, false);
    panelOpen = false;
}

// The pictures must be numbered from 1 without gaps, as the count is also the last number tried:
// with 1 to 4 and 6 in the folder, the count is 5 and 6.png is not reached.
void NailPresetScene::prepareItemData(const std::string& category) {
    std::string folder = std::string(kRootPath) + "/" + category + "/icon";
    int count = framework::FileUtility::getImgFileCount(folder);
    std::vector<engine::Node*> icons;
    for (int i = 1; i <= count; ++i) {
        if (engine::Sprite* icon = engine::Sprite::create(folder + "/" + std::to_string(i) + ".png")) {
            icons.push_back(icon);
        }
    }
    // This call merely schedules the hops for 0.1 s later, so the icons are in the grid when they
    // start, although the data is set after it.
    playIconAnimation(icons);
    if (!itemAdapter || !gridView) return;
    itemAdapter->setData(icons, category);
    gridView->refresh();
}

// The grid starts at its far end and the icons hop in turn from the last to the first; after the first hop the
// grid slides back to the start.
void NailPresetScene::playIconAnimation(const std::vector<engine::Node*>& icons) {
    // Counted references keep the icons alive through the wait, whatever becomes of them in the
    // grid meanwhile.
    std::vector<engine::Ptr<engine::Node>> held(icons.begin(), icons.end());
    after(kIconDelay, kUntagged, [this, held] {
        if (!gridView) return;
        gridView->setContentOffset(gridView->getMaxOffset());
        const int n = static_cast<int>(held.size());
        engine::WeakPtr<widgets::GridView> grid(gridView.get());
        // With three icons the third waits 0.1 s, the second 0.2 s and the first 0.3 s. A hop
        // lasts 0.15 s, so each starts before the previous one has landed; the first lands at 0.45
        // s and then sends the grid back.
        for (int k = n - 1; k >= 0; --k) {
            std::vector<engine::FiniteTimeAction*> steps{
                engine::DelayTime::create(static_cast<float>(n - k) * kIconStagger),
                engine::JumpBy::create(kIconJumpSeconds, {0, 0}, kIconJumpHeight, 1)};
            if (k == 0) {
                // This runs as an action of an icon, not of the scene, so the grid is held weakly
                // and looked up when the moment comes.
                steps.push_back(engine::CallFunc::create([grid] {
                    if (widgets::GridView* view = grid.get()) view->scrollToLeftAndTop(kScrollBackSeconds, true);
                }));
            }
            held[k]->runAction(engine::Sequence::create(steps));
        }
    });
}

void NailPresetScene::itemClick(widgets::GridView*, long index) {
    // Choices are numbered from 1, like the ring pictures; anything lower is no choice.
    if (index <= 0) return;
    CMAudioUtil::getInstance()->playEffect(kItemSound);
    if (itemAdapter) itemAdapter->setChoose(index);

    // Each choice rests the praise for its own 4 s.
    if (praiseAllowed) {
        CMAudioUtil::getInstance()->playRandomEffect(praiseSounds);
        praiseAllowed = false;
    }
    after(kPraiseRest, kUntagged, [this] { praiseAllowed = true; });

    // While one voice rests, further calls leave early, so a single rest step is due at a time and
    // the 2 s count from the last voice played. This rest is apart from the praise's, so one click
    // can sound both.
    auto voice = [this] {
        if (voiceBusy) return;
        CMAudioUtil::getInstance()->playRandomEffect(kVoices);
        voiceBusy = true;
        after(kVoiceRest, kUntagged, [this] { voiceBusy = false; });
    };

    const std::string category = itemAdapter ? itemAdapter->getType() : std::string();
    if (category == kForms) {
        // Stored first, because the call that changes the hand takes no argument.
        formIndex = static_cast<int>(index);
        changeNailFormsAndHandColor();
        voice();
    } else if (category == kRings) {
        voice();
        std::string path = getRootPath() + "/ring/" + std::to_string(index) + ".png";
        // Loaded ahead of both branches, so that a missing picture changes neither the ring's
        // texture nor its place.
        if (!engine::Director::getInstance()->getTextureCache()->addImage(path)) {
            ENGINE_WARN("no ring picture %s: the ring stays as it was", path.c_str());
            return;
        }
        // One sprite serves for all rings, so the hand wears one at a time. Ring 3 followed by
        // ring 6 swaps the picture and moves it from (440, 545) to (235, 550), which is why the
        // place is set on each choice and not just at creation.
        if (ringSprite) {
            ringSprite->setTexture(path);
        } else {
            ringSprite = engine::Sprite::create(path);
            addToContentLayer(ringSprite, 0, 0);
        }
        CMVisibleRect::setPosition(ringSprite, ringPlace(index), BorderType::Design, BorderType::Design);
    }
}

}  // namespace scenes
