/*
 * Drives the base make-up screen through a minimal subclass whose model has two lens slots. SetUp
 * writes the pictures, starts the player and steps it once, so that layer_ and its model are ready
 * when a test begins. Touches go straight to toolBegin(), toolClick() and itemClick() on the
 * layer; their effect is read from the current tool, from the show and hide counters and from the
 * textures on the slots. The current tool ties these together, since it decides which category a
 * picked item belongs to.
 */
#include "scenes/common/MakeUpLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../dress/WardrobePack.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "tools/core/Tool.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapter.h"

using scenes::MakeUpLayer;
using support::Player;

namespace {

// The plainest make-up screen there could be: a model with two lens slots and a grid, on the base's defaults,
// counting what the base asks of the grid.
class PlainMakeUp : public MakeUpLayer {
public:
    // As the base is set up by initWithNoFile(), a failure there is answered with a release and
    // null; SetUp then adds nothing to the scene and its last assertion stops the test.
    static PlainMakeUp* create() {
        auto* layer = new PlainMakeUp();
        if (layer->initWithNoFile()) {
            layer->autorelease();
            return layer;
        }
        layer->release();
        return nullptr;
    }

    void initModel() override {
        model_ = engine::SkeletonNode::createWithFile("model/face.json", "model/face.atlas");
        if (model_) addToContentLayer(model_.get());
    }
    void replaceModel() override {}
    void initSaveBoneNames(std::vector<std::string>*) override {}
    void initGridAndAdapter() override {
        gridView_ = widgets::GridView::create({110, 600});
        addToUILayer(gridView_.get());
        adapter_ = widgets::IAPAdapter::create(gridView_.get(), "");
    }
    // As when the layout lacks the item box.
    void dropGrid() {
        // Both references go together, so the layer is left with neither a grid nor an adapter,
        // though the model and the tools still work.
        gridView_ = nullptr;
        adapter_ = nullptr;
    }
    // Nothing is really shown or hidden: the two counters record requests, so a test can see a
    // repeated request that would leave the screen looking the same.
    void showGrid() override { ++shown; }
    void hideGrid() override { ++hidden; }

    int shown = 0;
    int hidden = 0;
};

// One slot fewer than the pictures of lens 2, whose third part therefore has nowhere to go.
constexpr WardrobePack::Slot kFaceSlots[] = {{"lens_1", {0, 100}, {60, 60}}, {"lens_2", {0, 200}, {60, 60}}};

class MakeUpLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WardrobePack::writeSkeleton(pack_, "model/face", kFaceSlots);
        for (const char* name : {"content/makeup/lens/2_1.png", "content/makeup/lens/2_2.png",
                                 "content/makeup/lens/2_3.png", "content/makeup/lens/4.png", "content/plain.png"}) {
            ShellPack::picture(pack_, name, 8, 8);
        }
        // The icon folder exists but is empty, so "bare" is a category that can be looked up and
        // yields no icons.
        std::filesystem::create_directories(pack_ / "content/makeup/bare/icon");
        Player::Options options;
        options.contentFolder = pack_.path();
        options.firstScene = [this] {
            engine::Scene* scene = engine::Scene::create();
            layer_ = PlainMakeUp::create();
            if (layer_) scene->addChild(layer_);
            return scene;
        };
        // The callback has filled layer_ by the time this first step is over, which the assertion
        // after it relies on.
        player_ = std::make_unique<Player>(options);
        player_->step();
        ASSERT_TRUE(layer_ && layer_->getModel());
    }

    // The three pictures do not matter to these tests; the target path does, as it is the category
    // whose items the tool opens, and an empty one makes a tool without items. The tests hold the
    // result in a Ptr to keep it alive across several touches.
    tools::Tool* tool(const std::string& category) {
        tools::Tool* made = tools::Tool::create("content/plain.png", "content/plain.png", "content/plain.png");
        made->getToolBean().targetPath = category;
        return made;
    }

    // Needs a slot that exists and holds a region attachment; neither is checked.
    engine::Texture2D* shown(const char* slot) const {
        auto* region = static_cast<engine::RegionAttachment*>(layer_->getModel()->findSlot(slot)->getAttachment());
        return region->getRegion()->page->texture.get();
    }

    static engine::Texture2D* picture(const std::string& name) {
        return engine::Director::getInstance()->getTextureCache()->addImage(name);
    }

    // Members are destroyed in reverse order, so the player goes before the folder it reads its
    // content from.
    support::TempFolder pack_;
    std::unique_ptr<Player> player_;
    PlainMakeUp* layer_ = nullptr;
};

