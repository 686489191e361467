#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolBean.h"
#include "tools/core/ToolsTest.h"

namespace engine {
class Armature;
class EventListenerCustom;
class Image;
class RenderTexture;
class SkeletonNode;
}  // namespace engine

namespace tools {
class OperateLogic;
}

namespace tools::testing {

// A small armature and a small skeleton of the test's own, and tools whose logic works on them. The armature
// stands at the origin, so that its space is the world's: its bones "cheek_a", "cheek_b" and "nose" sit there,
// each showing a 32 x 32 picture on its middle, opaque on its left half only. The skeleton stands at (160, 240);
// its slots "lip" and "brow" show 32 x 32 regions on bones at (20, 10) and (-20, 10).
class LogicsTest : public ToolsTest {
protected:
    static constexpr engine::Vec2 kLip{180, 250}, kBrow{140, 250};

    void SetUp() override;
    void TearDown() override;

    engine::Armature* armature();
    engine::SkeletonNode* skeleton();

    // A tool on the tray line whose logic is `logic`, working on `model`'s `bone`; its bean's brush is a 10 x 10
    // white square and its target `target`.
    Tool* toolWith(const std::string& logic, engine::Node* model, const std::string& bone,
                   const std::string& target = "");
    template <typename T>
    static T* logicOf(Tool* tool) {
        return dynamic_cast<T*>(tool->getLogic());
    }

    // A picture of straight colours, row 0 on top.
    void picture(const std::string& name, int width, int height,
                 const std::function<engine::Color4B(int x, int y)>& pixel);
    // The canvas pixel alpha at canvas point (x, y), y up.
    static int alphaAt(engine::RenderTexture* canvas, int x, int y);

    // Names of the logic events heard, each with the name it carried.
    std::vector<std::string> events;

private:
    std::vector<engine::EventListenerCustom*> listeners_;
    int tools_ = 0;
};

}  // namespace tools::testing
