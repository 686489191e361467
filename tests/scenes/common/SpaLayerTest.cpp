/*
 * Drives the base spa screen, with its model, its paged tool tray and its logic events, through a
 * subclass that writes each hook call into one shared list. play() starts the player and builds
 * the layer, which loads its tools from the table that SetUp wrote; the tests then scroll pages,
 * drag a tool by finger or call the slot operations. Most tests of the hooks empty heard() after
 * play(), so that the list holds just the calls of the step under test. The tool manager is a
 * singleton that outlives the layers, so it is cleared at creation and again in TearDown.
 */
#include "scenes/common/SpaLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ShellPack.h"
#include "../dress/WardrobePack.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "tools/core/LogicData.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/Fingers.h"

using scenes::SpaLayer;
using ::testing::ElementsAre;

namespace spa_layer_test {

// A function-local static exists from the first call on, whoever makes it. It also lasts from test
// to test, so SetUp has to empty it.
std::vector<std::string>& heard() {
    static std::vector<std::string> calls;
    return calls;
}

// Takes back what its tool did by saying so.
class TidyLogic : public tools::OperateLogic {
    TOOLS_RUNTIME(TidyLogic)
    void clearResults() override { heard().push_back("clear " + getTool()->getToolTag()); }
};
// Registration makes the class known under the name written in the table's logic column, which is
// how a loaded tool comes by it.
TOOLS_REGISTER(TidyLogic)

}  // namespace spa_layer_test

namespace {

using spa_layer_test::heard;

// Pages 1, 2, 2, 3; "plain" has no logic.
constexpr const char* kTable =
    "tag,defaultImg,useImg,page,defaultEffect,beforeEffect,usingEffect,afterEffect,clickEffect,logic\r\n"
    "first,tool.png,use.png,1,none,none,none,none,none,TidyLogic\r\n"
    "second,tool.png,use.png,2,none,none,none,none,none,TidyLogic\r\n"
    "plain,tool.png,use.png,2,none,none,none,none,none,none\r\n"
    "third,tool.png,use.png,3,none,none,none,none,none,TidyLogic\r\n";

// The plainest spa there could be: a model of two slots and the table above in a tray, on the base's hooks, noting
// what it is asked. `allowedAsks` is how many times touchTool says yes before it says no.
class PlainSpa : public SpaLayer {
public:
    // Order matters here: the layer is initialised first because its content layer must exist to
    // be registered, the manager is emptied of earlier tools, and only then is the table loaded. A
    // failed initialisation returns null before the manager is touched.
    static PlainSpa* create(bool withModel, int allowedAsks) {
        auto* layer = new PlainSpa(withModel, allowedAsks);
        if (!layer->initWithNoFile()) {
            layer->release();
            return nullptr;
        }
        tools::ToolManager* manager = tools::ToolManager::getInstance();
        manager->clear(true);
        manager->clearToolfnCall();
        manager->registerManager(layer->getContentLayer(), 0);
        layer->pageControl = layer->loadTools("spa/tools.csv", 200, 20);
        // A table that could not be loaded leaves pageControl null, and the layer is still
        // returned, without a tray.
        if (layer->pageControl) layer->addToUILayer(layer->pageControl.get());
        layer->autorelease();
        return layer;
    }

    void initModel() override {
        heard().push_back("initModel");
        if (!withModel_) return;
        model = engine::SkeletonNode::createWithFile("spa/model.json", "spa/model.atlas");
        if (model) addToContentLayer(model.get());
    }
    void replaceModel() override { heard().push_back("replaceModel"); }
    void preHideModel() override { heard().push_back("preHideModel"); }
    void toolAdded(tools::Tool* tool) override { heard().push_back("added " + tool->getToolTag()); }
    // The count goes up with each ask, also after the answer has turned to no. With 2 allowed, the
    // asks are answered yes, yes, no.
    bool touchTool(tools::Tool*) override { return asked_++ < allowedAsks_; }
    void toolMove(tools::Tool* tool) override { heard().push_back("move " + tool->getToolTag()); }
    void toolEnd(tools::Tool* tool) override { heard().push_back("end " + tool->getToolTag()); }
    void logicDone(engine::EventCustom*) override { heard().push_back("logic done"); }
    void logicBegin(engine::EventCustom*) override { heard().push_back("logic begin"); }
    void logicMove(engine::EventCustom*) override { heard().push_back("logic move"); }

private:
    PlainSpa(bool withModel, int allowedAsks) : withModel_(withModel), allowedAsks_(allowedAsks) {}

