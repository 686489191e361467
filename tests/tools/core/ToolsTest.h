#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "tools/core/ToolManager.h"

namespace tools {
class Tool;
}

namespace tools::testing {

// What the test behaviours (phase effects that only take notes, a logic that notes every call and ticks while
// in use) and the scene's callbacks heard, in order. Moves and ticks are counted apart.
struct Notes {
    std::vector<std::string> calls;
    int logicMoves = 0;
    int ticks = 0;
    engine::Vec2 lastPrevious, lastCurrent;
};
Notes& notes();

// The engine played by touch on a scene with a content layer (the manager's, z 0) and an interface layer in
// front of it (for trays), over a pack of the test's own: a 60 x 60 tool picture, a 40 x 80 use picture, page
// dots, a spark particle and two sounds.
class ToolsTest : public ::testing::Test {
protected:
    static constexpr float kToolSide = 60;

    struct Phases {
        std::string defaultEffect = "NoteDefault";
        std::string before = "NoteBefore";
        std::string using_ = "NoteUsing";
        std::string after = "NoteAfter";
        std::string click = "NoteClick";
        std::string logic = "NoteLogic";
    };

    void SetUp() override;
    void TearDown() override;

    static ToolManager* manager() { return ToolManager::getInstance(); }
    engine::Layer* content() const;
    engine::Layer* ui() const;

    // A tool on the content layer, registered with the manager; its bean names its tag as the bone, the loop and
    // click sounds and the spark.
    Tool* addTool(const std::string& tag, engine::Vec2 at, const Phases& phases);
    Tool* addTool(const std::string& tag, engine::Vec2 at) { return addTool(tag, at, Phases{}); }
    Tool* makeTool(const std::string& tag, const Phases& phases);
    // Every callback of the manager notes its name and the tool's tag.
    void noteCallbacks();

    // One finger (or a second one) by hand: nothing steps the clock.
    void press(engine::Vec2 point, int finger = 1);
    void moveTo(engine::Vec2 point, int finger = 1);
    void release(engine::Vec2 point, int finger = 1);
    void cancel(engine::Vec2 point, int finger = 1);
    // Moves from where the finger is in equal steps, one a frame.
    void moveBy(engine::Vec2 from, engine::Vec2 by, int steps, int finger = 1);

    std::vector<std::string> calls() const { return notes().calls; }
    void writePicture(const std::string& name, int width, int height);

    support::TempFolder pack;
    support::LogCapture log;
    std::unique_ptr<support::Player> player;

private:
    void touch(int phase, engine::Vec2 point, int finger);
};

}  // namespace tools::testing
