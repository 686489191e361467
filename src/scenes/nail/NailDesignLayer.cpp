/*
 * Runs the panel on which one finger is designed, borrowing that finger's model from
 * NailController. A tap on a tool sets whether the finger can be painted and, after a delay, fills
 * the grid with that tool's designs; a tap on a design sends its picture to the model. The grid's
 * adapter remembers the tool on show, so itemClick asks it and not the tool bar. Leaving by the
 * next or apply-to-all button renders the nail, tells the delegate and then closes the panel, in
 * that order. Flags raised at once and lowered by delayed calls keep quick taps from overlapping.
 */
#include "scenes/nail/NailDesignLayer.h"

#include <cstdio>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/FileUtility.h"
#include "framework/helpers/UtilSet.h"
#include "platform/ads/AdsManager.h"
#include "scenes/nail/HandLayout.h"
#include "scenes/nail/NailController.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterExt.h"
#include "widgets/pages/PageViewer.h"

namespace scenes {

using engine::ui::TouchEventType;
using framework::BorderType;
using framework::CMAudioUtil;
using framework::CMVisibleRect;

namespace {
// These names must match the nodes in the layout; a missing one is logged and its part of the
// panel is left out.
constexpr const char* kToolBarName = "Sprite_1";
constexpr const char* kItemBarName = "Sprite_4";
using hand_layout::kNextButton;
constexpr const char* kToolBarIn = "in1";
constexpr const char* kItemBarIn = "in2";
constexpr const char* kItemBarOut = "out1";

// Filled with a tool's prefix: "nail_polish_1_" gives "content/nailpreset/ui/nail_polish_1_s.png"
// for the box and the same name ending in "_d.png" for its mark.
constexpr const char* kBoxPicture = "content/nailpreset/ui/%ss.png";
constexpr const char* kMarkPicture = "content/nailpreset/ui/%sd.png";
// Filled with a tool's name. An icon and its design share a number: icon 3 is "icon/3.png" in the
// tool's folder and its design is "3.png" beside the icon folder.
constexpr const char* kIconFolder = "content/nailpreset/%s/icon";
constexpr const char* kIconPicture = "%s/%d.png";
constexpr const char* kDesignPicture = "content/nailpreset/%s/%ld.png";
constexpr const char* kDot = "content/point_1.png";
constexpr const char* kSelectedDot = "content/point_2.png";
constexpr const char* kChosenMarker = "content/box1.png";
constexpr const char* kPopupTray = "ui/studio_ui/public/table3.png";

constexpr const char* kTapSound = "sound/ui/button_common.mp3";
constexpr const char* kPickSound = "sound/tools/select7.mp3";
constexpr const char* kDesignSound = "sound/ui/button_common2.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
const std::vector<std::string> kVoices = {"sound/nail/voice/Adorable!.mp3", "sound/nail/voice/Excellent!.mp3",
                                          "sound/nail/voice/Fantastic!.mp3", "sound/nail/voice/Looks great.mp3",
                                          "sound/nail/voice/Perfect!.mp3"};

// The tool bar, in the order the boxes are made: the name is also the category of the tool's designs.
struct Tool {
    // Becomes the node name of the box as well, which is how menuClick learns the tool that was
    // tapped.
    const char* name;
    // The page of the tool bar the box stands on; both bottles share the first.
    int page;
    const char* prefix;
};
constexpr Tool kTools[NailDesignLayer::kToolCount] = {
    {NailDesignLayer::kBottle1, 1, "nail_polish_1_"},
    {NailDesignLayer::kBottle2, 1, "nail_polish_2_"},
    {NailDesignLayer::kSticker, 2, "fingernail_"},
};

constexpr float kToolMarginBottom = 10;
constexpr float kApplyAllRight = 10;
constexpr float kApplyAllBelowTop = 140;
constexpr float kGridMarginTop = 15;
constexpr float kGridVSpace = 30;
constexpr float kGridHSpace = 50;
// Icon timing in seconds: a wait for the grid to be filled, the step between neighbours, the hop
// itself and a rest after it.
constexpr float kIconDelay = 0.1f;
constexpr float kIconStagger = 0.1f;
constexpr float kIconJumpSeconds = 0.15f;
constexpr float kIconJumpHeight = 20;
constexpr float kIconRest = 0.2f;
constexpr float kSlideBackSeconds = 1.0f;
constexpr int kEntrancePage = 3;
constexpr engine::Vec2 kPopupPlace{320, -70};

// Decides who may paint: on this panel only bottles turn painting on.
bool isBottle(const std::string& tool) {
    return tool == NailDesignLayer::kBottle1 || tool == NailDesignLayer::kBottle2 || tool == NailDesignLayer::kBottle3;
}

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    // Longer text is cut at 159 characters, still terminated. The arguments must fit the pattern's
    // fields and strings must be passed as C strings, since the compiler cannot check a pattern
    // given at run time.
    char text[160];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}
}  // namespace