    bool withModel_;
    int allowedAsks_;
    int asked_ = 0;
};

constexpr WardrobePack::Slot kFace[] = {{"cheek", {0, 0}, {40, 40}}, {"freckle", {20, 20}, {10, 10}}};
// Not a special value, just more asks than a test here makes. The count starts afresh with each
// layer.
constexpr int kAlwaysYes = 1000;

class SpaLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard().clear();
        WardrobePack::writeSkeleton(pack_, "spa/model", kFace);
        ShellPack::picture(pack_, "tool.png", 60, 60);
        ShellPack::picture(pack_, "use.png", 40, 80);
        pack_.write("spa/tools.csv", kTable);
    }

    // Fingers was built on the player and so goes first; the manager is cleared last, once the
    // scene and its tools are gone with the player.
    void TearDown() override {
        fingers.reset();
        player.reset();
        tools::ToolManager::getInstance()->clearToolfnCall();
    }

    // May be called more than once in a test, provided fingers and player are reset in between.
    // The layer is made by the callback, so it is checked only after the first step.
    void play(bool withModel = true, int allowedAsks = kAlwaysYes) {
        support::Player::Options options;
        options.designSize = {640, 960};
        options.contentFolder = pack_.path();
        options.firstScene = [this, withModel, allowedAsks] {
            engine::Scene* scene = engine::Scene::create();
            layer = PlainSpa::create(withModel, allowedAsks);
            if (layer) scene->addChild(layer);
            return scene;
        };
        player = std::make_unique<support::Player>(options);
        fingers = std::make_unique<widgets_test::Fingers>(*player);
        player->step();
        ASSERT_TRUE(layer);
    }

    engine::Slot* slot(const std::string& name) const { return layer->getModel()->findSlot(name); }
    tools::Tool* tool(int page, int index) const { return layer->getPageControl()->getTool(page, index); }

    // Up out of the tray and across the screen, a frame a point, and let go.
    void dragOut(tools::Tool* dragged) {
        // The start is the middle of the tool's picture in world coordinates, so the finger lands
        // on it wherever the tray has placed it. Ten moves of 40 units follow, and the release
        // happens at the height of the last one, 400.
        engine::Size size = dragged->getNormalSprite()->getContentSize();
        engine::Vec2 from = dragged->getNormalSprite()->convertToWorldSpace({size.width / 2, size.height / 2});
        fingers->down(1, from);
        for (float rise = 40; rise <= 400; rise += 40) fingers->move(1, from + engine::Vec2{0, rise});
        fingers->up(1, from + engine::Vec2{0, 400});
    }

    support::TempFolder pack_;
    std::unique_ptr<support::Player> player;
    std::unique_ptr<widgets_test::Fingers> fingers;
    PlainSpa* layer = nullptr;
};

TEST_F(SpaLayerTest, TheModelIsMadeReadyBeforeTheToolsAndTheLogicEventsReachTheHooks) {
    play();
    // The full list in order: the three model hooks run during initialisation, before the table is
    // loaded, and the tools then arrive in table order.
    EXPECT_THAT(heard(), ElementsAre("initModel", "replaceModel", "preHideModel", "added first", "added second",
                                     "added plain", "added third"));
    EXPECT_EQ(tool(1, 1)->getToolBean().operateNode, layer->getModel()) << "the model is every tool's to work on";
    EXPECT_EQ(layer->getCurPage(), 1);

    heard().clear();
    // The data lives on this stack frame and is passed by address, which works because the hooks
    // have run by the time each dispatch returns.
    tools::LogicData data{tool(1, 1), "cheek"};
    for (const char* event : {tools::kLogicBeginEvent, tools::kLogicMoveEvent, tools::kLogicDoneEvent})
        layer->getEventDispatcher()->dispatchCustomEvent(event, &data);
    EXPECT_THAT(heard(), ElementsAre("logic begin", "logic move", "logic done"));
}

TEST_F(SpaLayerTest, LeavingAPageTakesBackWhatItsToolsDidAndNothingElse) {
    struct Case {
        long to;
        std::vector<std::string> cleared;
    };
    const Case cases[] = {
        {1, {}},                // the page it is on
        {2, {"clear first"}},   // page 1 left
        {3, {"clear second"}},  // page 2 left: its tool without a logic is passed over
        {3, {}},                // still page 3
        {1, {"clear third"}},   // back, from page 3
    };
    play();
    // One layer serves the whole run, so the page reached in one row is the page left in the next.
    // Moving from 2 to 3 clears "second" alone because "plain" shares its page but has no logic; a
    // request for the page already on show clears nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        heard().clear();
        layer->getPageControl()->scrollToPage(c.to, true);
        EXPECT_EQ(heard(), c.cleared);
        EXPECT_EQ(layer->getCurPage(), c.to);
    }
}

