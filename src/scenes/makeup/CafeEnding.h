#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class SkeletonNode;
namespace ui {
class Button;
}
}  // namespace engine

namespace framework {
class CFLayer;
}

namespace scenes {

// The make-up step's last scene: at the cafe a friend walks up to the heroine, coffee splashes, and a picture
// pops up whose button goes back to the map. It plays on the screen it is given; a missing figure or picture
// leaves its part out, never the button.
class CafeEnding : public engine::Node {
public:
    static constexpr const char* kBackground = "content/bg/3.jpg";
    static constexpr const char* kMusic = "sound/bgm/as-cool-as.mp3";
    static constexpr const char* kPicture = "content/pokafei.png";
    static constexpr const char* kButton = "content/vote/anniu.png";
    static constexpr const char* kButtonName = "cafe_go_on";
    static constexpr float kWalkSeconds = 1.0f;
    static constexpr float kPopSeconds = 0.5f;

    static CafeEnding* play(framework::CFLayer* screen);

    engine::SkeletonNode* getLeftFigure() const { return left_.get(); }
    engine::SkeletonNode* getRightFigure() const { return right_.get(); }
    engine::ui::Button* getButton() const { return button_.get(); }

protected:
    CafeEnding() = default;

private:
    bool start(framework::CFLayer* screen);
    engine::SkeletonNode* addFigure(framework::CFLayer* screen, const char* folder, engine::Vec2 place,
                                    const char* animation);
    void meet(framework::CFLayer* screen);
    static void replay(engine::SkeletonNode* figure, const char* animation);

    engine::Ptr<engine::SkeletonNode> left_;
    engine::Ptr<engine::SkeletonNode> right_;
    engine::Ptr<engine::ui::Button> button_;
};

}  // namespace scenes
