#pragma once

#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"
#include "widgets/sprites/onTouchListener.h"

namespace engine {
class Ref;
class Scene;
class Sprite;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

namespace navigation {
class UIButtonLayer;
}

namespace widgets {
class MoveSprite;
}

namespace scenes {

// The hair step: a box of four styles pops up (or a cancel button skips the step), then a comb slides in and
// every few strokes through the tousled hair bring the chosen style further out. After the last stage a
// pulsing Next leads to dress-up, which finds the style under "hair" in the dress map.
class HairScene : public framework::StudioLayer, public widgets::onTouchListener {
public:
    static constexpr const char* kLayout = "studio/ui/empty.csb";
    static constexpr int kStyleCount = 4;
    static constexpr int kCancelTag = -1;
    static constexpr int kMovesPerStage = 40;
    static constexpr int kStageCount = 3;
    static constexpr float kBoxOpenSeconds = 0.5f;
    static constexpr float kCombSlideSeconds = 0.8f;
    static constexpr float kLeaveSeconds = 1.0f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(HairScene)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;

    void enterCheck();
    // The box's buttons: a style (tag 1 to 4) or cancel (tag -1).
    void onHairClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    void touchBegan(widgets::MoveSprite* sprite, int tag) override;
    void touchMoved(widgets::MoveSprite* sprite, int tag) override;
    void touchEnded(widgets::MoveSprite* sprite, int tag) override;

    int getCombMoves() const { return combMoves_; }

protected:
    HairScene();
    ~HairScene() override;

private:
    void hideLayoutButton();
    engine::Sprite* addModel();
    void addHair(engine::Sprite* model);
    void addChooseBox();
    void addStyleButton(int tag, const char* picture, const char* name, engine::Vec2 position);
    void addComb();
    void addButtonBar();

    void slideCombIn();
    bool isCombOnHair() const;
    void showStage(int stage);
    void finishCombing();
    void stopCombSound();
    bool onBarButton(engine::Ref* sender, engine::ui::TouchEventType type);
    void leaveForDressUp();

    engine::Ptr<engine::Sprite> hairSprite_;
    engine::Ptr<engine::Sprite> chooseBox_;
    engine::Ptr<navigation::UIButtonLayer> buttonLayer_;
    engine::Ptr<widgets::MoveSprite> comb_;
    int combMoves_ = 1;
    unsigned spraySoundId_ = 0;
    bool leaving_ = false;
};

}  // namespace scenes
