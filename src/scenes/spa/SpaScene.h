#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "scenes/common/SpaLayer.h"

namespace engine {
class Node;
class Scene;
class Slot;
class Sprite;
}  // namespace engine

namespace navigation {
class UIButtonLayer;
}

namespace widgets {
class TouchLayer;
class TouchesLayer;
}  // namespace widgets

namespace scenes {

class GameLayer;

// The face spa, the first point of the map. The child washes, rinses and dries her face, peels a strip off her
// nose, squeezes three spots in a close-up, plucks two stray brow hairs and creams her skin; a fruit game uncovers
// the mask brush, and once the mask is on, a clock runs for a while and the face comes out clean, with a pulsing
// Next button that opens the make-up point and goes back to the map. Tools are known by their place in the tray.
class SpaScene : public SpaLayer {
public:
    static constexpr float kVoiceGap = 4;
    static constexpr int kMaskStrokesToFinish = 200;
    static constexpr float kMaskSeconds = 15;
    static constexpr int kBubblesToCleanDirt = 20;
    static constexpr int kMaskPage = 6;

    static engine::Scene* scene();
    static SpaScene* create();
    bool init();
    void initUI();
    void initTool();

    void initModel() override;
    void replaceModel() override;
    void preHideModel() override {}
    void toolBegin(tools::Tool* tool) override;
    void toolMove(tools::Tool* tool) override;
    void toolEnd(tools::Tool* tool) override;
    void logicDone(engine::EventCustom* event) override;
    void logicBegin(engine::EventCustom* event) override {}
    void logicMove(engine::EventCustom* event) override;
    void pageChange(long page) override;
    void toolClick(tools::Tool* tool) {}

    void openEye();
    void closeEye();
    // At most one voice in kVoiceGap seconds.
    void playModelSoundByRandom(const std::vector<std::string>& files);
    void enterCheck();

    // The close-up treatments.
    void hintAniamtion(const std::string& slot);
    void subMixBrowAlpha(std::string slot);
    void resetTool(tools::Tool* tool);
    void playBrowToolAction(tools::Tool* tool);
    void hideEyeMaskDrag(tools::Tool* tool);

    void onEnter() override;
    // A clock still ticking when the spa goes is silenced with it.
    void onExit() override;
    bool onBackKeyDown() override;

    // For the tests and the lab: where the story stands.
    int getMaskStrokes() const { return maskStrokes; }
    bool isVoiceBusy() const { return voiceBusy; }
    GameLayer* getMiniGame() const;
    bool isClockRunning() const { return clockSoundId != kNoClock; }
    navigation::UIButtonLayer* getButtonLayer() const { return buttonLayer.get(); }

protected:
    SpaScene() = default;
    ~SpaScene() override;

private:
    static constexpr unsigned kNoClock = 0;

    // A slot's rectangle as last drawn, in world space.
    struct Quad {
        engine::Vec2 centre;
        engine::Size size;
    };
    static Quad quadOf(const engine::Slot& slot);

    bool isTool(const tools::Tool* tool, int page, int index) const;
    tools::Tool* toolAt(int page, int index) const;
    engine::Slot* slot(const std::string& name) const;
    void setSlotAlpha(const std::string& name, float alpha);
    // Ten steps of 0.05 s down to nothing (never below), then `done`; nothing when the slot is at 0.1 or less.
    void washAway(const std::string& slotName, std::function<void()> done = {});
    void onNext(engine::Ref* sender, engine::ui::TouchEventType type);

    // The mask brush (SpaMask.cpp).
    void coverMaskBrush();
    void openMiniGame();
    void miniGameDone(bool won);
    void uncoverMaskBrush(tools::Tool* brush);
    void startMaskClock();
    void revealCleanFace();

    // The close-ups (SpaTreatments.cpp).
    void applyNoseStrip(tools::Tool* tool, const std::string& name);
    void peelNoseStrip(tools::Tool* tool, widgets::TouchLayer* area);
    void pluckBrow(tools::Tool* tool, const std::string& name);
    void openAcneCloseUp(tools::Tool* tool, const std::string& name);
    void squeezeAcne(tools::Tool* tool, const std::string& name, widgets::TouchesLayer* pinch);
    void popAcne(tools::Tool* tool, const std::string& name, widgets::TouchesLayer* pinch);

    bool voiceBusy = false;
    engine::Ptr<navigation::UIButtonLayer> buttonLayer;
    bool entered = false;
    std::array<int, 3> acneDone{0, 0, 0};
    bool noseHintOn = false;
    unsigned clockSoundId = kNoClock;
    int maskStrokes = 0;

    engine::WeakPtr<widgets::TouchLayer> maskCover_;
    engine::WeakPtr<GameLayer> miniGame_;
    engine::WeakPtr<engine::Sprite> facialMask_;
    // What the acne close-up puts up, taken down by its pop.
    engine::WeakPtr<engine::Node> closeUpDim_, closeUpHand_, closeUpGlass_;
};

}  // namespace scenes