// Shared by all panels, so the painting hint shows once a run, on whichever finger first gets a
// polish.
bool NailDesignLayer::_isFirstTips = true;

// Remembered so that the destructor can tell whether the engine this panel was made under is still
// there.
NailDesignLayer::NailDesignLayer() : engineGeneration(engine::Director::currentGeneration()) {}

NailDesignLayer::~NailDesignLayer() {
    // With the engine gone there is no director or texture cache left to clean up through.
    if (!engine::Director::isAlive(engineGeneration)) return;
    removeCallBack();
    removeAllChildrenWithCleanup(true);
    // Comes after the children are removed: a texture counts as unused only once the sprites
    // showing it have let go.
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

NailDesignLayer* NailDesignLayer::create(FingerLayer::FingerType type) {
    auto* layer = new NailDesignLayer();
    if (layer->initWithFingerType(type)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool NailDesignLayer::initWithFingerType(FingerLayer::FingerType type) {
    // The layout comes first because the tool bar and the grid are hung on nodes found in it. It
    // is also the only step whose failure fails the panel.
    if (!initWithCSBFile(kLayout)) return false;
    setName("nail_design");
    initSceneCallBack();
    initPageControl();
    // Must be stored before initFingerLayer, which looks the model up by it.
    fingerType = type;

    if (engine::ui::Button* applyAll = engine::ui::Button::create(kApplyAllPicture, "", "")) {
        applyAll->setName(kApplyAllName);
        // The button's own height is part of its distance from the top: one 60 high gets 60 + 140
        // = 200.
        CMVisibleRect::setPosition(applyAll, kApplyAllRight, applyAll->getContentSize().height + kApplyAllBelowTop,
                                   BorderType::Right, BorderType::Top);
        addToUILayer(applyAll, 0, 0);
        // The handler closes the panel, whose parent may hold its last reference.
        engine::WeakPtr<NailDesignLayer> self(this);
        applyAll->addTouchEventListener([self](engine::ui::Widget* sender, TouchEventType touch) {
            engine::Ptr<NailDesignLayer> panel = self.lock();
            if (panel) panel->uiClick(sender, touch);
        });
    }

    initWidgets();
    initGridView();
    initFingerLayer();
    return true;
}

void NailDesignLayer::initPageControl() {
    ENGINE_LOG("11111");
    pageViewer = widgets::PageViewer::create(kBarHeight);
    if (!pageViewer) return;
    for (const Tool& tool : kTools) {
        engine::ui::CheckBox* box = engine::ui::CheckBox::create(
            format(kBoxPicture, tool.prefix), format(kBoxPicture, tool.prefix), format(kMarkPicture, tool.prefix));
        // menuClick tells the tools apart by this name alone.
        box->setName(tool.name);
        pageViewer->setMarginBottom(kToolMarginBottom);
        pageViewer->addItem(box, tool.page);
        toolBoxes.push_back(box);
    }
    // The delegates hold the panel weakly, so a viewer that outlives it calls nothing, and the
    // panel and its viewer do not keep each other alive.
    engine::WeakPtr<NailDesignLayer> self(this);
    pageViewer->setItemClickDelegate([self](engine::Node* item, int page, int position) {
        if (NailDesignLayer* panel = self.get()) panel->menuClick(item, page, position);
    });
    pageViewer->setIndicate(kDot, kSelectedDot);
    // Set before the page callback is attached, so this first page cannot reach pageChange, which
    // would use the finger type before initWithFingerType has stored it.
    pageViewer->setPage(kEntrancePage);
    pageViewer->pageChangeCallback = [self](int page) {
        if (NailDesignLayer* panel = self.get()) panel->pageChange(page);
    };

    toolBar = findViewByName<engine::Sprite>(getRootNode(), kToolBarName);
    if (toolBar) {
        const engine::Size& size = toolBar->getContentSize();
        // Anchored and placed by its middle, so the viewer stays centred on the bar whatever the
        // picture's size.
        pageViewer->setAnchorPoint({0.5f, 0.5f});
        pageViewer->setPosition(size.width / 2, size.height / 2);
        toolBar->addChild(pageViewer);
    } else {
        ENGINE_ERROR("the layout %s has no %s: the tools have no bar to stand on", kLayout, kToolBarName);
    }
    setMenusState(true);
}

// Every box shows its mark: the bar has switched their own touches off, so nothing unselects them.
void NailDesignLayer::setMenusState(bool selected) {
    for (engine::ui::CheckBox* box : toolBoxes) box->setSelected(selected);
}

void NailDesignLayer::initGridView() {
    auto* holder = findViewByName<engine::Sprite>(getRootNode(), kItemBarName);
    // Without the holder both the grid and its adapter stay null, which is what prepareItemData
    // and itemClick test for.
    if (!holder) {
        ENGINE_ERROR("the layout %s has no %s: the tools show no designs", kLayout, kItemBarName);
        return;
    }
    const engine::Size& holderSize = holder->getContentSize();
    // As wide as the screen and not as the holder, so icons can scroll from edge to edge; only the
    // height comes from the holder.
    gridView = widgets::GridView::create({engine::Director::getInstance()->getVisibleSize().width, holderSize.height});
    gridView->setPosition(holderSize.width / 2, holderSize.height / 2);
    gridView->setDirection(widgets::GridView::HORIZONTAL, 1);
    gridView->setMarginTop(kGridMarginTop);
    gridView->setVSpace(kGridVSpace);
    gridView->setHSpace(kGridHSpace);
    engine::WeakPtr<NailDesignLayer> self(this);
    gridView->setOnItemClick([self](widgets::GridView* grid, long index) {
        if (NailDesignLayer* panel = self.get()) panel->itemClick(grid, index);
    });
    holder->addChild(gridView);
    itemAdapter = widgets::IAPAdapterExt::create(gridView, kChosenMarker);
    itemAdapter->setChoose(1);
}

void NailDesignLayer::initFingerLayer() {
    FingerLayer* finger = NailController::getInstance()->getFingerLayerByType(fingerType);
    if (!finger) {
        ENGINE_ERROR("no finger model for finger %d: there is nothing to design on", static_cast<int>(fingerType));
        return;
    }
    finger->setFingerSkin(FingerLayer::kFinger);
    // A finger still shown elsewhere comes over to this panel.
    engine::Ptr<FingerLayer> keep(finger);
    // A node can have only one parent, so the old one must let go before addChild.
    if (finger->getParent()) finger->removeFromParent();
    addChild(finger);
    // Chooses the brush only; painting itself waits for a bottle to be tapped.
    finger->setUseBrush(kBrush);
}

void NailDesignLayer::initItemPopup() {
    engine::Sprite* tray = engine::Sprite::create(kPopupTray);
    if (!tray) {
        ENGINE_ERROR("no item tray %s", kPopupTray);
        return;
    }
    tray->setAnchorPoint({0.5f, 1});
    CMVisibleRect::setPositionAdapted(tray, kPopupPlace, BorderType::Design, BorderType::Bottom);
    addToUILayer(tray, -1, 0);
    tray->setVisible(false);
}

void NailDesignLayer::onEnter() {
    platform::AdsManager::getInstance()->showAds(platform::BANNER);
    StudioLayer::onEnter();
    // The panel may enter the stage again later; the opening animations belong to the first time
    // alone.
    if (!firstEntry) return;
    firstEntry = false;
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play(kToolBarIn, false);
    // The bar opens on its last page, the stickers, and turns back to the bottles.
    if (pageViewer) pageViewer->setPage(kEntrancePage);
    // The action belongs to this panel and goes with it, so the bare pointer inside is not used
    // after the panel is gone.
    runAction(engine::Sequence::create(engine::DelayTime::create(kEntranceDelay), engine::CallFunc::create([this] {
                                           if (pageViewer) pageViewer->scrollToPage(1, kEntranceScroll, nullptr);
                                       })));
}

void NailDesignLayer::onEnterTransitionDidFinish() {}

void NailDesignLayer::onExit() {
    StudioLayer::onExit();
}

// The hand scene below answers the back key.
bool NailDesignLayer::onBackKeyDown() {
    return false;
}

void NailDesignLayer::menuClick(engine::Node* sender, int, int) {
    // The tap sound answers every tap, even a refused one; the pick sound below is kept for taps
    // that choose a tool.
    CMAudioUtil::getInstance()->playEffect(kTapSound, false);
    // Refused while the grid is still coming in or the last tap was too recent, so two openings
    // never run over each other.
    if (panelBusy || !menuClickable || !sender) return;
    const std::string tool = sender->getName();
    CMAudioUtil::getInstance()->playEffect(kPickSound, false);
    setMenusState(true);
    NailController* nails = NailController::getInstance();
    // Off for every tool first and on again for bottles, so choosing a sticker leaves the polish
    // alone.
    nails->setPaintEnable(fingerType, false);
    if (isBottle(tool)) {
        nails->setPaintEnable(fingerType, true);
        nails->setFingerUseBrush(fingerType, kBrush);
    }
    showItemPanel(tool);
    // Set after the tool is accepted; the action below lifts the lock, so a refused tap does not
    // lengthen it.
    menuClickable = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kMenuLockSeconds),
                                       engine::CallFunc::create([this] { menuClickable = true; })));
}