TEST_F(SpaLayerTest, AToolThatMayNoLongerBeUsedWhenItsUseBeginsIsLetGo) {
    // Asked as the finger lands and as it leaves the tray; the third ask is the base's own as use begins.
    struct Case {
        int allowedAsks;
        std::vector<std::string> hooks;
    };
    // With two asks allowed, landing and leaving the tray use them up, and the third is refused:
    // neither a move nor an end may reach the hooks.
    const Case cases[] = {
        {kAlwaysYes, {"move first", "end first"}},
        {2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowedAsks);
        play(true, c.allowedAsks);
        heard().clear();
        dragOut(tool(1, 1));
        // The drag gives a move for many frames, and how many does not matter. Neighbouring
        // repeats are folded, so move, move, end becomes move, end, while a move after the end
        // would still show up.
        std::vector<std::string> unique;
        for (const std::string& call : heard()) {
            if (unique.empty() || unique.back() != call) unique.push_back(call);
        }
        EXPECT_EQ(unique, c.hooks);
        // Holds in both rows: after a normal release and after a refusal the tool must not be left
        // in use.
        EXPECT_FALSE(tool(1, 1)->isLogicInUse());
        // The next round starts another player, so this one and its fingers are taken down first,
        // in the same order as in TearDown.
        fingers.reset();
        player.reset();
    }
}

TEST_F(SpaLayerTest, ASlotIsShownUnlessItsAlphaIsNothing) {
    struct Case {
        float alpha;
        bool shown;
    };
    // The middle value shows that a slot counts as shown at partial alpha too, and not just at
    // full.
    const Case cases[] = {{0.0f, false}, {0.3f, true}, {1.0f, true}};
    play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        slot("cheek")->setAlpha(c.alpha);
        EXPECT_EQ(layer->isBoneShow("cheek"), c.shown);
    }
    EXPECT_FALSE(layer->isBoneShow("chin")) << "a slot the model lacks";

    layer->showBone("cheek");
    EXPECT_EQ(slot("cheek")->getColor().a, 1.0f);
    layer->hideBone("cheek");
    EXPECT_EQ(slot("cheek")->getColor().a, 0.0f);
    // A slot the model lacks has nothing to compare afterwards; it is enough that both calls
    // return.
    layer->hideBone("chin");
    layer->showBone("chin");
}

TEST_F(SpaLayerTest, WithoutAModelTheSlotOperationsSaySoAndDoNothing) {
    // Capturing from before the launch means that the three messages are the total for start-up,
    // the six slot calls and the three steps after them.
    support::LogCapture log;
    play(false);
    EXPECT_FALSE(layer->getModel());
    layer->hideBone("cheek");
    layer->showBone("cheek");
    layer->changeBoneSkin("cheek", "tool.png");
    EXPECT_FALSE(layer->isBoneShow("cheek"));
    layer->fadeBoneSkinIn("cheek", 1);
    layer->fadeBoneSkinOut("cheek", 1);
    player->step(3);
    EXPECT_EQ(log.count(engine::LogLevel::Info, "模特未初始化..."), 3);
}

// The "out" fade raises a shown slot to full, the "in" fade lowers a slot to nothing, a tenth a step for a second.
TEST_F(SpaLayerTest, TheFadesEndExactlyAtFullOrNothing) {
    struct Case {
        const char* story;
        bool out;
        float from, to;
    };
    // The start of 0.65 is not a whole number of tenths: six steps leave 0.05 and a seventh would
    // pass zero, so the fade has to stop at the bound. The exact comparisons below depend on that.
    // The raising fade skips a slot at zero, so a hidden slot stays hidden.
    const Case cases[] = {
        {"half shown, raised", true, 0.5f, 1.0f},
        {"hidden: not raised", true, 0.0f, 0.0f},
        {"shown, lowered", false, 0.65f, 0.0f},
        {"hidden, lowered", false, 0.0f, 0.0f},
    };
    play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        slot("freckle")->setAlpha(c.from);
        if (c.out) {
            layer->fadeBoneSkinOut("freckle", 1.0f);
        } else {
            layer->fadeBoneSkinIn("freckle", 1.0f);
        }
        // The end value must be reached within this half second, although the call passes 1.0.
        player->wait(0.5f);
        EXPECT_EQ(slot("freckle")->getColor().a, c.to);
        EXPECT_EQ(slot("cheek")->getColor().a, 1.0f) << "other slots stay as they are";
    }
}

}  // namespace