TEST_F(MakeUpLayerTest, TheTouchedToolsCategoryOpensTheGridAndASecondTapClosesIt) {
    enum Touch { Begin, Tap };
    struct Case {
        const char* story;
        Touch touch;
        const char* category;
        int shown, hidden;  // the grid requests so far
        bool current;       // the tool is the one whose items the grid shows
    };
    // The counts are running totals over one layer, and each row starts from the state the last
    // one left. The tool without items raises hidden to 1 and then 2; the lens tool raises shown
    // to 1, and beginning it again adds nothing; its tap raises hidden to 3 and clears the current
    // tool, so the next tap counts as a fresh opening and raises shown to 2.
    const Case cases[] = {
        {"a tool without items hides the grid", Begin, "", 0, 1, false},
        {"and so does its tap", Tap, "", 0, 2, false},
        {"a tool with items shows them", Begin, "lens", 1, 2, true},
        {"beginning it again changes nothing", Begin, "lens", 1, 2, true},
        {"a tap on the shown tool hides them", Tap, "lens", 1, 3, false},
        {"a tap on it again shows them", Tap, "lens", 2, 3, true},
    };
    engine::Ptr<tools::Tool> withItems = tool("lens");
    engine::Ptr<tools::Tool> without = tool("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // An empty category begins with the terminating zero, so this test of the first character
        // selects the tool without items.
        tools::Tool* touched = *c.category ? withItems.get() : without.get();
        if (c.touch == Begin) {
            layer_->toolBegin(touched);
        } else {
            layer_->toolClick(touched);
        }
        EXPECT_EQ(layer_->shown, c.shown);
        EXPECT_EQ(layer_->hidden, c.hidden);
        // A row marked as not current expects null and not merely some other tool: hiding the grid
        // also forgets the tool.
        EXPECT_EQ(layer_->getCurrentTool(), c.current ? touched : nullptr);
    }
    // The last tap showed the grid again, so the adapter must still hold the category of that
    // tool.
    auto* adapter = dynamic_cast<widgets::IAPAdapter*>(layer_->getGridView()->getAdapter());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->getType(), "lens");
}

TEST_F(MakeUpLayerTest, APickedItemGoesOnEveryNumberedSlotOrItsOnePictureOnTheFirst) {
    struct Case {
        const char* story;
        long number;
        const char* first;  // what each slot shows afterwards
        const char* second;
    };
    // Again the rows build on each other. Item 2 puts 2_1 and 2_2 on the slots; item 4 has one
    // whole picture and changes the first slot only, so the second keeps 2_2; item 9 has no
    // picture and leaves 4 and 2_2 in place.
    const Case cases[] = {
        {"a picture for each numbered slot; the third, without a slot, is only tried", 2, "content/makeup/lens/2_1.png",
         "content/makeup/lens/2_2.png"},
        {"one picture for the whole item goes on the first slot", 4, "content/makeup/lens/4.png",
         "content/makeup/lens/2_2.png"},
        {"an item without pictures leaves both as they are", 9, "content/makeup/lens/4.png",
         "content/makeup/lens/2_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        layer_->changeClothes("lens", c.number);
        EXPECT_EQ(shown("lens_1"), picture(c.first));
        EXPECT_EQ(shown("lens_2"), picture(c.second));
    }
}

TEST_F(MakeUpLayerTest, AnItemPickGoesToTheShownToolAndWithoutOneChangesNothing) {
    engine::Ptr<tools::Tool> lens = tool("lens");
    // With no tool current yet, this tap makes the lens tool current, so item 2 is looked up among
    // the lenses.
    layer_->toolClick(lens.get());
    layer_->itemClick(layer_->getGridView(), 2);
    EXPECT_EQ(shown("lens_1"), picture("content/makeup/lens/2_1.png"));
    // The second tap hides the grid and clears the current tool. Item 4 would have replaced 2_1 on
    // the first slot, so finding 2_1 still there proves that the pick was dropped.
    layer_->toolClick(lens.get());
    ASSERT_EQ(layer_->getCurrentTool(), nullptr);
    layer_->itemClick(layer_->getGridView(), 4);
    EXPECT_EQ(shown("lens_1"), picture("content/makeup/lens/2_1.png"));
}

TEST_F(MakeUpLayerTest, ACategoryWithoutIconsGivesAnEmptyListThatIsKept) {
    // The order matters: asking for the icon data is what marks the category as loaded, even when
    // the list is empty, so the flag must be false before the call and true after it.
    EXPECT_FALSE(layer_->isIconLoaded("bare"));
    EXPECT_TRUE(layer_->getIconData("bare").empty());
    EXPECT_TRUE(layer_->isIconLoaded("bare"));
    layer_->changeGridData("bare");
    EXPECT_EQ(layer_->getGridView()->getItemCount(), 0u);
}

TEST_F(MakeUpLayerTest, WithoutAGridToolsWithItemsStillTakeTheirTurnAndNothingAsserts) {
    // The grid is dropped before the capture begins and before a tool is touched, so both the
    // touches and the direct data change run without one.
    layer_->dropGrid();
    support::LogCapture log;
    engine::Ptr<tools::Tool> lens = tool("lens");
    layer_->toolBegin(lens.get());
    EXPECT_EQ(layer_->getCurrentTool(), lens.get());
    layer_->toolClick(lens.get());
    layer_->changeGridData("lens");
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed"), 0);
}

TEST_F(MakeUpLayerTest, TheBackKeyIsTakenAndNothingOpens) {
    // The scene and its number of children are noted first; after the key and two steps both must
    // be unchanged, which rules out a dialog added to the scene as well as a change of scene. The
    // true result at the end means that the layer takes the key for itself.
    engine::Node* scene = layer_->getParent();
    std::size_t children = scene->getChildren().size();
    player_->pressBack();
    player_->step(2);
    EXPECT_EQ(player_->runningScene(), scene);
    EXPECT_EQ(scene->getChildren().size(), children);
    EXPECT_TRUE(layer_->onBackKeyDown());
}

}  // namespace
