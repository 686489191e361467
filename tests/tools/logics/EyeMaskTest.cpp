/*
 * Takes the eye-mask tool through its whole round: a piece is lifted from the tool, laid on an
 * eye, and brought home by a tap or by clearing. Nothing is moved between parents to show this;
 * the tests read it from opacities, where a worn mask is the eye's display at 255 and a piece that
 * is away is the tool's child at 0. Lifting goes through real presses, while the drop calls the
 * logic's touchMove with points on the face.
 */
#include <gtest/gtest.h>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/effects/GameEffects.h"
#include "tools/logics/LogicEyeMask_1.h"
#include "tools/logics/LogicsTest.h"

namespace {

using engine::Vec2;
using tools::Tool;

// A face whose eyes show their masks at (150, 500) and (350, 500), with a closed-eyes picture between them,
// and the eye-mask tool at (200, 300) holding both pieces.
class EyeMaskTest : public tools::testing::LogicsTest {
protected:
    static constexpr Vec2 kLeftEye{150, 500}, kRightEye{350, 500}, kToolAt{200, 300};

    void SetUp() override {
        LogicsTest::SetUp();
        writePicture("select.png", 20, 20);
        pack.write("face.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "face", "bones": [
            {"name": "root"},
            {"name": "eye_l", "parent": "root", "displays": [{"image": "half.png", "x": 150, "y": 500}]},
            {"name": "eye_r", "parent": "root", "displays": [{"image": "half.png", "x": 350, "y": 500}]},
            {"name": "close_eye", "parent": "root", "displays": [{"image": "half.png", "x": 250, "y": 500}]}],
            "movements": []}]})");
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("face.ExportJson"));
        face = engine::Armature::create("face");
        content()->addChild(face);
        // The eyes start bare: their mask pictures are there from the start but cannot be seen.
        for (const char* eye : {"eye_l", "eye_r"}) skin(eye)->setOpacity(0);

        tool = Tool::create("tool.png", "select.png", "use.png");
        tool->setDefaultState(manager()->addDefaultEffect("DefaultEyeMask_1"));
        tool->setBeforeState(manager()->addBeforeEffect("BeforeEffect_None"));
        tool->setUsingState(manager()->addUsingEffect("UsingEyeMask_1"));
        tool->setAfterState(manager()->addAfterEffect("AfterEyeMask_1"));
        tool->setClickState(manager()->addClickEffect("Click_Switch_1"));
        tool->setLogicCode(manager()->addLogic("LogicEyeMask_1"));
        tools::ToolBean bean;
        bean.operateNode = face;
        bean.boneName = "{eye_l,eye_r}";
        tool->setLogicData(bean);
        tool->setPosition(kToolAt);
        content()->addChild(tool, 1);
        manager()->registerTool(tool);
    }

    engine::Node* skin(const char* bone) const { return face->getBone(bone)->getDisplayRenderNode(); }
    // Null when the tool has no child of that name, as with a piece that was never made.
    engine::Node* piece(const char* name) const { return tool->getChildByName(name); }

    engine::Armature* face = nullptr;
    Tool* tool = nullptr;
};

TEST_F(EyeMaskTest, APieceDroppedOnAnEyeStaysThereAndATapBringsItHome) {
    ASSERT_NE(piece("LeftEyeMask"), nullptr);
    // The press is 15 points left of the tool's middle, on the left piece; the side that is
    // touched decides which piece is lifted.
    Vec2 leftHalf = kToolAt - Vec2{15, 0};
    press(leftHalf);
    player->wait(0.4f);
    // While a piece is held, the tool takes that piece's name.
    EXPECT_EQ(tool->getName(), "LeftEyeMask");
    EXPECT_EQ(piece("LeftEyeMask")->getOpacity(), 0) << "the piece is in the hand";
    EXPECT_EQ(piece("RightEyeMask")->getOpacity(), 255);

    tool->getLogic()->touchMove(kLeftEye, kLeftEye + Vec2{1, 0});
    EXPECT_EQ(skin("eye_l")->getOpacity(), 255);
    EXPECT_EQ(skin("eye_l")->getName(), "LeftEyeMask");
    EXPECT_EQ(tool->getUseSprite()->getOpacity(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"logic_done eye_l"});
    // The same eye is touched again in the same hold; the event count must stay at one.
    tool->getLogic()->touchMove(kLeftEye, kLeftEye);
    EXPECT_EQ(events.size(), 1u) << "a masked eye takes no second mask";
    // The finger lifts over the tool, not the eye, and the mask still stays on.
    release(leftHalf);
    player->wait(0.5f);

    player->tap(kLeftEye);
    EXPECT_EQ(skin("eye_l")->getOpacity(), 0);
    EXPECT_EQ(skin("close_eye")->getOpacity(), 0) << "both eyes are bare again";
    player->wait(0.5f);
    EXPECT_EQ(piece("LeftEyeMask")->getOpacity(), 255) << "the mask is back on the tool";
}

// The worn state is set by hand, with only the right eye masked, so the test needs no drag before
// it.
TEST_F(EyeMaskTest, ClearingFadesTheWornMasksAndLaysThePiecesBack) {
    skin("eye_r")->setOpacity(255);
    piece("RightEyeMask")->setOpacity(0);
    tool->getLogic()->clearResults();
    player->wait(0.6f);
    EXPECT_EQ(skin("eye_r")->getOpacity(), 0);
    EXPECT_EQ(piece("RightEyeMask")->getOpacity(), 255);
}

TEST_F(EyeMaskTest, TheTraysMaskToolsTakeTheThreeMaskSetsInTurn) {
    for (int set = 1; set <= 3; ++set) writePicture("spa/eye_mask" + std::to_string(set) + "_s1.png", 10 * set, 10);
    // The set number is static and moves on with each tool, so it is put back to 1; otherwise the
    // widths would depend on the tests run before.
    tools::DefaultEyeMask::maskSet = 1;
    std::vector<float> widths;
    for (int i = 0; i < 4; ++i) {
        Phases phases;
        phases.defaultEffect = "DefaultEyeMask";
        Tool* tray = makeTool("mask" + std::to_string(i), phases);
        content()->addChild(tray);
        manager()->registerTool(tray);
        auto* left = tray->getChildByTag(1);
        widths.push_back(left ? left->getContentSize().width : 0);
        EXPECT_EQ(tray->getChildByTag(2), nullptr) << "a piece whose picture is missing is left out";
    }
    // The pictures are 10, 20 and 30 wide, so the width names the set. The fourth tool starts over
    // with the first.
    EXPECT_EQ(widths, (std::vector<float>{10, 20, 30, 10}));
}

}  // namespace
