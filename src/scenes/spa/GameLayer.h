#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"
#include "widgets/sprites/MoveSprite.h"
#include "widgets/sprites/onTouchListener.h"

namespace engine {
class Action;
class EventListener;
class Node;
class Ref;
class Sprite;
namespace ui {
class Button;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

namespace scenes {

// The fruit-and-yogurt mixing game that uncovers the spa's mask: fruits dragged into a blender, the blender
// started, the juice poured into a bowl, a yogurt dragged onto it and the mix stirred with a stick. A dimmed
// overlay that swallows every touch while it is open; it closes itself and reports true after the stirring, or
// false from its close button, and then leaves its parent.
class GameLayer : public engine::LayerColor, public widgets::onTouchListener {
public:
    static constexpr int kYogurtTag = 101;
    static constexpr int kStickTag = 102;
    static constexpr int kStirsToFinish = 100;

    // Null when the panel or its close button has no picture: a game the child could not leave is none.
    static GameLayer* create();
    bool init() override;

    std::function<void(bool)> getGameDone() const { return gameDone; }
    void setGameDone(std::function<void(bool)> callback) { gameDone = std::move(callback); }

    void onCloseClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBlenderClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    void pourJuice();
    void closeLayer(bool done);

    void touchBegan(widgets::MoveSprite* sprite, int tag) override;
    void touchMoved(widgets::MoveSprite* sprite, int tag) override;
    void touchEnded(widgets::MoveSprite* sprite, int tag) override;

    // A stirring loop still held when the game goes is stopped with it.
    void onExit() override;

    engine::Sprite* getPanel() const { return panel.get(); }
    engine::ui::Button* getCloseButton() const { return closeButton.get(); }
    engine::ui::Button* getBlender() const { return blender.get(); }
    engine::Sprite* getBowlFruit() const { return bowlFruit.get(); }
    widgets::MoveSprite* getYogurt() const { return yogurt.get(); }
    widgets::MoveSprite* getStick() const { return stick.get(); }
    const std::vector<engine::Ptr<widgets::MoveSprite>>& getFruits() const { return fruits; }
    int getStirCount() const { return stirCount; }

protected:
    GameLayer() = default;
    ~GameLayer() override;

private:
    static constexpr unsigned kNoSound = 0;

    void initTouchListener();
    bool initAll();
    void addTable();
    void addBlender();
    void addFruits();
    void dropFruit(widgets::MoveSprite* fruit);
    void finishBlending(unsigned blendSoundId);
    void offerYogurt();
    void dropYogurt();
    void offerStick();
    void stir();
    void stopStirSound();
    // The node's own action, or the panel's when that node has no picture: the game goes on either way.
    void runOn(engine::Node* node, engine::Action* action);
    float panelWidth() const;

    std::function<void(bool)> gameDone;
    engine::WeakPtr<engine::ui::Button> closeButton;
    engine::Ptr<engine::Sprite> panel;
    engine::WeakPtr<engine::ui::Button> blender;
    engine::WeakPtr<engine::Sprite> blenderCup;
    engine::WeakPtr<engine::Sprite> pourStream;
    engine::WeakPtr<engine::Sprite> bowl;
    engine::WeakPtr<engine::Sprite> bowlFruit;
    engine::WeakPtr<widgets::MoveSprite> yogurt;
    engine::WeakPtr<widgets::MoveSprite> stick;
    std::vector<engine::Ptr<widgets::MoveSprite>> fruits;
    std::vector<engine::Ptr<engine::Sprite>> fruitPieces;
    int stirCount = 0;
    unsigned stirSoundId = kNoSound;
    bool closing_ = false;
    engine::Ptr<engine::EventListener> listener_;
};

}  // namespace scenes
