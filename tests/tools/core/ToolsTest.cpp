/*
 * Builds the stage that the tool tests play on and the behaviours that report what happened there.
 * SetUp starts a player on a scene of two named layers, fills the pack with pictures, a particle
 * and sounds, and gives the shared manager the content layer. Tests then add tools and send
 * touches through the engine's view, and the effects, the logic and the callbacks write what they
 * hear into one Notes object. Both that object and the manager outlive a single test, so SetUp
 * resets them.
 */
#include "tools/core/ToolsTest.h"

#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/SilentWav.h"
#include "tools/core/Effect.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolBean.h"

namespace tools::testing {

// Effects and logics are created by name and get no pointer to the test, so they reach the notes
// through this one static object.
Notes& notes() {
    static Notes kept;
    return kept;
}

namespace {

// Writes the phase, the tag and, for a resumed effect, a last word, as in "after one resumed". A
// null tool is written as a question mark.
void note(const std::string& what, Tool* tool, bool resumed = false) {
    notes().calls.push_back(what + " " + (tool ? tool->getToolTag() : "?") + (resumed ? " resumed" : ""));
}

}  // namespace

// Phase effects that only say which phase ran; the lock keeps its tool locked, the active one makes its tool the
// active tool, as a continuing tool's using effect does.
#define NOTE_EFFECT(Type, phase)                                                        \
    class Type : public Effect {                                                        \
        TOOLS_RUNTIME(Type)                                                             \
        void execute(Tool* tool, bool resumed) override { note(phase, tool, resumed); } \
    };                                                                                  \
    TOOLS_REGISTER(Type)

// These names are the defaults of Phases and the cells of the test tables; renaming a class here
// means renaming it there too.
NOTE_EFFECT(NoteDefault, "default")
NOTE_EFFECT(NoteBefore, "before")
NOTE_EFFECT(NoteUsing, "using")
NOTE_EFFECT(NoteAfter, "after")
NOTE_EFFECT(NoteClick, "click")

class LockingAfter : public Effect {
    TOOLS_RUNTIME(LockingAfter)
    void execute(Tool* tool, bool resumed) override {
        note("after", tool, resumed);
        // Nothing in this class takes the lock off again, so the tool refuses touches until a test
        // unlocks it.
        tool->setActionLock(true);
    }
};
TOOLS_REGISTER(LockingAfter)

class StayActive : public Effect {
    TOOLS_RUNTIME(StayActive)
    void execute(Tool* tool, bool resumed) override {
        note("using", tool, resumed);
        ToolManager::getInstance()->enterActive(tool);
    }
};
TOOLS_REGISTER(StayActive)

// Notes every call and, while in use, ticks every 0.1 s.
class NoteLogic : public OperateLogic {
    TOOLS_RUNTIME(NoteLogic)
    void touchDown(const engine::Vec2& point) override {
        note("logic down", getTool());
        OperateLogic::touchDown(point);
        // The name is the key under which touchEnd stops the timer, so both places must use the
        // same one.
        scheduleTimer([](float) { ++notes().ticks; }, 0.1f, "tick");
    }
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override {
        // Counted instead of noted, so the list of calls does not depend on how many steps a drag
        // has.
        ++notes().logicMoves;
        notes().lastPrevious = previous;
        notes().lastCurrent = current;
        OperateLogic::touchMove(previous, current);
    }
    void touchEnd(const engine::Vec2& point) override {
        note("logic up", getTool());
        unscheduleTimer("tick");
        OperateLogic::touchEnd(point);
    }
    void touchClick(const engine::Vec2& point) override {
        note("logic click", getTool());
        OperateLogic::touchClick(point);
    }
    void clearResults() override { note("clear results", getTool()); }
};
TOOLS_REGISTER(NoteLogic)

class RefusingLogic : public OperateLogic {
    TOOLS_RUNTIME(RefusingLogic)
    bool init() override { return false; }
};
TOOLS_REGISTER(RefusingLogic)

namespace {

constexpr int kBegan = 0, kMoved = 1, kEnded = 2, kCancelled = 3;

// The names are what content() and ui() search for, and z 100 puts the interface layer in front of
// the content layer at 0.
engine::Scene* toolScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create(), 0, "content");
    scene->addChild(engine::Layer::create(), 100, "ui");
    return scene;
}

}  // namespace

// The player comes first, since content() looks in its running scene. The manager is cleared
// before it gets the layer, so nothing from an earlier test stays registered.
void ToolsTest::SetUp() {
    support::Player::Options options;
    options.contentFolder = pack.path();
    options.firstScene = toolScene;
    player = std::make_unique<support::Player>(options);
    ASSERT_TRUE(player->isReady());
    writePicture("tool.png", static_cast<int>(kToolSide), static_cast<int>(kToolSide));
    writePicture("use.png", 40, 80);
    writePicture("dot.png", 10, 10);
    writePicture("dot_on.png", 6, 6);
    writePicture("fx/spark.png", 4, 4);
    pack.write("fx/spark.plist", R"({"format": "particles", "version": 1, "texture": "spark.png",
        "maxParticles": 5, "life": [1, 0], "startSize": [4, 0], "startColor": "#ffffff", "endColor": "#ffffff"})");
    pack.write("sound/loop.wav", support::silentWav(3));
    pack.write("sound/click.wav", support::silentWav(0.2));
    notes() = Notes{};
    manager()->clear(true);
    manager()->clearToolfnCall();
    manager()->setToolInScroll(false);
    manager()->registerManager(content(), 0);
}