void NailDesignLayer::pageChange(int) {
    // Turning the page puts the current tool away: painting stops and the grid showing its designs
    // closes.
    NailController::getInstance()->setPaintEnable(fingerType, false);
    if (panelOpen) hideItemPanel();
}

void NailDesignLayer::showItemPanel(const std::string& tool) {
    // Raised before the delay, so a second tap is already refused while the first one waits.
    panelBusy = true;
    // The tool's name is captured by value, as the caller's string is gone when the delayed call
    // runs.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPanelDelay), engine::CallFunc::create([this, tool] {
                                           if (engine::ui::Timeline* timeline = getTimeline()) {
                                               timeline->play(kItemBarIn, false);
                                           }
                                           prepareItemData(tool);
                                           // Open from here on, though still busy until the
                                           // settling time has passed.
                                           panelOpen = true;
                                       }),
                                       engine::DelayTime::create(kPanelSettle),
                                       engine::CallFunc::create([this] { panelBusy = false; })));
}

void NailDesignLayer::hideItemPanel() {
    // Only the bar moves out; the grid keeps its icons until the next tool fills it.
    if (engine::ui::Timeline* timeline = getTimeline()) timeline->play(kItemBarOut, false);
    panelOpen = false;
}

// The icons that load, in number order; one that does not is left out, and the designs keep their numbers.
void NailDesignLayer::prepareItemData(const std::string& tool) {
    if (!gridView || !itemAdapter) return;
    const std::string folder = format(kIconFolder, tool.c_str());
    // The number of pictures in the folder serves as the highest icon number, so the files are
    // expected to be numbered from 1 without gaps.
    const int count = framework::FileUtility::getImgFileCount(folder);
    std::vector<engine::Node*> icons;
    for (int number = 1; number <= count; ++number) {
        if (engine::Sprite* icon = engine::Sprite::create(format(kIconPicture, folder.c_str(), number))) {
            icons.push_back(icon);
        }
    }
    // Called before the grid has the icons, which works because the animation starts with a delay
    // and the grid is filled by then.
    playIconAnimation(icons);
    itemAdapter->setData(icons, tool);
    gridView->refresh();
}

