#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"
#include "widgets/sprites/onTouchListener.h"

namespace engine {
class Ref;
class Scene;
class Sprite;
}  // namespace engine

namespace scribble {
class ScribblePercentSprite;
}

namespace widgets {
class MoveSprite;
}

namespace scenes {

// The hand care before the nails are designed: a hand under three care layers, and one tool at a time that the
// child drags over the hand to erase the layer that belongs to it. A layer with at most 2 % of its picture left
// goes, and the next tool slides in from the right; after the third, Next leads on to the nails.
class CureHandScene : public framework::StudioLayer, public widgets::onTouchListener {
public:
    static constexpr const char* kLayout = "ui/hand.csb";
    static constexpr int kStepCount = 3;
    static constexpr float kDoneAtMost = 0.02f;
    static constexpr float kVoiceSeconds = 2.5f;
    static constexpr float kSlideSeconds = 0.8f;
    static constexpr float kSlideDistance = 500;
    static constexpr float kLeaveSeconds = 1.0f;
    static constexpr int kWipeAnimationTag = 110;
    static constexpr unsigned kNoSound = ~0u;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(CureHandScene)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

    // The tool's reports; only its name, the step it belongs to, is read.
    void touchBegan(widgets::MoveSprite* tool, int tag) override;
    void touchMoved(widgets::MoveSprite* tool, int tag) override;
    void touchEnded(widgets::MoveSprite* tool, int tag) override;

    // A tool voice, unless one began less than kVoiceSeconds ago.
    void playEffect(const std::string& path);

    int getCareStep() const { return careStep; }
    widgets::MoveSprite* getCareTool() const { return careTool.get(); }
    // The layer of step 1 to 3 while it is on the hand; null once it is done or when it never came.
    scribble::ScribblePercentSprite* getCareLayer(int step) const;

protected:
    CureHandScene();
    ~CureHandScene() override;

private:
    void initHand();
    void addCareLayer(int step);
    void addCareTool();
    void placeToolAtHome(float x0);
    void nextStep();
    void showNext();
    void stopLoopSound();
    void leaveForNails();

    bool voiceBusy = false;
    engine::Vec2 lastToolPos;
    engine::Ptr<widgets::MoveSprite> careTool;
    // Held so that a layer erased away can be told from one that is still there; the node tree shows them.
    std::unordered_map<std::string, engine::Ptr<scribble::ScribblePercentSprite>> careLayers;
    int careStep = 1;
    unsigned loopSoundId = kNoSound;
    engine::Ptr<engine::Sprite> toolTray;
    bool leaving = false;
};

}  // namespace scenes