// The manager lets go of its tools and callbacks while the engine still runs; only then is the
// player destroyed.
void ToolsTest::TearDown() {
    manager()->clear(true);
    manager()->clearToolfnCall();
    player.reset();
}

engine::Layer* ToolsTest::content() const {
    return player->find<engine::Layer>("content");
}

engine::Layer* ToolsTest::ui() const {
    return player->find<engine::Layer>("ui");
}

// Each add call returns the index of a name in the manager's list, and the tool stores that index.
// The tool has no parent yet and is not registered, so the caller must add it or hold it before
// the next step.
Tool* ToolsTest::makeTool(const std::string& tag, const Phases& phases) {
    Tool* tool = Tool::create("tool.png", "", "use.png");
    tool->setToolTag(tag);
    tool->setDefaultState(manager()->addDefaultEffect(phases.defaultEffect));
    tool->setBeforeState(manager()->addBeforeEffect(phases.before));
    tool->setUsingState(manager()->addUsingEffect(phases.using_));
    tool->setAfterState(manager()->addAfterEffect(phases.after));
    tool->setClickState(manager()->addClickEffect(phases.click));
    tool->setLogicCode(manager()->addLogic(phases.logic));
    ToolBean bean;
    bean.boneName = tag;
    bean.particle = "fx/spark.plist";
    bean.soundLoop = "sound/loop.wav";
    bean.soundClick = "sound/click.wav";
    tool->setLogicData(bean);
    return tool;
}

Tool* ToolsTest::addTool(const std::string& tag, engine::Vec2 at, const Phases& phases) {
    Tool* tool = makeTool(tag, phases);
    tool->setPosition(at);
    content()->addChild(tool, 1);
    manager()->registerTool(tool);
    return tool;
}

void ToolsTest::noteCallbacks() {
    manager()->setToolBeginCallback([](Tool* tool) { note("begin callback", tool); });
    // Takes no note, so a drag leaves the same list of callbacks whatever its number of steps.
    manager()->setToolMoveCallback([](Tool*) {});
    manager()->setToolEndCallback([](Tool* tool) { note("end callback", tool); });
    manager()->setToolClickCallback([](Tool* tool) { note("click callback", tool); });
    manager()->setToolNotUseCallback([](Tool* tool) { note("not use callback", tool); });
}

void ToolsTest::touch(int phase, engine::Vec2 point, int finger) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Scene points count y from the bottom and the view counts it from the top: in a window 960
    // high, y 300 is sent as 660.
    engine::Vec2 frame = engine::Director::getInstance()->convertToUI(point);
    intptr_t id = finger;
    switch (phase) {
        case kBegan:
            view->handleTouchesBegin(1, &id, &frame.x, &frame.y);
            break;
        case kMoved:
            view->handleTouchesMove(1, &id, &frame.x, &frame.y);
            break;
        case kEnded:
            view->handleTouchesEnd(1, &id, &frame.x, &frame.y);
            break;
        default:
            view->handleTouchesCancel(1, &id, &frame.x, &frame.y);
            break;
    }
}

void ToolsTest::press(engine::Vec2 point, int finger) {
    touch(kBegan, point, finger);
}

void ToolsTest::moveTo(engine::Vec2 point, int finger) {
    touch(kMoved, point, finger);
}

void ToolsTest::release(engine::Vec2 point, int finger) {
    touch(kEnded, point, finger);
}

void ToolsTest::cancel(engine::Vec2 point, int finger) {
    touch(kCancelled, point, finger);
}

// Starts at step 1 because the finger is already at from, and the last factor is exactly 1, so the
// move ends on from + by. With 5 steps, a way of (90, -115) goes in pieces of (18, -23). Zero
// steps send nothing.
void ToolsTest::moveBy(engine::Vec2 from, engine::Vec2 by, int steps, int finger) {
    for (int i = 1; i <= steps; ++i) {
        moveTo(from + by * (static_cast<float>(i) / static_cast<float>(steps)), finger);
        player->step();
    }
}

void ToolsTest::writePicture(const std::string& name, int width, int height) {
    // Four bytes a pixel, all 255, make an opaque white picture; 60 x 60 takes 14400 bytes.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(4 * width * height), 255);
    engine::Ptr<engine::Image> image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
    // Puts the file, and with it a folder such as fx, in place before the image is saved over it.
    pack.write(name, "");
    ASSERT_TRUE(image->saveToFile(pack / name, false));
}

}  // namespace tools::testing