// The grid jumps to its end; the last six icons hop one after another, the last first, and then the grid slides
// back to its start. Fewer than six icons do neither.
void NailDesignLayer::playIconAnimation(const std::vector<engine::Node*>& icons) {
    // Holds the icons until the delayed call has run, even if the grid is given another tool's
    // icons in between.
    std::vector<engine::Ptr<engine::Node>> held(icons.begin(), icons.end());
    // The grid is held weakly, so a pending animation neither keeps it alive nor scrolls one that
    // is gone.
    engine::WeakPtr<widgets::GridView> grid(gridView.get());
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kIconDelay), engine::CallFunc::create([held, grid] {
                                     widgets::GridView* view = grid.get();
                                     if (!view) return;
                                     view->setContentOffset(view->getMaxOffset());
                                     const int count = static_cast<int>(held.size());
                                     // With ten icons and six to hop, first is 4 and the loop runs
                                     // from 9 down to 4. With four icons first equals the count
                                     // and the loop does not run.
                                     const int first = count < kJumpingIcons ? count : count - kJumpingIcons;
                                     for (int i = count - 1; i >= first; --i) {
                                         // The wait grows by 0.1 s for each icon away from the
                                         // end: the last hops after 0.1 s and the sixth from the
                                         // end after 0.6 s. The hop goes 20 up and lands where it
                                         // began.
                                         std::vector<engine::FiniteTimeAction*> steps{
                                             engine::DelayTime::create(static_cast<float>(count - i) * kIconStagger),
                                             engine::JumpBy::create(kIconJumpSeconds, {0, 0}, kIconJumpHeight, 1),
                                             engine::DelayTime::create(kIconRest)};
                                         // The lowest icon hops last, so it carries the slide
                                         // back, which begins after its wait, hop and rest: 0.6 +
                                         // 0.15 + 0.2 = 0.95 s.
                                         if (i == first) {
                                             steps.push_back(engine::CallFunc::create([grid] {
                                                 if (widgets::GridView* view = grid.get())
                                                     view->scrollToLeftAndTop(kSlideBackSeconds, true);
                                             }));
                                         }
                                         held[static_cast<std::size_t>(i)]->runAction(engine::Sequence::create(steps));
                                     }
                                 })));
}

