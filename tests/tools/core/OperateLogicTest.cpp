/*
 * Drives logics through their touch handlers, mostly by direct calls, and checks what reaches the
 * sound player, the particle in the content layer and the event dispatcher. The fixture hosts one
 * tool that runs the plain base logic; tests that need recorded calls or timer ticks add a second
 * tool from a default Phases. After an end or a destruction the player is stepped before its
 * sounds are inspected.
 */
#include "tools/core/OperateLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolsTest.h"

namespace tools::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Where an idle particle is expected. The tests compare it exactly, so it has to match the
// position the logic uses.
constexpr engine::Vec2 kParked{-100, -100};

// A logic that reports on demand.
class Reporter : public OperateLogic {
public:
    // autorelease gives up the reference taken by new, so a caller that needs the reporter for
    // longer holds it in a Ptr, as the event test does.
    static Reporter* create() {
        auto* logic = new Reporter();
        logic->init();
        logic->autorelease();
        return logic;
    }
    using OperateLogic::sendLogicEvent;
};

class OperateLogicTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        Phases phases;
        // A default Phases brings a logic that notes its calls and ticks; naming the base class
        // here leaves only the base behaviour under test.
        phases.logic = "OperateLogic";
        tool = addTool("t", {200, 300}, phases);
        logic = tool->getLogic();
    }

    // Looks at direct children of the content layer only, so a particle nested deeper would not be
    // counted.
    int particlesInContent() const {
        int count = 0;
        for (const auto& child : content()->getChildren()) {
            if (dynamic_cast<engine::ParticleSystem*>(child.get())) ++count;
        }
        return count;
    }
    bool looping() const { return !player->loopingEffects().empty(); }

    Tool* tool = nullptr;
    // Holds its own reference, so the logic outlives any change the test makes to the tool.
    engine::Ptr<OperateLogic> logic;
};

TEST_F(OperateLogicTest, TheParticleIsBuiltOnceInTheHostingLayerAndWaitsOffScreen) {
    ASSERT_NE(logic->getParticle(), nullptr);
    // The particle already exists at this point. Handing over the same bean again must reuse it,
    // which keeps the count at 1.
    tool->setLogicData(tool->getToolBean());
    EXPECT_EQ(particlesInContent(), 1);
    EXPECT_EQ(logic->getParticle()->getParent(), content());
    EXPECT_FALSE(logic->getParticle()->isVisible());
    EXPECT_EQ(logic->getParticle()->getPosition(), kParked);
}

TEST_F(OperateLogicTest, WhileInUseOneLoopPlaysAndTheParticleFollowsTheActionPoint) {
    tool->setActionPoint({0.5f, 1});
    logic->touchDown({0, 0});
    // A second down without an end between them must not start a second loop.
    logic->touchDown({0, 0});
    EXPECT_EQ(player->loopingEffects().size(), 1u);
    EXPECT_TRUE(logic->getParticle()->isVisible());
    EXPECT_EQ(logic->getParticle()->getPosition(), tool->getActionPos());
    // Moving the use sprite changes the action point. The touchMove below passes {0, 0} twice, so
    // the particle can only get its new place from the tool.
    tool->getUseSprite()->setPosition(tool->convertToNodeSpace({400, 500}));
    logic->touchMove({0, 0}, {0, 0});
    EXPECT_EQ(logic->getParticle()->getPosition(), tool->getActionPos());
    logic->touchEnd({0, 0});
    player->step();
    EXPECT_FALSE(looping());
    EXPECT_EQ(logic->getLoopSoundId(), OperateLogic::kNoSound);
    EXPECT_FALSE(logic->getParticle()->isVisible());
    EXPECT_EQ(logic->getParticle()->getPosition(), kParked);
}

TEST_F(OperateLogicTest, AnEndWithoutADownOnlyParksTheParticle) {
    logic->touchEnd({0, 0});
    player->step();
    EXPECT_THAT(player->soundsPlayed(), IsEmpty());
    EXPECT_EQ(logic->getParticle()->getPosition(), kParked);
}

TEST_F(OperateLogicTest, WithoutABeanTheBaseDoesNothing) {
    engine::Ptr<OperateLogic> bare = OperateLogic::createRuntime();
    // The bare logic has a tool and a layer but gets a null bean, so every handler below runs
    // without settings.
    bare->setToolAndNode(tool, content());
    bare->setData(nullptr);
    bare->touchDown({0, 0});
    bare->touchMove({0, 0}, {1, 1});
    bare->touchClick({0, 0});
    bare->touchEnd({0, 0});
    player->step();
    EXPECT_THAT(player->soundsPlayed(), IsEmpty());
    EXPECT_EQ(bare->getParticle(), nullptr);
}

TEST_F(OperateLogicTest, ResultsAreKeptOnceAndForcedClearingSkipsTheCleanUp) {
    Phases phases;
    Tool* noted = addTool("n", {400, 300}, phases);
    OperateLogic* noting = noted->getLogic();
    engine::Ptr<engine::Node> bubble = engine::Node::create();
    // Taken as a baseline, so the last reference check does not depend on how many references
    // create leaves.
    unsigned heldElsewhere = bubble->getReferenceCount();
    noting->addResult(bubble);
    // The repeated node and the null are both dropped, which leaves one result from three calls.
    noting->addResult(bubble);
    noting->addResult(nullptr);
    EXPECT_EQ(noting->getLogicResults().size(), 1u);
    // Adding the tool leaves notes of its own; they are wiped so that a clean-up call would stand
    // out.
    notes().calls.clear();
    noting->forceClearResult();
    EXPECT_TRUE(noting->getLogicResults().empty());
    EXPECT_EQ(bubble->getReferenceCount(), heldElsewhere);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(OperateLogicTest, ADyingLogicStopsItsSoundAndTimers) {
    Phases phases;
    Tool* noted = addTool("n", {400, 300}, phases);
    engine::Ptr<OperateLogic> noting = noted->getLogic();
    noting->touchDown({0, 0});
    // Long enough for the logic's timer to tick at least once, which the assertion below makes
    // sure of.
    player->wait(0.25f);
    ASSERT_TRUE(looping());
    ASSERT_GT(notes().ticks, 0);
    // The scene, the manager and the local Ptr each have to let go before the logic can die. The
    // raw pointer noted must not be used after this.
    noted->removeFromParent();
    manager()->clear(true);
    noting = nullptr;
    player->step();
    // Sampled after the logic is gone; the wait that follows is twice as long as the one that
    // produced ticks before.
    int ticks = notes().ticks;
    player->wait(0.5f);
    EXPECT_FALSE(looping());
    EXPECT_EQ(notes().ticks, ticks);
}

// The record lives on the sender's stack: a listener copies what it keeps.
TEST_F(OperateLogicTest, ALogicEventCarriesTheToolAndTheName) {
    engine::Ptr<Reporter> reporter = Reporter::create();
    reporter->setToolAndNode(tool, content());
    std::vector<std::string> heard;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(kLogicDoneEvent, [&](engine::EventCustom* event) {
        auto* data = static_cast<LogicData*>(event->getUserData());
        heard.push_back(data->tool->getToolTag() + " " + data->name);
    });
    // Delivery is synchronous: the listener has run by the time this call returns, so no step is
    // needed.
    reporter->sendLogicEvent(kLogicDoneEvent, "cheek");
    EXPECT_THAT(heard, ElementsAre("t cheek"));
    // The dispatcher is shared and the lambda captures heard by reference, so the listener must go
    // before this test returns.
    dispatcher->removeEventListener(listener);
}

}  // namespace
}  // namespace tools::testing
