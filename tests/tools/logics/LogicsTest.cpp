/*
 * Builds what the logic tests work on: a small armature, a small skeleton, pictures with chosen
 * pixels, and tools already registered with the manager. SetUp also listens to the four logic
 * events and writes each one down as a line of text, so a test can compare a whole gesture with a
 * list of strings. Files are written into the pack before the engine loads them, and models and
 * tools are added to the content node, which keeps them.
 */
#include "tools/logics/LogicsTest.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "scribble/ScribbleSpineNode.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"

namespace tools::testing {

// The base comes first, since the pictures and tools made afterwards need its pack and manager.
void LogicsTest::SetUp() {
    ToolsTest::SetUp();
    picture("half.png", 32, 32, [](int x, int) {
        return x < 16 ? engine::Color4B{255, 255, 255, 255} : engine::Color4B{0, 0, 0, 0};
    });
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const char* name : {kLogicBeginEvent, kLogicMoveEvent, kLogicDoneEvent, kLogicClickEvent}) {
        // `name` is captured by value, so each listener keeps its own event name. A down on the
        // nose becomes "logic_begin nose".
        listeners_.push_back(dispatcher->addCustomEventListener(name, [this, name](engine::EventCustom* event) {
            auto* data = static_cast<LogicData*>(event->getUserData());
            events.push_back(std::string(name) + " " + data->name);
        }));
    }
}

// The listeners capture this fixture and must be gone before it is. The canvas cache and the
// armature data are static as well and would otherwise carry over into the next test.
void LogicsTest::TearDown() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (auto* listener : listeners_) dispatcher->removeEventListener(listener);
    scribble::ScribbleSpineNode::clearScribbleNodeInCache("");
    ToolsTest::TearDown();
    engine::ArmatureDataManager::destroyInstance();
}

// The bones are given no offset, so all three lie on the root and their pictures cover each other.
engine::Armature* LogicsTest::armature() {
    std::string bones = R"({"name": "root"})";
    for (const char* name : {"cheek_a", "cheek_b", "nose"}) {
        bones += std::string(R"(, {"name": ")") + name + R"(", "parent": "root", "displays": [{"image": "half.png"}]})";
    }
    pack.write("doll.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "doll", "bones": [)" +
                                      bones + R"(], "movements": []}]})");
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("doll.ExportJson"));
    engine::Armature* doll = engine::Armature::create("doll");
    content()->addChild(doll);
    return doll;
}

engine::SkeletonNode* LogicsTest::skeleton() {
    writePicture("model.png", 64, 32);
    pack.write("model.atlas", R"({"format": "atlas", "version": 1, "pages": [{"file": "model.png", "size": [64, 32],
        "regions": [{"name": "lip", "xy": [0, 0], "size": [32, 32]}, {"name": "brow", "xy": [32, 0], "size": [32, 32]}]}]})");
    pack.write("model.json", R"({"format": "skeleton", "version": 1,
        "bones": [{"name": "root"}, {"name": "mouth", "parent": "root", "x": 20, "y": 10},
                  {"name": "eyes", "parent": "root", "x": -20, "y": 10}],
        "slots": [{"name": "lip", "bone": "mouth", "attachment": "lip"}, {"name": "brow", "bone": "eyes", "attachment": "brow"}],
        "skins": {"default": {"lip": {"lip": {"kind": "region", "region": "lip", "size": [32, 32]}},
                              "brow": {"brow": {"kind": "region", "region": "brow", "size": [32, 32]}}}},
        "animations": {}})");
    engine::SkeletonNode* model = engine::SkeletonNode::createWithFile("model.json", "model.atlas");
    EXPECT_NE(model, nullptr);
    // The bone offsets are added to this place: (160 + 20, 240 + 10) is kLip and (160 - 20, 240 +
    // 10) is kBrow. Changing one means changing the other.
    model->setPosition(160, 240);
    content()->addChild(model);
    return model;
}

Tool* LogicsTest::toolWith(const std::string& logic, engine::Node* model, const std::string& bone,
                           const std::string& target) {
    Phases phases;
    phases.logic = logic;
    // The counter gives each tool its own name and its own place: the first stands at x 110, the
    // second at 180.
    Tool* tool = makeTool("tool" + std::to_string(++tools_), phases);
    ToolBean bean;
    bean.operateNode = model;
    bean.boneName = bone;
    bean.brushPath = "dot.png";
    bean.targetPath = target;
    tool->setLogicData(bean);
    tool->setPosition(40.0f + 70 * static_cast<float>(tools_), 60);
    content()->addChild(tool, 1);
    manager()->registerTool(tool);
    return tool;
}

// Pixels are asked for row by row from the top, four bytes each. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void LogicsTest::picture(const std::string& name, int width, int height,
                         const std::function<engine::Color4B(int x, int y)>& pixel) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            engine::Color4B c = pixel(x, y);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    }
    engine::Ptr<engine::Image> image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), width, height));
    pack.write(name, "");
    ASSERT_TRUE(image->saveToFile(pack / name, false));
}

// The image has row 0 on top, so y is turned over: in a canvas 32 high, y 16 reads row 15. Without
// an image the answer is -1, which passes neither a check for paint nor one for an empty pixel.
int LogicsTest::alphaAt(engine::RenderTexture* canvas, int x, int y) {
    engine::Ptr<engine::Image> image = canvas->newImage();
    return image ? image->getPixel(x, image->getHeight() - 1 - y).a : -1;
}

}  // namespace tools::testing
