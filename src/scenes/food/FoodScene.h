#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "scenes/common/MakeUpLayer.h"
#include "widgets/sprites/onTouchListener.h"

namespace engine {
class Layer;
class ParticleSystem;
class Scene;
class Sprite;
namespace ui {
class CheckBox;
}
}  // namespace engine

namespace framework {
class TipHand;
}

namespace navigation {
class UIButtonLayer;
}

namespace scribble {
class ScribblePercentSprite;
}

namespace widgets {
class MoveSprite;
}

namespace scenes {

// The feeding table. A baby sits behind it; first the apron goes on, then four tabs offer milk, an apple, ice
// cream and cornflakes. Each food is made ready by dragging things onto each other (powder, water and a cap onto
// the bottle; the peel rubbed off the apple; a scoop onto the cone; cereal, milk and a spoon into the bowl) and is
// then dragged to the baby's mouth, where she eats it or, three times in ten, pushes it away. The set-up, the
// apron, the tabs and the exits are here; FoodGames.cpp holds the mouth, the eating, the apple and the ice
// cream, FoodMilkAndCornflakes.cpp the two games whose one preparation item changes role.
class FoodScene : public MakeUpLayer, public widgets::onTouchListener {
public:
    // The sprite tags the touch reports tell the items apart by.
    enum Tag : int {
        kApronTag = 101,
        kBowlTag,
        kPeeledAppleTag,
        kCerealBoxTag,
        kMilkBoxTag,
        kSpoonTag,
        kIceConeTag,
        kIceScoopTag,
        kBottleTag,
        kCapTag,
        kKettleTag,
        kPowderBoxTag,
    };

    static constexpr const char* kLayout = "ui/eat.csb";
    static constexpr const char* kTabs[] = {"milk", "apple", "ice", "cornflakes"};
    static constexpr const char* kDressSlot = "dress";
    static constexpr const char* kApronSlot = "apron";
    static constexpr const char* kMouthSlot = "1/mouth_1";
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kEatingSeconds = 3.0f;
    static constexpr float kLeaveSeconds = 0.8f;
    static constexpr float kRefusalSeconds = 3.0f;
    static constexpr float kTabsOffSeconds = 3.5f;
    static constexpr float kPouringSeconds = 3.0f;
    // A draw from 1 to 100 up to this refuses the food.
    static constexpr int kLastRefusal = 30;
    static constexpr int kMovesPerMixture = 40;
    static constexpr int kMixtureStages = 2;
    static constexpr float kPeeledShare = 0.95f;
    static constexpr unsigned kNoSound = 0xFFFFFFFF;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(FoodScene)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void enterCheck();

    // --- Building hooks: the baby and the table; the feeding has no grid -----------------------
    void initModel() override;
    void replaceModel() override {}
    void initSaveBoneNames(std::vector<std::string>*) override {}
    void initGridAndAdapter() override {}
    void showGrid() override {}
    void hideGrid() override {}

    void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBoxEventType type) override;
    void showThingsByName(const std::string& name);

    // --- What the dragged items report --------------------------------------------------------
    void touchBegan(widgets::MoveSprite* sprite, int tag) override;
    void touchMoved(widgets::MoveSprite* sprite, int tag) override;
    void touchEnded(widgets::MoveSprite* sprite, int tag) override;

    // --- The games ----------------------------------------------------------------------------
    void appleGame();
    void iceGame();
    void milkGame();
    void cornGame();
    // Whether the food, now at the mouth, is to be eaten; a refusal is played out here.
    bool isInMouth(widgets::MoveSprite* food);
    void playBabySound();

