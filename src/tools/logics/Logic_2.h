#pragma once

#include "engine/core/Ptr.h"
#include "tools/core/OperateLogic.h"
#include "tools/logics/Rinse.h"

namespace engine {
class Armature;
class ArmatureBone;
}  // namespace engine
namespace scribble {
class ScribbleArmatureNode;
}

// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

// Rubs a bone canvas away: every 0.05 s while the finger is down the last stroke is rubbed again, so a
// finger held still keeps fading what it rests on.
class Logic_2 : public OperateLogic {
    TOOLS_RUNTIME(Logic_2)

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

protected:
    engine::Armature* armature_ = nullptr;
    engine::WeakPtr<scribble::ScribbleArmatureNode> canvas_;

private:
    void schdulePaint(float dt);
    void setUpCanvas(engine::ArmatureBone* bone);
    void armEraser(scribble::ScribbleArmatureNode* canvas);

    engine::Vec2 strokeStart_, strokeEnd_;
};

// Logic_2 that also rinses while the finger is down: every 0.1 s the results it adopted pop where the water runs.
// The three rinsing erasers are siblings, none of them a kind of another.
class RinsingErase : public Logic_2 {
public:
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    void clearResults() override;
    // Adopts nodes another logic made (each once); the given list is left as it is.
    void addNode(const Rinse::Nodes& nodes) { Rinse::adopt(results_, nodes); }

protected:
    explicit RinsingErase(Rinse::Row row) : rinse_(row) {}

private:
    void checkBubbles(float dt);

    Rinse rinse_;
};

// The water runs on the 45-degree line ending at the finger.
class Logic_2_ext : public RinsingErase {
    TOOLS_RUNTIME(Logic_2_ext)
    Logic_2_ext() : RinsingErase({.linePoints = 50, .pop = 0.2f}) {}
};

// The game's copy of Logic_2_ext; handing it nodes empties the list they came in.
class MyLogic_2 : public RinsingErase {
    TOOLS_RUNTIME(MyLogic_2)
    MyLogic_2() : RinsingErase({.linePoints = 50, .pop = 0.2f}) {}
    void addNode(Rinse::Nodes& nodes) {
        RinsingErase::addNode(nodes);
        nodes.clear();
    }
};

// The spa's rinse: the bubbles within 50 points of the finger, either way, pop.
class MyLogic_2_Rect : public RinsingErase {
    TOOLS_RUNTIME(MyLogic_2_Rect)
    MyLogic_2_Rect() : RinsingErase({.linePoints = 0, .pop = 0.2f}) {}
};

}  // namespace tools

#pragma GCC diagnostic pop
