#pragma once

#include "tools/core/OperateLogic.h"
#include "tools/logics/Rinse.h"

// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

// Rinses, with no model of its own: while the finger is down the results it adopted pop where the water, on
// the 45-degree line ending at the finger, runs.
class Logic_4 : public OperateLogic {
    TOOLS_RUNTIME(Logic_4)

    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    void clearResults() override;
    // Adopts nodes another logic made (each once); the given list is left as it is.
    void addNode(const Rinse::Nodes& nodes) { Rinse::adopt(results_, nodes); }

protected:
    void startRinse(const engine::Vec2& point, float every);

private:
    void checkBubbles(float dt);

    Rinse rinse_{{.linePoints = 20, .pop = 0.3f}};
};

// Logic_4 that checks three times as often.
class MyLogic_e4 : public Logic_4 {
    TOOLS_RUNTIME(MyLogic_e4)
    void touchDown(const engine::Vec2& point) override;
};

}  // namespace tools

#pragma GCC diagnostic pop