void NailDesignLayer::itemClick(widgets::GridView*, long index) {
    if (!itemAdapter) return;
    // The tool whose icons fill the grid, which gives the folder and the kind of design for this
    // tap.
    const std::string tool = itemAdapter->getType();
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    // A new voice waits for this flag, so fast tapping does not pile up voices; the design sound
    // below plays for each tap all the same.
    if (!voiceBusy) {
        audio->playRandomEffect(kVoices);
        voiceBusy = true;
        // Tied to the panel: a panel closed and gone by then is not touched.
        framework::UtilSet::getInstance()->delayInvoked(kVoiceSeconds, this, [this](float) { voiceBusy = false; });
    }
    audio->playEffect(kDesignSound, false);
    // Must be read before setChoose overwrites it, as the sticker branch compares the two: with 3
    // chosen, a tap on 3 gives -1 and a tap on 5 gives 5.
    const long previous = itemAdapter->getChooseIndex(tool);
    itemAdapter->setChoose(index);
    const std::string file = format(kDesignPicture, tool.c_str(), index);

    NailController* nails = NailController::getInstance();
    // Painting stays off unless the design is a polish, which turns it on again below.
    nails->setPaintEnable(fingerType, false);
    // The tool is tested along with the flag, so choosing a sticker first does not use the hint
    // up.
    if (_isFirstTips && isBottle(tool)) {
        _isFirstTips = false;
        if (FingerLayer* finger = nails->getFingerLayerByType(fingerType)) finger->showScribbleTips();
    }
    if (isBottle(tool)) {
        nails->setPaintEnable(fingerType, true);
        // For a bottle the design picture goes onto the canvas that the finger paints.
        nails->setFingerStickerScribble(fingerType, file);
    } else if (tool == kSticker) {
        // The marker follows the grid: a second tap on the chosen design takes it away, the next brings it back.
        itemAdapter->setChoose(index == previous ? -1 : index);
        // The model does its own switching when the same picture comes twice, so each tap must be
        // sent to it for the nail and the marker to agree.
        nails->setFingerStickerSkin(fingerType, file);
    } else if (tool == kGem) {
        // A gem is added to those already on the nail, where a sticker takes the single sticker's
        // place.
        nails->addFingerGem(fingerType, file);
    } else if (tool == kDecorate) {
        nails->addFingerDecorate(fingerType, file);
    }
}