    navigation::UIButtonLayer* getButtonBar() const { return buttonBar.get(); }
    engine::Layer* getItemLayer() const { return itemLayer.get(); }
    engine::ui::CheckBox* getCurrentTab() const;
    widgets::MoveSprite* getCurrentItem() const;
    int getStirCount() const { return stirCount; }
    // The rectangle of a slot of the baby as last drawn, in the content layer's space; empty without the slot.
    engine::Rect slotRect(const std::string& slot) const;

protected:
    FoodScene();
    ~FoodScene() override;

private:
    // --- Set-up, the apron, the tabs (FoodScene.cpp) -----------------------------------------
    void addTable();
    void addButtonBar();
    void addApron();
    void apronArrived();
    void putApronOn();
    void apronIsOn();
    void askForRating();
    engine::ui::CheckBox* tab(const char* name) const;
    void enableTabs(bool enabled);
    void unselectCurrentTab();

    // --- Shared by the games (FoodGames.cpp) ---------------------------------------------------
    widgets::MoveSprite* addItem(const std::string& picture, engine::Vec2 designPosition, int tag);
    void slideBy(engine::Node* item, engine::Vec2 by, std::function<void()> then);
    void slideIn(engine::Node* item, std::function<void()> arrived = {});
    void slideOut(engine::Node* item, std::function<void()> gone = {});
    bool isOver(widgets::MoveSprite* item, engine::Node* target) const;
    void pointFrom(engine::Vec2 from, engine::Vec2 to, bool jumpBack = true);
    void pointToMouth(engine::Node* food);
    void hideHint();
    void eat(widgets::MoveSprite* food, int tag);
    void finishEating(widgets::MoveSprite* food, int tag);
    void refuse(widgets::MoveSprite* food);
    void removeEffect();
    // Tips the item over its target, pours its particles for a while and rights it again, then `poured`.
    struct Tipping;
    void tipOver(widgets::MoveSprite* item, const Tipping& tipping, std::function<void()> poured);
    // Holds the current item over the target pouring its stream for a while, then `filled` and off it goes.
    struct Pouring;
    void pourInto(widgets::MoveSprite* target, const Pouring& pouring, std::function<void()> filled,
                  std::function<void()> gone);
    engine::ParticleSystem* addEffect(const char* file, engine::Node* parent, engine::Vec2 position, int z = 0);
    void stopPeelSound();

    // --- The apple and the ice cream (FoodGames.cpp) --------------------------------------------
    void appleArrived(engine::Sprite* apple);
    void peelStart(engine::Sprite* apple);
    void peelDone(bool done, engine::Sprite* apple);
    void fillCone();

    // --- Milk and cornflakes (FoodMilkAndCornflakes.cpp) --------------------------------------
    void addPowder();
    void changeToKettle();
    void addWater();
    void changeToCap();
    void closeBottle();
    void doStir();
    void pourCornflakes();
    void changeToMilk();
    void pourMilk();
    void pourEnd();
    void stir();
    void stopStirSound();
    void bringInFirstItem(widgets::MoveSprite* vessel, const char* picture, engine::Vec2 designPosition, int tag);
    void slideBackInAs(const char* picture, int tag, engine::Vec2 designPosition, widgets::MoveSprite* target);

    engine::Ptr<navigation::UIButtonLayer> buttonBar;
    engine::WeakPtr<widgets::MoveSprite> apron;
    engine::WeakPtr<engine::ui::CheckBox> currentTab;
    engine::WeakPtr<scribble::ScribblePercentSprite> peelCanvas;
    engine::WeakPtr<widgets::MoveSprite> peeledApple;
    engine::WeakPtr<widgets::MoveSprite> bowl;
    engine::WeakPtr<widgets::MoveSprite> currentItem;
    engine::WeakPtr<widgets::MoveSprite> iceCup;
    engine::WeakPtr<widgets::MoveSprite> iceScoop;
    engine::Ptr<engine::Layer> itemLayer;
    engine::WeakPtr<widgets::MoveSprite> bottle;
    int stirCount = 0;
    unsigned stirSoundId = kNoSound;
    engine::WeakPtr<engine::ParticleSystem> effect;
    engine::Ptr<framework::TipHand> hintHand;
};

}  // namespace scenes