void NailDesignLayer::startRender(bool applyToAll) {
    NailController* nails = NailController::getInstance();
    // Held here so the picture lasts until the delegate has had it. It is null when there is no
    // model, and the delegate then gets null.
    engine::Ptr<engine::RenderTexture> texture(nails->renderDesignNail(fingerType));
    // The other fingers take the design before the delegate hears of it, so a delegate that
    // renders them finds the new one.
    if (applyToAll) nails->applyToAllNail(fingerType);
    if (designDelegate) {
        // A copy is called, since the delegate may replace itself or let go of the panel while it
        // runs.
        DesignDelegate delegate = designDelegate;
        delegate(fingerType, texture.get(), applyToAll);
    }
}

void NailDesignLayer::uiClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Acts on the lift alone; the press, move and cancel of the same tap do nothing.
    if (type != TouchEventType::Ended || !button) return;
    // The delegate or close may drop the last outside reference, and the panel is still in use
    // after both.
    engine::Ptr<NailDesignLayer> keep(this);
    // The sender's name decides how far the design goes: to every finger for the apply-to-all
    // button, otherwise to this one only.
    startRender(button->getName() == kApplyAllName);
    CMAudioUtil::getInstance()->playEffect(kDesignSound, false);
    close();
}

void NailDesignLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::Ended || !button) return;
    const std::string& name = button->getName();
    if (name == kNextButton) {
        CMAudioUtil::getInstance()->playEffect(kNextSound, false);
        // Rendering comes before close, which takes the finger off the panel.
        startRender(false);
        close();
    } else {
        hand_layout::leaveBy(name, nullptr);  // no click sound on this panel
    }
}

void NailDesignLayer::close() {
    engine::Ptr<NailDesignLayer> keep(this);
    // Every model is detached and not only this panel's, so none is still on a panel when the next
    // one opens. The registry's references keep the models and their designs alive.
    for (const engine::Ptr<FingerLayer>& finger : NailController::getInstance()->fingerLayers) {
        if (!finger) continue;
        // The hints belong to this visit and would otherwise go along with the finger to its next
        // panel.
        finger->removeTips();
        finger->removeFromParent();
    }
    // Comes last, after the fingers have left, so the cleanup does not run through the models and
    // stop what they have set up.
    removeFromParentAndCleanup(true);
}

}  // namespace scenes
